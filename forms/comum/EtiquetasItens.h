#pragma once
// What the label forms of a document's items share: the columns of the
// labels kept in memory, the fields of the current label with the copy
// button, what marking an item gives its labels, and what a label hands to
// the label generator.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Lib/printing/LibDMGeradorEtiquetas.h"
#include "platform/base/Decimal.h"
#include "platform/data/FieldDef.h"

class TButton;
class TClientDataSet;
class TComponent;
class TDataSource;
class TDisposicao;
class TKvDbGrid;
class TKvDbLookupComboBox;
class TKvEditNum;

// The label's columns after the item's own (its key in the document): the
// quantity exact to 6 decimals, the weights to 3.
TFieldDefs CamposEtiquetaItem(TFieldDefs DoItem);
// Laid out by D in rows over the labels' data source: the label's number
// (DBENumeroDaEtiqueta), its quantity with Decimais decimals, the gross and
// net weights with 3, the observation, the date and the packaging code; then
// "Copia Etiqueta" (BtnCopiaEtiqueta) running Copia.
TButton* PoeCamposEtiqueta(TComponent& Dono, TDisposicao& D, TDataSource& Fonte, int Decimais,
                           std::function<void()> Copia);
// The columns a copy of a label takes from it.
const std::vector<const char*>& CamposCopiadosEtiqueta();
// Laid out by D: the required "Configuração de Etiqueta" box of the named
// lookup (DbLCBConfiguracaoEtiquetas, its description beside it, its extra
// button by the layout's standard), then "Etiquetas a Saltar no Inicio"
// (EdSaltar, up to 3 digits).
struct TConfiguracaoEtiquetas {
  TKvDbLookupComboBox* Configuracao;
  TKvEditNum* Saltar;
};
TConfiguracaoEtiquetas PoeConfiguracaoEtiquetas(TComponent& Dono, TDisposicao& D, const std::string& Lookup);
// A grid's marks: Space and a double click run Marca, the keypad's + and -
// MarcaTodos(true/false), Enter Altera when given, a row Marcado holds
// highlighted; under the grid laid out by D, on a row of their own, the
// buttons of the three (names and captions as given, in that order).
struct TMarcasGrade {
  std::function<void()> Marca;
  std::function<void(bool)> MarcaTodos;
  std::function<bool()> Marcado;
  std::function<void()> Altera;
};
void LigaMarcasGrade(TComponent& Dono, TKvDbGrid& Grade, TDisposicao& D, TMarcasGrade Marcas,
                     const std::vector<std::pair<const char*, const char*>>& Botoes);
// The current label's values for the generator; Total the item's labels.
std::vector<TCampoCalculado> CalculadosEtiqueta(const TClientDataSet& Etiqueta, int Total);

// The quantity and weights of an item, or the sums over its labels.
struct TValoresEtiqueta {
  TDecimal Quantidade, PesoBruto, PesoLiquido;
};
// One label per whole unit of the quantity with CriaEtiquetasPelaQtde, at
// least one; one label otherwise.
int EtiquetasAoMarcarItem(const TDecimal& Quantidade, bool PelaQuantidade);
// A new label: quantity 1 a label with CriaEtiquetasPelaQtde, else what the
// item has left; the weights the item has left; each 0 once the item's
// labels hold all of it.
TValoresEtiqueta NovaEtiquetaItem(const TValoresEtiqueta& Item, const TValoresEtiqueta& Lancado, bool PelaQuantidade);
