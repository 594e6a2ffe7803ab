/*
 * Removes accents, then blanks control bytes; the unsigned cast spares bytes above 127.
 */
#include "Lib/printing/TextoImpressora.h"

#include "platform/base/Texto.h"

std::string TextoParaImpressora(std::string_view Texto) {
  std::string R = Utf8::SemAcentos(Texto);
  for (char& C : R)
    if (static_cast<unsigned char>(C) < 32 || C == 127) C = ' ';
  return R;
}
