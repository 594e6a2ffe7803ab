// The order export file's lines and name as tables of cases.
#include "regras/vendas/ExportacaoPedido.h"

#include <gtest/gtest.h>

namespace EP = ExportacaoPedido;

TEST(ExportacaoPedido, LinhaDoItem) {
  const struct {
    EP::TItemExportado Item;
    const char* Linha;
  } Casos[] = {
      // 2 packages of 12 at 24,00 the package: 24 units at 2,00.
      {{"7891234567895", 2, 24, true, 12}, "07891234567895|24000|2,000|\r\n"},
      {{"7891234567895", 2.5, 12.5, false, 0}, "07891234567895|2500|12,500|\r\n"},
      // A package of 1 counts as it stands.
      {{"12345678901234", 3, 4.1, true, 1}, "12345678901234|3000|4,100|\r\n"},
      // Longer: the 14 rightmost digits.
      {{"9912345678901234", 1, 0.3336, false, 0}, "12345678901234|1000|0,334|\r\n"},
      {{"789", 0.125, 1000, false, 0}, "00000000000789|125|1000,000|\r\n"},
  };
  for (const auto& C : Casos) EXPECT_EQ(EP::LinhaItem(C.Item), C.Linha) << C.Item.CodigoBarras;
}

TEST(ExportacaoPedido, ConteudoNaOrdemDosItens) {
  EXPECT_EQ(EP::Conteudo({{"1", 1, 1, false, 0}, {"2", 2, 2, false, 0}}),
            "00000000000001|1000|1,000|\r\n00000000000002|2000|2,000|\r\n");
  EXPECT_EQ(EP::Conteudo({}), "");
}

TEST(ExportacaoPedido, NomeDoArquivo) {
  EXPECT_EQ(EP::NomeArquivo(2025, 57), "2025000057.ped");
  EXPECT_EQ(EP::NomeArquivo(2026, 123456), "2026123456.ped");
}
