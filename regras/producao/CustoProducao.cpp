/*
 * Turns a month's sums per product into unit costs and spreads each indirect cost over the
 * products by weight. Apura drives the rest: a first pass computes the weights and direct unit
 * costs, a second shares out each classification, and a last one divides each product's
 * accumulated indirect cost by its quantity. The order matters, because no share can be computed
 * before the total weight is known.
 */
#include "regras/producao/CustoProducao.h"

namespace CustoProducao {

TDecimal Fator(const TDecimal& FatorCustoIndireto) {
  // Only the ratio between factors matters in the split, so a product with 0 weighs the same as
  // one with 100.
  return FatorCustoIndireto.EhZero() ? TDecimal(100, 0) : FatorCustoIndireto;
}

TDecimal CustoUnitario(const TDecimal& Soma, const TDecimal& Quantidade) {
  if (Soma.EhZero() || Quantidade.EhZero()) return TDecimal(0, DecimaisCusto);
  return TDecimal::Quociente(Soma, Quantidade, DecimaisCusto);
}

TDecimal CustoDiretoFaseUnitario(const TDecimal& CustoHoraSegundos, const TDecimal& Quantidade) {
  if (Quantidade.EhZero()) return TDecimal(0, DecimaisCusto);
  // Multiplying by a whole 3 600 at the quantity's own scale loses nothing, so only the final
  // quotient rounds. For 216 000 cost-seconds and 4 units: 216 000 / 14 400 = 15.000000.
  return CustoUnitario(CustoHoraSegundos, TDecimal::Produto(Quantidade, TDecimal(3600, 0), Quantidade.Escala()));
}

namespace {

TDecimal PesoDoProduto(const TProducaoProduto& P, bool PorHorasApontadas) {
  const TDecimal Base = PorHorasApontadas ? TDecimal(P.TotalSegundosApontados, 0) : P.QtdeProduzida;
  return TDecimal::Produto(Base, Fator(P.FatorCustoIndireto), DecimaisCusto);
}

}  // namespace

TApuracao Apura(const std::vector<TProducaoProduto>& Producao, const std::vector<TCustoIndireto>& Indiretos,
                bool PorHorasApontadas) {
  TApuracao R;
  // Both vectors run parallel to Producao and R.Custos; index K means the same product in all of
  // them.
  std::vector<TDecimal> Pesos, Indireto;
  TDecimal Total(0, DecimaisCusto);
  for (const TProducaoProduto& P : Producao) {
    Pesos.push_back(PesoDoProduto(P, PorHorasApontadas));
    Total += Pesos.back();
    Indireto.emplace_back(0, DecimaisCusto);
    R.Custos.push_back({.Produto = P.Produto,
                        .QtdeProduzida = P.QtdeProduzida,
                        .TotalSegundosApontados = P.TotalSegundosApontados,
                        .CustoIndireto = TDecimal(0, DecimaisCusto),
                        .CustoMO = CustoUnitario(P.CustoMO, P.QtdeProduzida),
                        .CustoMP = CustoUnitario(P.CustoMP, P.QtdeProduzida),
                        .OutrasDespesas = CustoUnitario(P.OutrasDespesas, P.QtdeProduzida),
                        .CustoDiretoFase = CustoDiretoFaseUnitario(P.CustoHoraSegundos, P.QtdeProduzida)});
  }
  if (Total > TDecimal(0, 0))
    for (const TCustoIndireto& C : Indiretos) {
      TDecimal Rateado(0, DecimaisCusto);
      for (size_t K = 0; K < Producao.size(); ++K) {
        // The remainder makes the shares add up to the classification's value: 100 over three
        // equal weights gives 33.333333, 33.333333 and 33.333334.
        const TDecimal Parte = K + 1 == Producao.size()
                                   ? (C.Valor - Rateado).ComEscala(DecimaisCusto)
                                   : TDecimal::Proporcao(Pesos[K], C.Valor, Total, DecimaisCusto);
        Rateado += Parte;
        Indireto[K] += Parte;
        R.Apropriacoes.push_back({.Produto = Producao[K].Produto, .Classe = C.Classe, .Valor = Parte});
      }
    }
  // Divided only after all classifications are added, so the unit cost is rounded once and not
  // once per classification.
  for (size_t K = 0; K < Producao.size(); ++K)
    R.Custos[K].CustoIndireto = CustoUnitario(Indireto[K], Producao[K].QtdeProduzida);
  return R;
}

}  // namespace CustoProducao
