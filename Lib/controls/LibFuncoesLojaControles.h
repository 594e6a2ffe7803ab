#pragma once
// Store helpers that fit the product controls of the sales and purchase
// forms to the company's settings row: the product lookup's description
// column, the widths of the item grid and the decimals of quantities and
// values.
#include <string>
#include <vector>

class TClientDataSet;
class TComponent;
class TKvCustomDbLookupComboBox1;
class TKvDbGrid;

// Tipo "E" (entry) reads "DescricaoReduzidaEntrada", any other
// "DescricaoReduzidaSaida": "S" shows "DescricaoAlternativa", else
// "Descricao". The column Alias.KeyFieldAssociado is swapped in the list
// columns (upper-cased), which the named lookup reads both of, and the
// lookup reads again.
void AjustaDescricaoLookupProduto(TKvCustomDbLookupComboBox1& Combo, const std::string& Tipo,
                                  const std::string& Alias);

// Column 1 (code) 9 pixels per character of the product mask, column 3
// (quantity) 9 more per decimal place of "CasasDecimaisQtdeSaida", titled
// "Quantidade" from 70 pixels, and column 2 (description) the rest of the
// grid's former total width. A grid of fewer than four columns is left alone.
void AjustaColunasGradeItens(TKvDbGrid& Grade);

// "CasasDecimaisValores", "CasasDecimaisQtdeSaida" and
// "CasasDecimaisQtdeEntrada"; 2, 3 and 3 when not set (no store-settings
// row, or the column empty).
int DecimaisValoresLoja();
int DecimaisQtdeSaidaLoja();
int DecimaisQtdeEntradaLoja();
// The larger of "CasasDecimaisQtdeSaida" and "CasasDecimaisQtdeEntrada", each 3 when not set.
int DecimaisQuantidadesLoja();

// The fields of one dataset that show the store's decimals.
struct TCamposCasasDecimais {
  TClientDataSet* DataSet = nullptr;
  std::vector<const char*> Quantidades, Valores;
};
// The edits (by name on the form) and the dataset fields of an outgoing
// document's items that follow the store's decimals.
struct TCasasDecimaisSaida {
  std::vector<const char*> EditsQuantidade, EditsValor;
  std::vector<TCamposCasasDecimais> Campos;
};
// The quantity edits take a picture of 14 digits with DecimaisQtdeSaidaLoja
// decimals, the value edits one with DecimaisValoresLoja decimals
// (MascaraNumerica); the fields show the same decimals (FormatoDecimais), now
// and each time their dataset opens again. Names the form or a dataset lacks
// are passed over.
void AplicaCasasDecimaisSaida(TComponent& Form, const TCasasDecimaisSaida& Casas);
