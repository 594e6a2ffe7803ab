#include "regras/financeiro/BaixaParcelas.h"

#include "platform/funcoes/LibFuncoesNumero.h"

namespace RegrasBaixa {

namespace {

long double Centavos(long double Valor) { return Arredonda(2, Valor); }

}  // namespace

std::vector<TParcelaBaixada> DistribuiBaixa(const std::vector<TParcelaAberta>& Parcelas, double ValorPago,
                                            double Desconto, bool Credito) {
  long double Resta = Centavos(ValorPago), Falta = Centavos(Desconto);
  if (Credito) Resta = Centavos(Resta + Falta);
  std::vector<TParcelaBaixada> Linhas;
  for (const TParcelaAberta& P : Parcelas) {
    if (Resta <= 0) break;
    const long double Aberto = Centavos(P.Aberto);
    long double Dado = Falta;
    TParcelaBaixada L{.Pk = P.Pk};
    if (Aberto > Resta) {
      L.ValorBaixa = static_cast<double>(Centavos(Resta - Falta));
      L.ValorParcela = static_cast<double>(Resta);
    } else {
      if (Aberto < Falta) Dado = Centavos(Centavos(Aberto / ValorPago) * Desconto);
      L.ValorBaixa = static_cast<double>(Centavos(Aberto - Dado));
      L.ValorParcela = static_cast<double>(Aberto);
      L.BaixaTotal = true;
    }
    L.ValorDesconto = static_cast<double>(Dado);
    Linhas.push_back(L);
    Falta = Centavos(Falta - Dado);
    Resta = Centavos(Resta - Aberto);
  }
  return Linhas;
}

}  // namespace RegrasBaixa
