/*
 * Checks the SpeedGov provider, which uses its own schemas in place of the common ABRASF ones. The
 * schema base address is set as a role before each test, and expected namespaces are built from
 * it. Tests then follow a note through the prefixed RPS, the batch message and the escaped
 * envelope, and read back the canned answer. Modes the provider lacks must end in an error before
 * any request leaves.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteSpeedGov {

class SpeedGov : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    ValoresPapeis["EsquemaSpeedGov"] = Base;
  }
  // The same constant feeds the role and the expected texts, so the two cannot drift apart.
  static constexpr const char* Base = "http://speedgov.teste/ws";
};

// Puts the body in as given, without escaping; a caller that wants the result as text has to pass
// it already escaped.
std::string EnvelopeResposta(const std::string& Corpo) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + Corpo +
         "</s:Body></s:Envelope>";
}

TEST_F(SpeedGov, QualquerVersaoDaAFamilia1) {
  // The cast fails for a provider of another class, so this pins the first family even when the
  // city is registered with "2.03".
  for (const char* Versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(Versao);
    Municipio("SpeedGov", Versao);
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

// The batch's answer is sought under "RecepcionarLoteRpsResposta".
TEST_F(SpeedGov, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  // The synchronous batch and GerarNfse are missing from this table on purpose;
  // GerarESincronoRecusados covers them.
  ConfereEnvelopes(
      "SpeedGov", "1.00", "return",
      {{O::opRecepcionar, "RecepcionarLoteRps", "RecepcionarLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
}

TEST_F(SpeedGov, MensagensDoEsquemaProprioComPrefixos) {
  Municipio("SpeedGov", "1.00");
  const TConfigMsgDados& M = Provedor().PegaConfigMsgDados();
  EXPECT_EQ(M.DadosCabecalho, std::string("<p:cabecalho versao=\"1\" xmlns:p=\"") + Base +
                                  "/cabecalho_v1.xsd\"><versaoDados>1</versaoDados>"
                                  "</p:cabecalho>");
  EXPECT_EQ(M.Prefixo, "p");
  EXPECT_EQ(M.CancelarNFSe.xmlns, std::string(Base) + "/cancelar_nfse_envio_v1.xsd");
  EXPECT_FALSE(Provedor().PegaConfigGeral().UseCertificateHTTP);
  const std::string Xml = Rps(NovaNota().NFSe);
  // Searching backwards from position 0 can match only at the very start, so this is a "starts
  // with" test: nothing may come before the "p1" root.
  EXPECT_EQ(Xml.rfind(std::string("<p1:Rps xmlns:p1=\"") + Base + "/tipos_v1.xsd\"><p1:InfRps", 0),
            0u)
      << Xml;
  // The prefixed tag does not contain "<Rps", so any match here would be an element written
  // without its prefix.
  EXPECT_EQ(Xml.find("<Rps"), std::string::npos) << Xml;
}

// A batch goes with the fixed header escaped in "header" and the "p"
// message escaped in "parameters"; the answer is read under "return".
TEST_F(SpeedGov, LoteComCabecalhoFixoEscapado) {
  Municipio("SpeedGov", "1.00");
  NovaNota();
  Responde([](TOperacaoNFSe) {
    return EnvelopeResposta(
        "<nfse:RecepcionarLoteRpsResponse xmlns:nfse=\"urn:x\"><return>"
        "&lt;RecepcionarLoteRpsResposta&gt;&lt;Protocolo&gt;P1&lt;/Protocolo&gt;"
        "&lt;/RecepcionarLoteRpsResposta&gt;</return></nfse:RecepcionarLoteRpsResponse>");
  });
  C->Emite("1", TModoEnvioNFSe::envLoteAssincrono, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.Protocolo, "P1");
  const std::string Corpo = Recebidas().back().Corpo;
  // Angle brackets are escaped but quotes are not. The space closing the expected text requires
  // attributes after the message's element name.
  EXPECT_NE(Corpo.find(std::string("<nfse:RecepcionarLoteRps><header>&lt;p:cabecalho "
                                   "versao=\"1\" xmlns:p=\"") +
                       Base +
                       "/cabecalho_v1.xsd\"&gt;&lt;versaoDados&gt;1&lt;/versaoDados&gt;"
                       "&lt;/p:cabecalho&gt;</header><parameters>&lt;p:EnviarLoteRpsEnvio "),
            std::string::npos)
      << Corpo;
  // Two parses are needed: the first turns the text of "parameters" back into XML, the second
  // reads that as a document of its own. Only then can the namespaces be compared, the message's
  // on the root and the types' on "InfRps".
  const TArvoreXml Envelope = TArvoreXml::Le(Corpo);
  const TArvoreXml Mensagem =
      TArvoreXml::Le(Envelope.Raiz().LocalizaLocal("parameters").Texto());
  EXPECT_EQ(Mensagem.Raiz().Namespace(), std::string(Base) + "/enviar_lote_rps_envio_v1.xsd");
  const TElementoXml InfRps = Mensagem.Raiz().LocalizaLocal("InfRps");
  ASSERT_TRUE(InfRps);
  EXPECT_EQ(InfRps.Namespace(), std::string(Base) + "/tipos_v1.xsd");
}

// GerarNfse and the synchronous batch are refused and nothing is sent.
TEST_F(SpeedGov, GerarESincronoRecusados) {
  for (const TModoEnvioNFSe Modo : {TModoEnvioNFSe::envGerarNFSe, TModoEnvioNFSe::envLoteSincrono}) {
    SCOPED_TRACE(static_cast<int>(Modo));
    // Each mode starts with a single note, as the list would otherwise keep the one from the
    // previous pass.
    C->NotasFiscais().Clear();
    Municipio("SpeedGov", "1.00");
    NovaNota();
    // An answer is registered although none should be needed, so that a request sent by mistake
    // shows up in the recorded list checked at the end.
    Responde([](TOperacaoNFSe) { return EnvelopeResposta("<r/>"); });
    C->Emite("1", Modo, false);
    const TNFSeEmiteResponse& R = C->WebService().Emite;
    // Stops the test when the count is not one, so the reads of item 0 below have an item to read.
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X001");
    EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Serviço não implementado pelo Provedor.");
    EXPECT_TRUE(Recebidas().empty());
  }
}

}  // namespace TesteSpeedGov
}  // namespace
