#pragma once
// How one receipt is spread over the marked installments of a customer, in
// their order: each installment settled in full while the amount lasts, the
// last one reached in part, the discount given to the first ones.
#include <vector>

namespace RegrasBaixa {

struct TParcelaAberta {
  int Pk = 0;
  double Aberto = 0;  // the installment's open value
};
// One settled installment: the money received for it (VALORBAIXA), the part
// of it settled (VALORPARCELA and VALORPARCELAPAGO), its discount and
// whether it is settled in full.
struct TParcelaBaixada {
  int Pk = 0;
  double ValorBaixa = 0, ValorParcela = 0, ValorDesconto = 0;
  bool BaixaTotal = false;
};

// The rows of a receipt of ValorPago (the discount included, or for a sales
// return credit the credit used, the discount coming on top) and Desconto.
// With a credit the discount is added to the amount once, before the walk.
std::vector<TParcelaBaixada> DistribuiBaixa(const std::vector<TParcelaAberta>& Parcelas, double ValorPago,
                                            double Desconto, bool Credito);

}  // namespace RegrasBaixa
