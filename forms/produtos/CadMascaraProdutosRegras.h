#pragma once
// The product code mask dialog's behaviour: the mask's text and code size
// from its levels, the 50-character limit, and the locks once products exist.
class TComponent;
class TTelaGenerica;

namespace RegrasMascaraProdutos {

// The dialog of the mask of the company or its group, when the user has the
// access right (or a supervisor authorises it). Answers 0.
int AbreCadMascaraProdutos(TComponent* Dono);
// A new mask: the grid part of 3 when grids are used (else 0), fixed size.
void NovaMascara(TTelaGenerica& Tela);
void NovoNivel(TTelaGenerica& Tela);
// The mask's text and code size from the levels, the grid part's control.
void Mostra(TTelaGenerica& Tela);
// Adding or deleting a level once products exist is refused.
void ConfereInclusao(TTelaGenerica& Tela);
void ConfereExclusao(TTelaGenerica& Tela);
// A level being edited: the rest of the code noted; with products, its
// description and size locked unless the last level is variable.
void EditaNivel(TTelaGenerica& Tela);
// Leaving the size: the code may not pass 50 characters.
void ConfereTamanho(TTelaGenerica& Tela);
// The level's save refuses a size that passes the limit.
void ConfereGravacaoNivel(TTelaGenerica& Tela);
// Esc: the question about the level being edited, else the dialog cancelled.
void TeclaEsc(TTelaGenerica& Tela);

}  // namespace RegrasMascaraProdutos
