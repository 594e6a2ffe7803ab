/*
 * Opens block B, marked as without data unless register 0000 says DF.
 */
#include "fiscal/sped/icmsipi/Bloco_B.h"

#include <cassert>

#include "fiscal/sped/icmsipi/Bloco_0.h"

namespace SPEDFiscal {

TBloco_B::TBloco_B()
    : TBlocoEFD({"B020", "B025", "B030", "B035", "B350", "B420", "B440", "B460", "B470", "B500",
                 "B510"}) {}

void TBloco_B::WriteRegistroB001() {
  assert(Bloco_0);
  if (Bloco_0->Registro0000().UF != "DF") FAbertura.IND_MOV = imSemDados;
  // Lines already counted mean an open block, so nothing is repeated.
  if (FEncerramento.QTD_LIN_B > 0) return;
  EscreveAbertura("B001");
}

}  // namespace SPEDFiscal
