#pragma once
// A dialog that edits, in place, the rows its caller hands it (no provider
// of its own): the definition (a Dialogo) gives the fields of the current
// row, the grid's columns (Colunas) and the total under the grid (Total).
// Opening keeps the rows' save point; "&Confirma" keeps the changes (the row
// being edited posted, once its required fields are filled), "C&ancela", Esc
// and the close box return the rows to the save point. Read-only, the fields
// are locked, "&Confirma" and the definition's buttons hidden, and
// "C&ancela" reads "&Sair". The two buttons take no hooks of the definition.
class TComponent;
class TKvClientDataSet;
struct DefinicaoTela;

// True when the user confirmed.
bool AbreDialogoDados(const DefinicaoTela& Definicao, TComponent* Dono, TKvClientDataSet& Dados,
                      bool SomenteConsulta);
