#pragma once
// A dialog that edits, in place, the rows its caller hands it (no provider
// of its own): the definition (a Dialogo) gives the fields of the current
// row, the grid's columns (Colunas) and the total under the grid (the first of
// Totais, an aggregate field the caller declares on its rows).
// Opening keeps the rows' save point; "&Confirma" keeps the changes (the row
// being edited posted, once its required fields are filled), "C&ancela", Esc
// and the close box return the rows to the save point. Read-only, the fields
// are locked, "&Confirma" and the definition's buttons hidden, and
// "C&ancela" reads "&Sair". The two buttons take no hooks of the definition.
class TComponent;
class TKvClientDataSet;
class TTelaGenerica;
struct DefinicaoTela;

// A dialog's grid of its rows (Grd<DataSet without "cds">, the definition's
// Colunas; none: no grid) in its data panel from Topo, with the total under
// it; answers their bottom and widens Direita to their right edge.
int CriaGridDialogo(TTelaGenerica& Tela, int Topo, int& Direita);

// True when the user confirmed.
bool AbreDialogoDados(const DefinicaoTela& Definicao, TComponent* Dono, TKvClientDataSet& Dados,
                      bool SomenteConsulta);
