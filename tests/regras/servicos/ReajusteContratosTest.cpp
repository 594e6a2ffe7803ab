// A contract's readjustment anniversaries, worked by hand from the start's
// day, the period and the day asked.
#include <gtest/gtest.h>

#include <string>

#include "regras/servicos/ReajusteContratos.h"

namespace {

TDateTime DataReajuste(int Ano, int Mes, int Dia) { return EncodeDate(Ano, Mes, Dia); }

// A date of 0 stands for no anniversary and prints as "vazia", so one text column in the tests
// covers both a date and its absence.
std::string Texto(TDateTime Data) { return Data == 0 ? "vazia" : FormatDateTime("dd/mm/yyyy", Data); }

// The result is the latest anniversary not after Hoje, and the start itself does not count.
// Monthly from 31/01/2025, the first step lands on 28/02 and the next on 28/03, not 31/03; from
// 30/01 the second lands on 30/03. A period of 0 gives no date.
TEST(ReajusteContratos, DataDeReajusteDeImplantacao) {
  const struct {
    const char* Caso;
    TDateTime Inicio;
    int Meses;
    TDateTime Hoje;
    const char* Esperado;
  } Casos[] = {
      {"um dia antes do primeiro aniversário", DataReajuste(2024, 3, 15), 12, DataReajuste(2025, 3, 14), "vazia"},
      {"no primeiro aniversário", DataReajuste(2024, 3, 15), 12, DataReajuste(2025, 3, 15), "15/03/2025"},
      {"dois anos e um dia depois", DataReajuste(2024, 3, 15), 12, DataReajuste(2026, 3, 16), "15/03/2026"},
      {"contrato que começa no futuro", DataReajuste(2026, 1, 1), 12, DataReajuste(2025, 6, 1), "vazia"},
      {"no próprio dia do início", DataReajuste(2025, 6, 1), 1, DataReajuste(2025, 6, 1), "vazia"},
      {"dia 31 mensal em fevereiro", DataReajuste(2025, 1, 31), 1, DataReajuste(2025, 3, 1), "28/02/2025"},
      {"dia 31 mensal segue em 28 de março", DataReajuste(2025, 1, 31), 1, DataReajuste(2025, 3, 30), "28/03/2025"},
      {"dia 30 volta ao dia 30 em março", DataReajuste(2025, 1, 30), 1, DataReajuste(2025, 3, 30), "30/03/2025"},
      {"semestral", DataReajuste(2024, 8, 31), 6, DataReajuste(2025, 3, 1), "28/02/2025"},
      {"período não positivo", DataReajuste(2020, 1, 1), 0, DataReajuste(2025, 1, 1), "vazia"},
  };
  for (const auto& C : Casos)
    EXPECT_EQ(Texto(CalculaDataReajusteImplantacao(C.Inicio, C.Meses, C.Hoje)), C.Esperado) << C.Caso;
}

// The first argument is the start's day, the second a date already advanced by the period. Day 30
// moves 28/03 to 30/03, but day 31 leaves 28/03 alone although March has 31 days.
TEST(ReajusteContratos, DiaDoAniversario) {
  EXPECT_EQ(Texto(AjustaDiaAniversario(31, DataReajuste(2025, 2, 28))), "28/02/2025");
  EXPECT_EQ(Texto(AjustaDiaAniversario(31, DataReajuste(2025, 3, 28))), "28/03/2025");
  EXPECT_EQ(Texto(AjustaDiaAniversario(30, DataReajuste(2025, 3, 28))), "30/03/2025");
  EXPECT_EQ(Texto(AjustaDiaAniversario(15, DataReajuste(2025, 4, 15))), "15/04/2025");
}

}  // namespace
