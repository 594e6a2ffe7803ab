/*
 * Writes the opening of block 1 and, when it has data, a 1010 line per record, shaped by the
 * version in register 0000.
 */
#include "fiscal/sped/icmsipi/Bloco_1.h"

#include <cassert>

#include "fiscal/sped/icmsipi/Bloco_0.h"

namespace SPEDFiscal {

TBloco_1::TBloco_1()
    : TBlocoEFD({"1010", "1100", "1105", "1110", "1200", "1210", "1250", "1255", "1300", "1310",
                 "1320", "1350", "1360", "1370", "1390", "1391", "1400", "1500", "1510", "1600",
                 "1601", "1700", "1710", "1800", "1900", "1910", "1920", "1921", "1922", "1923",
                 "1925", "1926", "1960", "1970", "1975", "1980"}) {}

void TBloco_1::WriteRegistro1001() {
  EscreveAbertura("1001");
  // Without data the method ends here, so Bloco_0 may still be null in that case.
  if (FAbertura.IND_MOV != imComDados) return;
  assert(Bloco_0);
  const TEFDCodVer Versao = Bloco_0->Registro0000().COD_VER;
  EscreveLista("1010", FAbertura.Registro1010, [&](const TRegistro1010& R) {
    TLinhaTXT L = Linha("1010");
    L.Texto(R.IND_EXP)
        .Texto(R.IND_CCRF)
        .Texto(R.IND_COMB)
        .Texto(R.IND_USINA)
        .Texto(R.IND_VA)
        .Texto(R.IND_EE)
        .Texto(R.IND_CART)
        .Texto(R.IND_FORM)
        .Texto(R.IND_AER);
    // Newer fields are only appended: nine before vlVersao013, twelve from there and thirteen from
    // vlVersao014.
    if (Versao >= vlVersao013) L.Texto(R.IND_GIAF1).Texto(R.IND_GIAF3).Texto(R.IND_GIAF4);
    if (Versao >= vlVersao014) L.Texto(R.IND_REST_RESSARC_COMPL_ICMS);
    return L.Pronta();
  });
}

}  // namespace SPEDFiscal
