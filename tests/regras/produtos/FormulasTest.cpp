// The names a registered formula may use by its purpose.
#include <gtest/gtest.h>

#include "regras/produtos/Formulas.h"

TEST(Formulas, NomesAceitosPelaFinalidade) {
  const struct {
    int Finalidade;
    const char* Nome;
    bool Aceito;
  } Casos[] = {{1, "CODIGOPRODUTO", true},      {1, "PrecoVenda", true}, {1, "minimoparaproducao", true},
               {1, "QUANTIDADEITEM", true},     {1, "PRECO", false},     {1, "VENDA", false},
               {1, "PRECOVENDA*MINIMO", false}, {1, "", false},          {2, "PRECOVENDA", false},
               {0, "CODIGOPRODUTO", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Finalidade) + " " + C.Nome);
    EXPECT_EQ(IdentificadorFormulaAceito(C.Finalidade, C.Nome), C.Aceito);
  }
}
