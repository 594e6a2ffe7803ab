#pragma once
// The monthly production cost of products without a window: the unit costs
// of each product produced in the month (raw materials, labour, other
// expenses and the direct phase cost, each the month's sum over the
// quantity produced at 6 decimals) and the apportionment of each indirect
// cost of a financial classification over the products, by quantity or by
// posted time weighted by each product's factor, the last product taking
// what the others leave.
#include <cstdint>
#include <vector>

#include "platform/base/Decimal.h"

namespace CustoProducao {

inline constexpr int DecimaisCusto = 6;

// A product's production of the month, summed over its orders.
struct TProducaoProduto {
  int Produto = 0;
  TDecimal FatorCustoIndireto;  // 0 reads as 100
  TDecimal QtdeProduzida, CustoMO, CustoMP, OutrasDespesas;
  // The posted seconds of each phase times its hourly cost.
  TDecimal CustoHoraSegundos;
  int64_t TotalSegundosApontados = 0;
};

// The indirect production cost of a classification in the month.
struct TCustoIndireto {
  int Classe = 0;
  TDecimal Valor;
};

struct TCustoUnitario {
  int Produto = 0;
  TDecimal QtdeProduzida;
  int64_t TotalSegundosApontados = 0;
  TDecimal CustoIndireto, CustoMO, CustoMP, OutrasDespesas, CustoDiretoFase;
  bool operator==(const TCustoUnitario&) const = default;
};

// A product's share of a classification's cost, the month's total.
struct TApropriacao {
  int Produto = 0, Classe = 0;
  TDecimal Valor;
  bool operator==(const TApropriacao&) const = default;
};

struct TApuracao {
  std::vector<TCustoUnitario> Custos;  // in the products' order
  std::vector<TApropriacao> Apropriacoes;
};

// The factor of a product's share: 100 when 0.
TDecimal Fator(const TDecimal& FatorCustoIndireto);
// A month's sum over the quantity at 6 decimals; 0 when either is 0.
TDecimal CustoUnitario(const TDecimal& Soma, const TDecimal& Quantidade);
// The direct phase cost of a unit: the cost-seconds over 3 600 seconds an
// hour and over the quantity, rounded once.
TDecimal CustoDiretoFaseUnitario(const TDecimal& CustoHoraSegundos, const TDecimal& Quantidade);

// The run: each product's unit costs, and each classification's cost shared
// out (a share the product's weight, quantity or posted seconds times its
// factor, over the products' total weight, at 6 decimals; the last product
// the remainder). A classification is shared out only over a total weight
// above 0; a product without quantity has unit costs of 0.
TApuracao Apura(const std::vector<TProducaoProduto>& Producao, const std::vector<TCustoIndireto>& Indiretos,
                bool PorHorasApontadas);

}  // namespace CustoProducao
