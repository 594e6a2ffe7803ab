#pragma once
// The product export layouts' behaviour: the product data's column names
// offered as pieces, one kind per piece, the calculated piece's names
// checked, the pieces renumbered once one is saved, and the layout carried
// between installations as a transfer text (a file in Windows-1252).
#include <string>
#include <vector>

class TTelaGenerica;

namespace RegrasConfigExportacaoProdutos {

// The product data's columns, sorted, read from the server once per screen.
const std::vector<std::string>& NomesDadosProdutos(TTelaGenerica& Tela);
// The "Campo" list refilled with those names.
void CarregaCampos(TTelaGenerica& Tela);
// Leaving a kind's control with a value clears the other two kinds.
void SoCampo(TTelaGenerica& Tela);
void SoTextoFixo(TTelaGenerica& Tela);
void SoCalculado(TTelaGenerica& Tela);
// After a piece is saved: the others 1, 2, 3... and those at or above its
// number one up; the cursor back on it.
void RenumeraPecas(TTelaGenerica& Tela);
// The layout and its pieces as a transfer text, as "Exporta" writes it.
std::string TextoTransferencia(TTelaGenerica& Tela);
// A transfer text read into new layout rows and applied: only the layout's
// and its pieces' blocks and data fields, the keys from their generators.
// False when it stopped (the reason told) or the apply was refused.
bool ImportaTexto(TTelaGenerica& Tela, const std::string& Texto);
void Exporta(TTelaGenerica& Tela);
void Importa(TTelaGenerica& Tela);

}  // namespace RegrasConfigExportacaoProdutos
