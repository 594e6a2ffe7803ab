/*
 * Runs the ISSSJP provider on the shared ABRASF bench, where its addresses and namespaces are
 * built on a base value that the fixture registers before a test loads the provider. The tests
 * cover the class loaded, the V3 operations, the namespace of the operation element, the header
 * message and the prefixed RPS.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class ISSSJP : public TBancadaABRASF {
protected:
  // The bench is set up first and the entry added after it, still ahead of the Municipio call in
  // the test body, so that the loaded provider can take Base into its schema addresses.
  void SetUp() override {
    TBancadaABRASF::SetUp();
    ValoresPapeis["EsquemaISSSJP"] = Base;
  }
  static constexpr const char* Base = "http://esquemaisssjp.teste";
};

}  // namespace

TEST_F(ISSSJP, QualquerVersaoDaAFamilia1) {
  for (const char* Versao : {"1.00", "2.02"}) {
    SCOPED_TRACE(Versao);
    Municipio("ISSSJP", Versao);
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

TEST_F(ISSSJP, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  // The V3 suffix belongs to the request names alone; the roots of the answers stay without it.
  ConfereEnvelopes(
      "ISSSJP", "1.00", "return",
      {{O::opRecepcionar, "RecepcionarLoteRpsV3", "EnviarLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRpsV3", "ConsultarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRpsV3", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRpsV3", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfseV3", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfseV3", "CancelarNfseResposta"}});
}

// The operation element's prefix "nfse" is declared beside "nfe", so the
// request is read as namespaced XML.
TEST_F(ISSSJP, PrefixoDaOperacaoDeclarado) {
  Municipio("ISSSJP", "1.00");
  Responde([](TOperacaoNFSe) { return std::string("<r/>"); });
  // The web service is called directly, with no note or emission, because only the envelope
  // matters here.
  const auto W = ServicoWeb(TOperacaoNFSe::opConsultarNFSe);
  Chama(*W, TOperacaoNFSe::opConsultarNFSe, "", "<m/>");
  const TArvoreXml Envelope = TArvoreXml::Le(Recebidas().back().Corpo);
  const TElementoXml Operacao = Envelope.Raiz().LocalizaLocal("nfse_ConsultarNfseV3");
  // An element that was not found tests false, and its namespace would then say nothing.
  ASSERT_TRUE(Operacao);
  EXPECT_EQ(Operacao.Namespace(), Base);
}

TEST_F(ISSSJP, CabecalhoERpsComPrefixoTipos) {
  Municipio("ISSSJP", "1.00");
  const TConfigMsgDados& M = Provedor().PegaConfigMsgDados();
  EXPECT_EQ(M.DadosCabecalho, std::string("<ns2:cabecalho versao=\"3\" xmlns:ns2=\"") + Base +
                                  "/cabecalho_v03.xsd\"><versaoDados>3</versaoDados>"
                                  "</ns2:cabecalho>");
  // The batch namespace is the base followed by the schema file name.
  EXPECT_EQ(M.LoteRps.xmlns, std::string(Base) + "/servico_enviar_lote_rps_envio_v03.xsd");
  TNotaFiscal& Nota = NovaNota();
  // A rate of 5 percent must leave as the fraction 5 / 100 = 0.05. The search below omits the
  // closing tag, so further decimals would pass as well.
  Nota.NFSe.Servico.Valores.Aliquota = 5;
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_EQ(Xml.rfind(std::string("<tipos:Rps xmlns:tipos=\"") + Base + "/tipos_v03.xsd\">", 0), 0u)
      << Xml;
  EXPECT_NE(Xml.find("<tipos:Aliquota>0.05"), std::string::npos) << Xml;
}
