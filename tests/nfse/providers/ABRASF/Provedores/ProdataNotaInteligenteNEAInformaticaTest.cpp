#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteProdataNotaInteligenteNEAInformatica {

using O = TOperacaoNFSe;

class Prodata : public TBancadaABRASF {};
class NotaInteligente : public TBancadaABRASF {};
class NEAInformatica : public TBancadaABRASF {};

std::string Envelope(const std::string& Corpo) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + Corpo +
         "</s:Body></s:Envelope>";
}

TEST_F(Prodata, Envelopes) {
  ValoresPapeis["Prodata"] = "http://prodata.teste";
  ConfereEnvelopes(
      "Prodata", "2.01", "outputXML",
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

// The values always written and never written, and the item without its left
// zero whatever the municipality's parameters ask.
TEST_F(Prodata, ValoresEItem) {
  for (const char* Params : {"", "NaoFormatarItemServico:1", "FormatarItemServicoNaoSeAplica:1"}) {
    SCOPED_TRACE(Params);
    Municipio("Prodata", "2.01", false, true, Params);
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Servico.Valores.ValorIss = 5;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_EQ(Xml.find("<ValorIss>"), std::string::npos) << Xml;
    for (const char* Tag : {"ValorPis", "ValorCofins", "ValorInss", "ValorIr", "ValorCsll",
                            "Aliquota"})
      EXPECT_NE(Xml.find(std::string("<") + Tag + ">0.0"), std::string::npos) << Tag << Xml;
    EXPECT_NE(Xml.find("<ItemListaServico>1.01</ItemListaServico>"), std::string::npos) << Xml;
  }
  EXPECT_EQ(Provedor().PegaConfigGeral().ModoEnvio, TModoEnvioNFSe::envLoteAssincrono);
}

TEST_F(NotaInteligente, Envelopes) {
  ConfereEnvelopes("NotaInteligente", "2.00", "",
                   {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
                    {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
                    {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
                    {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
                    {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
}

// An ordinary answer comes back as the adjusted text, without being cut.
TEST_F(NotaInteligente, RespostaComoTexto) {
  Municipio("NotaInteligente", "2.00", true);
  Responde([](TOperacaoNFSe) {
    return Envelope("<CancelarNfseResponse>\n  <CancelarNfseResposta> <x/>\r\n</CancelarNfseResposta>"
                    "</CancelarNfseResponse>");
  });
  const auto W = ServicoWeb(O::opCancelarNFSe);
  EXPECT_EQ(Chama(*W, O::opCancelarNFSe, "", "<m/>"),
            "<CancelarNfseResponse><CancelarNfseResposta><x/></CancelarNfseResposta>"
            "</CancelarNfseResponse>");
  EXPECT_NE(Recebidas().back().Corpo.find("xmlns=\"http://namespace.hom.teste/\""),
            std::string::npos);
}

// A SOAP fault that arrives with HTTP status 200 is that fault, not a success.
TEST_F(NotaInteligente, FalhaSoapComStatus200) {
  Municipio("NotaInteligente", "2.00");
  Provedor().PegaConfigSchemas().Validar = false;
  Responde([](TOperacaoNFSe) {
    return Envelope("<s:Fault><faultcode>s:Client</faultcode><faultstring>Pedido recusado"
                    "</faultstring></s:Fault>");
  });
  TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
  R.InfCancelamento().NumeroNFSe = "77";
  R.InfCancelamento().CodigoCancelamento = "1";
  C->ProvedorSelecionado().CancelaNFSe();
  EXPECT_FALSE(R.Sucesso);
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_NE(R.Erros.PegaItem(0).Descricao.find("s:Client - Pedido recusado"), std::string::npos)
      << R.Erros.PegaItem(0).Descricao;
}

TEST_F(NotaInteligente, TomadorServicoECincoServicos) {
  Municipio("NotaInteligente", "2.00");
  TNotaFiscal& Nota = NovaNota();
  EXPECT_NE(Rps(Nota.NFSe).find("<TomadorServico>"), std::string::npos);
  for (const O Servico : {O::opRecepcionarSincrono, O::opConsultarNFSeRps,
                          O::opConsultarNFSePorFaixa, O::opConsultarNFSeServicoPrestado,
                          O::opConsultarNFSeServicoTomado})
    EXPECT_THROW(ServicoWeb(Servico), std::exception) << static_cast<int>(Servico);
}

TEST_F(NEAInformatica, Envelopes) {
  std::vector<TCasoEnvelope> Casos = {
      {O::opRecepcionar, "RecepcionarLoteRps"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono"},
      {O::opGerarNFSe, "GerarNfse"},
      {O::opConsultarLote, "ConsultarLoteRps"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado"},
      {O::opCancelarNFSe, "CancelarNfse"},
      {O::opSubstituirNFSe, "SubstituirNfse"}};
  // The answer under outputXML and "{Op}Response".
  for (TCasoEnvelope& Caso : Casos) Caso.Resposta = Caso.Op + "Response";
  ConfereEnvelopes("NEAInformatica", "2.00", "", Casos);
  Municipio("NEAInformatica", "2.00");
  Responde([](TOperacaoNFSe) {
    return Envelope("<r><outputXML><GerarNfseResponse><GerarNfseResposta/></GerarNfseResponse>"
                    "</outputXML></r>");
  });
  const auto W = ServicoWeb(O::opGerarNFSe);
  EXPECT_EQ(Chama(*W, O::opGerarNFSe, "", "<m/>"),
            "<GerarNfseResponse><GerarNfseResposta/></GerarNfseResponse>");
}

TEST_F(NEAInformatica, BarraVerticalEValores) {
  Municipio("NEAInformatica", "2.00");
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Servico.Discriminacao = "Linha 1;Linha 2";
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<Discriminacao>Linha 1|Linha 2</Discriminacao>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<ValorIss>0.00</ValorIss>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<ValorPis>0.00</ValorPis>"), std::string::npos) << Xml;
}

}  // namespace TesteProdataNotaInteligenteNEAInformatica
}  // namespace
