#pragma once
// Block M of the EFD-Contribuições file: the assessment of PIS and COFINS
// for the period.
#include <cstdint>
#include <string_view>

#include "fiscal/sped/contribuicoes/Tipos.h"
#include "platform/base/Currency.h"

namespace SPEDPisCofins {

// The consolidated contribution of the period: M200 for PIS, M600 for COFINS.
struct TContribuicaoConsolidada {
  Currency VL_TOT_CONT_NC_PER, VL_TOT_CRED_DESC, VL_TOT_CRED_DESC_ANT, VL_TOT_CONT_NC_DEV,
      VL_RET_NC, VL_OUT_DED_NC, VL_CONT_NC_REC, VL_TOT_CONT_CUM_PER, VL_RET_CUM, VL_OUT_DED_CUM,
      VL_CONT_CUM_REC, VL_TOT_CONT_REC;
};

struct TRegistroM200 : TContribuicaoConsolidada {};
struct TRegistroM600 : TContribuicaoConsolidada {};

// PIS on the payroll; written only when VL_TOT_FOL is above 0.
struct TRegistroM350 {
  Currency VL_TOT_FOL, VL_EXC_BC, VL_TOT_BC, ALIQ_PIS_FOL, VL_TOT_CONT_FOL;
};

struct TRegistroM001 : TOpenBlocos {
  TRegistroM200 RegistroM200;
  TRegistroM350 RegistroM350;
  TRegistroM600 RegistroM600;
};

struct TRegistroM990 {
  int64_t QTD_LIN_M = 0;
};

class TBloco_M : public TBlocoEFD<TRegistroM001, TRegistroM990, &TRegistroM990::QTD_LIN_M> {
public:
  TBloco_M() : TBlocoEFD({"M200", "M350", "M600"}) {}

  TRegistroM001& RegistroM001() { return FAbertura; }
  TRegistroM990& RegistroM990() { return FEncerramento; }

  void WriteRegistroM001();  // on every call, with M200, M350 and M600
  void WriteRegistroM990() { EscreveEncerramento("M990", FEncerramento.QTD_LIN_M); }

private:
  void WriteContribuicao(std::string_view Registro, const TContribuicaoConsolidada& R);
};

}  // namespace SPEDPisCofins
