#pragma once
// The formulas registration's behaviour: a formula's names are checked
// against those of its purpose.
class TTelaGenerica;

namespace RegrasFormulas {

// Whether every name of the formula typed is one its purpose accepts; a
// blank formula passes (the required-field check refuses it).
bool FormulaValida(TTelaGenerica& Tela);
// Leaving the formula: a refused one says "Expressão Inválida." and keeps the focus.
void ConfereFormula(TTelaGenerica& Tela);
// "Valida Fórmula": the check, the focus back on the formula.
void ValidaFormula(TTelaGenerica& Tela);
// The save refuses a formula with a name its purpose does not accept.
void ConfereGravacao(TTelaGenerica& Tela);

}  // namespace RegrasFormulas
