/*
 * Tests the iiBrasil provider: its configuration, the integrity seal it adds to certain requests,
 * its own answer format for an issued note, and the room list and other peculiarities of its RPS.
 * The seal tests call the request check directly through Validado, with no web service involved.
 * The answer tests go the whole way, with a reply registered by Responde and a note issued by
 * Emite. Both groups start with Prepara and rely on the access key that SetUp stores, since the
 * seal is computed with it.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "platform/base/DataHora.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteiiBrasil {

using O = TOperacaoNFSe;

// Gives the test the provider's checks of a request.
struct TAcesso : TVEZuNFSeXProvider {
  // Naming the method through a derived class satisfies protected access. The pointer obtained
  // still belongs to the base class that declares it, so it can be applied to the real provider
  // and no TAcesso is ever created.
  static auto Valida() { return &TAcesso::ValidaSchema; }
};

class iiBrasil : public TBancadaABRASF {
protected:
  // The key can be stored only after the base set-up has run, since it goes into the component C.
  // Its ampersand would give a different digest if the key were escaped as XML first.
  void SetUp() override {
    TBancadaABRASF::SetUp();
    C->Configuracoes().Geral().Emitente.WSChaveAcesso = "Ch@ve&Acesso";
  }
  // Validation against the schema is switched off because the seal tests send fragments such as
  // <X/>. It follows Municipio, which selects the provider whose configuration is changed.
  void Prepara() {
    Municipio("iiBrasil", "2.04");
    Provedor().PegaConfigSchemas().Validar = false;
  }
  // The request through the provider's checks for the service.
  std::string Validado(O Servico, const std::string& Xml) {
    // XmlEnvio is both input and output: the check rewrites it in place, and the seal is read from
    // the result.
    TNFSeWebserviceResponse R;
    R.XmlEnvio = Xml;
    (Provedor().*TAcesso::Valida())(R, Servico);
    return R.XmlEnvio;
  }
  // Returns the text between the seal's tags, or an empty string when there is none. The 13 is the
  // length of the opening tag.
  static std::string Selo(const std::string& Xml) {
    const size_t Inicio = Xml.find("<Integridade>");
    if (Inicio == std::string::npos) return {};
    return Xml.substr(Inicio + 13, Xml.find("</Integridade>") - Inicio - 13);
  }
  // Texto must arrive already escaped, as it is placed inside the element unchanged. The lambda
  // copies it, because it runs after this method has returned.
  void RespondeSaida(const std::string& Texto) {
    Responde([=](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r>"
             "<outputXML>" + Texto + "</outputXML></r></s:Body></s:Envelope>";
    });
  }
  // Issues one fresh note and returns the component's own response object, not a copy. Two calls
  // therefore return the same object, and a reference kept from the first shows the results of the
  // second.
  TNFSeEmiteResponse& Emite() {
    C->NotasFiscais().Clear();
    NovaNota();
    TNFSeEmiteResponse& R = C->WebService().Emite;
    R.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
    C->ProvedorSelecionado().Emite();
    return R;
  }
};

const std::string Abrasf2 = "http://www.abrasf.org.br/nfse.xsd";

TEST_F(iiBrasil, LinhaDoRegistro) {
  // The version asked for makes no difference: all three end up with the same settings and data
  // version 2.04.
  for (const char* Versao : {"2.04", "2.02", "1.00"}) {
    SCOPED_TRACE(Versao);
    Municipio("iiBrasil", Versao);
    ASSERT_NE(C->Provider(), nullptr);
    const TConfigGeral& G = Provedor().PegaConfigGeral();
    EXPECT_EQ(G.ModoEnvio, TModoEnvioNFSe::envGerarNFSe);
    EXPECT_TRUE(G.CancPreencherSerieNfse && G.ConsultaPorFaixaPreencherNumNfseFinal);
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, "2.04");
    EXPECT_TRUE(Provedor().PegaConfigMsgDados().GerarPrestadorLoteRps);
  }
}

TEST_F(iiBrasil, EnvelopesEResposta) {
  // The range query is answered by ConsultarNfsePorFaixaResposta, with the same "Por" as in the
  // operation's name.
  ConfereEnvelopes(
      "iiBrasil", "2.04", "outputXML",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfsePorFaixaResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
}

// The digest of the content filtered to the codes 33 to 126 and the key,
// as openssl computes it.
TEST_F(iiBrasil, SeloDeIntegridade) {
  Prepara();
  // A and B differ only in blanks, a line break and a tab, which lie outside the codes 33 to 126,
  // so their seals must agree. The two bytes of the ç fall out as well, and both contents shrink
  // to Serviodeteste1.
  const std::string A = Validado(
      O::opGerarNFSe, "<GerarNfseEnvio xmlns=\"" + Abrasf2 + "\"><Rps>Servi\xC3\xA7o de\n teste\t1</Rps>"
                      "</GerarNfseEnvio>");
  const std::string B = Validado(
      O::opGerarNFSe, "<GerarNfseEnvio xmlns=\"" + Abrasf2 + "\"><Rps>Servi\xC3\xA7ode teste1</Rps>"
                      "</GerarNfseEnvio>");
  // SHA-512 gives 512 bits, which make 128 hexadecimal digits.
  ASSERT_EQ(Selo(A).size(), 128u) << A;
  EXPECT_EQ(Selo(A), Selo(B));
  const std::string Fim = "<Integridade>" + Selo(A) + "</Integridade></GerarNfseEnvio>";
  EXPECT_EQ(A.substr(A.size() - Fim.size()), Fim);

  const std::filesystem::path Arquivo = FPasta / "selo.txt";
  // The digest covers what stands inside the root element, without the root's tags, followed
  // directly by the key. No line break may follow, as it would change the digest. The unnamed
  // stream closes at the end of this statement, so the file is complete before openssl reads it.
  std::ofstream(Arquivo, std::ios::binary) << "<Rps>Serviodeteste1</Rps>Ch@ve&Acesso";
  std::string Saida;
  ASSERT_EQ(ExecutaPrograma({"/usr/bin/openssl", "dgst", "-sha512", Arquivo.string()}, &Saida),
            0);
  // openssl prints a label, then "= " and the digest. Taking 128 characters after that also leaves
  // out the final line break.
  EXPECT_EQ(Saida.substr(Saida.find("= ") + 2, 128), Selo(A)) << Saida;

  // The key is read anew for each request, so the change works without another Prepara.
  C->Configuracoes().Geral().Emitente.WSChaveAcesso = "outra";
  const std::string Outra = Validado(
      O::opGerarNFSe, "<GerarNfseEnvio xmlns=\"" + Abrasf2 + "\"><Rps>Servi\xC3\xA7ode teste1</Rps>"
                      "</GerarNfseEnvio>");
  EXPECT_NE(Selo(Outra), Selo(A));
}

TEST_F(iiBrasil, SeloPorServico) {
  Prepara();
  // Four services appear here with a seal, also under a prefixed root. The batch query gets none,
  // and neither does a cancellation whose root is never closed, which leaves no place to insert
  // it.
  const struct {
    O Servico;
    std::string Xml, Fim;  // Fim empty: no seal
  } Casos[] = {
      {O::opCancelarNFSe, "<CancelarNfseEnvio xmlns=\"a\"><Pedido/></CancelarNfseEnvio>",
       "</Integridade></CancelarNfseEnvio>"},
      {O::opCancelarNFSe, "<ns1:CancelarNfseEnvio xmlns:ns1=\"a\"><ns1:Pedido/></ns1:CancelarNfseEnvio>",
       "</Integridade></ns1:CancelarNfseEnvio>"},
      {O::opConsultarNFSeRps, "<ConsultarNfseRpsEnvio><X/></ConsultarNfseRpsEnvio>",
       "</Integridade></ConsultarNfseRpsEnvio>"},
      {O::opSubstituirNFSe, "<SubstituirNfseEnvio><X/></SubstituirNfseEnvio>",
       "</Integridade></SubstituirNfseEnvio>"},
      {O::opConsultarLote, "<ConsultarLoteRpsEnvio><X/></ConsultarLoteRpsEnvio>", ""},
      {O::opCancelarNFSe, "<CancelarNfseEnvio><Pedido/>", ""},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Xml);
    const std::string Xml = Validado(Caso.Servico, Caso.Xml);
    // A request without a seal must come back unchanged, character for character.
    if (Caso.Fim.empty()) {
      EXPECT_EQ(Xml, Caso.Xml);
      continue;
    }
    // Stops the test before the subtraction below could wrap round on a result that is too short.
    ASSERT_GT(Xml.size(), Caso.Fim.size());
    EXPECT_EQ(Xml.substr(Xml.size() - Caso.Fim.size()), Caso.Fim) << Xml;
    // The seal starts exactly where the root's closing tag stood, which makes it the last child.
    // It carries no prefix, even under ns1.
    EXPECT_EQ(Xml.find("<Integridade>"), Caso.Xml.rfind("</")) << Xml;
  }
}

TEST_F(iiBrasil, RespostaDaEmissao) {
  Prepara();
  // The number arrives with blanks around it and is expected trimmed. The link arrives in Base64
  // and is expected decoded.
  RespondeSaida(
      "&lt;GerarNfseResposta&gt;&lt;InformacoesNfse&gt;&lt;NumeroNfse&gt; 12 &lt;/NumeroNfse&gt;"
      "&lt;SerieNfse&gt;A&lt;/SerieNfse&gt;&lt;CodigoVerificacao&gt;CV1&lt;/CodigoVerificacao&gt;"
      "&lt;LinkNfse&gt;aHR0cHM6Ly9ub3RhLnRlc3RlL3g=&lt;/LinkNfse&gt;&lt;/InformacoesNfse&gt;"
      "&lt;/GerarNfseResposta&gt;");
  TNFSeEmiteResponse& R = Emite();
  // The streamed part is evaluated only when the comparison fails, so PegaItem(0) isn't called on
  // an empty list.
  EXPECT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.NumeroNota, "12");
  EXPECT_EQ(R.SerieNota, "A");
  EXPECT_EQ(R.CodigoVerificacao, "CV1");
  EXPECT_EQ(R.Link, "https://nota.teste/x");
  // The data go to the response alone; the number of the note in the component stays empty.
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "");

  // Emite works on the same response object again, so the number and the success of the first
  // round are cleared before the second.
  C->WebService().Emite.Limpa();
  RespondeSaida("&lt;GerarNfseResposta&gt;&lt;Outro/&gt;&lt;/GerarNfseResposta&gt;");
  TNFSeEmiteResponse& Sem = Emite();
  ASSERT_EQ(Sem.Erros.Count(), 1u);
  EXPECT_EQ(Sem.Erros.PegaItem(0).Codigo, "X202");
  EXPECT_EQ(Sem.NumeroNota, "");
  EXPECT_FALSE(Sem.Sucesso);  // an answer with an error is no success
}

TEST_F(iiBrasil, RespostaEmTexto) {
  Prepara();
  // An answer that isn't XML at all becomes the description of a single error without a code.
  Responde([](O) { return std::string("Servico temporariamente indisponivel"); });
  TNFSeEmiteResponse& R = Emite();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "");
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Servico temporariamente indisponivel");
}

TEST_F(iiBrasil, QuartosDoRps) {
  // The limit is 999 rooms. At 1000 one alert appears, yet all 1000 rooms are still written: the
  // limit warns and doesn't cut the list.
  const struct {
    size_t Quartos;
    bool Alerta;
  } Casos[] = {{0, false}, {2, false}, {1000, true}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Quartos);
    Municipio("iiBrasil", "2.04");
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    for (size_t I = 0; I < Caso.Quartos; ++I) {
      TQuartoCollectionItem& Q = Nota.NFSe.Quartos().AdicionaItem();
      Q.CodigoInternoQuarto = static_cast<int32_t>(I + 1);
      Q.QtdHospedes = 2;
      Q.CheckIn = EncodeDate(2024, 3, 10);
      Q.QtdDiaria = 3;
      Q.ValorDiaria = 150.5;
    }
    std::string Xml, Alertas;
    // Called directly instead of through Rps, because the alerts are needed as well as the XML.
    Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas);
    size_t Quartos = 0;
    // The bracket after the name keeps the surrounding Quartos element out of the count.
    for (size_t P = Xml.find("<Quarto>"); P != std::string::npos; P = Xml.find("<Quarto>", P + 1))
      ++Quartos;
    EXPECT_EQ(Quartos, Caso.Quartos);
    // Without rooms the surrounding element is missing altogether and isn't written empty.
    EXPECT_EQ(Xml.find("<Quartos>") != std::string::npos, Caso.Quartos > 0);
    size_t Avisos = 0;
    const std::string Aviso = "Máximo 999";
    for (size_t P = Alertas.find(Aviso); P != std::string::npos; P = Alertas.find(Aviso, P + 1))
      ++Avisos;
    EXPECT_EQ(Avisos, Caso.Alerta ? 1u : 0u) << Alertas.substr(0, 500);
    // The smallest case with rooms is enough to check the order and format of the fields: the
    // check-in has no time, and 150.5 gets two decimals.
    if (Caso.Quartos == 2) {
      EXPECT_NE(Xml.find("<Quartos><Quarto><CodigoInternoQuarto>1</CodigoInternoQuarto>"
                         "<QtdHospedes>2</QtdHospedes><CheckIn>2024-03-10</CheckIn>"
                         "<QtdDiaria>3</QtdDiaria><ValorDiaria>150.50</ValorDiaria></Quarto>"),
                std::string::npos)
          << Xml;
    }
  }
}

// The RPS: its Id from number and series, the taker's group, no country.
TEST_F(iiBrasil, EscritorDoRps) {
  Municipio("iiBrasil", "2.04");
  TNotaFiscal& Nota = NovaNota();
  // The rate stays a percentage and gets two decimals, so 2.5 is written as 2.50.
  Nota.NFSe.Servico.Valores.Aliquota = 2.5;
  const std::string Xml = Rps(Nota.NFSe);
  for (const char* Trecho : {"Id=\"Rps123A\"", "<TomadorServico>", "<AtualizaTomador>",
                             "<TomadorExterior>", "<Aliquota>2.50</Aliquota>"})
    EXPECT_NE(Xml.find(Trecho), std::string::npos) << Trecho << "\n" << Xml;
  for (const char* Ausente : {"CodigoPais", "ExigibilidadeISS", "MunicipioIncidencia",
                              "RegimeEspecialTributacao", "OptanteSimplesNacional",
                              "IncentivoFiscal"})
    EXPECT_EQ(Xml.find(Ausente), std::string::npos) << Ausente << "\n" << Xml;
}

}  // namespace TesteiiBrasil
}  // namespace
