#pragma once
// Block P of the EFD-Contribuições file: the social-security contribution
// on gross revenue, always its opening and closing lines here.
#include <cstdint>

#include "fiscal/sped/contribuicoes/Tipos.h"

namespace SPEDPisCofins {

struct TRegistroP001 : TOpenBlocos {};

struct TRegistroP990 {
  int64_t QTD_LIN_P = 0;
};

class TBloco_P : public TBlocoEFD<TRegistroP001, TRegistroP990, &TRegistroP990::QTD_LIN_P> {
public:
  TBloco_P() : TBlocoEFD({}) {}

  TRegistroP001& RegistroP001() { return FAbertura; }
  TRegistroP990& RegistroP990() { return FEncerramento; }

  void WriteRegistroP001() { EscreveAbertura("P001"); }  // on every call
  void WriteRegistroP990() { EscreveEncerramento("P990", FEncerramento.QTD_LIN_P); }
};

}  // namespace SPEDPisCofins
