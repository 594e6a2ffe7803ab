/*
 * Computes a receipt in two stages that share no state. The plan comes first: the payment
 * condition settles the percentage, the percentage settles the discount, and the discount is
 * shared over the orders to give each title its value. The remaining functions serve the
 * installments and payment rows that follow, each working only from its arguments. Amounts are
 * brought to the cent before they are compared or subtracted, so fractions of a cent cannot decide
 * whether a payment is accepted.
 */
#include "regras/balcao/RecebimentoCaixa.h"

#include "platform/funcoes/LibFuncoesNumero.h"
#include "regras/vendas/TotaisPedido.h"

namespace RegrasRecebimentoCaixa {

namespace {

constexpr int CasasRecebimento = 2;

TDecimal CentavosRecebimento(const TDecimal& V) { return V.ComEscala(CasasRecebimento); }

}  // namespace

void AplicaCondicaoPagamento(TCabecalhoRecebimento& Cabecalho, const TDecimal& PercentualCondicao,
                             int NumeroParcelasCondicao) {
  // A typed 5 stays when the condition has 0 and becomes 3 when the condition has 3.
  if (Cabecalho.PercentualDesconto.EhZero() ||
      (!PercentualCondicao.EhZero() && PercentualCondicao != Cabecalho.PercentualDesconto))
    Cabecalho.PercentualDesconto = PercentualCondicao;
  if (NumeroParcelasCondicao != 0) Cabecalho.QuantidadeParcelas = NumeroParcelasCondicao;
}

void CalculaTotaisRecebimento(TCabecalhoRecebimento& Cabecalho, const std::vector<TDecimal>& TotaisPedidos) {
  TDecimal Soma, SomaPercentuais;
  for (const TDecimal& Total : TotaisPedidos) {
    Soma += CentavosRecebimento(Total);
    SomaPercentuais += TDecimal::Percentual(Cabecalho.PercentualDesconto, Total, CasasRecebimento);
  }
  Cabecalho.ValorOriginal = Soma;
  // A percentage overrides a typed value and is applied to the sum, not order by order. Three
  // orders of 10.05 at 5 percent give 1.51 on 30.15, while rounding each order would give 1.50.
  if (!Cabecalho.PercentualDesconto.EhZero())
    Cabecalho.ValorDesconto = TDecimal::Percentual(Cabecalho.PercentualDesconto, Soma, CasasRecebimento);
  else if (Cabecalho.ValorDesconto.EhZero())
    Cabecalho.ValorDesconto = SomaPercentuais;
  Cabecalho.ValorDesconto = CentavosRecebimento(Cabecalho.ValorDesconto);
  Cabecalho.ValorTotal = Soma - Cabecalho.ValorDesconto;
}

std::vector<TDecimal> RateiaDescontoPedidos(const TDecimal& ValorDesconto, const std::vector<TDecimal>& TotaisPedidos) {
  return RegrasPedidoVenda::RateiaPorPeso(TotaisPedidos, std::vector<bool>(TotaisPedidos.size(), true),
                                           CentavosRecebimento(ValorDesconto));
}

std::vector<TDecimal> RateiaPagamentoParcelas(const TDecimal& Valor, const std::vector<TDecimal>& EmAberto) {
  std::vector<bool> ComAberto;
  // Only installments with a positive open amount take part, so a settled or overpaid one cannot
  // receive the rest.
  for (const TDecimal& A : EmAberto) ComAberto.push_back(A > TDecimal());
  return RegrasPedidoVenda::RateiaPorPeso(EmAberto, ComAberto, CentavosRecebimento(Valor));
}

TPlanoRecebimento PlanoRecebimento(TCabecalhoRecebimento Cabecalho, const TDecimal& PercentualCondicao,
                                   int NumeroParcelasCondicao, const std::vector<TDecimal>& TotaisPedidos) {
  TPlanoRecebimento Plano;
  // The condition goes first because the totals read the percentage it may replace. The header was
  // received by value, so the caller's own copy does not change.
  AplicaCondicaoPagamento(Cabecalho, PercentualCondicao, NumeroParcelasCondicao);
  CalculaTotaisRecebimento(Cabecalho, TotaisPedidos);
  Plano.Cabecalho = Cabecalho;
  Plano.Cotas = RateiaDescontoPedidos(Cabecalho.ValorDesconto, TotaisPedidos);
  // Each share is matched to its order by position. A discount of 1.51 over three orders of 10.05
  // is shared as 0.50, 0.50 and 0.51, and the titles of 9.55, 9.55 and 9.54 add up to the
  // receipt's total of 28.64.
  for (size_t N = 0; N < TotaisPedidos.size(); ++N)
    Plano.ValoresTitulos.push_back(CentavosRecebimento(TotaisPedidos[N]) - Plano.Cotas[N]);
  return Plano;
}

std::vector<TParcelaRecebimento> AcumulaParcelas(const std::vector<std::vector<TParcelaRecebimento>>& Titulos,
                                                 int Quantidade) {
  std::vector<TParcelaRecebimento> Somadas;
  for (int Numero = 1; Numero <= Quantidade; ++Numero) {
    TParcelaRecebimento S;
    for (const std::vector<TParcelaRecebimento>& Parcelas : Titulos)
      for (const TParcelaRecebimento& P : Parcelas) {
        if (P.Numero != Numero) continue;
        // While the sum is zero the whole installment is copied for its dates and percentages,
        // then its values are cleared so that the additions below do not count them twice. An
        // installment of zero value therefore gives way to the next title's.
        if (S.ValorParcela.EhZero()) {
          S = P;
          S.ValorParcela = S.ValorTotal = TDecimal();
        }
        S.ValorParcela += CentavosRecebimento(P.ValorParcela);
        S.ValorTotal += CentavosRecebimento(P.ValorTotal);
        if (P.TipoPagamento != 0) S.TipoPagamento = P.TipoPagamento;
        // At most one installment per title counts for a number; a repeat within the same title is
        // ignored.
        break;
      }
    // A number found in no title still yields a row, with zero values, so row N always stands at
    // position N less 1.
    S.Numero = Numero;
    Somadas.push_back(S);
  }
  return Somadas;
}

int ProximaParcelaRecebimento(int NumeroUltimaLinha, bool UltimaQuitada) {
  return NumeroUltimaLinha == 0 || UltimaQuitada ? NumeroUltimaLinha + 1 : NumeroUltimaLinha;
}

TDecimal ValorEmAbertoParcela(const TDecimal& ValorTotal, const TDecimal& ValorBaixado) {
  // The result is negative when more was settled than the installment's total.
  return CentavosRecebimento(ValorTotal) - CentavosRecebimento(ValorBaixado);
}

bool ValorPagoAceito(const TDecimal& ValorPago, const TDecimal& EmAberto) {
  return CentavosRecebimento(ValorPago) <= CentavosRecebimento(EmAberto);
}

TTrocoRecebimento TrocoRecebimento(const TDecimal& ValorPago, const TDecimal& ValorRecebido) {
  const TDecimal Pago = CentavosRecebimento(ValorPago), Recebido = CentavosRecebimento(ValorRecebido);
  // The default result is a refusal with no change. An exact amount is accepted with a change of
  // 0.
  if (Pago > Recebido) return {};
  return {.Aceito = true, .Troco = Recebido - Pago};
}

TDecimal ValorCreditoProposto(const TDecimal& Saldo, const TDecimal& EmAberto) {
  // The balance is rounded before the test, so 0.004 counts as nothing.
  if (CentavosRecebimento(Saldo) <= TDecimal()) return CentavosRecebimento(TDecimal());
  return CentavosRecebimento(Saldo) < CentavosRecebimento(EmAberto) ? CentavosRecebimento(Saldo)
                                                                    : CentavosRecebimento(EmAberto);
}

std::string ProximoNumeroCheque(const std::string& Cheque) {
  // The check precedes the conversion, so only text accepted as a number is converted.
  if (!EhNumeroValido(Cheque, ",")) return {};
  return FloatToTextoPonto(StrToNumero(Cheque) + 1);
}

}  // namespace RegrasRecebimentoCaixa
