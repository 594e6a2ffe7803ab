#pragma once
// The cash register's receipt of sales orders without a window: the plan's
// header by the payment condition and the discount, the discount shared
// over the orders with the rest on the last, each order's title value, the
// installments of the titles summed per number, and the payment rows: the
// installment a new row proposes, the open amount that limits the paid
// value, the change of money, a credit's proposal and the next cheque
// number. Every value is decimal, rounded once, half away from zero, to the
// cent.
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

namespace RegrasRecebimentoCaixa {

// The receipt's header as the plan reads and writes it.
struct TCabecalhoRecebimento {
  TDecimal PercentualDesconto, ValorDesconto;
  int QuantidadeParcelas = 0;
  TDecimal ValorOriginal, ValorTotal;
};

// The payment condition's percentage replaces the typed one when that is 0
// or when the condition has one that differs; its installments, when not 0,
// replace the header's.
void AplicaCondicaoPagamento(TCabecalhoRecebimento& Cabecalho, const TDecimal& PercentualCondicao,
                             int NumeroParcelasCondicao);

// The header's totals over the orders' net totals: the original value their
// sum; the discount the percentage of it when there is one, else the value
// typed (or, when none, the percentage's share of each order summed); the
// total what is left.
void CalculaTotaisRecebimento(TCabecalhoRecebimento& Cabecalho, const std::vector<TDecimal>& TotaisPedidos);

// The discount shared over the orders by their net totals: each but the last
// its share to the cent while it leaves something, the last the rest; all 0
// when the orders sum to 0.
std::vector<TDecimal> RateiaDescontoPedidos(const TDecimal& ValorDesconto, const std::vector<TDecimal>& TotaisPedidos);

// The whole plan: the condition applied, the totals, each order's share of
// the discount and its title's value (its net total less its share).
struct TPlanoRecebimento {
  TCabecalhoRecebimento Cabecalho;
  std::vector<TDecimal> Cotas, ValoresTitulos;
};
TPlanoRecebimento PlanoRecebimento(TCabecalhoRecebimento Cabecalho, const TDecimal& PercentualCondicao,
                                   int NumeroParcelasCondicao, const std::vector<TDecimal>& TotaisPedidos);

// An installment of a title, or of the summed list.
struct TParcelaRecebimento {
  int Numero = 0;
  TDecimal ValorParcela, ValorTotal, PercentualDesconto, PercentualMulta, PercentualJuros;
  TDateTime DataVencimento = 0, DataPrevisao = 0, DataPrazoMulta = 0, DataPrazoDesconto = 0;
  int TipoPagamento = 0;
};
// Numbers 1 to Quantidade: the values of each title's installment of that
// number summed; the dates and percentages of the first one found while the
// sum was still 0; the payment kind of the last one found (0 keeps none).
std::vector<TParcelaRecebimento> AcumulaParcelas(const std::vector<std::vector<TParcelaRecebimento>>& Titulos,
                                                 int Quantidade);

// The installment a new payment row takes: the last row's (1 when none)
// unless it is settled, then the next one.
int ProximaParcelaRecebimento(int NumeroUltimaLinha, bool UltimaQuitada);

// What is still open of an installment, to the cent.
TDecimal ValorEmAbertoParcela(const TDecimal& ValorTotal, const TDecimal& ValorBaixado);
// A paid value above the open amount (both to the cent) is refused.
bool ValorPagoAceito(const TDecimal& ValorPago, const TDecimal& EmAberto);
inline const char* const MensagemValorMaiorQueAberto =
    "O valor a ser pago não pode ser maior que o valor em aberto da Parcela.";

// Money handed over for a paid value: refused below it; else the change.
struct TTrocoRecebimento {
  bool Aceito = false;
  TDecimal Troco;
};
TTrocoRecebimento TrocoRecebimento(const TDecimal& ValorPago, const TDecimal& ValorRecebido);
inline const char* const MensagemRecebidoInferior = "O valor recebido não pode ser inferior ao valor a pagar.";

// A sales return's credit pays the smaller of its balance and what is open;
// a balance of 0 or less proposes nothing (0).
TDecimal ValorCreditoProposto(const TDecimal& Saldo, const TDecimal& EmAberto);

// A payment row's value spread over the titles' installments of its number
// by what each still has open: each its share to the cent, the last one with
// something open the rest; an installment with nothing open gets 0.
std::vector<TDecimal> RateiaPagamentoParcelas(const TDecimal& Valor, const std::vector<TDecimal>& EmAberto);

// The next cheque's number after one typed: a number plus one, without its
// leading zeros ("000123" gives "124"); empty when it is not a number.
std::string ProximoNumeroCheque(const std::string& Cheque);

}  // namespace RegrasRecebimentoCaixa
