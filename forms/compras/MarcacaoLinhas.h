#pragma once
// Rows of a purchasing picker marked by "X" in their CalcMarcado column.
#include <cstdint>
#include <functional>

class TClientDataSet;

// Runs inside the row's edit after the mark is set (e.g. the quantity taken).
using AoMarcarLinha = std::function<void(TClientDataSet&, bool Marca)>;

bool LinhaMarcada(const TClientDataSet& D);
// Flips the current row's mark; nothing on a closed or empty list.
void InverteMarcaLinha(TClientDataSet& D, const AoMarcarLinha& AoMarcar = {});
// Marks or unmarks every row, back on the row it started from.
void MarcaTodasLinhas(TClientDataSet& D, bool Marca, const AoMarcarLinha& AoMarcar = {});
// Space flips the current row, "+" marks and "-" unmarks every row; answers
// whether the key was one of them.
bool TeclaMarcacaoLinhas(TClientDataSet& D, uint16_t Key, const AoMarcarLinha& AoMarcar = {});
