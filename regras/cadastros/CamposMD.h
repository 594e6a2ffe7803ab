#pragma once
// Rules of the user-defined field definitions.
#include <string>
#include <vector>

// What a definition feeds when it is a free user field.
inline constexpr const char* CampoModelagemDinamica = "MODELAGEMDINAMICA";

// The purpose's own values, which a definition may feed and formulas may name.
const std::vector<std::string>& ValoresFinalidadeCamposMD(int Finalidade);
// The field name a description gives: upper case, without accents and blanks.
std::string NomeCampoDaDescricao(const std::string& Descricao);
// Letters, digits and underscores, not starting with a digit.
bool NomeCampoValido(const std::string& Nome);
