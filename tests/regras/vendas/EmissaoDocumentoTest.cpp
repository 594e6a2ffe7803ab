// The keys and the title of the sales documents' print dialogs.
#include "regras/vendas/EmissaoDocumento.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(EmissaoDocumento, ChavesDaListaNaOrdem) {
  const struct {
    const char* Lista;
    std::vector<std::string> Chaves;
  } Casos[] = {{"", {}},
               {"7", {"7"}},
               {"30;10;20", {"30", "10", "20"}},
               {" 5 ; 6;", {"5", "6"}},
               {";;8", {"8"}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Lista);
    EXPECT_EQ(ChavesDaLista(C.Lista), C.Chaves);
  }
}

TEST(EmissaoDocumento, TituloDaFaixa) {
  EXPECT_EQ(TituloEmissao("Pedido de Venda ", "57", "57"), "Pedido de Venda 57");
  EXPECT_EQ(TituloEmissao("Orçamento ", "10", "15"), "Orçamento 10 a 15");
  EXPECT_EQ(TituloEmissao("Comprovante de Devolução ", "15", "10"), "Comprovante de Devolução 15 a 10");
}
