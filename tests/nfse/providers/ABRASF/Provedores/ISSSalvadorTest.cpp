/*
 * Runs the ISSSalvador provider on the shared ABRASF bench: the class loaded, its envelopes, the
 * format of RPS ids and amounts, the receipt date of a batch and the refusal to cancel. The writer
 * tests call Rps on a note and search the text, with nothing sent. The batch test goes the full
 * way through Emite and reads the response kept by the component. The cancellation test calls the
 * provider itself and checks that no request reached the server.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "platform/base/DataHora.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteISSSalvador {

using O = TOperacaoNFSe;

class ISSSalvador : public TBancadaABRASF {};

TEST_F(ISSSalvador, QualquerVersaoDaAFamilia1) {
  for (const char* Versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(Versao);
    Municipio("ISSSalvador", Versao);
    EXPECT_NE(dynamic_cast<TVEZuNFSeProviderABRASFv1*>(C->Provider()), nullptr);
  }
}

// One interface per service in the action; the answer under "{Op}Result".
TEST_F(ISSSalvador, EnvelopesEResposta) {
  // The "{Op}" part stands for the operation's name, as in EnviarLoteRPSResult. There is no
  // cancellation row, since that service is refused.
  ConfereEnvelopes(
      "ISSSalvador", "1.00", "{Op}Result",
      {{O::opRecepcionar, "EnviarLoteRPS", "EnviarLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRPS", "ConsultarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRPS", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfseRPS", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"}});
}

// The RPS Id "rps" + digits; whole amounts without decimals; the amounts
// always written and the two written only when filled.
TEST_F(ISSSalvador, Escritor) {
  Municipio("ISSSalvador", "1.00");
  // The two amounts cover both forms: 150 is written with no decimals and 150.5 is filled up to
  // two, as 150.50.
  const struct {
    double Valor;
    const char* Esperado;
  } Casos[] = {{150, "<ValorServicos>150</ValorServicos>"},
               {150.5, "<ValorServicos>150.50</ValorServicos>"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Valor);
    TNotaFiscal& Nota = NovaNota();
    // The dash is dropped and the leading zeros are kept, so "00-12" becomes the id "rps0012".
    Nota.NFSe.IdentificacaoRps.Numero = "00-12";
    Nota.NFSe.Servico.Valores.ValorServicos = Caso.Valor;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_NE(Xml.find("<InfRps id=\"rps0012\">"), std::string::npos) << Xml;
    EXPECT_NE(Xml.find(Caso.Esperado), std::string::npos) << Xml;
    // None of these amounts is set on the note, so finding them shows that they are written
    // unfilled.
    for (const char* Sempre : {"ValorDeducoes", "ValorPis", "ValorCofins", "ValorIr", "ValorCsll",
                               "ValorIssRetido", "OutrasRetencoes", "DescontoIncondicionado",
                               "DescontoCondicionado"})
      EXPECT_NE(Xml.find(std::string("<") + Sempre + ">"), std::string::npos) << Sempre;
    EXPECT_EQ(Xml.find("<ValorInss>"), std::string::npos);
    EXPECT_EQ(Xml.find("<ValorIss>"), std::string::npos);
    // The same note is written again with just these two amounts changed, so their appearance
    // comes from the values and nothing else.
    Nota.NFSe.Servico.Valores.ValorInss = 3;
    Nota.NFSe.Servico.Valores.ValorIss = 5;
    const std::string Preenchido = Rps(Nota.NFSe);
    EXPECT_NE(Preenchido.find("<ValorInss>3</ValorInss>"), std::string::npos) << Preenchido;
    EXPECT_NE(Preenchido.find("<ValorIss>5</ValorIss>"), std::string::npos);
  }
}

// The receipt date of the batch answer is read day first.
TEST_F(ISSSalvador, DataRecebimentoDiaPrimeiro) {
  Municipio("ISSSalvador", "1.00");
  // Validation is switched off on the loaded provider, so the bare note is sent without a schema
  // check.
  Provedor().PegaConfigSchemas().Validar = false;
  NovaNota();
  // The inner answer is escaped text within the Result element and has to be unescaped before its
  // date and protocol can be read.
  Responde([](O) {
    return std::string(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<EnviarLoteRPSResponse><EnviarLoteRPSResult>&lt;EnviarLoteRpsResposta&gt;"
        "&lt;DataRecebimento&gt;25/12/2020&lt;/DataRecebimento&gt;&lt;Protocolo&gt;P5"
        "&lt;/Protocolo&gt;&lt;/EnviarLoteRpsResposta&gt;</EnviarLoteRPSResult>"
        "</EnviarLoteRPSResponse></s:Body></s:Envelope>");
  });
  C->Emite("1", TModoEnvioNFSe::envLoteAssincrono, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  // A 25 cannot be a month, so reading the month first could not give this date. The value is a
  // whole day, with no time part.
  EXPECT_EQ(R.Data, EncodeDate(2020, 12, 25));
  EXPECT_EQ(R.Protocolo, "P5");
}

// A cancellation is "X001" before anything is built or sent, the status idle.
TEST_F(ISSSalvador, CancelamentoRecusado) {
  Municipio("ISSSalvador", "1.00");
  // An answer is prepared although none should be needed: a request sent by mistake would be
  // recorded in Recebidas and fail the check below.
  Responde([](O) { return std::string("<r/>"); });
  TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
  // Number and code are filled in, so the single error expected comes from the refused service and
  // not from missing data.
  R.InfCancelamento().NumeroNFSe = "77";
  R.InfCancelamento().CodigoCancelamento = "1";
  Provedor().CancelaNFSe();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X001");
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Serviço não implementado pelo Provedor.");
  // An empty request text shows that the refusal comes before the message is built, and the empty
  // Recebidas that nothing left.
  EXPECT_TRUE(R.XmlEnvio.empty());
  EXPECT_TRUE(Recebidas().empty());
  EXPECT_EQ(C->Status(), StatusOcioso);
}

}  // namespace TesteISSSalvador
}  // namespace
