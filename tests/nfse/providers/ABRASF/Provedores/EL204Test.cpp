#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteEL204 {

using O = TOperacaoNFSe;

// The actions under the role's own default, the ABRASF service namespace.
class EL204 : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    ValoresPapeis["ELAbrasf"] = "";
  }
  void Prepara() {
    Municipio("EL", "2.04");
    Provedor().PegaConfigSchemas().Validar = false;
  }
};

TEST_F(EL204, LinhasDoRegistro) {
  for (const char* Versao : {"2.04", "2.03", "2.02"}) {
    SCOPED_TRACE(Versao);
    Municipio("EL", Versao);
    if (std::string(Versao) != "2.04") {
      EXPECT_EQ(C->Provider(), nullptr);
      continue;
    }
    ASSERT_NE(C->Provider(), nullptr);
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, "2.04");
    EXPECT_EQ(Provedor().PegaConfigMsgDados().DadosCabecalho,
              "<cabecalho versao=\"2.04\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
              "<versaoDados>2.04</versaoDados></cabecalho>");
    EXPECT_TRUE(Provedor().PegaConfigAssinar().Rps);
    EXPECT_TRUE(Provedor().PegaConfigAssinar().LoteRps);
    EXPECT_TRUE(Provedor().PegaConfigGeral().UseCertificateHTTP);
  }
}

TEST_F(EL204, Envelopes) {
  ConfereEnvelopes(
      "EL", "2.04", "outputXML",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
  Municipio("EL", "2.04");
  for (const O Servico : {O::opConsultarSituacao, O::opConsultarNFSe}) {
    try {
      ServicoWeb(Servico);
      ADD_FAILURE() << "sem erro";
    } catch (const std::exception& E) {
      EXPECT_STREQ(E.what(), "Serviço não implementado para este provedor.");
    }
  }
}

// The asynchronous batch: the header and the signed batch each in CDATA
// inside the two operation elements; the answer three levels down.
TEST_F(EL204, LoteAssincrono) {
  Prepara();
  NovaNota();
  Responde([](O) {
    return std::string(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<RecepcionarLoteRpsResponse><outputXML>&lt;EnviarLoteRpsResposta&gt;&lt;NumeroLote&gt;"
        "15&lt;/NumeroLote&gt;&lt;Protocolo&gt;P-1&lt;/Protocolo&gt;&lt;/EnviarLoteRpsResposta&gt;"
        "</outputXML></RecepcionarLoteRpsResponse></s:Body></s:Envelope>");
  });
  C->Emite("15", TModoEnvioNFSe::envLoteAssincrono, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.Protocolo, "P-1");
  const TRequisicaoRecebida Enviada = Recebidas().back();
  EXPECT_EQ(Enviada.SoapAction, "http://nfse.abrasf.org.br/RecepcionarLoteRps");
  const std::string Corpo =
      "<nfse:RecepcionarLoteRps><nfse:RecepcionarLoteRpsRequest><nfseCabecMsg><![CDATA[" +
      Provedor().PegaConfigMsgDados().DadosCabecalho +
      "]]></nfseCabecMsg><nfseDadosMsg><![CDATA[" + R.XmlEnvio +
      "]]></nfseDadosMsg></nfse:RecepcionarLoteRpsRequest></nfse:RecepcionarLoteRps>";
  EXPECT_NE(Enviada.Corpo.find(Corpo), std::string::npos) << Enviada.Corpo;
  EXPECT_NE(R.XmlEnvio.find("<Prestador><CpfCnpj>"), std::string::npos) << R.XmlEnvio;
  EXPECT_NE(R.XmlEnvio.find("<Signature"), std::string::npos);
}

// The taker as "TomadorServico", its CEP always and its country never; the
// rate with two places.
TEST_F(EL204, Rps) {
  Prepara();
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Servico.Valores.Aliquota = 5;
  Nota.NFSe.Tomador.Endereco.CEP.clear();
  Nota.NFSe.Tomador.Endereco.CodigoMunicipio = "9999999";
  Nota.NFSe.Tomador.Endereco.CodigoPais = 63;
  Nota.NFSe.InformacoesComplementares = "Obra 12";
  std::string Xml, Alertas;
  ASSERT_TRUE(Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas));
  const TArvoreXml Doc = TArvoreXml::Le(Xml);
  const TElementoXml Tomador = Doc.Raiz().LocalizaLocal("TomadorServico");
  ASSERT_TRUE(Tomador) << Xml;
  const TElementoXml Endereco = Tomador.FilhoLocal("Endereco");
  ASSERT_TRUE(Endereco) << Xml;
  ASSERT_TRUE(Endereco.FilhoLocal("Cep")) << Xml;
  EXPECT_EQ(Endereco.FilhoLocal("Cep").Texto(), "");
  EXPECT_FALSE(Endereco.FilhoLocal("CodigoPais")) << Xml;
  EXPECT_NE(Alertas.find("Nenhum valor informado"), std::string::npos) << Alertas;
  EXPECT_EQ(Doc.Raiz().LocalizaLocal("Aliquota").Texto(), "5.00");
  EXPECT_EQ(Doc.Raiz().LocalizaLocal("InformacoesComplementares").Texto(), "Obra 12");
}

TEST_F(EL204, FaixaComNumeroFinal) {
  Prepara();
  Responde([](O) { return std::string("<r/>"); });
  TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
  R.InfConsultaNFSe().tpConsulta = 1;
  R.InfConsultaNFSe().NumeroIniNFSe = "10";
  R.InfConsultaNFSe().NumeroFinNFSe = "10";
  R.InfConsultaNFSe().Pagina = 1;
  Provedor().ConsultaNFSe();
  EXPECT_NE(R.XmlEnvio.find("<NumeroNfseInicial>10</NumeroNfseInicial>"
                            "<NumeroNfseFinal>10</NumeroNfseFinal>"),
            std::string::npos)
      << R.XmlEnvio;
  EXPECT_EQ(Recebidas().back().SoapAction, "http://nfse.abrasf.org.br/ConsultarNfsePorFaixa");
}

// The batch situation is not offered.
TEST_F(EL204, SituacaoNaoOferecida) {
  Prepara();
  TNFSeConsultaSituacaoResponse& R = C->WebService().ConsultaSituacao;
  R.Protocolo = "1";
  try {
    C->ProvedorSelecionado().ConsultaSituacao();
    ADD_FAILURE() << "sem erro";
  } catch (const std::exception& E) {
    EXPECT_STREQ(E.what(), "Serviço não implementado para este provedor.");
  }
}

}  // namespace TesteEL204
}  // namespace
