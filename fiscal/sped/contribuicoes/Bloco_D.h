#pragma once
// Block D of the EFD-Contribuições file: transport and communication
// services, always its opening and closing lines here.
#include <cstdint>

#include "fiscal/sped/contribuicoes/Tipos.h"

namespace SPEDPisCofins {

struct TRegistroD001 : TOpenBlocos {};

struct TRegistroD990 {
  int64_t QTD_LIN_D = 0;
};

class TBloco_D : public TBlocoEFD<TRegistroD001, TRegistroD990, &TRegistroD990::QTD_LIN_D> {
public:
  TBloco_D() : TBlocoEFD({}) {}

  TRegistroD001& RegistroD001() { return FAbertura; }
  TRegistroD990& RegistroD990() { return FEncerramento; }

  void WriteRegistroD001() { EscreveAbertura("D001"); }  // on every call
  void WriteRegistroD990() { EscreveEncerramento("D990", FEncerramento.QTD_LIN_D); }
};

}  // namespace SPEDPisCofins
