#pragma once
#include <string>
#include <vector>

// A text with buttons of the caller's captions; answers the 0-based index of
// the caption pressed (the first of equal captions), or -1 when the box is
// closed without one. With no captions it shows one "Fechar".
int MensagemOpcoes(const std::string& Texto, int Tipo, const std::vector<std::string>& Captions);
