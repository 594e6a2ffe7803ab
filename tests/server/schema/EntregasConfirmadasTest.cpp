// A sales order's deliveries as the database keeps them: a new one is
// pending, and deleting the seller record that confirmed some returns them
// to pending with their commission rows gone.
#include <gtest/gtest.h>

#include <string>

#include "tests/server/comum/BancoTeste.h"

namespace {

// Order 1 with item 1; deliveries 1 and 2 confirmed by seller record 1 on
// 2027-01-04, delivery 3 by record 2 on 2027-01-05; record 1 has two item
// rows, record 2 one.
void InsereEntregasConfirmadas(TBancoTeste& B) {
  Executa(B.Banco,
          {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA) values (1, 1, 10, 1)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (1, 1, 1, 10)",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, DATACONFIRMACAO, VALORCOMISSAO)"
           " values (1, 1, '2027-01-04', 8)",
           "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, DATACONFIRMACAO, VALORCOMISSAO)"
           " values (2, 1, '2027-01-05', 4)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA,"
           " ENTREGACONFIRMADA, DATACONFIRMACAO, FK_VENDEDORPEDIDOVENDA) values (1, 1, 1, 4, 'S', '2027-01-04', 1)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA,"
           " ENTREGACONFIRMADA, DATACONFIRMACAO, FK_VENDEDORPEDIDOVENDA) values (2, 1, 2, 3, 'S', '2027-01-04', 1)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA,"
           " ENTREGACONFIRMADA, DATACONFIRMACAO, FK_VENDEDORPEDIDOVENDA) values (3, 1, 3, 3, 'S', '2027-01-05', 2)",
           "insert into ITENSVENDEDORPEDIDO (FK_ITENSPEDIDOVENDA, FK_VENDEDORPEDIDOVENDA, VALORCOMISSAO)"
           " values (1, 1, 5)",
           "insert into ITENSVENDEDORPEDIDO (FK_ITENSPEDIDOVENDA, FK_VENDEDORPEDIDOVENDA, VALORCOMISSAO)"
           " values (1, 1, 3)",
           "insert into ITENSVENDEDORPEDIDO (FK_ITENSPEDIDOVENDA, FK_VENDEDORPEDIDOVENDA, VALORCOMISSAO)"
           " values (1, 2, 4)"});
}

const char* const Entregas =
    "select PK, ENTREGACONFIRMADA, coalesce(cast(DATACONFIRMACAO as varchar(10)), '-'),"
    " coalesce(FK_VENDEDORPEDIDOVENDA, 0) from ENTREGAPEDIDOVENDA order by PK";

}  // namespace

// Written without the flag it is pending whatever date it brings; a flag
// given is kept.
TEST(EntregasConfirmadas, EntregaNovaSemIndicacaoFicaPendente) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco,
          {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA) values (1, 1, 10, 1)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (1, 1, 1, 10)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATACONFIRMACAO)"
           " values (101, 1, 1, '2027-01-04')",
           "insert into ENTREGAPEDIDOVENDA (FK_ITENSPEDIDOVENDA, CODIGOENTREGA) values (1, 2)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, ENTREGACONFIRMADA, DATACONFIRMACAO)"
           " values (103, 1, 3, 'S', '2027-01-04')"});
  const TLinhas L = Linhas(B.Banco, Entregas);
  ASSERT_EQ(L.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(L[0].begin() + 1, L[0].end()), (std::vector<std::string>{"N", "-", "0"}));
  EXPECT_EQ(L[1], (std::vector<std::string>{"101", "N", "-", "0"}));
  EXPECT_EQ(L[2], (std::vector<std::string>{"103", "S", "2027-01-04", "0"}));
}

// Deleting record 1 frees deliveries 1 and 2 and takes its two item rows;
// record 2's delivery and row stay.
TEST(EntregasConfirmadas, ExcluirVendedorDoPedidoDevolveEntregasAPendentes) {
  TBancoTeste B(CopiaBancoModelo());
  InsereEntregasConfirmadas(B);
  Executa(B.Banco, {"delete from VENDEDORPEDIDOVENDA where PK = 1"});
  EXPECT_EQ(Linhas(B.Banco, Entregas),
            (TLinhas{{"1", "N", "-", "0"}, {"2", "N", "-", "0"}, {"3", "S", "2027-01-05", "2"}}));
  EXPECT_EQ(Linhas(B.Banco, "select FK_VENDEDORPEDIDOVENDA, VALORCOMISSAO from ITENSVENDEDORPEDIDO"),
            (TLinhas{{"2", "4.00"}}));
}
