#include "fiscal/core/CalcDigito.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>

TEST(CalcDigito, SomaRestoEDigito) {
  const struct {
    const char* Numero;
    int PesoInicial, PesoFinal, PesoAtual;
    TFormulaCalculo Formula;
    int Soma, Resto, Digito;
  } Casos[] = {
      {"", 2, 9, 0, fcModulo11, 0, 0, 0},
      {"", 2, 9, 0, fcModulo11Pis, 0, 0, 0},
      {"", 2, 9, 0, fcModulo10, 0, 0, 0},
      {"1234", 2, 9, 0, fcModulo11, 30, 8, 3},       // 4*2 + 3*3 + 2*4 + 1*5
      {"79", 2, 1, 0, fcModulo10, 16, 6, 4},          // 9*2 = 18 folds to 9, 7*1
      {"6", 2, 9, 0, fcModulo11, 12, 1, 0},           // remainder 1 gives 0
      {"6", 2, 9, 0, fcModulo11Pis, 12, 1, 0},
      {"0", 2, 9, 0, fcModulo11, 0, 0, 0},
      {"5", 2, 9, 0, fcModulo11, 10, 10, 1},
      {"111111111", 2, 9, 0, fcModulo11, 46, 2, 9},   // 2..9, then 2 again
      {"111111", 2, 9, 5, fcModulo11, 37, 4, 7},      // 5 6 7 8 9 2
      {"111", 2, 9, 0, fcModulo11, 9, 9, 2},
      {"111", 2, 9, 12, fcModulo11, 9, 9, 2},         // outside the cycle: ignored
      {"111", 2, 9, 1, fcModulo11, 9, 9, 2},
      {"1111111111", 9, 2, 0, fcModulo11, 61, 6, 5},  // 9 down to 2, then 9 8
      {"1111111111", 9, 2, 5, fcModulo11, 61, 6, 5},  // downwards PesoAtual is ignored
      {"1a1", 2, 9, 0, fcModulo11, 6, 6, 5},          // the letter weighs 3 times 0
      {"1 ç1", 2, 9, 0, fcModulo11, 7, 7, 4},          // "ç" is one character
      {"9", 14, 14, 0, fcModulo10, 3, 3, 7},          // 126 folds to 1 + 2
      {"55", 2, 1, 0, fcModulo10, 6, 6, 4},           // 10 folds to 1, then 5
      {"19", 2, 1, 0, fcModulo10, 10, 0, 0},
      {"1234567890123456", 2, 7, 0, fcModulo11, 272, 8, 3},   // sixteen bytes, 2..7
      {"9999999999999999", 2, 9, 0, fcModulo11, 792, 0, 0},   // sixteen nines
      {"12345678901234567", 2, 9, 0, fcModulo11, 314, 6, 5},  // seventeen bytes
      {"9:/0", 2, 9, 0, fcModulo11, 45, 1, 0},                // ':' and '/' weigh 0
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Numero) + " " + std::to_string(C.PesoInicial) + ".." +
                 std::to_string(C.PesoFinal) + " atual " + std::to_string(C.PesoAtual) +
                 " formula " + std::to_string(C.Formula));
    TVEZuCalcDigito Calc;
    Calc.Numero = C.Numero;
    Calc.PesoInicial = C.PesoInicial;
    Calc.PesoFinal = C.PesoFinal;
    Calc.PesoAtual = C.PesoAtual;
    Calc.Formula = C.Formula;
    Calc.Calcula();
    EXPECT_EQ(Calc.Soma, C.Soma);
    EXPECT_EQ(Calc.Resto, C.Resto);
    EXPECT_EQ(Calc.Digito, C.Digito);
  }
}

TEST(CalcDigito, PisEModulo11DaoOsMesmosDigitos) {
  TVEZuCalcDigito A, B;
  B.Formula = fcModulo11Pis;
  for (int N = 0; N < 2000; N += 7) {
    A.Numero = B.Numero = std::to_string(N);
    A.Calcula();
    B.Calcula();
    ASSERT_EQ(A.Digito, B.Digito) << N;
  }
}

TEST(CalcDigito, ReiniciaParametrosGuardaNumeroEResultados) {
  TVEZuCalcDigito Calc;
  EXPECT_EQ(Calc.Numero, "");
  EXPECT_EQ(Calc.PesoInicial, 2);
  EXPECT_EQ(Calc.PesoFinal, 9);
  EXPECT_EQ(Calc.PesoAtual, 0);
  EXPECT_EQ(Calc.Formula, fcModulo11);
  EXPECT_EQ(Calc.Digito, 0);

  Calc.Numero = "79";
  Calc.PesoInicial = 2;
  Calc.PesoFinal = 1;
  Calc.PesoAtual = 1;
  Calc.Formula = fcModulo10;
  Calc.Calcula();
  Calc.ReiniciaParametros();
  EXPECT_EQ(Calc.PesoInicial, 2);
  EXPECT_EQ(Calc.PesoFinal, 9);
  EXPECT_EQ(Calc.PesoAtual, 0);
  EXPECT_EQ(Calc.Formula, fcModulo11);
  EXPECT_EQ(Calc.Numero, "79");
  EXPECT_EQ(Calc.Soma, 16);
  EXPECT_EQ(Calc.Resto, 6);
  EXPECT_EQ(Calc.Digito, 4);

  Calc.Calcula();  // 9*2 + 7*3
  EXPECT_EQ(Calc.Soma, 39);
  EXPECT_EQ(Calc.Digito, 5);
}

TEST(CalcDigito, DigitoModulo11) {
  const struct {
    const char* Numero;
    int PesoInicial, PesoFinal;
    const char* Digito;
  } Casos[] = {
      {"1234", 2, 9, "3"},
      {"6", 2, 9, "0"},
      {"5", 2, 9, "1"},
      // An NF-e access key without its last digit.
      {"3517011111111111111155001000000001100000001", 2, 9, "6"},
      {"11", 1, 18, "8"},  // 1*1 + 1*2 = 3
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Numero);
    EXPECT_EQ(CalculaDigitoModulo11(C.Numero, C.PesoInicial, C.PesoFinal), C.Digito);
  }
}

namespace {

// The calculators given the same weights and formula.
void Ajusta(std::initializer_list<TVEZuCalcDigito*> Calculos, int PesoInicial, int PesoFinal,
            int PesoAtual, TFormulaCalculo Formula) {
  for (TVEZuCalcDigito* Calc : Calculos) {
    Calc->PesoInicial = PesoInicial;
    Calc->PesoFinal = PesoFinal;
    Calc->PesoAtual = PesoAtual;
    Calc->Formula = Formula;
  }
}

}  // namespace

TEST(CalcDigito, DoisTextosComoUmSo) {
  const struct {
    const char* Esquerda;
    const char* Direita;
    int PesoInicial, PesoFinal, PesoAtual;
    TFormulaCalculo Formula;
  } Casos[] = {
      {"09", "00000000001", 2, 7, 0, fcModulo11},  // the cycle wraps inside the right text
      {"123456", "123456", 2, 7, 0, fcModulo11},    // and exactly at the join
      {"", "", 2, 9, 0, fcModulo11},
      {"98", "", 2, 9, 0, fcModulo11},
      {"", "98", 9, 2, 0, fcModulo11},
      {"77", "7a7", 2, 1, 0, fcModulo10},
      {"1ç", "2", 2, 9, 4, fcModulo11},             // a character outside ASCII on the left
      {"5", "\xC3", 2, 9, 0, fcModulo11},            // a cut character on the right
      {"\xC3", "\xA7" "3", 2, 9, 0, fcModulo11},      // halves joined into "ç"
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Esquerda) + "|" + C.Direita);
    TVEZuCalcDigito Junto, Partes;
    Ajusta({&Junto, &Partes}, C.PesoInicial, C.PesoFinal, C.PesoAtual, C.Formula);
    Junto.Calcula(std::string(C.Esquerda) + C.Direita);
    Partes.Calcula(C.Esquerda, C.Direita);
    EXPECT_EQ(Partes.Soma, Junto.Soma);
    EXPECT_EQ(Partes.Resto, Junto.Resto);
    EXPECT_EQ(Partes.Digito, Junto.Digito);
  }
}

// A beginning prepared once, then numbers weighed alone: what Calcula of
// the joined text gives, or nothing done where the numbers or the settings
// do not fit what was prepared.
TEST(CalcDigito, InicioPreparadoComoOTextoJunto) {
  const struct {
    const char* Inicio;
    const char* Numero;
    int PesoInicial, PesoFinal, PesoAtual;
    TFormulaCalculo Formula;
    int PesoFinalDepois;  // the settings changed after preparing
    bool Pesado;
  } Casos[] = {
      {"09", "00000000001", 2, 7, 0, fcModulo11, 7, true},
      {"09", "98765432109", 2, 7, 0, fcModulo11, 7, true},
      {"", "12345678", 2, 7, 0, fcModulo11, 7, true},       // eight digits: halves overlap
      {"123", "1234567890123456", 2, 9, 0, fcModulo11, 9, true},  // sixteen: none
      {"RG", "99999999999", 2, 7, 0, fcModulo11Pis, 7, true},     // letters weigh 0
      {"1ç2", "55555555555", 2, 7, 0, fcModulo11, 7, true},       // one character, two bytes
      {"09", "0000000000a", 2, 7, 0, fcModulo11, 7, false},       // not a digit
      {"09", "0000000 001", 2, 7, 0, fcModulo11, 7, false},
      {"09", "1234567", 2, 7, 0, fcModulo11, 7, false},           // too short for the block
      {"09", "12345678901234567", 2, 9, 0, fcModulo11, 9, false},  // too long
      {"09", "00000000001", 2, 7, 0, fcModulo11, 9, false},       // other weights now
      {"09", "00000000001", 2, 7, 3, fcModulo11, 7, false},       // a cycle from 3
      {"09", "00000000001", 2, 8, 0, fcModulo11, 8, false},
      {"09", "00000000001", 2, 7, 0, fcModulo10, 7, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Inicio) + "|" + C.Numero);
    TVEZuCalcDigito Junto, Preparado;
    Ajusta({&Junto, &Preparado}, C.PesoInicial, C.PesoFinal, C.PesoAtual, C.Formula);
    const std::string Numero = C.Numero;
    const TVEZuCalcDigito::TInicio Inicio = Preparado.PreparaInicio(C.Inicio, Numero.size());
    Preparado.PesoFinal = C.PesoFinalDepois;
    Preparado.Soma = Preparado.Resto = Preparado.Digito = -1;
    ASSERT_EQ(Preparado.CalculaComInicio(Inicio, Numero), C.Pesado);
    if (!C.Pesado) {
      EXPECT_EQ(Preparado.Soma, -1);
      continue;
    }
    Junto.Calcula(std::string(C.Inicio) + C.Numero);
    EXPECT_EQ(Preparado.Soma, Junto.Soma);
    EXPECT_EQ(Preparado.Resto, Junto.Resto);
    EXPECT_EQ(Preparado.Digito, Junto.Digito);
  }
}

// The copying form weighs under the beginning's settings, which replace the
// calculator's, and copies the digits it weighs; a byte that is not a digit,
// or settings with no block form, leave the calculator and the copy as they were.
TEST(CalcDigito, InicioPreparadoCopiaOsAlgarismos) {
  const struct {
    const char* Inicio;
    const char* Numero;
    int PesoFinal;
    TFormulaCalculo Formula;
    bool Pesado;
  } Casos[] = {
      {"09", "00000000001", 7, fcModulo11, true},
      {"09", "98765432109", 7, fcModulo11, true},
      {"", "12345678", 7, fcModulo11, true},
      {"123", "1234567890123456", 9, fcModulo11, true},
      {"RG", "99999999999", 7, fcModulo11Pis, true},
      {"09", "0000000000a", 7, fcModulo11, false},
      {"09", "0000000000/", 7, fcModulo11, false},  // the bytes next to the digits
      {"09", ":0000000000", 7, fcModulo11, false},
      {"09", "00000000001", 8, fcModulo11, false},  // no block form
      {"09", "00000000001", 7, fcModulo10, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Inicio) + "|" + C.Numero);
    TVEZuCalcDigito Junto, Preparado;
    Ajusta({&Junto, &Preparado}, 2, C.PesoFinal, 0, C.Formula);
    const std::string Numero = C.Numero;
    const TVEZuCalcDigito::TInicio Inicio = Preparado.PreparaInicio(C.Inicio, Numero.size());
    Ajusta({&Preparado}, 3, 5, 4, fcModulo10);
    Preparado.Soma = -1;
    std::string Copia(Numero.size(), '-');
    ASSERT_EQ(Preparado.CalculaCopiandoComInicio(Inicio, Numero.data(), Copia.data()), C.Pesado);
    if (!C.Pesado) {
      EXPECT_EQ(Preparado.Soma, -1);
      EXPECT_EQ(Preparado.PesoFinal, 5);
      EXPECT_EQ(Copia, std::string(Numero.size(), '-'));
      continue;
    }
    EXPECT_EQ(Copia, Numero);
    EXPECT_EQ(std::make_tuple(Preparado.PesoInicial, Preparado.PesoFinal, Preparado.PesoAtual,
                              Preparado.Formula),
              std::make_tuple(2, C.PesoFinal, 0, C.Formula));
    Junto.Calcula(std::string(C.Inicio) + C.Numero);
    EXPECT_EQ(Preparado.Soma, Junto.Soma);
    EXPECT_EQ(Preparado.Resto, Junto.Resto);
    EXPECT_EQ(Preparado.Digito, Junto.Digito);
  }
}
