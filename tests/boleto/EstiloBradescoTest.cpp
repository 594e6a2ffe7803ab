// The return codes and motive texts shared with Bradesco's: code to kind,
// kind to code and text under each remittance layout, the motive groups and
// each bank's own motive rows.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "boleto/banks/EstiloBradesco.h"
#include "tests/boleto/LinhasCnab.h"

TEST(EstiloBradesco, CodigosETextosPorLayout) {
  constexpr int SemCodigo = -1;
  const struct {
    TVEZuLayoutRemessa Layout;
    int Codigo;  // SemCodigo: the row starts from the kind
    TVEZuTipoOcorrencia Tipo;
    const char* CodigoDoTipo;
    const char* Texto;
  } Casos[] = {
      {c240, 15, toRetornoBaixadoFrancoPagamento, "15", "15-Franco de Pagamento"},
      {c400, 15, toRetornoLiquidadoEmCartorio, "15", "15-Liquidação em Cartório"},
      {c240, 20, toRetornoRecebimentoInstrucaoSustarProtesto, "46",
       "46-Instrução para Cancelar Protesto Confirmada"},
      {c400, 20, toRetornoRecebimentoInstrucaoSustarProtesto, "20",
       "20-Confirmação Recebimento Instrução Sustação de Protesto"},
      {c240, SemCodigo, toRetornoAcertoControleParticipante, "41",
       "41-Confirmação da Alteração do Número Controle do Participante"},
      {c400, SemCodigo, toRetornoAcertoControleParticipante, "21",
       "21-Acerto do Controle do Participante"},
      {c240, 99, toRetornoOutrasOcorrencias, "02", ""},
      {c400, 99, toRetornoOutrasOcorrencias, "02", ""},
      {c240, SemCodigo, toRetornoBaixadoInstAgencia, "02", ""},
      {c400, 10, toRetornoBaixadoInstAgencia, "10", "10-Baixado Conforme Instruções da Agência"},
      {c240, 2, toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
      {c400, 73, toRetornoConfirmacaoRecebPedidoNegativacao, "73",
       "73-Confirmação Recebimento Pedido de Negativação"},
      {c240, 43, toRetornoAlterarSacadorAvalista, "43",
       "43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
      {c400, 43, toRetornoOutrasOcorrencias, "02", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Layout) + " " + std::to_string(C.Codigo) + " " +
                 std::to_string(C.Tipo));
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, cobBradesco, C.Layout);
    if (C.Codigo != SemCodigo) {
      EXPECT_EQ(CodigoParaOcorrenciaBradesco(C.Layout, C.Codigo), C.Tipo);
    }
    EXPECT_EQ(OcorrenciaParaCodigoBradesco(C.Layout, C.Tipo), C.CodigoDoTipo);
    EXPECT_EQ(DescreveOcorrenciaBradesco(Boleto.Banco.BancoClass(), C.Layout, C.Tipo), C.Texto);
  }
}

TEST(EstiloBradesco, BradescoGuardaOTextoDoCodigo43) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBradesco, c240);
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  EXPECT_EQ(Banco.ConverteCodigoParaOcorrencia(43), toRetornoAlterarSacadorAvalista);
  EXPECT_EQ(Banco.DescreveTipoOcorrencia(toRetornoAlterarSacadorAvalista),
            "43-Confirmação da Alteração dos Dados do Beneficiário Final");
  EXPECT_EQ(DescreveOcorrenciaBradesco(Banco, c240, toRetornoAlterarSacadorAvalista),
            "43-Confirmação da Alteração dos Dados do Sacador/Avalista");
}

TEST(EstiloBradesco, Motivos) {
  const struct {
    TVarianteMotivos Variante;
    TVEZuTipoOcorrencia Tipo;
    int Codigo;
    const char* Texto;
  } Casos[] = {
      {vmCompleta, toRetornoBaixadoViaArquivo, 0, "00-Ocorrencia aceita"},
      {vmCompleta, toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
      {vmCompleta, toRetornoLiquidado, 5, "05 - Outros Motivos"},
      {vmCompleta, toRetornoLiquidado, 116, "11 - Outros Motivos"},
      {vmCompleta, toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
      {vmCompleta, toRetornoAbatimentoCancelado, 7, "07 - Outros Motivos"},
      {vmCompleta, toRetornoRegistroRecusado, 8, "Nosso numero invalido"},
      {vmCompleta, toRetornoRegistroRecusado, 5, "05-Codigo de Ocorrencia nao numerico"},
      {vmCompleta, toRetornoBaixaRejeitada, 7, "07-Agencia\\Conta\\Digito invalidos"},
      {vmCompleta, toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Bradesco Expresso"},
      {vmCompleta, toRetornoRegistroConfirmado, 76,
       "76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo "
       "retorno para as empresas cadastradas nessa condição"},
      {vmSemMotivo76, toRetornoRegistroConfirmado, 76, "76 - Outros Motivos"},
      {vmSemMotivo76, toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
      {vmUniprimeNortePR, toRetornoDebitoTarifas, 13, "13-Tarifa titulo pago no banco cedente"},
      {vmUniprimeNortePR, toRetornoRegistroConfirmado, 27, "27-Valor/taxa de juros mora inválido"},
      {vmUniprimeNortePR, toRetornoRegistroRecusado, 45, "Nome do pagador nao informado"},
      {vmUniprimeNortePR, toRetornoRegistroConfirmado, 76, "76 - Outros Motivos"},
      {vmUniprimeNortePR, toRetornoBaixaRejeitada, 42,
       "42-Codigo para baixa/devolucao via Telebradesco invalido"},
      {vmUniprime, toRetornoBaixaRejeitada, 42, "42-Codigo para baixa/devolucao invalido"},
      {vmUniprime, toRetornoComandoRecusado, 28, "28-Código de desconto inválido"},
      {vmUniprime, toRetornoDebitoTarifas, 13, "13-Tarifa titulo pago no Uniprime"},
      {vmUniprime, toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Uniprime"},
      {vmUniprime, toRetornoRegistroConfirmado, 76, "76 - Outros Motivos"},
      {vmUniprime, toRetornoRegistroConfirmado, 27, "27 - Outros Motivos"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Variante) + " " + std::to_string(C.Tipo) + " " +
                 std::to_string(C.Codigo));
    EXPECT_EQ(DescreveMotivoBradesco(C.Variante, C.Tipo, C.Codigo), C.Texto);
  }
}
