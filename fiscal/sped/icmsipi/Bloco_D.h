#pragma once
// Block D of the EFD ICMS/IPI file: transport and communication documents,
// always its opening and closing lines here.
#include <cstdint>

#include "fiscal/sped/icmsipi/Tipos.h"

namespace SPEDFiscal {

struct TRegistroD001 : TOpenBlocos {};

struct TRegistroD990 {
  int64_t QTD_LIN_D = 0;
};

class TBloco_D : public TBlocoEFD<TRegistroD001, TRegistroD990, &TRegistroD990::QTD_LIN_D> {
public:
  TBloco_D();

  TWriteRegistroEvent OnBeforeWriteRegistroD100, OnBeforeWriteRegistroD110,
      OnBeforeWriteRegistroD510;
  TWriteRegistroEvent OnWriteRegistroD100, OnWriteRegistroD110, OnWriteRegistroD510;
  TWriteRegistroEvent OnAfterWriteRegistroD100, OnAfterWriteRegistroD110,
      OnAfterWriteRegistroD510;

  TRegistroD001& PegaRegistroD001() { return FAbertura; }
  TRegistroD990& PegaRegistroD990() { return FEncerramento; }

  void WriteRegistroD001();
  void WriteRegistroD990() { EscreveEncerramento("D990", FEncerramento.QTD_LIN_D); }
};

}  // namespace SPEDFiscal
