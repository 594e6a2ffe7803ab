#include "regras/produtos/ValorizacaoEstoque.h"

#include <stdexcept>

#include "platform/funcoes/LibFuncoesNumero.h"

std::vector<Currency> RateiaValorizacao(Currency Valor, Currency TotalMercadorias,
                                        const std::vector<Currency>& ValoresItens) {
  if (TotalMercadorias == Currency()) throw std::invalid_argument("RateiaValorizacao: total das mercadorias zero");
  std::vector<Currency> Parcelas;
  Currency Soma;
  const long double Fator = Valor.ParaReal() / TotalMercadorias.ParaReal();
  for (size_t I = 0; I < ValoresItens.size(); ++I) {
    if (I + 1 == ValoresItens.size()) {
      Parcelas.push_back(Valor - Soma);
      break;
    }
    const Currency Parcela = Currency::DeReal(Arredonda(2, ValoresItens[I].ParaReal() * Fator));
    Soma += Parcela;
    Parcelas.push_back(Parcela);
  }
  return Parcelas;
}
