#pragma once
// Block 9 of the EFD-Contribuições file: the line count of every register
// code, of block 9 and of the whole file.
#include "fiscal/sped/Bloco9EFD.h"
#include "fiscal/sped/contribuicoes/Tipos.h"

namespace SPEDPisCofins {

struct TRegistro9001 : TOpenBlocos {};

using ::TRegistro9900;
using ::TRegistro9900List;
using ::TRegistro9990;
using ::TRegistro9999;

class TBloco_9 : public TBloco9EFD {
public:
  TRegistro9001& PegaRegistro9001() { return F9001; }

  void GravaRegistro9001Contrib() { Escreve9001(F9001.IND_MOV); }
  void GravaRegistro9900Contrib() { Escreve9900(); }  // also counts the 9990 and 9999 lines
  void GravaRegistro9990Contrib() { Escreve9990(); }
  void GravaRegistro9999Contrib() { Escreve9999(); }
  void LimpaBloco() override {
    TBloco9EFD::LimpaBloco();
    F9001 = {};
  }

private:
  TRegistro9001 F9001;
};

}  // namespace SPEDPisCofins
