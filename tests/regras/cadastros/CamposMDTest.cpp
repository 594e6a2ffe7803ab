#include "regras/cadastros/CamposMD.h"

#include <gtest/gtest.h>

TEST(CamposMD, NomesDeCampo) {
  const struct {
    const char* Nome;
    bool Valido;
  } Casos[] = {{"VALOR_1", true}, {"_TOTAL", true}, {"1VALOR", false}, {"VALOR TOTAL", false},
               {"AÇÃO", false},   {"VALOR-1", false}, {"", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(NomeCampoValido(C.Nome), C.Valido);
  }
}

TEST(CamposMD, NomeDaDescricaoSemAcentosNemBrancos) {
  const struct {
    const char* Descricao;
    const char* Nome;
  } Casos[] = {{"Preço de custo", "PRECODECUSTO"}, {" ação  final ", "ACAOFINAL"}, {"Valor_1", "VALOR_1"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Descricao);
    EXPECT_EQ(NomeCampoDaDescricao(C.Descricao), C.Nome);
    EXPECT_TRUE(NomeCampoValido(NomeCampoDaDescricao(C.Descricao)));
  }
}
