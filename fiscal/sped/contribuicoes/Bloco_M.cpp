#include "fiscal/sped/contribuicoes/Bloco_M.h"

namespace SPEDPisCofins {

void TBloco_M::WriteRegistroM001() {
  EscreveAbertura("M001");
  if (FAbertura.IND_MOV != imComDados) return;
  WriteContribuicao("M200", FAbertura.RegistroM200);
  const TRegistroM350& R = FAbertura.RegistroM350;
  if (R.VL_TOT_FOL > Currency()) {
    Escreve(CampoRegistro("M350") + CampoValor(R.VL_TOT_FOL) + CampoValor(R.VL_EXC_BC) +
            CampoValor(R.VL_TOT_BC) + CampoValor(R.ALIQ_PIS_FOL) + CampoValor(R.VL_TOT_CONT_FOL));
    ++FContadores["M350"];
  }
  WriteContribuicao("M600", FAbertura.RegistroM600);
}

void TBloco_M::WriteContribuicao(std::string_view Registro, const TContribuicaoConsolidada& R) {
  Escreve(CampoRegistro(Registro) + CampoValor(R.VL_TOT_CONT_NC_PER) + CampoValor(R.VL_TOT_CRED_DESC) +
          CampoValor(R.VL_TOT_CRED_DESC_ANT) + CampoValor(R.VL_TOT_CONT_NC_DEV) +
          CampoValor(R.VL_RET_NC) + CampoValor(R.VL_OUT_DED_NC) + CampoValor(R.VL_CONT_NC_REC) +
          CampoValor(R.VL_TOT_CONT_CUM_PER) + CampoValor(R.VL_RET_CUM) +
          CampoValor(R.VL_OUT_DED_CUM) + CampoValor(R.VL_CONT_CUM_REC) +
          CampoValor(R.VL_TOT_CONT_REC));
  ++FContadores[Registro];
}

}  // namespace SPEDPisCofins
