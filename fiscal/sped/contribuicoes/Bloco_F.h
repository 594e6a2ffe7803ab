#pragma once
// Block F of the EFD-Contribuições file: operations documented in no other
// block, here the establishments alone.
#include <cstdint>
#include <string>

#include "fiscal/sped/contribuicoes/Tipos.h"

namespace SPEDPisCofins {

struct TRegistroF010 {
  std::string CNPJ;
};
using TRegistroF010List = TRegistroList<TRegistroF010>;

struct TRegistroF001 : TOpenBlocos {
  TRegistroF010List RegistroF010;
};

struct TRegistroF990 {
  int64_t QTD_LIN_F = 0;
};

class TBloco_F : public TBlocoEFD<TRegistroF001, TRegistroF990, &TRegistroF990::QTD_LIN_F> {
public:
  TBloco_F() : TBlocoEFD({"F010"}) {}

  TRegistroF001& PegaRegistroF001() { return FAbertura; }
  TRegistroF990& RegistroF990() { return FEncerramento; }
  TRegistroF010& CriaRegistroF010() { return FAbertura.RegistroF010.New(); }

  void WriteRegistroF001();  // on every call, with every F010
  void WriteRegistroF990() { EscreveEncerramento("F990", FEncerramento.QTD_LIN_F); }
};

}  // namespace SPEDPisCofins
