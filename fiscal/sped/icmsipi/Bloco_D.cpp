/*
 * Gives the transport block its register list and writes its opening line; when the block has
 * data, the before and after events of D100 are called next, so their handlers run once D001 has
 * been handled.
 */
#include "fiscal/sped/icmsipi/Bloco_D.h"

namespace SPEDFiscal {

TBloco_D::TBloco_D()
    : TBlocoEFD({"D100", "D101", "D110", "D120", "D130", "D140", "D150", "D160", "D161", "D162",
                 "D170", "D180", "D190", "D195", "D197", "D300", "D301", "D310", "D350", "D355",
                 "D360", "D365", "D370", "D390", "D400", "D410", "D411", "D420", "D500", "D510",
                 "D530", "D590", "D600", "D610", "D690", "D695", "D696", "D697", "D700", "D730",
                 "D731", "D735", "D737", "D750", "D760", "D761"}) {}

void TBloco_D::WriteRegistroD001() {
  EscreveAbertura("D001");
  if (FAbertura.IND_MOV != imComDados) return;
  // Register D100 never occurs: only its events fire around its place.
  ChamaEvento(OnBeforeWriteRegistroD100);
  ChamaEvento(OnAfterWriteRegistroD100);
}

}  // namespace SPEDFiscal
