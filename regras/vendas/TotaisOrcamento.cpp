/*
 * Splits a quotation's header amounts over its items and works out its discount, total to pay and
 * credit refusal. The split and the refusal's text come from rules kept elsewhere, so a change
 * there reaches quotations too.
 */
#include "regras/vendas/TotaisOrcamento.h"

#include "regras/vendas/ConferenciaPedido.h"
#include "regras/vendas/TotaisPedido.h"

namespace RegrasTotaisOrcamento {

std::vector<TRateioOrcamento> RateiaOrcamentoPorValor(const std::vector<TItemRateioOrcamento>& Itens,
                                                      const TRateioOrcamento& Cabecalho) {
  std::vector<TDecimal> Valores;
  std::vector<bool> Mercadorias;
  // Services stay in both lists, flagged false, so that index N means the same item in every
  // vector.
  for (const TItemRateioOrcamento& I : Itens) {
    Valores.push_back(I.ValorTotalItem);
    Mercadorias.push_back(!I.Servico);
  }
  const std::vector<TDecimal> Desconto = RegrasPedidoVenda::RateiaPorPeso(Valores, Mercadorias, Cabecalho.Desconto);
  const std::vector<TDecimal> Frete = RegrasPedidoVenda::RateiaPorPeso(Valores, Mercadorias, Cabecalho.Frete);
  const std::vector<TDecimal> Seguro = RegrasPedidoVenda::RateiaPorPeso(Valores, Mercadorias, Cabecalho.Seguro);
  std::vector<TRateioOrcamento> Quotas(Itens.size());
  for (size_t N = 0; N < Itens.size(); ++N) Quotas[N] = {Desconto[N], Frete[N], Seguro[N]};
  return Quotas;
}

TDecimal DescontoDoOrcamento(const TDecimal& PercDesconto, const TDecimal& ValorDesconto, const TDecimal& ValorBruto) {
  // A percentage other than zero wins over the typed amount: 10 on a gross of 250.00 gives 25.00
  // whatever ValorDesconto holds.
  if (PercDesconto.EhZero()) return ValorDesconto;
  return TDecimal::Percentual(PercDesconto, ValorBruto.ComEscala(4), 2);
}

TDecimal TotalPagarOrcamento(const TValoresTotalPagar& V) {
  // Rounding comes after the whole sum, so the parts' fractions of a cent are not rounded one by
  // one.
  return (V.ValorBruto + V.ValorIpi + V.ValorFrete + V.ValorSeguro + V.ValorIcmsSubstTrib + V.ValorFCPST -
          V.ValorDesconto)
      .ComEscala(2);
}

std::optional<std::string> RecusaCreditoOrcamento(const TCreditoOrcamento& Orcamento) {
  // A Disponivel of -1 turns the check off. Amounts are compared at the cent, and a total equal to
  // the credit passes.
  if (!Orcamento.Bloqueia || !Orcamento.TemCliente || Orcamento.ClientePadrao ||
      Orcamento.Disponivel == TDecimal(-1, 0) || Orcamento.TotalPagar.ComEscala(2) <= Orcamento.Disponivel.ComEscala(2))
    return std::nullopt;
  return RegrasConferenciaPedido::MensagemCreditoMenorQueTotal(Orcamento.Disponivel.ComEscala(2));
}

}  // namespace RegrasTotaisOrcamento
