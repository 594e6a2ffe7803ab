#include "regras/produtos/GeracaoGrade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Colour (code 2, 1 digit) with two attributes; size (code 1, 2 digits)
// with three, given out of description order.
std::vector<TTipoGradeProduto> Tipos() {
  return {{.Codigo = 2,
           .Descricao = "COR",
           .DescricaoReduzida = "C",
           .Tamanho = 1,
           .Atributos = {{.Chave = 21, .Codigo = 2, .Descricao = "VERDE", .DescricaoReduzida = "VD"},
                         {.Chave = 20, .Codigo = 1, .Descricao = "AZUL", .DescricaoReduzida = "AZ"}}},
          {.Codigo = 1,
           .Descricao = "TAMANHO",
           .DescricaoReduzida = "TAM",
           .Tamanho = 2,
           .Atributos = {{.Chave = 12, .Codigo = 3, .Descricao = "PEQUENO", .DescricaoReduzida = "P"},
                         {.Chave = 10, .Codigo = 1, .Descricao = "GRANDE", .DescricaoReduzida = "G"},
                         {.Chave = 11, .Codigo = 12, .Descricao = "MEDIO", .DescricaoReduzida = "M"}}}};
}

}  // namespace

TEST(GeracaoGrade, CombinacoesPorCodigoDoTipoEDescricaoDoAtributo) {
  const auto C = CombinacoesGrade(Tipos(), {}, "CAMISA", "CAM");
  std::vector<std::string> Sufixos, Chaves;
  for (const auto& I : C) {
    Sufixos.push_back(I.Sufixo);
    Chaves.push_back(ChaveCombinacao(I.Chaves));
    EXPECT_EQ(I.Descricao, "CAMISA");
    EXPECT_EQ(I.DescricaoReduzida, "CAM");
  }
  EXPECT_EQ(Sufixos, (std::vector<std::string>{"011", "012", "121", "122", "031", "032"}));
  EXPECT_EQ(Chaves, (std::vector<std::string>{"10;20;", "10;21;", "11;20;", "11;21;", "12;20;", "12;21;"}));
  std::vector<TTipoGradeProduto> SemAtributos = Tipos();
  SemAtributos[0].Atributos.clear();
  EXPECT_TRUE(CombinacoesGrade(SemAtributos, {}, "X", "X").empty());
  EXPECT_TRUE(CombinacoesGrade({}, {}, "X", "X").empty());
}

TEST(GeracaoGrade, ChaveDaCombinacaoOrdenadaComoTexto) {
  EXPECT_EQ(ChaveCombinacao({15, 7, 3}), "15;3;7;");
  EXPECT_EQ(ChaveCombinacao({}), "");
  EXPECT_EQ(ChaveCombinacao({100, 20, 3}), "100;20;3;");
}

// The six description settings, each alone and some together: the first
// combination (GRANDE, AZUL).
TEST(GeracaoGrade, DescricoesPelasConfiguracoes) {
  const struct {
    TConfigDescricaoGrade Config;
    const char *Descricao, *Reduzida;
  } Casos[] = {
      {{}, "CAMISA", "CAM"},
      {{.TipoNaDescricao = true}, "CAMISA TAMANHO COR", "CAM"},
      {{.TipoNaDescricao = true, .TipoReduzidoNaDescricao = true}, "CAMISA TAM C", "CAM"},
      {{.TipoReduzidoNaDescricao = true}, "CAMISA", "CAM"},
      {{.AtributoNaDescricao = true}, "CAMISA GRANDE AZUL", "CAM"},
      {{.AtributoNaDescricao = true, .AtributoReduzidoNaDescricao = true}, "CAMISA G AZ", "CAM"},
      {{.TipoNaDescricaoReduzida = true}, "CAMISA", "CAM TAM C"},
      {{.AtributoNaDescricaoReduzida = true}, "CAMISA", "CAM G AZ"},
      {{.TipoNaDescricao = true, .AtributoNaDescricao = true, .TipoNaDescricaoReduzida = true,
        .AtributoNaDescricaoReduzida = true},
       "CAMISA TAMANHO GRANDE COR AZUL", "CAM TAM G C AZ"},
  };
  for (const auto& Caso : Casos) {
    const auto C = CombinacoesGrade(Tipos(), Caso.Config, "CAMISA", "CAM");
    ASSERT_EQ(C.size(), 6u);
    EXPECT_EQ(C[0].Descricao, Caso.Descricao);
    EXPECT_EQ(C[0].DescricaoReduzida, Caso.Reduzida);
  }
}

TEST(GeracaoGrade, Contadores) {
  EXPECT_EQ(NumeroDoItem("01.0002.007", 7), 7);
  EXPECT_EQ(NumeroDoItem("01.0002", 7), 0);
  EXPECT_EQ(NumeroDoCodigoBarras("123450041", 5, 3), 4);
  EXPECT_EQ(NumeroDoCodigoBarras("12345", 6, 3), 0);
  EXPECT_EQ(Preenche(7, 3), "007");
  EXPECT_EQ(Preenche(1234, 3), "1234");
  EXPECT_EQ(Preenche(5, 0), "5");
}
