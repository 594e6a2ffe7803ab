/*
 * Checks and corrects the quantities of a delivery schedule as whole counts of 0.0001, so that
 * sums can be compared exactly, without a tolerance for binary fractions.
 */
#include "regras/faturamento/PrazosEntrega.h"

#include <cmath>

namespace RegrasPrazosEntrega {

namespace {

long double DeDezMilesimos(int64_t Valor) { return static_cast<long double>(Valor) / 10000.0L; }

}  // namespace

int64_t EmDezMilesimos(long double Quantidade) { return std::llround(Quantidade * 10000.0L); }

int64_t SomaLinhas(const std::vector<long double>& Linhas) {
  int64_t Soma = 0;
  // Each line is rounded before it is added, so the sum is that of the quantities at four
  // decimals.
  for (long double Q : Linhas) Soma += EmDezMilesimos(Q);
  return Soma;
}

long double Restante(long double Item, const std::vector<long double>& Linhas, size_t Linha) {
  int64_t Outras = SomaLinhas(Linhas);
  if (Linha < Linhas.size()) Outras -= EmDezMilesimos(Linhas[Linha]);
  const int64_t Resto = EmDezMilesimos(Item) - Outras;
  return Resto > 0 ? DeDezMilesimos(Resto) : 0;
}

bool SomaConfere(long double Item, const std::vector<long double>& Linhas) {
  return SomaLinhas(Linhas) == EmDezMilesimos(Item);
}

TAjusteLinha AjustaQuantidade(long double Item, const std::vector<long double>& Linhas, size_t Linha) {
  // An index past the end raises std::out_of_range here, whereas Restante accepts one.
  const int64_t Propria = EmDezMilesimos(Linhas.at(Linha));
  TAjusteLinha Ajuste{.Quantidade = DeDezMilesimos(Propria)};
  if (Propria == 0) return Ajuste;
  const int64_t Diferenca = SomaLinhas(Linhas) - EmDezMilesimos(Item);
  if (Diferenca < 0) Ajuste.NovaLinha = true;
  if (Diferenca > 0) {
    // With an item of 10 and lines of 6 and 7, the excess is 3 and the 7 becomes 4. An excess
    // larger than the line leaves it at 0, not negative.
    Ajuste.Quantidade = DeDezMilesimos(Propria > Diferenca ? Propria - Diferenca : 0);
    Ajuste.MantemFoco = true;
  }
  return Ajuste;
}

int DiasNovaLinha(const std::vector<int>& DiasAnteriores, int DiasReferencia) {
  const size_t N = DiasAnteriores.size();
  if (N == 0) return DiasReferencia;
  if (N == 1) return 2 * DiasAnteriores[0];
  // After 30 and 45 days the next line gets 45 + 15 = 60.
  return DiasAnteriores[N - 1] + (DiasAnteriores[N - 1] - DiasAnteriores[N - 2]);
}

}  // namespace RegrasPrazosEntrega
