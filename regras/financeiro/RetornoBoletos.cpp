#include "regras/financeiro/RetornoBoletos.h"

#include "regras/financeiro/BaixaParcelas.h"

namespace RegrasRetorno {

TSituacao SituacaoDaOcorrencia(TVEZuTipoOcorrencia Tipo) {
  switch (Tipo) {
    case toRetornoRegistroConfirmado:
    case toRetornoConfirmacaoEntradaCobrancaSimples:
    case toRetornoEntradaConfirmadaNaCIP: return TSituacao::Confirmado;
    case toRetornoRegistroRecusado:
    case toRetornoEntradaRejeitaCEPIrregular:
    case toRetornoEntradaRejeitadaCarne:
    case toRetornoRemessaRejeitada:
    case toRetornoComandoRecusado: return TSituacao::Rejeitado;
    case toRetornoLiquidado:
    case toRetornoLiquidadoEmCartorio:
    case toRetornoLiquidadoParcialmente:
    case toRetornoLiquidadoPorConta:
    case toRetornoLiquidadoSaldoRestante:
    case toRetornoLiquidadoSemRegistro:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case toRetornoLiquidadoOnLine:
    case toRetornoBaixaLiquidadoEdital:
    case toRetornoTituloPagoEmCheque: return TSituacao::Liquidado;
    case toRetornoBaixado:
    case toRetornoBaixaAutomatica:
    case toRetornoBaixadoFrancoPagamento:
    case toRetornoBaixadoInstAgencia:
    case toRetornoBaixadoPorDevolucao:
    case toRetornoBaixadoViaArquivo:
    case toRetornoBaixaManualConfirmada:
    case toRetornoBaixaPorProtesto:
    case toRetornoBaixaSimples:
    case toRetornoBaixaSolicitada:
    case toRetornoRecebimentoInstrucaoBaixar: return TSituacao::Baixado;
    case toRetornoProtestado:
    case toRetornoEntradaEmCartorio:
    case toRetornoEncaminhadoACartorio:
    case toRetornoProtestoEmCartorio:
    case toRetornoConfirmacaoProtesto: return TSituacao::Protestado;
    default: return TSituacao::Outra;
  }
}

std::string ChaveNossoNumero(const std::string& NossoNumero) {
  std::string Digitos;
  for (const char C : NossoNumero)
    if (C >= '0' && C <= '9' && !(Digitos.empty() && C == '0')) Digitos += C;
  return Digitos;
}

TBaixaPagamento BaixaDoPagamento(Currency Aberto, Currency Pago, Currency Juros, Currency Multa, Currency Desconto,
                                 Currency Abatimento) {
  const Currency Dado = Desconto + Abatimento;
  // What the payment credits the installment with: the money less its charges, plus what was given.
  const Currency Credito = Pago - Juros - Multa + Dado;
  TBaixaPagamento B;
  if (Credito <= Currency() || Aberto <= Currency()) return B;
  const auto Linhas = RegrasBaixa::DistribuiBaixa({{.Pk = 1, .Aberto = Aberto}}, Credito, Dado, false);
  if (Linhas.empty()) return B;
  B.ValorParcela = Linhas[0].ValorParcela;
  B.ValorDesconto = Linhas[0].ValorDesconto;
  B.ValorBaixa = Linhas[0].ValorBaixa + Juros + Multa;
  B.BaixaTotal = Linhas[0].BaixaTotal;
  return B;
}

}  // namespace RegrasRetorno
