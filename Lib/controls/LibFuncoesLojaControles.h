#pragma once
// Store helpers that fit the product controls of the sales and purchase
// forms to the company's settings row: the product lookup's description
// column and the widths of the item grid.
#include <string>

class TKvCustomDbLookupComboBox1;
class TKvDbGrid;

// Tipo "E" (entry) reads "DescricaoReduzidaEntrada", any other
// "DescricaoReduzidaSaida": "S" shows "DescricaoAlternativa", else
// "Descricao". The column Alias.KeyFieldAssociado is swapped in the list
// columns and the SQL (both upper-cased) and the lookup reads again.
void AjustaDescricaoLookupProduto(TKvCustomDbLookupComboBox1& Combo, const std::string& Tipo,
                                  const std::string& Alias);

// Column 1 (code) 9 pixels per character of the product mask, column 3
// (quantity) 9 more per decimal place of "CasasDecimaisQtdeSaida", titled
// "Quantidade" from 70 pixels, and column 2 (description) the rest of the
// grid's former total width. A grid of fewer than four columns is left alone.
void AjustaColunasGradeItens(TKvDbGrid& Grade);
