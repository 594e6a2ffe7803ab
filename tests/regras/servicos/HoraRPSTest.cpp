// The RPS emission time: the typed time's ranges and its place among the
// times of the neighbouring RPS.
#include "regras/servicos/HoraRPS.h"

#include <gtest/gtest.h>

namespace {

namespace RNS = RegrasNotaServico;

TDateTime HoraTeste(int H, int M, int S) { return EncodeTime(H, M, S, 0); }

TEST(HoraRPS, FaixasDaHoraDigitada) {
  const struct {
    const char* Texto;
    bool Valida;
    int H, M, S;
  } Casos[] = {{"09:05:00", true, 9, 5, 0},  {" 9:05:00", true, 9, 5, 0},   {"23:59:59", true, 23, 59, 59},
               {"00:00:00", true, 0, 0, 0},  {"24:00:00", false, 0, 0, 0},  {"12:60:00", false, 0, 0, 0},
               {"12:00:60", false, 0, 0, 0}, {"  :  :  ", true, 0, 0, 0},   {"1a:00:00", false, 0, 0, 0},
               {"12:00", false, 0, 0, 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    const std::optional<TDateTime> Hora = RNS::HoraRPS(C.Texto);
    ASSERT_EQ(Hora.has_value(), C.Valida);
    if (!Hora) continue;
    const THoraDecomposta D = DecodeTime(*Hora);
    EXPECT_EQ(D.Hora, C.H);
    EXPECT_EQ(D.Minuto, C.M);
    EXPECT_EQ(D.Segundo, C.S);
  }
}

// Between the RPS before it (10:00:00) and the one after it (11:00:00): an
// equal time fits; no neighbour (0) asks nothing.
TEST(HoraRPS, EntreAsVizinhas) {
  const TDateTime Antes = HoraTeste(10, 0, 0), Depois = HoraTeste(11, 0, 0);
  const struct {
    const char* Caso;
    TDateTime Hora, Anterior, Posterior;
    const char* Recusa;
  } Casos[] = {
      {"entre as duas", HoraTeste(10, 30, 0), Antes, Depois, ""},
      {"igual à anterior", Antes, Antes, Depois, ""},
      {"igual à posterior", Depois, Antes, Depois, ""},
      {"antes da anterior", HoraTeste(9, 59, 59), Antes, Depois, "Horário deve ser superior à:10:00:00"},
      {"depois da posterior", HoraTeste(11, 0, 1), Antes, Depois, "Horário deve ser inferior à:11:00:00"},
      {"sem vizinhas", HoraTeste(1, 0, 0), 0, 0, ""},
      {"inclusão: só a última do dia", HoraTeste(9, 0, 0), Antes, 0, "Horário deve ser superior à:10:00:00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(RNS::RecusaHoraRPS(C.Hora, C.Anterior, C.Posterior), C.Recusa);
  }
}

}  // namespace
