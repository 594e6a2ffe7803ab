/*
 * Checks the "Fiorilli" provider, which sends a user and a password with its messages and handles
 * line breaks and "&" in the answers specially. SetUp stores the credentials in the configuration
 * before a test selects its city. From there the tests follow the message outwards (envelope,
 * signatures, batch number) and the answer back in, from the SOAP body through Chama to the note
 * filled by LeXmlNota.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteFiorilli {

using O = TOperacaoNFSe;

class Fiorilli : public TBancadaABRASF {
protected:
  // The base SetUp runs first because the lines after it already use C. The password contains an
  // "&" so that a missing escape shows up in the request.
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSUser = "usuario";
    E.WSSenha = "s&nha";
  }
};

TEST_F(Fiorilli, LinhaDoRegistro) {
  // The three versions must give the same settings; 1.00 is accepted here like the others.
  for (const char* Versao : {"2.00", "2.03", "1.00"}) {
    SCOPED_TRACE(Versao);
    Municipio("Fiorilli", Versao);
    ASSERT_NE(C->Provider(), nullptr);
    // In C++ source this is four characters, backslash, s, backslash, n, and not a real line
    // break.
    EXPECT_EQ(Provedor().PegaConfigGeral().QuebradeLinha, "\\s\\n");
    EXPECT_TRUE(Provedor().PegaConfigGeral().ConsultaPorFaixaPreencherNumNfseFinal);
    EXPECT_TRUE(Provedor().PegaConfigGeral().Autenticacao.RequerLogin);
  }
}

// The message as markup, then the user and the password, in a lower-case
// operation named also by the action; the answer is the response element.
TEST_F(Fiorilli, EnvelopesEResposta) {
  // The request name starts in lower case and the answer's root in upper case, and one does not
  // always follow from the other: "consultarNfsePorFaixa" is answered by
  // "ConsultarNfseFaixaResposta". Both are therefore spelled out in each row.
  ConfereEnvelopes(
      "Fiorilli", "2.00", "",
      {{O::opRecepcionar, "recepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "recepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "gerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "consultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeRps, "consultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "consultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "consultarNfseServicoTomado",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "cancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "substituirNfse", "SubstituirNfseResposta"}});
}

TEST_F(Fiorilli, UsuarioVazioVaiVazio) {
  // Overrides the value from SetUp, before the city is selected and the service is created.
  C->Configuracoes().Geral().Emitente.WSUser.clear();
  Municipio("Fiorilli", "2.00");
  Responde([](O) { return std::string("<GerarNfseResposta/>"); });
  const auto W = ServicoWeb(O::opGerarNFSe);
  Chama(*W, O::opGerarNFSe, "", "<m/>");
  // An empty user must still produce its element, in its place between message and password. The
  // search text runs from the operation to the password, so it checks the order as well; "s&nha"
  // has to arrive as "s&amp;nha".
  EXPECT_NE(Recebidas().back().Corpo.find(
                "<ws:gerarNfse><m/><username></username><password>s&amp;nha</password>"),
            std::string::npos)
      << Recebidas().back().Corpo;
}

// Without signatures nothing is signed; "always" signs what the provider signs.
TEST_F(Fiorilli, AssinaturasPelaConfiguracao) {
  const struct {
    TAssinaturas Assinaturas;
    bool Assina;
  } Casos[] = {{TAssinaturas::taConfigProvedor, true},
               {TAssinaturas::taAssinar, true},
               {TAssinaturas::taNaoAssinar, false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(static_cast<int>(Caso.Assinaturas));
    // Set before Municipio, so that the provider is selected with this choice already in the
    // configuration and its flags reflect it.
    C->Configuracoes().Geral().Assinaturas = Caso.Assinaturas;
    Municipio("Fiorilli", "2.00");
    const TConfigAssinar& A = Provedor().PegaConfigAssinar();
    // The six flags must agree with each other: all on for the first two settings, all off for the
    // third.
    for (const bool Chave : {A.Rps, A.LoteRps, A.CancelarNFSe, A.RpsGerarNFSe,
                             A.RpsSubstituirNFSe, A.SubstituirNFSe})
      EXPECT_EQ(Chave, Caso.Assina);
  }
}

TEST_F(Fiorilli, NumeroDoLoteInteiro) {
  // Spaces and leading zeros are dropped, so " 007 " becomes "7" and "0012" becomes "12"; text
  // that is not a number, or no text, becomes "0" and not an error.
  const struct {
    const char *Lido, *Enviado;
  } Casos[] = {{" 007 ", "7"}, {"A1", "0"}, {"0012", "12"}, {"", "0"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Lido);
    // NovaNota adds a note in each round, so the earlier one is removed to keep a single note per
    // batch.
    C->NotasFiscais().Clear();
    Municipio("Fiorilli", "2.00");
    Provedor().PegaConfigSchemas().Validar = false;
    NovaNota();
    TNFSeEmiteResponse& R = C->WebService().GerarLote;
    R.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
    R.NumeroLote = Caso.Lido;
    C->ProvedorSelecionado().GeraLote();
    // NumeroLote is both input and output: GeraLote must write the normalized number back into the
    // field as well as into the XML.
    EXPECT_EQ(R.NumeroLote, Caso.Enviado);
    EXPECT_NE(R.XmlEnvio.find(std::string("<NumeroLote>") + Caso.Enviado + "</NumeroLote>"),
              std::string::npos)
        << R.XmlEnvio;
  }
}

// Line breaks of the answer become the provider's marker, which the reader
// turns into CR LF; an "&" left bare by the decoding is escaped again.
TEST_F(Fiorilli, RespostaComQuebrasEEComercial) {
  Municipio("Fiorilli", "2.00");
  // The body has a namespace prefix on its elements, an escaped "&" and a real line feed inside
  // the text; the first must be gone from the result and the other two must come through in the
  // forms checked below.
  Responde([](O) {
    return std::string(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<ns2:ConsultarNfseRpsResposta xmlns:ns2=\"http://www.abrasf.org.br/nfse.xsd\">"
        "<ns2:CompNfse><ns2:Nfse versao=\"2.00\"><ns2:InfNfse><ns2:Numero>9</ns2:Numero>"
        "<ns2:OutrasInformacoes>Linha A &amp; B\nLinha C</ns2:OutrasInformacoes>"
        "</ns2:InfNfse></ns2:Nfse></ns2:CompNfse></ns2:ConsultarNfseRpsResposta>"
        "</s:Body></s:Envelope>");
  });
  const auto W = ServicoWeb(O::opConsultarNFSeRps);
  const std::string Resposta = Chama(*W, O::opConsultarNFSeRps, "", "<m/>");
  EXPECT_NE(Resposta.find("<OutrasInformacoes>Linha A &amp; B\\s\\nLinha C</OutrasInformacoes>"),
            std::string::npos)
      << Resposta;
  const size_t Inicio = Resposta.find("<CompNfse>");
  // Stops here if the element is missing, because substr throws when its start is past the end of
  // the string.
  ASSERT_NE(Inicio, std::string::npos) << Resposta;
  // "</CompNfse>" has 11 characters; adding them keeps the closing tag. With the opening at 10 and
  // the closing tag at 50, the length is 50 + 11 - 10 = 51.
  const std::string Comp =
      Resposta.substr(Inicio, Resposta.find("</CompNfse>") + 11 - Inicio);
  TNFSe Lida;
  std::string XmlLido;
  TTipoXmlNFSe Tipo;
  ASSERT_TRUE(Provedor().LeXmlNota(Comp, Lida, XmlLido, Tipo)) << Comp;
  // The second half of the round trip: the four-character marker becomes CR LF and "&amp;" becomes
  // a plain "&", so the note holds readable text.
  EXPECT_EQ(Lida.OutrasInformacoes, "Linha A & B\r\nLinha C");
}

}  // namespace TesteFiorilli
}  // namespace
