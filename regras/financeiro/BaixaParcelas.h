#pragma once
// How one receipt is spread over the marked installments of a customer, in
// their order: each installment settled in full while the amount lasts, the
// last one reached in part, the discount given to the first ones.
#include <vector>

#include "platform/base/Currency.h"

namespace RegrasBaixa {

struct TParcelaAberta {
  int Pk = 0;
  Currency Aberto;  // the installment's open value
};
// One settled installment: the money received for it (VALORBAIXA), the part
// of it settled (VALORPARCELA and VALORPARCELAPAGO), its discount and
// whether it is settled in full. Every value is in cents.
struct TParcelaBaixada {
  int Pk = 0;
  Currency ValorBaixa, ValorParcela, ValorDesconto;
  bool BaixaTotal = false;
};

// The rows of a receipt of ValorPago (the discount included, or for a sales
// return credit the credit used, the discount coming on top) and Desconto.
// With a credit the discount is added to the amount once, before the walk.
// Nothing paid settles nothing.
std::vector<TParcelaBaixada> DistribuiBaixa(const std::vector<TParcelaAberta>& Parcelas, Currency ValorPago,
                                            Currency Desconto, bool Credito);

}  // namespace RegrasBaixa
