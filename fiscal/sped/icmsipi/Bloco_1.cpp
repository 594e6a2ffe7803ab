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
  if (FAbertura.IND_MOV != imComDados) return;
  assert(Bloco_0);
  const TEFDCodVer Versao = Bloco_0->Registro0000().COD_VER;
  EscreveLista("1010", FAbertura.Registro1010, [&](const TRegistro1010& R) {
    std::string Linha = CampoRegistro("1010") + CampoTexto(R.IND_EXP) + CampoTexto(R.IND_CCRF) +
                        CampoTexto(R.IND_COMB) + CampoTexto(R.IND_USINA) + CampoTexto(R.IND_VA) +
                        CampoTexto(R.IND_EE) + CampoTexto(R.IND_CART) + CampoTexto(R.IND_FORM) +
                        CampoTexto(R.IND_AER);
    if (Versao >= vlVersao013)
      Linha += CampoTexto(R.IND_GIAF1) + CampoTexto(R.IND_GIAF3) + CampoTexto(R.IND_GIAF4);
    if (Versao >= vlVersao014) Linha += CampoTexto(R.IND_REST_RESSARC_COMPL_ICMS);
    return Linha;
  });
}

}  // namespace SPEDFiscal
