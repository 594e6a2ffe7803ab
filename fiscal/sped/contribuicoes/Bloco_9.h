#pragma once
// Block 9 of the EFD-Contribuições file: the line count of every register
// code, of block 9 and of the whole file.
#include "fiscal/sped/Bloco9EFD.h"

namespace SPEDPisCofins {

using ::TRegistro9001;
using ::TRegistro9900;
using ::TRegistro9900List;
using ::TRegistro9990;
using ::TRegistro9999;

class TBloco_9 : public TBloco9EFD {
public:
  void GravaRegistro9001Contrib() { Escreve9001(); }
  void GravaRegistro9900Contrib() { Escreve9900(); }  // also counts the 9990 and 9999 lines
  void GravaRegistro9990Contrib() { Escreve9990(); }
  void GravaRegistro9999Contrib() { Escreve9999(); }
};

}  // namespace SPEDPisCofins
