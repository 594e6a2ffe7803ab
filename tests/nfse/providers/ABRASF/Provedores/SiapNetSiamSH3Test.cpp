/*
 * Checks three ABRASF 2 providers, SiapNet, Siam and SH3, against a test bench that supplies
 * canned answers. Table tests give ConfereEnvelopes a row per operation: the operation, its name
 * in the service and the element expected as answer. The other tests follow one path: choose the
 * municipality, set the answer, take the service, call it and compare the text it extracts.
 * SiapNet and SH3 share one table and differ in the answer to the asynchronous batch, while Siam
 * has a short table of its own.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteSiapNetSiamSH3 {

using O = TOperacaoNFSe;

// The ten operations of the ABRASF 2 web services, with the answers Resposta.
class Abrasf2 : public TBancadaABRASF {
protected:
  static std::vector<TCasoEnvelope> Operacoes(const std::string& Recepcionar) {
    // The answer to the asynchronous batch is a parameter because the providers disagree on it:
    // SiapNet expects RecepcionarLoteRpsResposta, SH3 EnviarLoteRpsResposta.
    return {{O::opRecepcionar, "RecepcionarLoteRps", Recepcionar},
            {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono",
             "EnviarLoteRpsSincronoResposta"},
            {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
            {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
            {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
            {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
            {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
             "ConsultarNfseServicoPrestadoResposta"},
            {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
             "ConsultarNfseServicoTomadoResposta"},
            {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
            {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}};
  }
};

// Empty fixtures, since TEST_F takes the suite name from the class: each provider gets its own
// suite over the same table.
class SiapNet : public Abrasf2 {};
class Siam : public Abrasf2 {};
class SH3 : public Abrasf2 {};

std::string Envelope(const std::string& Corpo) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + Corpo +
         "</s:Body></s:Envelope>";
}

TEST_F(SiapNet, Envelopes) {
  ConfereEnvelopes("SiapNet", "2.00", "outputXML", Operacoes("RecepcionarLoteRpsResposta"));
}

// The asynchronous answer is sought under RecepcionarLoteRpsResposta.
TEST_F(SiapNet, RespostaDoLoteAssincrono) {
  Municipio("SiapNet", "2.00");
  // The result holds an XML declaration and an empty EnviarLoteRpsResposta before the wanted
  // element. The expected text has neither, so a reader that took the first element would fail
  // here.
  Responde([](TOperacaoNFSe) {
    return Envelope("<r><outputXML>&lt;?xml version=\"1.0\"?&gt;&lt;EnviarLoteRpsResposta/&gt;"
                    "&lt;RecepcionarLoteRpsResposta&gt;&lt;Protocolo&gt;1&lt;/Protocolo&gt;"
                    "&lt;/RecepcionarLoteRpsResposta&gt;</outputXML></r>");
  });
  const auto W = ServicoWeb(O::opRecepcionar);
  EXPECT_EQ(Chama(*W, O::opRecepcionar, "", "<m/>"),
            "<RecepcionarLoteRpsResposta><Protocolo>1</Protocolo></RecepcionarLoteRpsResposta>");
}

TEST_F(Siam, Envelopes) {
  ConfereEnvelopes("Siam", "2.00", "",
                   {{O::opRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio",
                     "EnviarLoteRpsSincronoResposta"},
                    {O::opConsultarLote, "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta"},
                    {O::opCancelarNFSe, "CancelarNfseEnvio", "CancelarNfseResposta"}});
}

TEST_F(Siam, SoTresServicosNoSeuNamespace) {
  Municipio("Siam", "2.00");
  // These seven and the three in the Siam table above make up the ten operations. The number of
  // the operation is printed because the loop gives no other hint of which one failed to throw.
  for (const O Servico : {O::opRecepcionar, O::opGerarNFSe, O::opConsultarNFSeRps,
                          O::opConsultarNFSePorFaixa, O::opConsultarNFSeServicoPrestado,
                          O::opConsultarNFSeServicoTomado, O::opSubstituirNFSe})
    EXPECT_THROW(ServicoWeb(Servico), std::exception) << static_cast<int>(Servico);
  EXPECT_EQ(Provedor().PegaConfigMsgDados().LoteRpsSincrono.xmlns,
            "http://siam.teste/siam/nfse.xsd");
  EXPECT_EQ(Provedor().PegaConfigMsgDados().CancelarNFSe.xmlns, "http://siam.teste/siam/nfse.xsd");
  EXPECT_FALSE(Provedor().PegaConfigGeral().UseCertificateHTTP);
}

TEST_F(SH3, Envelopes) {
  ConfereEnvelopes("SH3", "2.00", "", Operacoes("EnviarLoteRpsResposta"));
}

// The first step of the path is the parameter ResponseTag, read at each call.
TEST_F(SH3, CaminhoPeloParametro) {
  const std::string Resposta = "<EnviarLoteRpsResposta><Protocolo>2</Protocolo>"
                               "</EnviarLoteRpsResposta>";
  // In the first row the parameter leads to Saida, and the empty EnviarLoteRpsResposta beside it
  // must not be taken. In the second there is no parameter: the answer lies directly in the Body,
  // and the white space around it must not appear in the result.
  const struct {
    const char* Params;
    std::string Corpo;
  } Casos[] = {
      {"ResponseTag:Saida", "<r><Saida><![CDATA[" + Resposta + "]]></Saida><EnviarLoteRpsResposta/></r>"},
      {"", "\n  " + Resposta + "\n"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Params);
    Municipio("SH3", "2.00", false, true, Caso.Params);
    Responde([&](TOperacaoNFSe) { return Envelope(Caso.Corpo); });
    const auto W = ServicoWeb(O::opRecepcionar);
    EXPECT_EQ(Chama(*W, O::opRecepcionar, "", "<m/>"), Resposta);
  }
}

TEST_F(SH3, QuebraDeLinhaEValoresSempreEscritos) {
  Municipio("SH3", "2.00");
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Servico.Discriminacao = "Linha 1;Linha 2";
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<Discriminacao>Linha 1&amp;lt;br&amp;gtLinha 2</Discriminacao>"),
            std::string::npos)
      << Xml;
  // A zero ValorIss must still be written. For Aliquota only the presence of the element is
  // checked, not its value.
  EXPECT_NE(Xml.find("<ValorIss>0.00</ValorIss>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<Aliquota>"), std::string::npos) << Xml;
}

}  // namespace TesteSiapNetSiamSH3
}  // namespace
