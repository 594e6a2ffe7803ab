#pragma once
// Block 9 of the EFD ICMS/IPI file: the line count of every register code,
// of block 9 and of the whole file.
#include "fiscal/sped/Bloco9EFD.h"

namespace SPEDFiscal {

using ::TRegistro9001;
using ::TRegistro9900;
using ::TRegistro9900List;
using ::TRegistro9990;
using ::TRegistro9999;

class TBloco_9 : public TBloco9EFD {
public:
  void WriteRegistro9001() { Escreve9001(); }
  void WriteRegistros9900() { Escreve9900(); }  // also counts the 9990 and 9999 lines still to come
  void WriteRegistro9990() { Escreve9990(); }
  void WriteRegistro9999() { Escreve9999(); }
};

}  // namespace SPEDFiscal
