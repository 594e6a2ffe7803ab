#pragma once
// A parameters dialog (TTipoTela::Parametros): its row kept in memory and
// its routine run on "&Confirma".
class TKvClientDataSet;
class TTelaGenerica;
struct DefinicaoTela;

// The dataset made empty in memory with a column for each field of the
// definition, then its one row appended (with the defaults) and left in edit;
// without fields it stays closed.
void AbreParametros(TKvClientDataSet& DataSet, const DefinicaoTela& Definicao);

// The required fields checked (the first empty one focused, nothing run),
// the row posted and the routine run under the wait window (without a text,
// as it is: a routine of several passes opens a window for each); the row
// back in edit for the next run.
void ExecutaParametros(TTelaGenerica& Tela);
