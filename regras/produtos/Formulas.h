#pragma once
// The names a registered formula may use, by its purpose.
#include <string>

// The purpose of the formula that gives an item's sale price.
inline constexpr int FinalidadeFormulaPrecoVenda = 1;

// Whether a formula of purpose Finalidade may use the name, in any case:
// only the sale price formula has names (the product's code, its sale price,
// its minimum for production and the item's quantity).
bool IdentificadorFormulaAceito(int Finalidade, const std::string& Nome);
