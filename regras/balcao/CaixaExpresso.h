#pragma once
// The counter sale's money without a window: the desk's running balance
// moved by each cash movement, the sale's totals before taxes, the payments
// received with the change for money, and which payments get a settlement.
// Every value is decimal, rounded once, half away from zero, to the cent.
#include <string>
#include <vector>

#include "platform/base/Decimal.h"
#include "regras/faturamento/TotaisNota.h"

namespace RegrasCaixaExpresso {

// Movement kinds by their index (the kind less 1) and the payment kinds.
enum TIndiceMovimento { Abertura = 0, Recebimento = 1, Sangria = 2, Reforco = 3, Avulso = 4, Fechamento = 6 };
enum TTipoPagamento { SemTipo = 0, Dinheiro = 1, Cheque = 2, CartaoCredito = 3, CartaoDebito = 4, Credito = 11 };

// The money of the desk after a movement: only movements with no payment
// kind, money or cheque count; an opening, a receipt or a reinforcement
// adds the value, any other movement takes it away.
TDecimal SaldoAposMovimento(const TDecimal& Saldo, int IndiceMovimento, int TipoPagamento, const TDecimal& Valor);

// The withdrawal limit reached: a limit not 0 (to the cent) at or below the
// running money of the desk (to the cent).
bool LimiteSangriaAtingido(const TDecimal& Limite, const TDecimal& Saldo);

// A payment kind's amount in a withdrawal.
struct TSangriaTipo {
  int TipoPagamento = SemTipo;
  TDecimal Valor;
  bool operator==(const TSangriaTipo&) const = default;
};
// The withdrawal's movements: one per kind whose amount to the cent is not
// 0, in the list's order, each of that amount.
std::vector<TSangriaTipo> MovimentosSangria(const std::vector<TSangriaTipo>& Valores);

// An item of the sale as its columns hold it.
struct TItemVenda {
  bool Servico = false;  // FK_TipoProduto 10
  TDecimal Quantidade, ValorUnitario;
  // The item's taxes as its columns hold them (its kind and total are set from the fields above).
  RegrasTotaisNota::TItemSoma Tributos;
};

// The item's unit price as the sale keeps it, and its total.
TDecimal ValorUnitarioItem(const TDecimal& Digitado);
TDecimal ValorTotalItem(const TDecimal& Quantidade, const TDecimal& ValorUnitario);

// The sale's totals: goods and services apart, the discount by percent of
// both (replacing the value typed) or by value, the items' tax sums, and the
// invoice total that the receipt must cover: goods and services with the
// IPI, less the discount, with the own ICMS only for calculation kind 8
// (freight, insurance, other expenses and ST never enter it).
struct TTotaisVenda {
  TDecimal TotalMercadorias, ValorServico, ValorTotalDesconto, TotalNotaSaida;
  RegrasTotaisNota::TSomasNota Somas;
};
TTotaisVenda TotaisVenda(const std::vector<TItemVenda>& Itens, const TDecimal& PercDesconto,
                         const TDecimal& ValorDesconto, int TipoCalculoIcms = 1);

// What the payments received add up to, each to the cent.
TDecimal TotalRecebido(const std::vector<TDecimal>& Pagos);

// A value typed for a payment of that kind against the sale: refused when
// it goes beyond the sale and is not money (the open amount then proposed);
// money beyond it leaves the change and pays exactly the open amount.
struct TPagamento {
  bool Aceito = false;
  std::string Mensagem;  // when refused
  TDecimal ValorPago, Troco, EmAberto;  // EmAberto: what stays open after it, or is proposed
};
TPagamento ValidaPagamento(const TDecimal& TotalVenda, const TDecimal& Recebido, int TipoPagamento,
                           const TDecimal& Valor);
inline const char* const MensagemRecebimentoMaior = "Valor do Recebimento maior que o valor da venda.";

// The payments close the sale to the cent.
bool RecebimentoConcluido(const TDecimal& TotalVenda, const TDecimal& Recebido);
inline const char* const MensagemRecebimentoNaoConcluido = "Recebimento não concluído.";

// Kinds 6 to 9 are not settled: their movement carries no settlement.
bool TemBaixa(int TipoPagamento);

// An item of the sale as the apportionment reads it: whether it carries an
// own ICMS base with a rate (the eligible items), its total, gross weight
// and import tax.
struct TItemRateioVenda {
  bool Elegivel = false;
  TDecimal ValorTotal, PesoBruto, ValorII;
};
// The sale's values shared over its items, and an item's shares of them.
struct TValoresRateioVenda {
  TDecimal Desconto, Frete, Seguro, DespAcessoria, DespesasAduaneiras;
};
// The eligible item's own ICMS situation with a rate not 0.
bool ElegivelRateio(int SituacaoIcms, bool DiferidoTemBase, const TDecimal& AliquotaIcms);
// In item order over the eligible ones: each takes its share to the cent
// (discount, insurance and other expenses by its total, freight by its
// weight with 0 counted as 1, customs by its total less import tax) while
// the value still exceeds what was given with it; the last eligible item
// takes what is left. The others, and all when the eligible total is 0,
// get 0.
std::vector<TValoresRateioVenda> RateiaValoresItens(const std::vector<TItemRateioVenda>& Itens,
                                                    const TValoresRateioVenda& Venda);

// The seller's commission at save: per item the base (its total less its
// share of the sale discount, the ratio of its total to the goods rounded to
// 2 decimals), the seller's percentage plus the product's when the seller
// sums them, the value to the cent; the seller's row the sums.
struct TItemComissaoVenda {
  TDecimal ValorTotal, PercentualComissao;  // the item's own percentage
};
struct TComissaoItemVenda {
  TDecimal BaseComissao, PercentualComissao, ValorComissao;
};
struct TComissaoVenda {
  std::vector<TComissaoItemVenda> Itens;
  TDecimal BaseComissao, ValorComissao;
};
TComissaoVenda ComissaoVendedor(const std::vector<TItemComissaoVenda>& Itens, const TDecimal& TotalMercadorias,
                                const TDecimal& ValorTotalDesconto, const TDecimal& PercentualVendedor,
                                bool SomaPercComissaoProduto);

}  // namespace RegrasCaixaExpresso
