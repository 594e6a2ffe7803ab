/*
 * Clears block 9: first the base state, then F9001.
 */
#include "fiscal/sped/icmsipi/Bloco_9.h"

namespace SPEDFiscal {

void TBloco_9::LimpaBloco() {
  TBloco9EFD::LimpaBloco();
  F9001 = {};
}

}  // namespace SPEDFiscal
