// A rental's billing periods: monthly periods on the rental's day of month,
// from its start or after the last period, and the gaps the periods leave,
// each case worked by hand on the calendar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "regras/servicos/PeriodosLocacao.h"

namespace {

TDateTime D(int Dia, int Mes, int Ano = 2025) { return EncodeDate(Ano, Mes, Dia); }

std::string Texto(const std::vector<TPeriodoLocacao>& Periodos) {
  std::string R;
  for (const TPeriodoLocacao& P : Periodos)
    R += (R.empty() ? "" : " ") + FormatDateTime("dd/mm", P.Inicial) + "-" + FormatDateTime("dd/mm", P.Final);
  return R;
}

}  // namespace

// 2025: February has 28 days.
TEST(PeriodosLocacao, MensaisNoDiaDaLocacao) {
  const struct {
    TDateTime Inicio, Termino, Ultimo;
    const char* Esperado;
  } Casos[] = {
      {D(1, 1), D(31, 3), 0, "01/01-31/01 01/02-28/02 01/03-31/03"},
      {D(15, 1), D(14, 4), 0, "15/01-14/02 15/02-14/03 15/03-14/04"},
      // The last day of January: each period ends the day before the last of its month.
      {D(31, 1), D(30, 4), 0, "31/01-27/02 28/02-30/03 31/03-29/04 30/04-30/04"},
      // Day 30: February's period ends on its last day, March's on the 29th.
      {D(30, 1), D(30, 4), 0, "30/01-28/02 01/03-29/03 30/03-29/04 30/04-30/04"},
      // After a last period that ends on 14/02, up to an end mid-period.
      {D(15, 1), D(20, 3), D(14, 2), "15/02-14/03 15/03-20/03"},
      // Nothing after a last period that reaches the end; nothing without an end.
      {D(1, 1), D(31, 3), D(31, 3), ""},
      {D(1, 1), 0, 0, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Esperado);
    EXPECT_EQ(Texto(PeriodosMensaisLocacao(C.Inicio, C.Termino, C.Ultimo)), C.Esperado);
  }
}

TEST(PeriodosLocacao, FaltantesEntreOsPeriodos) {
  const struct {
    TDateTime Inicio, Termino;
    std::vector<TPeriodoLocacao> Periodos;
    const char* Esperado;
  } Casos[] = {
      // The gaps of April's first half and of May, the periods given out of order.
      {D(1, 3), D(31, 5), {{D(15, 4), D(30, 4)}, {D(1, 3), D(31, 3)}}, "01/04-14/04 01/05-31/05"},
      {D(1, 1), D(31, 3), {}, "01/01-31/03"},
      {D(1, 1), D(31, 3), {{D(1, 1), D(31, 1)}, {D(1, 2), D(28, 2)}, {D(1, 3), D(31, 3)}}, ""},
      // A gap before the first period.
      {D(1, 1), D(31, 1), {{D(10, 1), D(31, 1)}}, "01/01-09/01"},
      {0, D(31, 1), {}, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Esperado);
    EXPECT_EQ(Texto(PeriodosFaltantesLocacao(C.Inicio, C.Termino, C.Periodos)), C.Esperado);
  }
}
