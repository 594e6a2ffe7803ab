#include "Lib/printing/FuncoesEtiquetas.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(FuncoesEtiquetas, NumerosEPosicoes) {
  struct Caso {
    const char* Nome;
    long double Valor;
    TFormatoCampoEtiqueta Formato;
    std::string Esperado;
  };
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
  EXPECT_EQ(CortaPosicoesEtiqueta("PARAFUSO", 3, 5), "RAF");
  EXPECT_EQ(CortaPosicoesEtiqueta("PARAFUSO", 3, 0), "PARAFUSO");
  EXPECT_EQ(CortaPosicoesEtiqueta("PARAFUSO", 0, 5), "PARAFUSO");
  EXPECT_EQ(CortaPosicoesEtiqueta("AÇÃO BOA", 2, 4), "ÇÃO");
}

TEST(FuncoesEtiquetas, CamposUsadosDasColunasFormulasEOrdenacao) {
  const auto Lista = ListaCamposUsados(" CodigoProduto;Cor ", {{"descricao", "x"},
                                                           {"", "PRECO * 2 + Descricao"},
                                                           {"", ""},
                                                           {"  ", "md_cor"}});
  EXPECT_EQ(Lista, (std::vector<std::string>{"CODIGOPRODUTO", "CODIGOPRODUTO;COR", "COR", "DESCRICAO", "MD_COR",
                                             "PRECO"}));
}

const std::string SqlTipo =
    "Select P.Pk, P.Codigo as CodigoProduto, P.Descricao, P.Preco, Upper(P.Cor) as Cor\r\n"
    "From Produtos P where P.Pk = :iPk";

TEST(FuncoesEtiquetas, SelectSoComAsColunasUsadas) {
  const std::vector<TCampoMDEtiqueta> MD = {
      {11, "COR", 1, 20, "ValoresMDProdutos", "P", "FK_Produtos"},
      {12, "Peso", 2, 0, "ValoresMDProdutos", "P", "FK_Produtos"},
      {13, "Validade", 3, 0, "ValoresMDProdutos", "P", "FK_Produtos"},
  };
  struct Caso {
    const char* Nome;
    std::vector<std::string> Usados;
    std::string Esperado;
  };
  const Caso Casos[] = {
      {"colunas e ordenação, sem repetir", {"CODIGOPRODUTO", "COR"},
       "Select P.Codigo as CodigoProduto,\r\nUpper(P.Cor) as Cor From Produtos P where P.Pk = :iPk"},
      {"campos do usuário pelos seus tipos; desconhecido fora", {"MD_COR", "MD_PESO", "MD_VALIDADE", "MD_NADA"},
       "Select (Select Cast(MD.Caracter as VarChar(20)) From ValoresMDProdutos MD where MD.FK_CamposMD = 11 and "
       "P.Pk = MD.FK_Produtos) as MD_COR,\r\n"
       "(Select MD.Numerico From ValoresMDProdutos MD where MD.FK_CamposMD = 12 and P.Pk = MD.FK_Produtos) as "
       "MD_PESO,\r\n"
       "(Select MD.Data From ValoresMDProdutos MD where MD.FK_CamposMD = 13 and P.Pk = MD.FK_Produtos) as "
       "MD_VALIDADE From Produtos P where P.Pk = :iPk"},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(MontaSqlEtiqueta(SqlTipo, C.Usados, MD), C.Esperado);
  }
  try {
    MontaSqlEtiqueta(SqlTipo, {"QUANTIDADE", "MD_NADA"}, MD);
    FAIL() << "sem falha";
  } catch (const std::runtime_error& E) {
    EXPECT_STREQ(E.what(), "Nenhum campo referenciado na configuração desta etiqueta.");
  }
}

TEST(FuncoesEtiquetas, LinhasDasEtiquetasNaPaginaDeTexto) {
  EXPECT_EQ(LinhasIniciaisEtiquetas(66, 2, 0, 8), (std::vector<int>{3, 11, 19, 27, 35, 43, 51, 59}));
  EXPECT_EQ(LinhasIniciaisEtiquetas(66, 2, 1, 8), (std::vector<int>{3, 11, 19, 27, 35, 43, 51}));
  EXPECT_TRUE(LinhasIniciaisEtiquetas(10, 5, 0, 6).empty());
  EXPECT_TRUE(LinhasIniciaisEtiquetas(66, 0, 0, 0).empty());
}

}  // namespace
