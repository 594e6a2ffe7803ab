#pragma once
// Block 9 of the EFD ICMS/IPI file: the line count of every register code,
// of block 9 and of the whole file.
#include "fiscal/sped/Bloco9EFD.h"
#include "fiscal/sped/icmsipi/Tipos.h"

namespace SPEDFiscal {

struct TRegistro9001 : TOpenBlocos {
  TRegistro9001() { IND_MOV = imComDados; }
};

using ::TRegistro9900;
using ::TRegistro9900List;
using ::TRegistro9990;
using ::TRegistro9999;

class TBloco_9 : public TBloco9EFD {
public:
  TRegistro9001& PegaRegistro9001() { return F9001; }

  void WriteRegistro9001() { Escreve9001(F9001.IND_MOV); }
  void WriteRegistros9900() { Escreve9900(); }  // also counts the 9990 and 9999 lines still to come
  void WriteRegistro9990() { Escreve9990(); }
  void WriteRegistro9999() { Escreve9999(); }
  void LimpaBloco() override;

private:
  TRegistro9001 F9001;
};

}  // namespace SPEDFiscal
