/*
 * Checks the Asten provider, above all where it puts the authorization token in each kind of
 * request. Prepara selects the provider with a given key and type prefix and installs an empty
 * SOAP reply, since these tests judge the text sent and not the answer. Mensagens then runs a
 * series of operations and collects their requests, while the batch, the RPS and the
 * services-taken query have tests of their own. Conta backs the checks that a token appears once
 * and is not repeated.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteAsten {

using O = TOperacaoNFSe;

class Asten : public TBancadaABRASF {
protected:
  // PrefixoTS is set after Municipio, because it belongs to the provider selected there. Clearing
  // the notes lets a test call this in a loop without carrying them from one case to the next.
  void Prepara(const std::string& Chave, const std::string& PrefixoTS = "") {
    C->Configuracoes().Geral().Emitente.WSChaveAutoriz = Chave;
    C->NotasFiscais().Clear();
    Municipio("Asten", "2.02");
    Provedor().PegaConfigSchemas().Validar = false;
    Provedor().PegaConfigMsgDados().PrefixoTS = PrefixoTS;
    Responde([](O) {
      return std::string(
          "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r/>"
          "</s:Body></s:Envelope>");
    });
  }
  // Counts the occurrences of Trecho, moving one character past each match. Trecho must not be
  // empty, or every position would count.
  static size_t Conta(const std::string& Texto, const std::string& Trecho) {
    size_t N = 0;
    for (size_t P = Texto.find(Trecho); P != std::string::npos; P = Texto.find(Trecho, P + 1))
      ++N;
    return N;
  }
  // The request of each service that carries the token.
  std::vector<std::pair<std::string, std::string>> Mensagens() {
    // Each request is copied into the list as soon as it is built. The two NFS-e queries share one
    // response object, so the second overwrites the first one's XmlEnvio. The cancellation goes in
    // last, and CancelamentoSemSegundoNamespace relies on that by taking back().
    std::vector<std::pair<std::string, std::string>> R;
    TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
    Lote.Protocolo = "99";
    C->ProvedorSelecionado().ConsultaLoteRps();
    R.push_back({"lote", Lote.XmlEnvio});
    TNFSeConsultaNFSeporRpsResponse& PorRps = C->WebService().ConsultaNFSeporRps;
    PorRps.NumeroRps = "123";
    PorRps.SerieRps = "A";
    PorRps.TipoRps = "1";
    C->ProvedorSelecionado().ConsultaNFSeporRps();
    R.push_back({"rps", PorRps.XmlEnvio});
    for (const uint8_t Tipo : {uint8_t(1), uint8_t(3)}) {
      TNFSeConsultaNFSeResponse& N = C->WebService().ConsultaNFSe;
      N.InfConsultaNFSe().tpConsulta = Tipo;
      N.InfConsultaNFSe().NumeroIniNFSe = "1";
      N.InfConsultaNFSe().NumeroFinNFSe = "2";
      C->ProvedorSelecionado().ConsultaNFSe();
      R.push_back({"consulta " + std::to_string(Tipo), N.XmlEnvio});
    }
    TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
    Cancela.InfCancelamento().NumeroNFSe = "77";
    Cancela.InfCancelamento().CodigoCancelamento = "1";
    C->ProvedorSelecionado().CancelaNFSe();
    R.push_back({"cancelamento", Cancela.XmlEnvio});
    return R;
  }
};

TEST_F(Asten, LinhaDoRegistro) {
  for (const char* Versao : {"2.02", "2.04", "1.00"}) {
    SCOPED_TRACE(Versao);
    Municipio("Asten", Versao);
    ASSERT_NE(C->Provider(), nullptr);
    // Asking for 2.04 or 1.00 still gives data version 2.02, and the header must carry it as well.
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, "2.02");
    EXPECT_TRUE(Provedor().PegaConfigGeral().Autenticacao.RequerChaveAutorizacao);
    EXPECT_NE(Provedor().PegaConfigMsgDados().DadosCabecalho.find("2.02"), std::string::npos);
  }
}

// The escaped parts in "parameters"; the answer under "return" and "outputXML".
TEST_F(Asten, EnvelopesEResposta) {
  const struct {
    O Servico;
    const char *Op, *Resposta;
  } Casos[] = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Op);
    Municipio("Asten", "2.02");
    const std::string Resposta = std::string("<") + Caso.Resposta + "><ok/></" + Caso.Resposta + ">";
    // Captures by reference, which works because Resposta lives until the end of the iteration and
    // the call below falls within it. The next iteration installs its own reply before calling.
    Responde([&](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r>"
             "<return><outputXML>" + Resposta + "</outputXML></return></r></s:Body></s:Envelope>";
    });
    const auto W = ServicoWeb(Caso.Servico);
    // The reply holds the answer as plain nested XML under outputXML, and exactly that element,
    // without its wrappers, must come back.
    EXPECT_EQ(Chama(*W, Caso.Servico, "<cabecalho versao=\"1\">x</cabecalho>", "<m>á</m>"),
              Resposta);
    EXPECT_EQ(Gravada(), Golden("Asten", "2.02", Caso.Op));
  }
}

// One token in each message, the last child of "Prestador" in the queries
// and before the municipality in the cancellation, empty without a key,
// with the type prefix when one is set.
TEST_F(Asten, TokenEmCadaMensagem) {
  const struct {
    // The first key holds the characters that XML reserves, so the token must arrive escaped. The
    // last two cases have no key and must still produce an element, the second of them with the tc
    // prefix.
    const char *Chave, *Prefixo;
    std::string Token;
  } Casos[] = {{"Aut<&>", "", "<Token>Aut&lt;&amp;&gt;</Token>"},
               {"", "", "<Token></Token>"},
               {"", "tc", "<tc:Token></tc:Token>"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Token);
    Prepara(Caso.Chave, Caso.Prefixo);
    for (const auto& [Nome, Xml] : Mensagens()) {
      SCOPED_TRACE(Nome);
      // Signing writes an empty element of the signed cancellation self-closed.
      std::string Token = Caso.Token;
      // For the key-less cases the expected text is cut before its first closing bracket and
      // closed again: tc:Token as an opening and closing pair becomes a single self-closed
      // tc:Token. The switch is made only when the pair is not found, so both spellings pass.
      if (Nome == "cancelamento" && !*Caso.Chave && Xml.find(Token) == std::string::npos)
        Token = Token.substr(0, Token.find('>')) + "/>";
      EXPECT_EQ(Conta(Xml, Token), 1u) << Xml;
      // The text that must directly follow the token. With the tc prefix CodigoMunicipio takes it
      // too, while the closing Prestador tag stays unprefixed.
      const std::string Depois = Nome == "cancelamento"
                                     ? std::string("<") + (*Caso.Prefixo ? "tc:" : "") +
                                           "CodigoMunicipio>"
                                     : std::string("</Prestador>");
      EXPECT_NE(Xml.find(Token + Depois), std::string::npos) << Xml;
    }
  }
}

// The cancellation declares no second namespace on its inner request.
TEST_F(Asten, CancelamentoSemSegundoNamespace) {
  Prepara("k");
  const std::string Xml = Mensagens().back().second;
  // The trailing space in the search text demands an element with attributes. The excerpt ends at
  // the first closing bracket, so namespaces declared further inside, such as the signature's, are
  // not counted.
  const size_t Inicio = Xml.find("<InfPedidoCancelamento ");
  ASSERT_NE(Inicio, std::string::npos) << Xml;
  EXPECT_EQ(Xml.substr(Inicio, Xml.find('>', Inicio) - Inicio).find("xmlns"), std::string::npos)
      << Xml;
}

// The services-taken query carries the token only inside a "Prestador" of its content.
TEST_F(Asten, ServicosTomadosSoComPrestador) {
  Prepara("k");
  TNFSeConsultaNFSeResponse& N = C->WebService().ConsultaNFSe;
  N.InfConsultaNFSe().tpConsulta = 4;
  N.InfConsultaNFSe().NumeroIniNFSe = "1";
  C->ProvedorSelecionado().ConsultaNFSe();
  // Searches for the bare word, so a prefixed or self-closed token would be caught as well.
  EXPECT_EQ(N.XmlEnvio.find("Token"), std::string::npos) << N.XmlEnvio;
  // The same response object is used again, now with the provider's CNPJ and registration. These
  // bring a Prestador into the content, and the token must appear as its last child.
  N.InfConsultaNFSe().CNPJPrestador = "11222333000181";
  N.InfConsultaNFSe().IMPrestador = "12345";
  C->ProvedorSelecionado().ConsultaNFSe();
  EXPECT_NE(N.XmlEnvio.find("<Token>k</Token></Prestador>"), std::string::npos) << N.XmlEnvio;
  EXPECT_EQ(Conta(N.XmlEnvio, "<Token>"), 1u) << N.XmlEnvio;
}

// The batch: one token after the identification, outside "Prestador"; the
// RPS its own, with the alert when the key is empty.
TEST_F(Asten, LoteEComRps) {
  Prepara("");
  TNotaFiscal& Nota = NovaNota();
  std::string Xml, Alertas;
  // An empty key raises an alert but does not stop the RPS: the call must return true and write a
  // self-closed token.
  ASSERT_TRUE(Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas)) << Alertas;
  EXPECT_NE(Alertas.find("Nenhum valor informado"), std::string::npos) << Alertas;
  EXPECT_NE(Xml.find("</InscricaoMunicipal><Token/></Prestador>"), std::string::npos)
      << Xml;
  TNFSeEmiteResponse& R = C->WebService().GerarLote;
  R.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  R.NumeroLote = "15";
  // The key changes after the provider was selected and the RPS rendered, and the batch must carry
  // the new value k.
  C->Configuracoes().Geral().Emitente.WSChaveAutoriz = "k";
  C->ProvedorSelecionado().GeraLote();
  // Cuts the request where the list of RPS begins, so tokens written inside each RPS do not enter
  // the count for the batch head.
  const size_t Lista = R.XmlEnvio.find("<ListaRps>");
  ASSERT_NE(Lista, std::string::npos) << R.XmlEnvio;
  const std::string Cabeca = R.XmlEnvio.substr(0, Lista);
  EXPECT_EQ(Conta(Cabeca, "<Token>"), 1u) << R.XmlEnvio;
  EXPECT_NE(Cabeca.find("<Token>k</Token><QuantidadeRps>"), std::string::npos) << R.XmlEnvio;
  // An opening tag without its closing one, or the reverse, would show here if inserting the token
  // had upset Prestador. Zero of each also passes.
  EXPECT_EQ(Conta(Cabeca, "<Prestador>"), Conta(Cabeca, "</Prestador>")) << R.XmlEnvio;
}

}  // namespace TesteAsten
}  // namespace
