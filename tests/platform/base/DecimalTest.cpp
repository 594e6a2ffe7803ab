#include "platform/base/Decimal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Currency.h"
#include "platform/base/Erros.h"
#include "platform/funcoes/LibFuncoesNumero.h"

namespace {

TDecimal D(const char* Texto) { return TDecimal::DeTexto(Texto); }

// N units of 10^-De rounded half up to units of 10^-Para (De >= Para), N >= 0,
// by the schoolbook rule: add half the divisor, drop the digits.
int64_t MeioParaCima(int64_t N, int De, int Para) {
  int64_t Divisor = 1;
  for (int I = Para; I < De; ++I) Divisor *= 10;
  return (N + Divisor / 2) / Divisor;
}

int64_t Potencia(int N) {
  int64_t P = 1;
  while (N-- > 0) P *= 10;
  return P;
}

}  // namespace

// The four cases worked by hand: half a cent goes up.
TEST(Decimal, CasosDoArredondamento) {
  const struct {
    const char *Quantidade, *Preco, *Total;
  } Casos[] = {{"1", "1.005", "1.01"}, {"1", "2.675", "2.68"}, {"7", "0.145", "1.02"}, {"-7", "0.145", "-1.02"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Quantidade) + " x " + C.Preco);
    EXPECT_EQ(TDecimal::Produto(D(C.Quantidade), D(C.Preco), 2), D(C.Total));
    EXPECT_EQ(TDecimal::Produto(D(C.Quantidade), D(C.Preco), 2).ParaTexto(), C.Total);
    // As doubles read from the columns, at their decimals.
    const double Q = std::stod(C.Quantidade), P = std::stod(C.Preco);
    EXPECT_EQ(TDecimal::Produto(TDecimal::DeDuplo(Q, 6), TDecimal::DeDuplo(P, 6), 2), D(C.Total));
    EXPECT_EQ(static_cast<double>(Arredonda(2, Q * P)), std::stod(C.Total));
  }
  // 1.000,00 in three installments: a third rounded to the cent twice, the rest last.
  const TDecimal Total = D("1000.00");
  const TDecimal Parcela = TDecimal::Quociente(Total, D("3"), 2);
  EXPECT_EQ(Parcela.ParaTexto(), "333.33");
  EXPECT_EQ((Total - Parcela - Parcela).ParaTexto(), "333.34");
  EXPECT_EQ((Parcela + Parcela + (Total - Parcela - Parcela)), Total);
  EXPECT_EQ(TDecimal::Quociente(D("-2"), D("3"), 2).ParaTexto(), "-0.67");
  EXPECT_EQ(TDecimal::Quociente(D("1"), D("8"), 2).ParaTexto(), "0.13");
}

// Quantity x price landing on, just below and just above every step of half a
// cent from 0,00 to 10,00, the price with 1 to 6 decimals: one rounding of
// the exact product, half up, as the integer arithmetic of the test gives it.
TEST(Decimal, ProdutoEmTornoDeCadaMeioCentavo) {
  for (int Casas = 1; Casas <= 6; ++Casas) {
    SCOPED_TRACE("preço com " + std::to_string(Casas) + " decimais");
    int Conferidos = 0;
    for (int64_t Milesimos = 0; Milesimos <= 10000; Milesimos += 5)
      for (int Desvio = -1; Desvio <= 1; ++Desvio) {
        // Quantity of 3 decimals by a price of 1 (and of 1 and one unit more);
        // for 3 decimals or more also a quantity of 1 by the price itself.
        struct {
          int64_t Quantidade;  // thousandths
          int64_t Preco;       // units of 10^-Casas
        } Pares[3] = {{Milesimos + Desvio, Potencia(Casas)},
                      {Milesimos + Desvio, Potencia(Casas) + 1},
                      {1000, Casas >= 3 ? Milesimos * Potencia(Casas - 3) + Desvio : Potencia(Casas)}};
        for (const auto& Par : Pares) {
          if (Par.Quantidade < 0 || Par.Preco < 0) continue;
          const TDecimal Q(Par.Quantidade, 3), P(Par.Preco, Casas);
          const TDecimal Total = TDecimal::Produto(Q, P, 2);
          const int64_t Esperado = MeioParaCima(Par.Quantidade * Par.Preco, 3 + Casas, 2);
          ASSERT_EQ(Total.Unidades(), Esperado) << Q.ParaTexto() << " x " << P.ParaTexto();
          ASSERT_EQ(Total.Escala(), 2);
          // The same from the doubles a column gives, read at its decimals.
          const double QD = static_cast<double>(Q.ParaReal()), PD = static_cast<double>(P.ParaReal());
          ASSERT_EQ(TDecimal::Produto(TDecimal::DeDuplo(QD, 3), TDecimal::DeDuplo(PD, Casas), 2), Total)
              << Q.ParaTexto() << " x " << P.ParaTexto();
          ++Conferidos;
        }
      }
    EXPECT_GT(Conferidos, 2001 * 3);
  }
}

// 1.000 items: the decimal sum is the sum of the integers; the sum of their
// doubles is not.
TEST(Decimal, SomaDeMilItens) {
  TDecimal Soma(0, 2);
  int64_t Centavos = 0;
  for (int I = 0; I < 1000; ++I) {
    // 0,10 to 9,99 as quantity 1 to 9,99 x 1 and some by odd prices.
    const TDecimal Quantidade(1 + I % 7, 0), Preco(10 + (I * 37) % 989, 2);
    const TDecimal Item = TDecimal::Produto(Quantidade, Preco, 2);
    Centavos += (1 + I % 7) * (10 + (I * 37) % 989);
    Soma += Item;
  }
  EXPECT_EQ(Soma, TDecimal(Centavos, 2));
  EXPECT_EQ(Soma.Escala(), 2);
  TDecimal Dimes(0, 2);
  double Dupla = 0;
  for (int I = 0; I < 1000; ++I) {
    Dimes += TDecimal::DeDuplo(0.1, 2);
    Dupla += 0.1;
  }
  EXPECT_EQ(Dimes.ParaTexto(), "100.00");
  EXPECT_NE(Dupla, 100.0);
  EXPECT_EQ(static_cast<double>(Dimes.ParaReal()), 100.0);
}

TEST(Decimal, AritmeticaEntreEscalas) {
  EXPECT_EQ((D("0.1") + D("0.25")).ParaTexto(), "0.35");
  EXPECT_EQ((D("1.5") - D("2.125")).ParaTexto(), "-0.625");
  EXPECT_EQ((-D("3.10")).ParaTexto(), "-3.10");
  EXPECT_EQ(TDecimal::Produto(D("2.125"), D("-1"), 2).ParaTexto(), "-2.13");
  EXPECT_EQ(TDecimal::Produto(D("999999.999999"), D("999999.999999"), 2).ParaTexto(), "999999999998.00");
  EXPECT_EQ(TDecimal::Produto(D("0.5"), D("3"), 4).ParaTexto(), "1.5000");
  // 18 % of 333,33 is 59,9994; 1,65 % of 10,30 is 0,16995.
  EXPECT_EQ(TDecimal::Percentual(D("18"), D("333.33"), 2).ParaTexto(), "60.00");
  EXPECT_EQ(TDecimal::Percentual(D("1.65"), D("10.30"), 2).ParaTexto(), "0.17");
  EXPECT_EQ(TDecimal::Percentual(D("1.65"), D("10.30"), 4).ParaTexto(), "0.1700");
  EXPECT_EQ(TDecimal::Percentual(D("2"), D("0.25"), 2).ParaTexto(), "0.01");
  EXPECT_EQ(D("2.675").ComEscala(2).ParaTexto(), "2.68");
  EXPECT_EQ(D("-2.665").ComEscala(2).ParaTexto(), "-2.67");
  EXPECT_EQ(D("2.674999").ComEscala(2).ParaTexto(), "2.67");
  EXPECT_THROW(TDecimal(INT64_MAX, 0) + TDecimal(1, 0), EOverflow);
  EXPECT_THROW(TDecimal::Produto(D("9999999999"), D("9999999999"), 2), EOverflow);
  EXPECT_THROW(TDecimal::Quociente(D("1"), D("0"), 2), EOverflow);
  // Shares: 100,00 x 1 / 3 and 10,00 x 2,5 / 0,75, worked out by hand.
  EXPECT_EQ(TDecimal::Proporcao(D("100.00"), D("1"), D("3"), 2).ParaTexto(), "33.33");
  EXPECT_EQ(TDecimal::Proporcao(D("10.00"), D("2.5"), D("0.75"), 2).ParaTexto(), "33.33");
  EXPECT_EQ(TDecimal::Proporcao(D("0.05"), D("1"), D("2"), 2).ParaTexto(), "0.03");
  EXPECT_EQ(TDecimal::Proporcao(D("999999999.999999"), D("999999.999999"), D("999999.999999"), 6).ParaTexto(),
            "999999999.999999");
  EXPECT_EQ(D("2.50").ParaCurrency(), Currency::DeTexto("2.5"));
}

// Sums of every pair of scales, zeros of another scale, and the edge of 64
// bits, where the larger scale no longer holds the value.
TEST(Decimal, SomasEComparacoesNoLimite) {
  const struct {
    TDecimal A, B;
    const char* Soma;  // nullptr: out of range
  } Casos[] = {
      {D("1.25"), D("0.5"), "1.75"},
      {D("0.5"), D("-1.25"), "-0.75"},
      {TDecimal(0, 0), D("1.25"), "1.25"},
      {D("1.25"), TDecimal(0, 0), "1.25"},
      {D("1.25"), TDecimal(0, 4), "1.2500"},
      {TDecimal(0, 4), D("-1.25"), "-1.2500"},
      {TDecimal(INT64_MAX / 10, 0), TDecimal(1, 1), "922337203685477580.1"},
      {TDecimal(INT64_MAX / 10 + 1, 0), TDecimal(1, 1), nullptr},
      {TDecimal(INT64_MAX, 0), TDecimal(0, 2), nullptr},
      {TDecimal(0, 2), TDecimal(INT64_MAX, 0), nullptr},
      {TDecimal(INT64_MAX, 2), TDecimal(1, 2), nullptr},
      {TDecimal(INT64_MIN, 2), TDecimal(-1, 2), nullptr},
      {TDecimal(INT64_MAX, 2), TDecimal(-1, 2), "92233720368547758.06"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.A.ParaTexto() + " + " + C.B.ParaTexto());
    if (!C.Soma) {
      EXPECT_THROW(C.A + C.B, EOverflow);
      continue;
    }
    EXPECT_EQ((C.A + C.B).ParaTexto(), C.Soma);
    EXPECT_EQ((C.A + C.B) - C.B, C.A);
  }
  EXPECT_EQ(D("10").ComEscala(17).ParaTexto(), "10.00000000000000000");
  EXPECT_THROW(D("10").ComEscala(18), EOverflow);
  EXPECT_EQ(D("-1.5").ComEscala(1).ParaTexto(), "-1.5");
  EXPECT_EQ(D("0.00"), TDecimal());
  EXPECT_LT(D("-0.01"), TDecimal());
  EXPECT_LT(TDecimal(), D("0.001"));
  EXPECT_GT(D("1.1"), D("1.09"));
  EXPECT_EQ(D("1.10"), D("1.1"));
}

// A double becomes a decimal by the digits it stands for, rounded at the
// decimals asked.
TEST(Decimal, DeDuplo) {
  const struct {
    double Valor;
    int Escala;
    const char* Texto;
  } Casos[] = {{2.675, 3, "2.675"},        {2.675, 2, "2.67"},
               {0.1 + 0.2, 2, "0.30"},     {-0.145, 3, "-0.145"},
               {1.0 / 3, 6, "0.333333"},   {123456789.123456, 6, "123456789.123456"},
               {0.0000015, 6, "0.000002"}, {1e15, 2, "1000000000000000.00"},
               {-0.004, 2, "0.00"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(TDecimal::DeDuplo(C.Valor, C.Escala).ParaTexto(), C.Texto);
  }
}

// A text of more digits than the range holds keeps the decimals that fit,
// rounded half away from zero on the first digit dropped.
TEST(Decimal, DeTextoNoLimite) {
  const struct {
    const char *Texto, *Lido;
  } Casos[] = {{"1.5000000000", "1.5000000000"},
               {"12345678901.1234567891", "12345678901.12345679"},
               {"12345678901.1234567849", "12345678901.12345678"},
               {"-99999999999.9999999999", "-100000000000.0000000"},
               {"0.1234567890123456789", "0.123456789012345679"},
               {"42", "42"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(TDecimal::DeTextoNoLimite(C.Texto).ParaTexto(), C.Lido);
  }
  EXPECT_THROW(TDecimal::DeTextoNoLimite("99999999999999999999.5"), EOverflow);
}
