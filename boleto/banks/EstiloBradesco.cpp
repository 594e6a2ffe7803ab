#include "boleto/banks/EstiloBradesco.h"

#include "boleto/BancoClass.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/MotivosEstiloBradesco.h"
#include "boleto/banks/TabelaOcorrencias.h"

namespace {

// The common list, read after the list of the layout.
constexpr TCodigoOcorrencia ComumEstiloBradesco[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {9, toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {11, toRetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-Liquidação após baixa ou Título não registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar,
     "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {23, toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {28, toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrências do Pagador"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {35, toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao,
     "73-Confirmação Recebimento Pedido de Negativação"},
};

constexpr TCodigoOcorrencia Cnab240EstiloBradesco[] = {
    {4, toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto,
     "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto,
     "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {15, toRetornoBaixadoFrancoPagamento, "15-Franco de Pagamento"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, toRetornoComandoRecusado, "26-Instrução Rejeitada"},
    {27, toRetornoRecebimentoInstrucaoAlterarDados,
     "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {33, toRetornoAcertoDadosRateioCredito,
     "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, toRetornoCancelamentoDadosRateio,
     "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {36, toRetornoConfirmacaoEmailSMS, "36-Confirmação de Envio de E-mail/SMS"},
    {37, toRetornoEmailSMSRejeitado, "37-Envio de E-mail/SMS Rejeitado"},
    {38, toRetornoAlterarPrazoLimiteRecebimento,
     "38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, toRetornoDispensarPrazoLimiteRecebimento,
     "39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, toRetornoAlteracaoSeuNumero,
     "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {41, toRetornoAcertoControleParticipante,
     "41-Confirmação da Alteração do Número Controle do Participante"},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado,
     "42-Confirmação da Alteração dos Dados do Pagador"},
    {43, toRetornoAlterarSacadorAvalista,
     "43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
    {44, toRetornoChequeDevolvido, "44-Título Pago com Cheque Devolvido"},
    {45, toRetornoChequeCompensado, "45-Título Pago com Cheque Compensado"},
    {46, toRetornoRecebimentoInstrucaoSustarProtesto,
     "46-Instrução para Cancelar Protesto Confirmada"},
    {47, toRetornoProtestoImediatoFalencia,
     "47-Instrução para Protesto para Fins Falimentares Confirmada"},
    {48, toRemessaTransferenciaCarteira,
     "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, toRetornoTipoCobrancaAlterado, "49-Alteração de Contrato de Cobrança"},
    {50, toRetornoChequePendenteCompensacao, "50-Título Pago com Cheque Pendente de Liquidação"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não Reconhecido pelo Pagador"},
    {53, toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
    {54, toRetornoBaixaTituloNegativadoSemProtesto,
     "54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
};

constexpr TCodigoOcorrencia Cnab400EstiloBradesco[] = {
    {10, toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Agência"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {18, toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {21, toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, toRetornoTituloPagamentoCancelado, "22-Titulo com Pagamento Cancelado"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada por CEP Irregular"},
    {25, toRetornoProtestoImediatoFalencia,
     "25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {32, toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {40, toRetornoEstornoPagamento, "40-Estorno de Pagamento"},
    {55, toRetornoTituloSustadoJudicialmente, "55-Sustado Judicial"},
    {68, toRetornoAcertoDadosRateioCredito, "68-Acerto dos Dados do Rateio de Crédito"},
    {69, toRetornoCancelamentoDadosRateio, "69-Cancelamento dos Dados do Rateio"},
    {74, toRetornoConfirmacaoPedidoExclNegativacao,
     "74-Confirmação Pedido de Exclusão de Negatativação"},
};

TTabelaOcorrencias TabelaDoLayoutEstiloBradesco(TVEZuLayoutRemessa Layout) {
  return Layout == c240 ? TTabelaOcorrencias(Cnab240EstiloBradesco)
                        : TTabelaOcorrencias(Cnab400EstiloBradesco);
}

// Motives by occurrence kind.

constexpr TMotivoOcorrencia MotivosBaixadoAgenciaEstiloBradesco[] = {
    {0, "00-Baixado conforme instrucoes na agencia"},
    {14, "14-Titulo protestado"},
    {15, "15-Titulo excluido"},
    {16, "16-Titulo baixado pelo banco por decurso de prazo"},
    {20, "20-Titulo baixado e transferido para desconto"},
};

constexpr TMotivoOcorrencia MotivosBaixadoViaArquivoEstiloBradesco[] = {
    {0, "00-Ocorrencia aceita"},
    {10, "10=Baixa comandada pelo cliente"},
};

constexpr TMotivoOcorrencia MotivosBaixaRejeitadaEstiloBradesco[] = {
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia\\Conta\\Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {77, "77-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};

constexpr TMotivoOcorrencia MotivosDesagendamentoEstiloBradesco[] = {
    {81, "81-Tentativas esgotadas, baixado"},
    {82, "82-Tentativas esgotadas, pendente"},
    {83, "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    {84, "84-Cancelado pelo sacado e baixado, conforme negociação"},
};

constexpr TMotivoOcorrencia MotivosCepIrregularEstiloBradesco[] = {
    {48, "48-CEP invalido"},
};

constexpr TMotivoOcorrencia MotivosLiquidadoEstiloBradesco[] = {
    {0, "00-Titulo pago com dinheiro"},
    {15, "15-Titulo pago com cheque"},
    {42, "42-Rateio nao efetuado"},
};

constexpr TMotivoOcorrencia MotivosLiquidadoAposBaixa[] = {
    {0, "00-Pago com dinheiro"},
    {15, "15-Pago com cheque"},
};

constexpr TMotivoOcorrencia MotivosLiquidadoEmCartorio[] = {
    {0, "00-Pago com dinheiro"},
    {15, "15-Pago com cheque"},
};

constexpr TMotivoOcorrencia MotivosDoSacado[] = {
    {78, "78-Sacado alega que faturamento e indevido"},
    {116, "116-Sacado aceita/reconhece o faturamento"},
};

constexpr TMotivosDoTipo MotivosEstiloBradesco[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada, MotivosAlteracaoRejeitadaEstiloBradesco},
    {toRetornoBaixadoInstAgencia, MotivosBaixadoAgenciaEstiloBradesco},
    {toRetornoBaixadoViaArquivo, MotivosBaixadoViaArquivoEstiloBradesco},
    {toRetornoBaixaRejeitada, MotivosBaixaRejeitadaEstiloBradesco},
    {toRetornoComandoRecusado, MotivosInstrucaoRejeitadaEstiloBradesco},
    {toRetornoDebitoTarifas, MotivosTarifasEstiloBradesco},
    {toRetornoDesagendamentoDebitoAutomatico, MotivosDesagendamentoEstiloBradesco},
    {toRetornoEntradaRejeitaCEPIrregular, MotivosCepIrregularEstiloBradesco},
    {toRetornoLiquidado, MotivosLiquidadoEstiloBradesco},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, MotivosLiquidadoAposBaixa},
    {toRetornoLiquidadoEmCartorio, MotivosLiquidadoEmCartorio},
    {toRetornoOcorrenciasDoSacado, MotivosDoSacado},
    {toRetornoRegistroConfirmado, MotivosEntradaConfirmadaEstiloBradesco},
    {toRetornoRegistroRecusado, MotivosEntradaRejeitadaEstiloBradesco},
};

// What a bank changes in the motive table; no text removes the motive.
constexpr struct {
  TVarianteMotivos Variante;
  TVEZuTipoOcorrencia Tipo;
  int Codigo;
  const char* Descricao;
} Diferencas[] = {
    {vmSemMotivo76, toRetornoRegistroConfirmado, 76, nullptr},
    {vmUniprimeNortePR, toRetornoDebitoTarifas, 13, "13-Tarifa titulo pago no banco cedente"},
    {vmUniprimeNortePR, toRetornoRegistroConfirmado, 27, "27-Valor/taxa de juros mora inválido"},
    {vmUniprimeNortePR, toRetornoRegistroConfirmado, 76, nullptr},
    {vmUniprimeNortePR, toRetornoRegistroRecusado, 45, "Nome do pagador nao informado"},
    {vmUniprime, toRetornoBaixaRejeitada, 42, "42-Codigo para baixa/devolucao invalido"},
    {vmUniprime, toRetornoComandoRecusado, 28, "28-Código de desconto inválido"},
    {vmUniprime, toRetornoDebitoTarifas, 13, "13-Tarifa titulo pago no Uniprime"},
    {vmUniprime, toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Uniprime"},
    {vmUniprime, toRetornoRegistroConfirmado, 76, nullptr},
};

}  // namespace

TVEZuTipoOcorrencia CodigoParaOcorrenciaBradesco(TVEZuLayoutRemessa Layout, int Codigo) {
  const TCodigoOcorrencia* Linha =
      ProcuraCodigoOcorrencia({TabelaDoLayoutEstiloBradesco(Layout), ComumEstiloBradesco}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string OcorrenciaParaCodigoBradesco(TVEZuLayoutRemessa Layout, TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha =
      ProcuraTipoOcorrencia({TabelaDoLayoutEstiloBradesco(Layout), ComumEstiloBradesco}, Tipo);
  return Linha ? ZerosEsquerda(Linha->Codigo, 2) : "02";
}

std::string DescreveOcorrenciaBradesco(TVEZuBancoClass& Banco, TVEZuLayoutRemessa Layout,
                                       TVEZuTipoOcorrencia Tipo, TTextoCodigo43 Texto43) {
  const int Codigo =
      static_cast<int>(InteiroDoTexto(Banco.ConverteOcorrenciaParaCodigo(Tipo)).value_or(0));
  if (Codigo == 43 && Layout == c240 && Texto43 == t43BeneficiarioFinal)
    return "43-Confirmação da Alteração dos Dados do Beneficiário Final";
  return TextoDoCodigoDoTipo({TabelaDoLayoutEstiloBradesco(Layout), ComumEstiloBradesco}, Tipo,
                             Codigo);
}

std::string DescreveMotivoBradesco(TVarianteMotivos Variante, TVEZuTipoOcorrencia Tipo,
                                   int Codigo) {
  for (const auto& Diferenca : Diferencas)
    if (Diferenca.Variante == Variante && Diferenca.Tipo == Tipo && Diferenca.Codigo == Codigo) {
      if (Diferenca.Descricao) return Diferenca.Descricao;
      return ZerosEsquerda(Codigo, 2) + " - Outros Motivos";
    }
  if (const char* Descricao = ProcuraMotivo(MotivosEstiloBradesco, Tipo, Codigo)) return Descricao;
  return ZerosEsquerda(Codigo, 2) + " - Outros Motivos";
}
