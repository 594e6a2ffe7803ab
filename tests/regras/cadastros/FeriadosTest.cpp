#include "regras/cadastros/Feriados.h"

#include <gtest/gtest.h>

namespace {

TEST(Feriados, MesDiaNaOrdemDoCalendario) {
  EXPECT_EQ(MesDiaFeriado("25/12"), "1225");
  EXPECT_EQ(MesDiaFeriado("01/05"), "0501");
}

TEST(Feriados, RepetidoQuandoCadaCampoVazioOuIgual) {
  // Christmas, fixed and federal; a municipal one of 2026 in state 35.
  const std::vector<TFeriado> Outros{{.Pk = 1, .DiaMes = "25/12"},
                                     {.Pk = 2, .DiaMes = "20/11", .Ano = 2026, .Estado = 35, .Municipio = 3550308}};
  const struct {
    const char* Caso;
    TFeriado Feriado;
    bool Repetido;
  } Casos[] = {
      {"outro fixo no mesmo dia", {.Pk = 9, .DiaMes = "25/12"}, true},
      {"um ano qualquer no mesmo dia", {.Pk = 9, .DiaMes = "25/12", .Ano = 2027}, true},
      {"o proprio", {.Pk = 1, .DiaMes = "25/12"}, false},
      {"outro dia", {.Pk = 9, .DiaMes = "24/12"}, false},
      {"outro ano", {.Pk = 9, .DiaMes = "20/11", .Ano = 2027}, false},
      {"outro estado", {.Pk = 9, .DiaMes = "20/11", .Estado = 33}, false},
      {"mesmo municipio, ano vazio", {.Pk = 9, .DiaMes = "20/11", .Municipio = 3550308}, true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(FeriadoRepetido(C.Feriado, Outros), C.Repetido);
  }
}

}  // namespace
