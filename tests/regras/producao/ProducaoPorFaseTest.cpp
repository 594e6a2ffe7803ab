// The production board's phase figures, worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Decimal.h"
#include "regras/producao/ProducaoPorFase.h"

namespace {

TDecimal DecimalBoard(const char* Texto) { return TDecimal::DeTexto(Texto); }

}  // namespace

using namespace ProducaoPorFase;

TEST(ProducaoPorFase, ProducaoLiquidaEmUnidadesInteiras) {
  const struct {
    const char *Produzida, *Refugo;
    int64_t Liquida;
  } Casos[] = {{"10.6", "0.4", 10}, {"10", "3", 7}, {"0.9", "0", 0}, {"12.999", "2.5", 10}, {"0", "0", 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Produzida) + " - " + C.Refugo);
    EXPECT_EQ(ProducaoLiquida(DecimalBoard(C.Produzida), DecimalBoard(C.Refugo)), C.Liquida);
  }
}

// A phase of 100: 10,6 produced with 0,4 scrap leaves 89,8; 10,2 net is
// 10,20 %; 0,4 over 10,6 is 3,77 % (3,7735...).
TEST(ProducaoPorFase, SaldoEPercentuais) {
  // The second row overproduces: 60 - 5 = 55 net on a phase of 50 is 110.00 %, and the balance
  // stops at 0 instead of going to -5. The rows with a zero quantity or nothing produced expect
  // 0.00 where the percentage would divide by zero.
  const struct {
    const char *Quantidade, *Produzida, *Refugo, *Saldo, *Produzido, *PctRefugo;
  } Casos[] = {
      {"100", "10.6", "0.4", "89.8", "10.20", "3.77"},
      {"50", "60", "5", "0", "110.00", "8.33"},
      {"0", "5", "0", "0", "0.00", "0.00"},
      {"20", "0", "0", "20", "0.00", "0.00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Quantidade) + " " + C.Produzida + " " + C.Refugo);
    // The three functions take these values in different orders, and all are TDecimal, so a
    // swapped argument would still compile; only the figures reveal it.
    const TDecimal Q = DecimalBoard(C.Quantidade), P = DecimalBoard(C.Produzida), R = DecimalBoard(C.Refugo);
    EXPECT_EQ(SaldoAProduzir(Q, P, R), DecimalBoard(C.Saldo));
    EXPECT_EQ(PercentualProduzido(P, R, Q).ParaTexto(), C.Produzido);
    EXPECT_EQ(PercentualRefugo(R, P).ParaTexto(), C.PctRefugo);
  }
}

// 50 at 20 an hour is 2 h 30; 7 at 3 an hour 8 400 s, 2 h 20; 1 000 at 8
// an hour 125 h.
TEST(ProducaoPorFase, HorasParaTermino) {
  // The text is padded with blanks on the left to 7 characters, so " 125:00" lines up with "
  // 02:30". Statuses 4 and 5 give zero time whatever the balance, and so does a rate of 0, which
  // cannot be divided by. Seconds are not shown: 0.5 at 60 an hour is 30 s and stays at 00:00,
  // while 1 is a full minute.
  const struct {
    const char *Saldo, *PorHora;
    int Status;
    const char* Horas;
  } Casos[] = {{"50", "20", 2, "  02:30"}, {"7", "3", 1, "  02:20"},    {"1000", "8", 2, " 125:00"},
               {"50", "20", 4, "  00:00"}, {"50", "0", 2, "  00:00"},   {"0", "20", 2, "  00:00"},
               {"50", "20", 5, "  00:00"}, {"0.5", "60", 3, "  00:00"}, {"1", "60", 3, "  00:01"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Saldo) + " / " + C.PorHora + " status " + std::to_string(C.Status));
    EXPECT_EQ(HorasParaTermino(DecimalBoard(C.Saldo), DecimalBoard(C.PorHora), C.Status), C.Horas);
  }
}
