#pragma once
// The named lookups' combos: a name ("Regiao") of the catalogue gives the
// combo's key, code, description and columns, and the open routine of its
// extra button; the combo sends the name and values, the server the rows.
#include <string>
#include <vector>

#include "forms/comum/DefinicaoTela.h"
#include "regras/lookups/CatalogoLookups.h"

class TComponent;
class TDataSource;
class TKvDbLookupComboBox;

// Sets the combo up from the lookup: the environment's server connection,
// the lookup's name and provider, and the extra button.
void ConfiguraLookup(TKvDbLookupComboBox& Combo, const DefinicaoLookup& Lookup);
// A combo named Nome, owned by Dono, set up from the lookup of that name
// over the field of the data source.
TKvDbLookupComboBox* CriaLookup(TComponent* Dono, const std::string& Nome, const std::string& Lookup,
                                TDataSource& Fonte, const std::string& Campo);
// A required combo named Nome, owned by Dono, over the named lookup of that
// name on the environment's server; its extra button opens what the caller gives it.
TKvDbLookupComboBox* CriaCaixaSelecao(TComponent* Dono, const std::string& Nome, const std::string& Lookup);
// The key of the combo's row; 0 when its text is blank or matches no row.
int ChaveEscolhida(TKvDbLookupComboBox& Combo);

// The label layout's printer standard (FK_PADRAOETIQUETA): 1 text, 2
// graphic, 3 and 4 thermal; 0 for none.
int PadraoConfiguracaoEtiqueta(int PkConfiguracao);
// A label layout combo's extra button: the layout registration of the
// current layout's standard (text, thermal or else graphic), answering the
// layout it picked.
void LigaCadastroConfiguracaoEtiqueta(TKvDbLookupComboBox& Combo);

// A variant combo's extra button: the product registration on the bound
// variant's product, answering the active variant of lowest key of the
// product it picked.
void LigaCadastroProdutoDaVariante(TKvDbLookupComboBox& Combo);
