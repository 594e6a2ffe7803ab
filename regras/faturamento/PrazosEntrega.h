#pragma once
// The arithmetic of an item's delivery schedule: the lines' quantities kept
// in units of 0.0001, the quantity a new line takes, what validating a
// line's quantity does and the default days of a new line.
#include <cstdint>
#include <vector>

namespace RegrasPrazosEntrega {

// The quantity in units of 0.0001, rounded to a whole number.
int64_t EmDezMilesimos(long double Quantidade);
// The lines' quantities summed in units of 0.0001.
int64_t SomaLinhas(const std::vector<long double>& Linhas);
// The item's quantity less that of every line but Linha (an index past the
// end counts every line), never below 0.
long double Restante(long double Item, const std::vector<long double>& Linhas, size_t Linha);
// The lines add up to the item.
bool SomaConfere(long double Item, const std::vector<long double>& Linhas);

// A line's quantity validated: below the item a new line takes the rest;
// above it the line is lowered by the excess and keeps the focus. A line of
// 0 changes nothing (leaving it removes it).
struct TAjusteLinha {
  long double Quantidade = 0;  // the line's quantity after the check
  bool NovaLinha = false;
  bool MantemFoco = false;
};
TAjusteLinha AjustaQuantidade(long double Item, const std::vector<long double>& Linhas, size_t Linha);

// The days of a line added after those given: the second twice the first's,
// a later one the last plus the difference between the last two.
// DiasReferencia: the first line's (from the emission to the reference date).
int DiasNovaLinha(const std::vector<int>& DiasAnteriores, int DiasReferencia);

}  // namespace RegrasPrazosEntrega
