// The sales order an outgoing invoice item delivers, as the RPS description
// reads it: the order's number, its customer's order number and the order
// item's code through the item's first delivery; nothing for an item that
// delivers no order.
#include <gtest/gtest.h>

#include <memory>

#include "tests/server/comum/BancoTeste.h"

namespace {

TEST(PedidoClienteItemNota, PedidoDaPrimeiraEntregaDoItem) {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(B->Banco,
          {
              "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, NUMEROPEDIDOCLIENTE) values"
              " (901, 1, 45, 'PC-2024/7')",
              "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, NUMEROPEDIDOCLIENTE) values"
              " (902, 1, 46, 'OUTRO')",
              "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM) values (911, 901, 2)",
              "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM) values (912, 902, 5)",
              "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, NOTASERVICO) values (921, 1, 'S')",
              "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM) values (931, 921, 1)",
              "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM) values (932, 921, 2)",
              "insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSNOTAFISCALSAIDA, FK_ITENSPEDIDOVENDA,"
              " QUANTIDADEENTREGUE) values (942, 931, 912, 1)",
              "insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSNOTAFISCALSAIDA, FK_ITENSPEDIDOVENDA,"
              " QUANTIDADEENTREGUE) values (941, 931, 911, 1)",
          });
  const char* const Sql = "select INUMEROPEDIDOVENDA, SNUMEROPEDIDOCLIENTE, IITEMPEDIDOCLIENTE"
                          " from P_DADOSPEDIDOCLIENTENFE(:ITEM)";
  EXPECT_EQ(Linhas(B->Banco, Sql, {TValor::Inteiro32(931)}), (TLinhas{{"45", "PC-2024/7", "2"}}));
  EXPECT_EQ(Linhas(B->Banco, Sql, {TValor::Inteiro32(932)}), TLinhas{});
}

}  // namespace
