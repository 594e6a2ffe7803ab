#pragma once
// Block I of the EFD-Contribuições file: financial institutions and the
// like, always its opening and closing lines here.
#include <cstdint>

#include "fiscal/sped/contribuicoes/Tipos.h"

namespace SPEDPisCofins {

struct TRegistroI001 : TOpenBlocos {};

struct TRegistroI990 {
  int64_t QTD_LIN_I = 0;
};

class TBloco_I : public TBlocoEFD<TRegistroI001, TRegistroI990, &TRegistroI990::QTD_LIN_I> {
public:
  TBloco_I() : TBlocoEFD({}) {}

  TRegistroI001& RegistroI001() { return FAbertura; }
  TRegistroI990& RegistroI990() { return FEncerramento; }

  // Once per generation.
  void WriteRegistroI001() {
    if (FEncerramento.QTD_LIN_I == 0) EscreveAbertura("I001");
  }
  void WriteRegistroI990() { EscreveEncerramento("I990", FEncerramento.QTD_LIN_I); }
};

}  // namespace SPEDPisCofins
