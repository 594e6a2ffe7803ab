#pragma once
// Block G of the EFD ICMS/IPI file: credits on fixed assets, always its
// opening and closing lines here.
#include <cstdint>

#include "fiscal/sped/icmsipi/Tipos.h"

namespace SPEDFiscal {

struct TRegistroG001 : TOpenBlocos {};

struct TRegistroG990 {
  int64_t QTD_LIN_G = 0;
};

class TBloco_G : public TBlocoEFD<TRegistroG001, TRegistroG990, &TRegistroG990::QTD_LIN_G> {
public:
  TBloco_G() : TBlocoEFD({"G110", "G125", "G126", "G130", "G140"}) {}

  TRegistroG001& PegaRegistroG001() { return FAbertura; }
  TRegistroG990& PegaRegistroG990() { return FEncerramento; }

  void WriteRegistroG001() { EscreveAbertura("G001"); }
  void WriteRegistroG990() { EscreveEncerramento("G990", FEncerramento.QTD_LIN_G); }
};

}  // namespace SPEDFiscal
