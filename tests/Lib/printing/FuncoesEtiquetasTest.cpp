/*
 * Checks the label functions that need neither server nor printer: number formatting and cutting,
 * the list of used columns, the placing of text labels on pages and the sheet of graphic labels.
 * Each case passes plain values and compares the whole result, so the expected tables double as
 * worked examples of the layout rules.
 */
#include "Lib/printing/FuncoesEtiquetas.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

namespace {

TEST(FuncoesEtiquetas, NumerosEPosicoes) {
  struct Caso {
    const char* Nome;
    long double Valor;
    TFormatoCampoEtiqueta Formato;
    std::string Esperado;
  };
  // A number takes integers + 1 + decimals places, here 6 + 1 + 2 = 9, and a thousands point uses
  // up one of them. Zero filling writes a decimal point instead of a comma. A value that does not
  // fit becomes all #. Cutting comes last: places 3 to 6 of "001234.50" are "1234".
  const Caso Casos[] = {
      {"separador de milhar", 1234.5L, {6, 2, true, false, 0, 0}, " 1.234,50"},
      {"zeros à esquerda", 1234.5L, {6, 2, false, true, 0, 0}, "001234.50"},
      {"nem um nem outro", 1234.5L, {6, 2, false, false, 0, 0}, "  1234,50"},
      {"largo demais", 1234567.0L, {3, 0, false, false, 0, 0}, "###"},
      {"inteiros 0 são 16 casas", 7.0L, {0, 0, false, true, 0, 0}, "0000000000000007"},
      {"posições cortam o número", 1234.5L, {6, 2, false, true, 3, 6}, "1234"},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(FormataNumeroEtiqueta(C.Valor, C.Formato), C.Esperado);
  }
  // Positions count from 1 and include both ends; a 0 at either end means no cut. The last case
  // shows that they count characters, not UTF-8 bytes.
  EXPECT_EQ(CortaPosicoesEtiqueta("PARAFUSO", 3, 5), "RAF");
  EXPECT_EQ(CortaPosicoesEtiqueta("PARAFUSO", 3, 0), "PARAFUSO");
  EXPECT_EQ(CortaPosicoesEtiqueta("PARAFUSO", 0, 5), "PARAFUSO");
  EXPECT_EQ(CortaPosicoesEtiqueta("AÇÃO BOA", 2, 4), "ÇÃO");
}

TEST(FuncoesEtiquetas, CamposUsadosDasColunasFormulasEOrdenacao) {
  // Names come back upper-case, sorted and without repeats. A column name wins over its formula,
  // so "x" is not listed; a blank name falls back to the formula, whose number 2 is dropped. The
  // trimmed sort text also stays whole beside its two parts.
  const auto Lista = ListaCamposUsados(" CodigoProduto;Cor ", {{"descricao", "x"},
                                                           {"", "PRECO * 2 + Descricao"},
                                                           {"", ""},
                                                           {"  ", "md_cor"}});
  EXPECT_EQ(Lista, (std::vector<std::string>{"CODIGOPRODUTO", "CODIGOPRODUTO;COR", "COR", "DESCRICAO", "MD_COR",
                                             "PRECO"}));
}

TEST(FuncoesEtiquetas, LinhasDasEtiquetasNaPaginaDeTexto) {
  EXPECT_EQ(LinhasIniciaisEtiquetas(66, 2, 0, 8), (std::vector<int>{3, 11, 19, 27, 35, 43, 51, 59}));
  EXPECT_EQ(LinhasIniciaisEtiquetas(66, 2, 1, 8), (std::vector<int>{3, 11, 19, 27, 35, 43, 51}));
  EXPECT_TRUE(LinhasIniciaisEtiquetas(10, 5, 0, 6).empty());
  EXPECT_TRUE(LinhasIniciaisEtiquetas(66, 0, 0, 0).empty());
}

TEST(FuncoesEtiquetas, PaginasDeEtiquetasDeTexto) {
  TPaginaEtiquetasTexto P;
  P.LinhasPorPagina = 20;
  P.MargemSuperior = 2;
  P.Altura = 8;
  P.Largura = 30;
  P.Colunas = 3;
  const std::vector<std::pair<int, int>> Posicoes = {{1, 2}, {3, 5}};
  const auto Valor = [](int Etiqueta, int Campo) {
    return Campo == 0 ? "AÇÃO " + std::to_string(Etiqueta) : std::string("A\tB");
  };
  int Saltar = 2;
  const auto Paginas = PaginasEtiquetasTexto(P, Posicoes, Saltar, 5, Valor);
  ASSERT_EQ(Paginas.size(), 2u);
  std::vector<std::tuple<int, int, std::string>> Primeira;
  for (const TEntradaTexto& E : Paginas[0]) Primeira.emplace_back(E.Linha, E.Coluna, E.Texto);
  const std::vector<std::tuple<int, int, std::string>> Esperada = {
      {3, 2, ""},   {3, 32, ""},  {3, 62, "ACAO 0"}, {5, 5, ""},   {5, 35, ""},  {5, 65, "A B"},
      {10, 0, ""},  {10, 0, ""},  {10, 0, ""},       {11, 2, "ACAO 1"}, {11, 32, "ACAO 2"}, {11, 62, "ACAO 3"},
      {13, 5, "A B"}, {13, 35, "A B"}, {13, 65, "A B"}, {18, 0, ""},  {18, 0, ""},  {18, 0, ""}};
  EXPECT_EQ(Primeira, Esperada);
  ASSERT_EQ(Paginas[1].size(), 3u);
  EXPECT_EQ(Paginas[1][0].Linha, 3);
  EXPECT_EQ(Paginas[1][0].Texto, "ACAO 4");
  // The count drops by one for each position used, skipped or printed: 2 - (2 + 5) = -5.
  EXPECT_EQ(Saltar, -5);
  int SemSaltar = 0;
  EXPECT_TRUE(PaginasEtiquetasTexto(P, Posicoes, SemSaltar, 0, Valor).empty());
  P.Colunas = 0;
  EXPECT_TRUE(PaginasEtiquetasTexto(P, Posicoes, SemSaltar, 3, Valor).empty());
}

TEST(FuncoesEtiquetas, FolhaDasEtiquetasGraficas) {
  struct Caso {
    const char* Nome;
    int Colunas;
    bool Carta, Driver, Arquivo;
    TFolhaEtiquetasGrafica Esperada;
  };
  // The printable area is the page less both margins: 297 - 2 * 2 = 293 and 210 - 2 * 5 = 200.
  // Column spacing shares what is left: (200 - 3 * 60) / 2 = 10. It is 0 for one column, and also
  // when the labels are wider than the area, as 180 on 95.
  const Caso Casos[] = {
      {"A4, três colunas de 60", 3, false, false, false, {false, 297, 210, 293, 200, 0, 10}},
      {"uma coluna sem espaço", 1, false, false, false, {false, 297, 210, 293, 200, 0, 0}},
      {"carta", 2, true, false, false, {false, 279.4, 215.9, 275.4, 205.9, 0, 85.9}},
      {"rolo: uma etiqueta por página", 3, false, true, false, {true, 25, 105, 21, 95, 60, 0}},
      {"impressora de etiquetas para arquivo", 3, false, true, true, {false, 297, 105, 293, 95, 0, 0}},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const TFolhaEtiquetasGrafica F = FolhaEtiquetasGrafica(25, 60, C.Colunas, 2, 5, C.Carta, C.Driver, C.Arquivo);
    EXPECT_EQ(F.Rolo, C.Esperada.Rolo);
    EXPECT_DOUBLE_EQ(F.AlturaPagina, C.Esperada.AlturaPagina);
    EXPECT_DOUBLE_EQ(F.LarguraPagina, C.Esperada.LarguraPagina);
    EXPECT_DOUBLE_EQ(F.AlturaImpressao, C.Esperada.AlturaImpressao);
    EXPECT_DOUBLE_EQ(F.LarguraImpressao, C.Esperada.LarguraImpressao);
    EXPECT_DOUBLE_EQ(F.LarguraBanda, C.Esperada.LarguraBanda);
    EXPECT_NEAR(F.EspacoColunas, C.Esperada.EspacoColunas, 1e-9);
  }
}

}  // namespace
