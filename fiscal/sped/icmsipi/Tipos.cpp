/*
 * Turns the layout, profile and movement enumerations into the codes written in the file.
 */
#include "fiscal/sped/icmsipi/Tipos.h"

#include <cstdio>

namespace SPEDFiscal {

std::string CodVerToStr(TEFDCodVer Valor) {
  char Texto[8];
  // The enumeration starts at 0, so vlVersao017, value 16, gives "017".
  std::snprintf(Texto, sizeof Texto, "%03d", static_cast<int>(Valor) + 1);
  return Texto;
}

std::string IndPerfilToStr(TEFDIndPerfil Valor) {
  static const char* const Codigos[] = {"A", "B", "C", "D"};
  return Valor <= pfPerfilD ? Codigos[Valor] : "";
}

std::string IndMovToStr(TEFDIndMov Valor) { return std::to_string(static_cast<int>(Valor)); }

}  // namespace SPEDFiscal
