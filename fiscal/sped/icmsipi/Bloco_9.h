#pragma once
// Block 9 of the EFD ICMS/IPI file: the line count of every register code,
// of block 9 and of the whole file.
#include <cstdint>
#include <string>

#include "fiscal/sped/SPED.h"
#include "fiscal/sped/icmsipi/Tipos.h"

namespace SPEDFiscal {

struct TRegistro9001 : TOpenBlocos {
  TRegistro9001() { IND_MOV = imComDados; }
};

struct TRegistro9900 {
  std::string REG_BLC;
  int64_t QTD_REG_BLC = 0;
};
using TRegistro9900List = TRegistroList<TRegistro9900>;

struct TRegistro9990 {
  int64_t QTD_LIN_9 = 0;
};

struct TRegistro9999 {
  int64_t QTD_LIN = 0;
};

class TBloco_9 : public TVEZuSPED {
public:
  TRegistro9001& PegaRegistro9001() { return F9001; }
  TRegistro9900List& PegaRegistro9900() { return F9900; }
  TRegistro9990& PegaRegistro9990() { return F9990; }
  TRegistro9999& PegaRegistro9999() { return F9999; }

  void WriteRegistro9001();
  void WriteRegistros9900();  // also counts the 9990 and 9999 lines still to come
  void WriteRegistro9990();
  void WriteRegistro9999();
  void LimpaBloco() override;

private:
  TRegistro9001 F9001;
  TRegistro9900List F9900;
  TRegistro9990 F9990;
  TRegistro9999 F9999;
};

}  // namespace SPEDFiscal
