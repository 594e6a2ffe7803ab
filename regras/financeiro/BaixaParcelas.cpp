#include "regras/financeiro/BaixaParcelas.h"

#include "platform/base/Decimal.h"

namespace RegrasBaixa {

namespace {

Currency Centavos(Currency Valor) { return TDecimal::DeCurrency(Valor).ComEscala(2).ParaCurrency(); }

// The installment's share of the discount: its share of the receipt in
// hundredths, times the discount, in cents.
Currency DescontoDaParte(Currency Aberto, Currency ValorPago, Currency Desconto) {
  const TDecimal Parte = TDecimal::Quociente(TDecimal::DeCurrency(Aberto), TDecimal::DeCurrency(ValorPago), 2);
  return TDecimal::Produto(Parte, TDecimal::DeCurrency(Desconto), 2).ParaCurrency();
}

}  // namespace

std::vector<TParcelaBaixada> DistribuiBaixa(const std::vector<TParcelaAberta>& Parcelas, Currency ValorPago,
                                            Currency Desconto, bool Credito) {
  std::vector<TParcelaBaixada> Linhas;
  if (Centavos(ValorPago) <= Currency()) return Linhas;
  Currency Resta = Centavos(ValorPago), Falta = Centavos(Desconto);
  if (Credito) Resta += Falta;
  for (const TParcelaAberta& P : Parcelas) {
    if (Resta <= Currency()) break;
    const Currency Aberto = Centavos(P.Aberto);
    Currency Dado = Falta;
    TParcelaBaixada L{.Pk = P.Pk};
    if (Aberto > Resta) {
      L.ValorBaixa = Resta - Falta;
      L.ValorParcela = Resta;
    } else {
      if (Aberto < Falta) Dado = DescontoDaParte(Aberto, ValorPago, Desconto);
      L.ValorBaixa = Aberto - Dado;
      L.ValorParcela = Aberto;
      L.BaixaTotal = true;
    }
    L.ValorDesconto = Dado;
    Linhas.push_back(L);
    Falta -= Dado;
    Resta -= Aberto;
  }
  return Linhas;
}

}  // namespace RegrasBaixa
