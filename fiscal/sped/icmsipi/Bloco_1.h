#pragma once
// Block 1 of the EFD ICMS/IPI file: other information, here the
// questionnaire of obligations (1010).
#include <cstdint>
#include <string>

#include "fiscal/sped/icmsipi/Tipos.h"

namespace SPEDFiscal {

class TBloco_0;

// Each field "S" or "N".
struct TRegistro1010 {
  std::string IND_EXP, IND_CCRF, IND_COMB, IND_USINA, IND_VA, IND_EE, IND_CART, IND_FORM, IND_AER,
      IND_GIAF1, IND_GIAF3, IND_GIAF4, IND_REST_RESSARC_COMPL_ICMS;
};
using TRegistro1010List = TRegistroList<TRegistro1010>;

struct TRegistro1001 : TOpenBlocos {
  TRegistro1010List Registro1010;
};

struct TRegistro1990 {
  int64_t QTD_LIN_1 = 0;
};

class TBloco_1 : public TBlocoEFD<TRegistro1001, TRegistro1990, &TRegistro1990::QTD_LIN_1> {
public:
  TBloco_1();

  TBloco_0* Bloco_0 = nullptr;  // register 0000's COD_VER

  TRegistro1001& PegaRegistro1001() { return FAbertura; }
  TRegistro1990& PegaRegistro1990() { return FEncerramento; }
  TRegistro1010& CriaRegistro1010() { return FAbertura.Registro1010.New(); }

  void WriteRegistro1001();  // with every 1010
  void WriteRegistro1990() { EscreveEncerramento("1990", FEncerramento.QTD_LIN_1); }
};

}  // namespace SPEDFiscal
