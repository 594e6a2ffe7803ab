// The product code mask's text and size, and the largest level accepted.
#include <gtest/gtest.h>

#include "regras/produtos/MascaraProduto.h"

TEST(MascaraProduto, TextoETamanhoDoCodigo) {
  const std::vector<TNivelMascaraProduto> TresQuatro{{1, 3, "N"}, {2, 4, "S"}};
  const struct {
    const char* Nome;
    std::vector<TNivelMascaraProduto> Niveis;
    bool UsaGrade;
    int TamanhoGrade;
    const char* Texto;
    int Tamanho;
  } Casos[] = {{"sem grade", TresQuatro, false, 3, "99.AAAA", 7},
               {"com grade", TresQuatro, true, 3, "99.AAAA.999", 10},
               {"um nivel", {{1, 5, "S"}}, false, 0, "AAAAA", 5},
               {"sem niveis com grade", {}, true, 2, ".99", 2},
               {"sem nada", {}, false, 0, "", 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const TMascaraDefinida M = MascaraDefinida(C.Niveis, C.UsaGrade, C.TamanhoGrade);
    EXPECT_EQ(M.Texto, C.Texto);
    EXPECT_EQ(M.TamanhoCodigo, C.Tamanho);
  }
}

// The rest of the code is the size before the level's edit less the level's
// own size then: a third level after 3 and 4 takes up to 43 without grids
// and 40 with a grid part of 3.
TEST(MascaraProduto, TerceiroNivelAteCinquentaCaracteres) {
  const std::vector<TNivelMascaraProduto> TresQuatro{{1, 3, "N"}, {2, 4, "S"}};
  const struct {
    bool UsaGrade;
    int Tamanho;
    bool Aceito;
  } Casos[] = {{false, 44, false}, {false, 43, true}, {true, 41, false}, {true, 40, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.UsaGrade) + " " + std::to_string(C.Tamanho));
    const int Resto = MascaraDefinida(TresQuatro, C.UsaGrade, 3).TamanhoCodigo;
    EXPECT_EQ(TamanhoNivelAceito(C.Tamanho, Resto), C.Aceito);
  }
}
