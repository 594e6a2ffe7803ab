#pragma once
// The 29 stock pictures that buttons, combos and message boxes take their
// glyphs from, by index; button glyphs hold the enabled and the disabled
// look side by side. Each carries the desktop icon theme's name for it.
#include <string>

#include "platform/ui/Controles.h"

constexpr int QuantidadeImagensPadrao = 29;

struct TEstruturaImagem {
  const char* Nome;
  const TBitmap* Imagem;
};

// Null Imagem for an index out of range.
TEstruturaImagem ImagemPadrao(int Indice);
// The index of the named picture, -1 when none.
int IndiceImagemPadrao(const std::string& Nome);
