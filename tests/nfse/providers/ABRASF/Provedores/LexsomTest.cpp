/*
 * Checks how the Lexsom provider, built on the version 1 family, wraps messages and unwraps
 * answers. The envelope tests set a canned answer, call the service through Chama and compare the
 * text returned or the body recorded in Recebidas(). The remaining tests cover the class chosen
 * for a version and the service item code in the RPS.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class Lexsom : public TBancadaABRASF {};

}  // namespace

TEST_F(Lexsom, QualquerVersaoDaAFamilia1) {
  // A 2.x version must give the family 1 class as well. The cast yields null both for another
  // class and for no provider at all, so one check covers the two cases.
  for (const char* Versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(Versao);
    Municipio("Lexsom", Versao);
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

// The answers are adjusted by the base alone: an escaped answer stays as
// the text of "{Op}Result", an answer in markup gives its response element.
TEST_F(Lexsom, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  std::vector<TCasoEnvelope> Casos = {
      {O::opRecepcionar, "RecebeLoteRPS", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRPS", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRPS", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNFSEPorRPS", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultaNFSE", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelamentoNFSE", "CancelarNfseResposta"}};
  // The loop works on references because the expected text must stay in the table for
  // ConfereEnvelopes. For RecebeLoteRPS it is a RecebeLoteRPSResult element whose content is the
  // EnviarLoteRpsResposta markup, still escaped.
  for (TCasoEnvelope& Caso : Casos)
    Caso.Esperado = "<" + Caso.Op + "Result>&lt;" + Caso.Resposta + "&gt;&lt;ok/&gt;&lt;/" +
                    Caso.Resposta + "&gt;</" + Caso.Op + "Result>";
  ConfereEnvelopes("Lexsom", "1.00", "{Op}Result", Casos);

  for (const TCasoEnvelope& Caso : Casos) {
    SCOPED_TRACE(Caso.Op);
    const std::string Resposta = "<" + Caso.Resposta + "><ok/></" + Caso.Resposta + ">";
    // The lambda holds Caso and Resposta by reference; both live until the end of the iteration,
    // and the call is made within it.
    Responde([&](TOperacaoNFSe) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" +
             Caso.Op + "Response><" + Caso.Op + "Result>" + Resposta + "</" + Caso.Op +
             "Result></" + Caso.Op + "Response></s:Body></s:Envelope>";
    });
    const auto W = ServicoWeb(Caso.Servico);
    EXPECT_EQ(Chama(*W, Caso.Servico, "", "<m/>"), Resposta);
  }
}

// The message goes as markup: its elements are the "xml" element's children.
TEST_F(Lexsom, MensagemComoMarcacao) {
  Municipio("Lexsom", "1.00");
  Responde([](TOperacaoNFSe) { return std::string("<r/>"); });
  // The description already holds escaped characters, which shows whether the message is escaped a
  // second time on its way into the envelope.
  const std::string Mensagem =
      "<EnviarLoteRpsEnvio xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\">"
      "<LoteRps id=\"L1\"><Discriminacao>P &amp; Q &lt; R</Discriminacao></LoteRps>"
      "</EnviarLoteRpsEnvio>";
  const auto W = ServicoWeb(TOperacaoNFSe::opRecepcionar);
  Chama(*W, TOperacaoNFSe::opRecepcionar, "<cabecalho versao=\"1\">x</cabecalho>", Mensagem);
  const std::string Corpo = Recebidas().back().Corpo;
  EXPECT_NE(Corpo.find("<xml>" + Mensagem + "</xml>"), std::string::npos) << Corpo;
  // A header is passed to Chama on purpose, and none of it may reach the body.
  EXPECT_EQ(Corpo.find("cabecalho"), std::string::npos) << Corpo;
  // Parsing the body once must give back the plain characters; a doubly escaped message would
  // still show entities here.
  const TArvoreXml Envelope = TArvoreXml::Le(Corpo);
  EXPECT_EQ(Envelope.Raiz().LocalizaLocal("Discriminacao").Texto(), "P & Q < R");
}

TEST_F(Lexsom, ItemSemOZeroAEsquerda) {
  Municipio("Lexsom", "1.00");
  TNotaFiscal& Nota = NovaNota();
  const std::string Xml = Rps(Nota.NFSe);
  // The match includes the opening tag, so a code written as 01.01 would fail.
  EXPECT_NE(Xml.find("<ItemListaServico>1.01</ItemListaServico>"), std::string::npos) << Xml;
}
