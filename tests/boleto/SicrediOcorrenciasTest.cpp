// Sicredi: return codes both ways, occurrence and motive texts by file
// layout, and the remittance commands.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/Sicredi.h"
#include "tests/boleto/Cnab.h"
#include "tests/boleto/SicrediDoSeletor.h"

namespace {

class Tabelas {
public:
  explicit Tabelas(TVEZuLayoutRemessa Layout) { PreparaCedente(Boleto, cobSicred, Layout); }
  TVEZuBoleto Boleto;
  TVEZuBancoSicredi& Layout{SicrediDoSeletor(Boleto)};
};

}  // namespace

TEST(SicrediOcorrencias, CodigosEmAmbosOsSentidos) {
  const struct {
    TVEZuLayoutRemessa Layout;
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
    const char* CodigoDoTipo;
    const char* Texto;
  } Casos[] = {
      {c400, 7, toRetornoIntencaoDePagamento, "07", "07-Intenção de pagamento"},
      {c240, 91, toRetornoIntencaoDePagamento, "91", "07-Intenção de pagamento"},
      {c240, 7, toRetornoRecebimentoInstrucaoConcederDesconto, "07",
       "07-Confirmação do Recebimento da Instrução de desconto"},
      {c400, 10, toRetornoBaixadoInstAgencia, "10",
       "10-Baixado Conforme Instruções da Cooperativa de Crédito"},
      // Back to 02 only by default: no text.
      {c240, 10, toRetornoBaixadoInstAgencia, "02", ""},
      {c400, 99, toRetornoOutrasOcorrencias, "02", ""},
      {c240, 2, toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
      {c400, 9, toRetornoBaixadoViaArquivo, "09", "09-Baixa"},
      {c400, 85, toRetornoOcorrenciaInformacionalPorOutrosMotivos, "85",
       "85-Ocorrência Informacional por Outros Motivos"},
      {c240, 32, toRetornoOutrasOcorrencias, "02", ""},
      {c400, 32, toRetornoInstrucaoRejeitada, "32", "32-Instrução Rejeitada"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Layout) + ":" + std::to_string(C.Codigo));
    Tabelas T(C.Layout);
    EXPECT_EQ(T.Layout.ConverteCodigoParaOcorrencia(C.Codigo), C.Tipo);
    EXPECT_EQ(T.Layout.ConverteOcorrenciaParaCodigo(C.Tipo), C.CodigoDoTipo);
    EXPECT_EQ(T.Layout.DescreveTipoOcorrencia(C.Tipo), C.Texto);
  }
  // A write-off goes out as 09 and comes back as a write-off by file.
  Tabelas T(c240);
  EXPECT_EQ(T.Layout.ConverteOcorrenciaParaCodigo(toRetornoBaixado), "09");
  EXPECT_EQ(T.Layout.ConverteCodigoParaOcorrencia(9), toRetornoBaixadoViaArquivo);
}

TEST(SicrediOcorrencias, Motivos) {
  const struct {
    TVEZuLayoutRemessa Layout;
    TVEZuTipoOcorrencia Tipo;
    const char* Codigo;
    const char* Texto;
  } Casos[] = {
      {c240, toRetornoInstrucaoRejeitada, "A5", "A5 - Registro Rejeitado – Título já Liquidado"},
      {c240, toRetornoInstrucaoRejeitada, "a5", ""},
      {c240, toRetornoInstrucaoRejeitada, "ZZ", ""},
      {c240, toRetornoInstrucaoRejeitada, "70", "70 - Outros motivos"},
      {c240, toRetornoRegistroRecusado, "48", "48 - CEP inválido"},
      {c240, toRetornoBaixado, "09", "09 - Comandada banco"},
      {c240, toRetornoBaixado, "61", "61 - Liquidação PIX "},
      {c240, toRetornoLiquidado, "09", "09 - Outros motivos"},
      {c240, toRetornoDebitoTarifas, "S4", "S4 - Tarifa de Inclusão Negativação"},
      {c240, toRetornoDebitoTarifas, "X1", "X1 - Outros motivos"},
      {c240, toRetornoVencimentoAlterado, "00", "00 - Outros motivos"},
      {c400, toRetornoRegistroConfirmado, "00", "00-Ocorrência aceita, entrada confirmada"},
      {c400, toRetornoRegistroConfirmado, "0", "00-Ocorrência aceita, entrada confirmada"},
      {c400, toRetornoRegistroConfirmado, "", "00 - Outros Motivos"},
      {c400, toRetornoBaixaRejeitada, "40", "40-Título com ordem de protesto emitida"},
      {c400, toRetornoAlteracaoDadosRejeitados, "40", "40-Título com ordem de protesto emitido"},
      {c400, toRetornoBaixaRejeitada, "C7", "C7-Título já baixado"},
      {c400, toRetornoLiquidado, "X0", "X0-Pago com cheque"},
      {c400, toRetornoRecebimentoInstrucaoProtestar, "D", "D-Desprezado"},
      {c400, toRetornoEntradaDeNegativacaoRejeitada, "S1",
       "S1 – Rejeitado pela empresa de negativação parceira."},
      {c400, toRetornoEntradaDeNegativacaoRejeitada, "S2", "S2 - Motivos não identificados"},
      {c400, static_cast<TVEZuTipoOcorrencia>(300), "4x", "4x - Motivos não identificados"},
      {c400, toRetornoRegistroRecusado, "123", "12 - Outros Motivos"},
      {c240, toRetornoInstrucaoRejeitada, "123", "12 - Outros motivos"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Layout) + ":" + std::to_string(C.Tipo) + ":" + C.Codigo);
    Tabelas T(C.Layout);
    EXPECT_EQ(T.Layout.DescreveMotivoRejeicaoTexto(C.Tipo, C.Codigo), C.Texto);
  }
}

TEST(SicrediOcorrencias, ComandosDaRemessa) {
  const struct {
    TVEZuTipoOcorrencia Tipo;
    const char* Cnab400;
    const char* Cnab240;
  } Casos[] = {
      {toRemessaRegistrar, "01", "01"},
      {toRemessaBaixar, "02", "02"},
      {toRemessaConcederDesconto, "01", "07"},
      {toRemessaCancelarInstrucaoProtestoBaixa, "18", "10"},
      {toRemessaOutrasOcorrencias, "31", "31"},
      {toRemessaExcluirNegativacaoSerasaEBaixar, "76", "76"},
  };
  Tabelas T(c400);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    EXPECT_EQ(T.Layout.PegaComandoRemessa(C.Tipo, c400), C.Cnab400);
    EXPECT_EQ(T.Layout.PegaComandoRemessa(C.Tipo, c240), C.Cnab240);
  }
  const struct {
    int Codigo;
    TVEZuTipoOcorrencia Tipo;
  } Lidos[] = {{2, toRemessaBaixar}, {18, toRemessaCancelarInstrucaoProtestoBaixa},
               {19, toRemessaCancelarInstrucaoProtesto}, {31, toRemessaOutrasOcorrencias},
               {45, toRemessaRegistrar}, {1, toRemessaRegistrar}};
  for (const auto& C : Lidos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(T.Layout.ConverteCodigoParaOcorrenciaRemessa(C.Codigo), C.Tipo);
  }
}
