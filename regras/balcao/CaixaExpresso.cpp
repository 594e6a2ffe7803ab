/*
 * Works out the money rules of a till: balance and withdrawals, item and sale totals, payments and
 * change, the sharing of a sale's values among its items, and commission. The functions keep no
 * state; each result depends on the arguments alone. Amounts are mostly brought to two decimals
 * before they are compared or added, so that totals agree with the amounts they are made of.
 */
#include "regras/balcao/CaixaExpresso.h"

#include "regras/faturamento/TotaisNota.h"
#include "regras/impostos/LibImpostos.h"
#include "regras/vendas/TotaisOrcamento.h"

namespace RegrasCaixaExpresso {

namespace {

constexpr int CasasValor = 2;

TDecimal Centavos(const TDecimal& V) { return V.ComEscala(CasasValor); }

}  // namespace

// Payment types from CartaoCredito up leave the balance as it is. Otherwise the three kinds of
// entry add and every other movement subtracts: with a balance of 100 and a value of 30, Reforco
// gives 130 and a movement outside the three gives 70.
TDecimal SaldoAposMovimento(const TDecimal& Saldo, int IndiceMovimento, int TipoPagamento, const TDecimal& Valor) {
  if (TipoPagamento >= CartaoCredito) return Saldo;
  const bool Entra = IndiceMovimento == Abertura || IndiceMovimento == Recebimento || IndiceMovimento == Reforco;
  return Entra ? Saldo + Valor : Saldo - Valor;
}

// A zero limit means no limit. Reaching it exactly counts: 500.00 against 500.00 is true.
bool LimiteSangriaAtingido(const TDecimal& Limite, const TDecimal& Saldo) {
  const TDecimal L = Centavos(Limite);
  return !L.EhZero() && L <= Centavos(Saldo);
}

// The zero test comes after the cut to two decimals, so a value that vanishes there makes no
// movement.
std::vector<TSangriaTipo> MovimentosSangria(const std::vector<TSangriaTipo>& Valores) {
  std::vector<TSangriaTipo> R;
  for (const TSangriaTipo& V : Valores)
    if (const TDecimal Valor = Centavos(V.Valor); !Valor.EhZero()) R.push_back({V.TipoPagamento, Valor});
  return R;
}

TDecimal ValorUnitarioItem(const TDecimal& Digitado) { return Centavos(Digitado); }

TDecimal ValorTotalItem(const TDecimal& Quantidade, const TDecimal& ValorUnitario) {
  return TDecimal::Produto(Quantidade, ValorUnitario, CasasValor);
}

TTotaisVenda TotaisVenda(const std::vector<TItemVenda>& Itens, const TDecimal& PercDesconto,
                         const TDecimal& ValorDesconto, int TipoCalculoIcms) {
  namespace RTN = RegrasTotaisNota;
  RTN::TSomasNota Somas;
  for (const TItemVenda& I : Itens) {
    RTN::TItemSoma Soma = I.Tributos;
    // Soma is a copy of the item's taxes; these three fields replace whatever the caller had put
    // in them.
    Soma.Servico = I.Servico;
    Soma.IncorporaNoTotal = true;
    Soma.ValorTotal = ValorTotalItem(I.Quantidade, I.ValorUnitario);
    RTN::SomaItemNota(Somas, Soma);
  }
  TTotaisVenda T{.TotalMercadorias = Centavos(Somas.Mercadorias), .ValorServico = Centavos(Somas.Servicos),
                 .Somas = Somas};
  // The discount is worked out over goods and services together.
  T.ValorTotalDesconto = Centavos(
      RegrasTotaisOrcamento::DescontoDoOrcamento(PercDesconto, ValorDesconto, T.TotalMercadorias + T.ValorServico));
  RTN::TEntradaTotal E{.Mercadorias = T.TotalMercadorias, .Servicos = T.ValorServico};
  E.TotalIpi = Centavos(Somas.Ipi);
  E.ValorTotalDesconto = T.ValorTotalDesconto;
  T.TotalNotaSaida = RTN::TotalNotaSaida(E);
  // For this calculation type the summed ICMS goes on top of the total: 100.00 with 18.00 of ICMS
  // gives 118.00.
  if (TipoCalculoIcms == 8) T.TotalNotaSaida = Centavos(T.TotalNotaSaida + Somas.Icms);
  return T;
}

TDecimal TotalRecebido(const std::vector<TDecimal>& Pagos) {
  TDecimal Soma;
  for (const TDecimal& V : Pagos) Soma += Centavos(V);
  return Centavos(Soma);
}

// With a total of 100.00 and 60.00 received, 40.00 is open. Cash of 50.00 pays 40.00 and returns
// 10.00 as change; another type with 50.00 is refused with a message; 25.00 of any type is
// accepted and leaves 15.00 open.
TPagamento ValidaPagamento(const TDecimal& TotalVenda, const TDecimal& Recebido, int TipoPagamento,
                           const TDecimal& Valor) {
  const TDecimal V = Centavos(Valor), Total = Centavos(TotalVenda), Aberto = Total - Centavos(Recebido);
  if (V > Aberto && TipoPagamento != Dinheiro)
    return {.Mensagem = MensagemRecebimentoMaior, .EmAberto = Centavos(Aberto)};
  TPagamento P{.Aceito = true, .ValorPago = V};
  if (V > Aberto) {
    P.Troco = Centavos(V - Aberto);
    P.ValorPago = Centavos(Aberto);
  }
  P.EmAberto = Centavos(Aberto - P.ValorPago);
  return P;
}

// Equality is enough because ValidaPagamento caps ValorPago at the open amount, leaving the change
// out.
bool RecebimentoConcluido(const TDecimal& TotalVenda, const TDecimal& Recebido) {
  return Centavos(TotalVenda) == Centavos(Recebido);
}

bool TemBaixa(int TipoPagamento) { return TipoPagamento < 6 || TipoPagamento > 9; }

bool ElegivelRateio(int SituacaoIcms, bool DiferidoTemBase, const TDecimal& AliquotaIcms) {
  return SituacaoTemBaseIcms(SituacaoIcms, DiferidoTemBase) && !AliquotaIcms.EhZero();
}

// The result has one entry per item, in the same order; items not eligible keep an empty share.
std::vector<TValoresRateioVenda> RateiaValoresItens(const std::vector<TItemRateioVenda>& Itens,
                                                    const TValoresRateioVenda& Venda) {
  std::vector<TValoresRateioVenda> Cotas(Itens.size());
  int Elegiveis = 0;
  TDecimal ValorElegivel, PesoElegivel;
  const TDecimal Um(1, 0);
  // An item without weight counts as 1, so it still takes part in the freight and the weight total
  // does not become zero for lack of weights.
  const auto Peso = [&Um](const TItemRateioVenda& I) { return I.PesoBruto.EhZero() ? Um : I.PesoBruto; };
  for (const TItemRateioVenda& I : Itens)
    if (I.Elegivel) {
      ++Elegiveis;
      ValorElegivel += I.ValorTotal;
      PesoElegivel += Peso(I);
    }
  // Nothing to divide by: no value is shared, not even the freight.
  if (ValorElegivel.EhZero()) return Cotas;
  TValoresRateioVenda Dado;
  // The value less what was given; before the last item the proportion p
  // instead while the value still exceeds p plus what was given.
  const auto Cota = [](const TDecimal& Valor, TDecimal& Dado, bool Ultimo, const TDecimal& Parte, const TDecimal& Todo) {
    // 10.00 over three items of equal value gives 3.33, 3.33 and, for the last, the remaining
    // 3.34. When what is left does not exceed the proportion, the item takes all of it and the
    // later ones get zero.
    TDecimal C = Valor - Dado;
    if (!Ultimo && Valor > Dado) {
      const TDecimal P = TDecimal::Proporcao(Valor, Parte, Todo, CasasValor);
      if (Valor > P + Dado) C = P;
    }
    Dado += C;
    return C;
  };
  int Visto = 0;
  for (size_t K = 0; K < Itens.size(); ++K) {
    const TItemRateioVenda& I = Itens[K];
    if (!I.Elegivel) continue;
    // Counts eligible items only, so the remainder finds its item even when the list ends with one
    // that is not eligible.
    const bool Ultimo = ++Visto == Elegiveis;
    TValoresRateioVenda& C = Cotas[K];
    C.Desconto = Cota(Venda.Desconto, Dado.Desconto, Ultimo, I.ValorTotal, ValorElegivel);
    C.Frete = Cota(Venda.Frete, Dado.Frete, Ultimo, Peso(I), PesoElegivel);
    C.Seguro = Cota(Venda.Seguro, Dado.Seguro, Ultimo, I.ValorTotal, ValorElegivel);
    C.DespAcessoria = Cota(Venda.DespAcessoria, Dado.DespAcessoria, Ultimo, I.ValorTotal, ValorElegivel);
    // The part leaves out ValorII but the whole does not; the last eligible item takes up the
    // difference.
    C.DespesasAduaneiras =
        Cota(Venda.DespesasAduaneiras, Dado.DespesasAduaneiras, Ultimo, I.ValorTotal - I.ValorII, ValorElegivel);
  }
  return Cotas;
}

// An item of 50.00 in goods of 200.00 with a discount of 10.00 has ratio 0.25 and share 2.50; its
// base is 47.50, and at 2% the commission is 0.95. An item equal to the whole of the goods takes
// the entire discount.
TComissaoVenda ComissaoVendedor(const std::vector<TItemComissaoVenda>& Itens, const TDecimal& TotalMercadorias,
                                const TDecimal& ValorTotalDesconto, const TDecimal& PercentualVendedor,
                                bool SomaPercComissaoProduto) {
  TComissaoVenda R;
  const TDecimal Mercadorias = Centavos(TotalMercadorias), Desconto = Centavos(ValorTotalDesconto);
  for (const TItemComissaoVenda& I : Itens) {
    const TDecimal Total = Centavos(I.ValorTotal);
    TDecimal Cota;
    if (Desconto.EhZero())
      Cota = TDecimal();
    else if (Total == Mercadorias)
      Cota = Desconto;
    else if (!Mercadorias.EhZero())
      // The ratio rounded to the cent times the discount, exact (4 decimals).
      Cota = TDecimal::Produto(TDecimal::Quociente(Total, Mercadorias, CasasValor), Desconto, 2 * CasasValor);
    TComissaoItemVenda C;
    C.BaseComissao = Centavos(I.ValorTotal - Cota);
    C.PercentualComissao = SomaPercComissaoProduto ? PercentualVendedor + I.PercentualComissao : PercentualVendedor;
    C.ValorComissao = TDecimal::Percentual(C.PercentualComissao, C.BaseComissao, CasasValor);
    // The totals add the items' two-decimal amounts, so they match the list exactly.
    R.BaseComissao += C.BaseComissao;
    R.ValorComissao += C.ValorComissao;
    R.Itens.push_back(C);
  }
  return R;
}

}  // namespace RegrasCaixaExpresso
