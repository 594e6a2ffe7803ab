// The products' NCM from the table of barcodes, without screens.
#include <gtest/gtest.h>

#include "regras/exportacoes/NCMPorEAN.h"

namespace teste_ncm_ean {

struct TCasoNCMEAN {
  const char* Nome;
  TProdutoNCMEAN Produto;
  TProdutoNCMEAN Esperado;
};

// The table knows 7891000100103 (registered NCM 0402.99.00, written as the
// table may keep it, unformatted) and 7891234567895 (NCM 7318.15.00, not
// registered yet).
TEST(NCMPorEAN, CadaProdutoPelaTabela) {
  const std::map<std::string, std::string> Tabela{{"7891000100103", "04029900"}, {"7891234567895", "7318.15.00"}};
  const TCasoNCMEAN Casos[] = {
      {"sem codigo de barra", {1, 0, 0, "", "", false}, {1, 0, 0, "", "", false}},
      {"fora da tabela", {2, 7890000000001, 0, "", "", false}, {2, 7890000000001, 0, "", "", false}},
      {"sem NCM, cadastrado", {3, 7891000100103, 0, "", "", false}, {3, 7891000100103, 50, "0402.99.00", "0402.99.00", true}},
      {"outro NCM mantido", {4, 7891000100103, 51, "8471.30.12", "", false}, {4, 7891000100103, 51, "8471.30.12", "0402.99.00", true}},
      {"sem NCM, novo", {5, 7891234567895, 0, "", "", false}, {5, 7891234567895, 900, "7318.15.00", "7318.15.00", true}},
  };
  for (const TCasoNCMEAN& C : Casos) {
    SCOPED_TRACE(C.Nome);
    std::vector<TProdutoNCMEAN> Produtos{C.Produto};
    std::vector<TRegistroNCM> Registros{{50, "0402.99.00"}, {51, "8471.30.12"}};
    AplicaNCMPorEAN(Produtos, Tabela, Registros, [] { return 900; });
    const TProdutoNCMEAN& P = Produtos[0];
    EXPECT_EQ(P.PkNCM, C.Esperado.PkNCM);
    EXPECT_EQ(P.CodigoNCM, C.Esperado.CodigoNCM);
    EXPECT_EQ(P.NCMEAN, C.Esperado.NCMEAN);
    EXPECT_EQ(P.Marcado, C.Esperado.Marcado);
  }
}

// Two products of one unregistered NCM share the one registration added.
TEST(NCMPorEAN, NovoCadastroCompartilhado) {
  const std::map<std::string, std::string> Tabela{{"7891234567895", "73181500"}, {"7891234567896", "7318.15.00"}};
  std::vector<TProdutoNCMEAN> Produtos{{1, 7891234567895}, {2, 7891234567896}, {3, 7891234567896, 60, "7318.16.00"}};
  std::vector<TRegistroNCM> Registros{{60, "7318.16.00"}};
  int Chave = 700;
  AplicaNCMPorEAN(Produtos, Tabela, Registros, [&] { return ++Chave; });
  ASSERT_EQ(Registros.size(), 2u);
  EXPECT_EQ(Registros[1].Pk, 701);
  EXPECT_EQ(Registros[1].Codigo, "7318.15.00");
  EXPECT_TRUE(Registros[1].Nova);
  EXPECT_FALSE(Registros[0].Nova);
  EXPECT_EQ(Produtos[0].PkNCM, 701);
  EXPECT_EQ(Produtos[1].PkNCM, 701);
  EXPECT_EQ(Produtos[2].PkNCM, 60);
  EXPECT_EQ(Produtos[2].NCMEAN, "7318.15.00");
}

}  // namespace teste_ncm_ean
