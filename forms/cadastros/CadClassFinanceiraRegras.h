#pragma once
// The financial classification's code.
#include <cstdint>
#include <string>

class TTelaGenerica;

namespace RegrasClassFinanceira {

// The code's picture: the company's setting, else "99.99.999".
std::string MascaraCodigo();
// Of the code's first two groups (cut at "."), none is partly blank and
// none filled follows an empty one.
bool FormatoValido(const std::string& Codigo);
// Leaving the code, in order: its shape, the next free code that the
// database answers for the level typed (when the text changed), and its
// uniqueness within the owner; the first failure keeps the focus.
void ConfereCodigo(TTelaGenerica& Tela);
// The levels dialog over the code typed so far: the code takes the account
// chosen, the caret at its first blank (all of it selected without one).
void EscolheNivel(TTelaGenerica& Tela);
// Ctrl+Down or Alt+Down in the code: the list button, when enabled.
void TeclaNoCodigo(TTelaGenerica& Tela);
// The list button only while editing.
void HabilitaLista(TTelaGenerica& Tela, bool Editando);

}  // namespace RegrasClassFinanceira
