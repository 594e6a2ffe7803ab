#pragma once
// A parameters dialog (TTipoTela::Parametros): its row kept in memory and
// its routine run on "&Confirma".
#include <functional>
#include <vector>

#include "forms/comum/DefinicaoTela.h"

class TKvClientDataSet;
class TTelaGenerica;

// The dataset made empty in memory with a column for each field of the
// definition, then its one row appended (with the defaults) and left in edit;
// without fields it stays closed.
void AbreParametros(TKvClientDataSet& DataSet, const DefinicaoTela& Definicao);

// The required fields checked (the first empty one focused, nothing run),
// the row posted and the routine run under the wait window (without a text,
// as it is: a routine of several passes opens a window for each); the row
// back in edit for the next run.
void ExecutaParametros(TTelaGenerica& Tela);

// A parameters dialog of its own class (Fabrica) over cdsParametros, taking no
// argument: its routine opens it (the access right checked first, a
// supervisor's consent offered) and shows it modally unless one is open.
DefinicaoTela DefinicaoParametrosModal(const char* Classe, const char* Caption, const char* Rotina,
                                       TFabricaTela Fabrica);
// The same taking values (Argumentos names them; those left out are 0),
// handed to Prepara once the right is granted, before the dialog shows.
using TPreparaModal = std::function<void(TTelaGenerica& Tela, const std::vector<int>& Valores)>;
DefinicaoTela DefinicaoParametrosModal(const char* Classe, const char* Caption, const char* Rotina,
                                       TFabricaTela Fabrica, const char* Argumentos, TPreparaModal Prepara);
