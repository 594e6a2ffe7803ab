// The report of an NF-e's situation read back, without a screen.
#include "regras/fiscal/SituacaoNFe.h"

#include <gtest/gtest.h>

// One response goes through three reports, with only cStat, xMotivo and RecebimentoInformado
// changed on the way, so the steps must stay in this order. The three protocol numbers differ only
// in their last digit, which makes a report that reads the wrong protocol field fail the
// comparison.
TEST(SituacaoNFe, RelatorioDaSituacao) {
  TRespostaSituacaoNFe Resposta{.Ambiente = taProducao,
                                .VersaoAplicativo = "SP_NFE_PL009_V4",
                                .cStat = 100,
                                .xMotivo = "Autorizado o uso da NF-e",
                                .ProtocoloAutorizacao = "135240000000001",
                                .ProtocoloCancelamento = "135240000000002",
                                .ProtocoloInformado = "135240000000003",
                                .RecebimentoInformado = EncodeDate(2024, 6, 3) + EncodeTime(10, 15, 42, 0)};
  const std::string Cabecalho = "Ambiente.........: Produção\rVersão Aplicativo: SP_NFE_PL009_V4\r";
  // With cStat 100 the protocol line comes from ProtocoloAutorizacao. ProtocoloInformado, the one
  // ending in 3, is not printed at all.
  EXPECT_EQ(MontaLogSituacaoNFe(Resposta), Cabecalho +
                                               "Protocolo da NF-e: 135240000000001\r"
                                               "Status...........: 100 - Autorizado o uso da NF-e\r"
                                               "Recebimento......: 03/06/2024 10:15:42\r");
  // With 155 the first protocol line switches to ProtocoloCancelamento and a second one shows
  // ProtocoloInformado. The date is set to 0 here, and no Recebimento line is expected.
  Resposta.cStat = 155;
  Resposta.xMotivo = "Cancelamento homologado fora de prazo";
  Resposta.RecebimentoInformado = 0;
  EXPECT_EQ(MontaLogSituacaoNFe(Resposta), Cabecalho +
                                               "Protocolo da NF-e: 135240000000002\r"
                                               "Protocolo Canc...: 135240000000003\r"
                                               "Status...........: 155 - Cancelamento homologado fora de prazo\r");
  // Resposta still holds the cancelled state, yet neither status nor protocol appears: this report
  // shares just the two header lines. Its last sentence ends without \r, unlike the lines of the
  // situation report.
  EXPECT_EQ(MontaLogConsumoIndevido(Resposta), Cabecalho +
                                                   "\r*** CONSUMO INDEVIDO ***\r"
                                                   "\rEsta situação ocorre por problemas nos servidores da SEFAZ.\r"
                                                   "\rAguarde de 10 a 15 minutos e tente retransmitir esta a nota.\r"
                                                   "\rOutras notas podem ser transmitidas normalmente.");
}

TEST(SituacaoNFe, EventosEChaveDesconhecida) {
  // The second event has no protocol and date 0, and both of its lines are still printed. A
  // TDateTime of 0 is 30/12/1899 at midnight, hence that text.
  EXPECT_EQ(MontaLogEventosNFe({{"Carta de Correção", 3, "135240000010003", EncodeDate(2024, 6, 4) + EncodeTime(9, 1, 0, 0)},
                                {"Cancelamento", 1, "", 0}}),
            "\rEvento...........: Carta de Correção\r"
            "Sequência........: 3\r"
            "Protocolo........: 135240000010003\r"
            "Recebimento......: 04/06/2024 09:01:00\r"
            "\rEvento...........: Cancelamento\r"
            "Sequência........: 1\r"
            "Protocolo........: \r"
            "Recebimento......: 30/12/1899 00:00:00\r");
  for (int cStat : {108, 109, 656, 999, 100, 0}) EXPECT_FALSE(ChaveDesconhecidaNFe(cStat)) << cStat;
  EXPECT_TRUE(ChaveDesconhecidaNFe(217));
}

TEST(SituacaoNFe, RespostaDaChaveEmTresSentidos) {
  // The third result keeps a failed query apart from a key that does not exist: without an answer
  // found, 217 means NaoEncontrada, while 108 or 0 means Falhou.
  EXPECT_EQ(RespostaChaveNFe(true, 100), TRespostaChaveNFe::Encontrada);
  EXPECT_EQ(RespostaChaveNFe(true, 101), TRespostaChaveNFe::Encontrada);
  EXPECT_EQ(RespostaChaveNFe(false, 217), TRespostaChaveNFe::NaoEncontrada);
  for (int cStat : {108, 109, 656, 999, 0}) EXPECT_EQ(RespostaChaveNFe(false, cStat), TRespostaChaveNFe::Falhou) << cStat;
}
