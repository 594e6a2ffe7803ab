/*
 * Writes the inventories, each H005 followed by its own items, with fields that come and go by
 * layout and period.
 */
#include "fiscal/sped/icmsipi/Bloco_H.h"

#include <cassert>

#include "fiscal/sped/icmsipi/Bloco_0.h"

namespace SPEDFiscal {

namespace {

// The value plus one behind a zero, so miBaixaCadastral, value 2, gives "03"; anything past the
// last reason falls back to "01".
std::string MotInvToStr(TEFDMotInv Valor) {
  if (Valor > miControleMercadoriasST) return "01";
  return "0" + std::to_string(static_cast<int>(Valor) + 1);
}

}  // namespace

TRegistroH010& TBloco_H::CriaRegistroH010() {
  return RegistroPai(FAbertura.RegistroH005, "H010", "H005").RegistroH010.New();
}

void TBloco_H::WriteRegistroH001() {
  EscreveAbertura("H001");
  if (FAbertura.IND_MOV == imComDados) WriteRegistroH005();
}

void TBloco_H::WriteRegistroH005() {
  assert(Bloco_0);
  const TRegistro0000& R0000 = Bloco_0->Registro0000();
  for (const TRegistroH005& R : FAbertura.RegistroH005) {
    TLinhaTXT L = Linha("H005");
    L.Data(R.DT_INV).Valor(R.VL_INV);
    if (R0000.COD_VER < vlVersao005) {
      if (R0000.IND_PERFIL == pfPerfilD) L.Texto("05");
    } else if (DT_FIN >= EncodeDate(2012, 7, 1)) {
      // Outside this condition the reason is left out whole, not written empty: from layout 005
      // on, a period ending 30/06/2012 gets two fields, one ending 01/07/2012 three.
      L.Texto(MotInvToStr(R.MOT_INV));
    }
    Escreve(L.Pronta());
    WriteRegistroH010(R);
  }
  FContadores["H005"] += static_cast<int>(FAbertura.RegistroH005.Count());
}

void TBloco_H::WriteRegistroH010(const TRegistroH005& Inventario) {
  // Looks at the start of the period, where H005 looks at its end: a period that starts on
  // 31/12/2014 gets no VL_ITEM_IR.
  const bool ComValorIR = DT_INI >= EncodeDate(2015, 1, 1);
  EscreveLista("H010", Inventario.RegistroH010, [&](const TRegistroH010& R) {
    TLinhaTXT L = Linha("H010");
    L.Texto(R.COD_ITEM)
        .Texto(R.UNID)
        .Decimal(R.QTD, 3)
        .Decimal(R.VL_UNIT, 6)
        .Valor(R.VL_ITEM)
        .Inteiro(R.IND_PROP)
        .Texto(R.COD_PART)
        .Texto(R.TXT_COMPL)
        .Texto(R.COD_CTA);
    if (ComValorIR) L.Valor(R.VL_ITEM_IR.ComEscala(2).ParaCurrency());
    return L.Pronta();
  });
}

}  // namespace SPEDFiscal
