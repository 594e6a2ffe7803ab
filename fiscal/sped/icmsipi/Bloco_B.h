#pragma once
// Block B of the EFD ICMS/IPI file: the service tax of the Federal District,
// always its opening and closing lines here.
#include <cstdint>

#include "fiscal/sped/icmsipi/Tipos.h"

namespace SPEDFiscal {

class TBloco_0;

struct TRegistroB001 : TOpenBlocos {};

struct TRegistroB990 {
  int64_t QTD_LIN_B = 0;
};

class TBloco_B : public TBlocoEFD<TRegistroB001, TRegistroB990, &TRegistroB990::QTD_LIN_B> {
public:
  TBloco_B();

  TBloco_0* Bloco_0 = nullptr;  // register 0000's UF

  TRegistroB001& PegaRegistroB001() { return FAbertura; }
  TRegistroB990& PegaRegistroB990() { return FEncerramento; }

  // Once per generation; a company outside the Federal District has no data here.
  void WriteRegistroB001();
  void WriteRegistroB990() { EscreveEncerramento("B990", FEncerramento.QTD_LIN_B); }
};

}  // namespace SPEDFiscal
