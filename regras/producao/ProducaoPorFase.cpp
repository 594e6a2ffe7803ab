/*
 * Computes the figures of a phase on the progress board: net production, balance, percentages and
 * time left. HorasParaTermino expects a balance such as SaldoAProduzir gives, and all functions
 * are free of state. Zero or negative divisors are caught before each division.
 */
#include "regras/producao/ProducaoPorFase.h"

#include <cstdio>

namespace ProducaoPorFase {

namespace {

int64_t ParteInteira(const TDecimal& Valor) {
  int64_t Unidades = Valor.Unidades();
  // Drops one decimal place per step and cuts toward zero: 12.75 is 1275 units at scale 2 and
  // becomes 12.
  for (int D = 0; D < Valor.Escala(); ++D) Unidades /= 10;
  return Unidades;
}

const TDecimal Cem(100, 0);

}  // namespace

int64_t ProducaoLiquida(const TDecimal& Produzida, const TDecimal& Refugo) {
  // Cutting before subtracting matters: 10.6 and 1.9 give 10 - 1 = 9, not 8.
  return ParteInteira(Produzida) - ParteInteira(Refugo);
}

TDecimal SaldoAProduzir(const TDecimal& QuantidadeFase, const TDecimal& Produzida, const TDecimal& Refugo) {
  // Scrap has to be produced again: 100 - 40 + 3 leaves 63.
  const TDecimal Saldo = QuantidadeFase - Produzida + Refugo;
  return Saldo < TDecimal() ? TDecimal() : Saldo;
}

TDecimal PercentualProduzido(const TDecimal& Produzida, const TDecimal& Refugo, const TDecimal& QuantidadeFase) {
  if (QuantidadeFase <= TDecimal()) return TDecimal(0, 2);
  return TDecimal::Proporcao(Produzida - Refugo, Cem, QuantidadeFase, 2);
}

TDecimal PercentualRefugo(const TDecimal& Refugo, const TDecimal& Produzida) {
  if (Refugo <= TDecimal() || Produzida <= TDecimal()) return TDecimal(0, 2);
  return TDecimal::Proporcao(Refugo, Cem, Produzida, 2);
}

std::string HorasParaTermino(const TDecimal& Saldo, const TDecimal& ProducaoHora, int StatusFase) {
  int64_t Segundos = 0;
  if (ProducaoHora > TDecimal() && Saldo > TDecimal() && StatusFase < 4)
    Segundos = ParteInteira(TDecimal::Proporcao(Saldo, TDecimal(3600, 0), ProducaoHora, 6));
  char Texto[32];
  std::snprintf(Texto, sizeof Texto, "%02lld:%02lld", static_cast<long long>(Segundos / 3600),
                static_cast<long long>(Segundos % 3600 / 60));
  std::string R = Texto;
  // A longer text is kept whole, since the subtraction would wrap around below zero.
  return R.size() < 7 ? std::string(7 - R.size(), ' ') + R : R;
}

}  // namespace ProducaoPorFase
