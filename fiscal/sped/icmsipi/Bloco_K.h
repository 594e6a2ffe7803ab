#pragma once
// Block K of the EFD ICMS/IPI file: production and stock control. Dates
// outside their periods and missing mandatory fields stop the writing.
#include <cstdint>
#include <string>

#include "fiscal/sped/icmsipi/Tipos.h"
#include "platform/base/Decimal.h"

namespace SPEDFiscal {

class TBloco_0;

// Written as its number; from layout 018 anything but the complete layout
// leaves K235 and K255 out.
enum TEFDIndTpLeiaute : unsigned char { tlSimplificado, tlCompleto, tlRestritoSaldos };
// Written as its number; 1 and 2 require COD_PART.
enum TEFDIndEstoque : unsigned char {
  esProprioComInformante, esProprioComTerceiros, esTerceirosComInformante,
};

struct TRegistroK010 {
  TEFDIndTpLeiaute IND_TP_LEIAUTE = tlSimplificado;
};

struct TRegistroK200 {
  std::string COD_ITEM, COD_PART;
  TDateTime DT_EST = 0;
  TEFDIndEstoque IND_EST = esProprioComInformante;
  TDecimal QTD;
};
using TRegistroK200List = TRegistroList<TRegistroK200>;

// An input consumed by a production order.
struct TRegistroK235 {
  std::string COD_INS_SUBST, COD_ITEM;
  TDateTime DT_SAIDA = 0;
  TDecimal QTD;
};
using TRegistroK235List = TRegistroList<TRegistroK235>;

struct TRegistroK230 {
  std::string COD_DOC_OP, COD_ITEM;
  TDateTime DT_FIN_OP = 0;
  TDateTime DT_INI_OP = 0;
  TDecimal QTD_ENC;
  TRegistroK235List RegistroK235;
};
using TRegistroK230List = TRegistroList<TRegistroK230>;

// An input consumed in a production by third parties.
struct TRegistroK255 {
  std::string COD_INS_SUBST, COD_ITEM;
  TDateTime DT_CONS = 0;
  TDecimal QTD;
};
using TRegistroK255List = TRegistroList<TRegistroK255>;

struct TRegistroK250 {
  std::string COD_ITEM;
  TDateTime DT_PROD = 0;
  TDecimal QTD;
  TRegistroK255List RegistroK255;
};
using TRegistroK250List = TRegistroList<TRegistroK250>;

struct TRegistroK100 {
  TDateTime DT_FIN = 0;
  TDateTime DT_INI = 0;
  TRegistroK200List RegistroK200;
  TRegistroK230List RegistroK230;
  TRegistroK250List RegistroK250;
};
using TRegistroK100List = TRegistroList<TRegistroK100>;

struct TRegistroK001 : TOpenBlocos {
  TRegistroK010 RegistroK010;
  TRegistroK100List RegistroK100;
};

struct TRegistroK990 {
  int64_t QTD_LIN_K = 0;
};

class TBloco_K : public TBlocoEFD<TRegistroK001, TRegistroK990, &TRegistroK990::QTD_LIN_K> {
public:
  TBloco_K();

  // Register 0000's COD_VER and the file's period (block 0's DT_INI and DT_FIN).
  TBloco_0* Bloco_0 = nullptr;

  TRegistroK001& PegaRegistroK001() { return FAbertura; }
  TRegistroK010& PegaRegistroK010() { return FAbertura.RegistroK010; }
  TRegistroK990& PegaRegistroK990() { return FEncerramento; }
  TRegistroK100& CriaRegistroK100() { return FAbertura.RegistroK100.New(); }
  TRegistroK200& CriaRegistroK200();
  TRegistroK230& CriaRegistroK230();
  TRegistroK235& CriaRegistroK235();
  TRegistroK250& CriaRegistroK250();
  TRegistroK255& CriaRegistroK255();

  // With data, K010 (from layout 017) and every K100 with its children; a
  // failing check raises std::runtime_error with the user's message.
  void WriteRegistroK001();
  void WriteRegistroK990() { EscreveEncerramento("K990", FEncerramento.QTD_LIN_K); }

private:
  void WriteRegistroK100(TEFDCodVer Versao);
  void WriteRegistroK200(const TRegistroK100& Periodo);
  void WriteRegistroK230(const TRegistroK100& Periodo, bool Restrito, int Decimais);
  void WriteRegistroK250(const TRegistroK100& Periodo, bool Restrito, int Decimais);
};

}  // namespace SPEDFiscal
