// What each ICMS situation leaves on an NCM's line for a pair of states.
#include <gtest/gtest.h>

#include <string>

#include "regras/produtos/SituacaoIcmsEstado.h"

namespace {

// Every value typed, the box as given; the answer lists what is left:
// A internal rate, R reduction, S the four ST values, C the box ticked.
std::string Restante(int Situacao, bool CargaMedia) {
  TValoresLinhaIcms V{18, 10, 5, 40, 50, 60, CargaMedia ? "S" : "N"};
  AplicaSituacaoLinhaIcms(Situacao, V);
  std::string R;
  if (V.AliquotaInterna) R += "A";
  if (V.Reducao) R += "R";
  const int ST = V.ReducaoST.has_value() + V.IVAST.has_value() + V.IVAImportados.has_value() + V.IVASimples.has_value();
  if (ST == 4) R += "S";
  EXPECT_TRUE(ST == 0 || ST == 4) << "the four ST values go together";
  if (V.CalculaSTPorCargaMedia == "S") R += "C";
  return R;
}

TEST(SituacaoIcmsEstado, ValoresQueCadaSituacaoDeixa) {
  const struct {
    int Situacao;
    const char *SemCarga, *ComCarga;
    bool CaixaHabilitada;
  } Casos[] = {
      {1, "A", "A", false},     {2, "AS", "AC", true},   {3, "AR", "AR", false}, {4, "AS", "AC", true},
      {5, "", "", false},       {8, "", "", false},      {9, "ARS", "ARC", true}, {10, "ARS", "ARC", true},
      {11, "", "", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Situacao);
    EXPECT_EQ(Restante(C.Situacao, false), C.SemCarga);
    EXPECT_EQ(Restante(C.Situacao, true), C.ComCarga);
    EXPECT_EQ(HabilitacaoLinhaIcms(C.Situacao, false).CargaMedia, C.CaixaHabilitada);
    EXPECT_EQ(HabilitacaoLinhaIcms(C.Situacao, false).ValoresST, C.CaixaHabilitada);
    EXPECT_FALSE(HabilitacaoLinhaIcms(C.Situacao, true).ValoresST);
  }
}

}  // namespace
