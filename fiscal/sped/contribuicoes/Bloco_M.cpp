/*
 * Writes the body of block M in the fixed order M200, M350, M600, and just the opening line when
 * the block is marked without data. M200 and M600 go through one routine with one field order, so
 * a change there alters both.
 */
#include "fiscal/sped/contribuicoes/Bloco_M.h"

namespace SPEDPisCofins {

void TBloco_M::WriteRegistroM001() {
  EscreveAbertura("M001");
  if (FAbertura.IND_MOV != imComDados) return;
  WriteContribuicao("M200", FAbertura.RegistroM200);
  const TRegistroM350& R = FAbertura.RegistroM350;
  // A zero payroll total drops the line and its count together, whereas M200 and M600 go out even
  // when their values are all zero.
  if (R.VL_TOT_FOL > Currency()) {
    Escreve(Linha("M350")
                .Valor(R.VL_TOT_FOL)
                .Valor(R.VL_EXC_BC)
                .Valor(R.VL_TOT_BC)
                .Valor(R.ALIQ_PIS_FOL)
                .Valor(R.VL_TOT_CONT_FOL)
                .Pronta());
    ++FContadores["M350"];
  }
  WriteContribuicao("M600", FAbertura.RegistroM600);
}

void TBloco_M::WriteContribuicao(std::string_view Registro, const TContribuicaoConsolidada& R) {
  Escreve(Linha(Registro)
              .Valor(R.VL_TOT_CONT_NC_PER)
              .Valor(R.VL_TOT_CRED_DESC)
              .Valor(R.VL_TOT_CRED_DESC_ANT)
              .Valor(R.VL_TOT_CONT_NC_DEV)
              .Valor(R.VL_RET_NC)
              .Valor(R.VL_OUT_DED_NC)
              .Valor(R.VL_CONT_NC_REC)
              .Valor(R.VL_TOT_CONT_CUM_PER)
              .Valor(R.VL_RET_CUM)
              .Valor(R.VL_OUT_DED_CUM)
              .Valor(R.VL_CONT_CUM_REC)
              .Valor(R.VL_TOT_CONT_REC)
              .Pronta());
  ++FContadores[Registro];
}

}  // namespace SPEDPisCofins
