#include <string>

#include <gtest/gtest.h>

#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteHorus {

using O = TOperacaoNFSe;

class Horus : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    ValoresPapeis["DominioHorus"] = "horus.teste";
  }
};

TEST_F(Horus, QualquerVersaoDaAFamilia1) {
  for (const char* Versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(Versao);
    Municipio("Horus", Versao);
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

// The operations named as the messages; the city "bh".
TEST_F(Horus, EnvelopesEResposta) {
  ConfereEnvelopes(
      "Horus", "1.00", "return",
      {{O::opRecepcionar, "EnviarLoteRpsEnvio", "EnviarLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRpsEnvio",
        "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfseRpsEnvio", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfseEnvio", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfseEnvio", "CancelarNfseResposta"}},
      "AliasCidade:bh");
}

// "teste" in homologation whatever the parameter; in production the
// parameter, empty without it, escaped in the declaration.
TEST_F(Horus, AliasDaCidade) {
  const struct {
    bool Homologacao;
    const char* Params;
    const char* Declaracao;
    const char* Acao;
  } Casos[] = {
      {true, "AliasCidade:bh", "xmlns:ser=\"http://teste.horus.teste/service?wsdl\"",
       "http://teste.horus.teste/service?wsdl#ConsultarNfseEnvio"},
      {false, "AliasCidade:bh", "xmlns:ser=\"http://bh.horus.teste/service?wsdl\"",
       "http://bh.horus.teste/service?wsdl#ConsultarNfseEnvio"},
      {false, "", "xmlns:ser=\"http://.horus.teste/service?wsdl\"",
       "http://.horus.teste/service?wsdl#ConsultarNfseEnvio"},
      {false, "AliasCidade:b\"h<", "xmlns:ser=\"http://b&quot;h&lt;.horus.teste/service?wsdl\"",
       "http://b\"h<.horus.teste/service?wsdl#ConsultarNfseEnvio"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Declaracao);
    Municipio("Horus", "1.00", Caso.Homologacao, true, Caso.Params);
    Responde([](O) { return std::string("<r/>"); });
    const auto W = ServicoWeb(O::opConsultarNFSe);
    Chama(*W, O::opConsultarNFSe, "<c/>", "<m/>");
    const TRequisicaoRecebida R = Recebidas().back();
    EXPECT_NE(R.Corpo.find(Caso.Declaracao), std::string::npos) << R.Corpo;
    EXPECT_EQ(R.SoapAction, Caso.Acao);
  }
}

// The ABRASF 2 namespace with the batch's version.
TEST_F(Horus, LoteComVersao) {
  Municipio("Horus", "1.00");
  EXPECT_EQ(Provedor().PegaConfigMsgDados().LoteRps.xmlns, "http://www.abrasf.org.br/nfse.xsd");
  EXPECT_EQ(Provedor().PegaConfigWebServices().AtribVerLote, "versao");
  EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, "1.00");
}

}  // namespace TesteHorus
}  // namespace
