#include "fiscal/sped/icmsipi/Bloco_9.h"

namespace SPEDFiscal {

void TBloco_9::LimpaBloco() {
  F9001 = {};
  F9900 = {};
  F9990 = {};
  F9999 = {};
  LimpaLinhas();
}

void TBloco_9::WriteRegistro9001() {
  EscreveLinha(CampoTexto("9001") + CampoInteiro(F9001.IND_MOV), F9990.QTD_LIN_9);
}

void TBloco_9::WriteRegistros9900() {
  for (const TRegistro9900& R : F9900)
    AdicionaLinha(CampoTexto("9900") + CampoTexto(R.REG_BLC) + CampoInteiro(R.QTD_REG_BLC));
  F9990.QTD_LIN_9 += static_cast<int64_t>(F9900.Count()) + 2;
}

void TBloco_9::WriteRegistro9990() {
  AdicionaLinha(CampoTexto("9990") + CampoInteiro(F9990.QTD_LIN_9));
}

void TBloco_9::WriteRegistro9999() {
  AdicionaLinha(CampoTexto("9999") + CampoInteiro(F9999.QTD_LIN));
}

}  // namespace SPEDFiscal
