// The orders of one seller to export: the company, the issue period, one
// order or all, the seller's commission row, the quotation's codes, the
// customer's documents, the invoice numbers and the nested items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Orders of company 1: 1 (number 101, on 05/01, from quotation 1 of the
// seller's number 77, customer 10, invoice 500), 2 (102, on 20/01, no
// quotation), 3 (103, on 10/01, seller 2 only); 4 of company 2 (104, on
// 05/01). Seller 1 on orders 1, 2 and 4.
const std::vector<std::string> PedidosExportar = {
    "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, PESSOAJURIDICA) values (10, 10, 'JURIDICA', '16.727.230/0001-97', 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CPF, PESSOAJURIDICA) values (11, 11, 'FISICA', '390.533.447-05', 'N')",
    "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO) values (1, 1, 'ANA', 'S')",
    "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO) values (2, 2, 'BRUNO', 'S')",
    "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, CODIGOORCAMENTOVENDEDOR) values (1, 1, 31, 77)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, DATAEMISSAO, FK_ENTIDADES, FK_ORCAMENTO)"
    " values (1, 1, 101, '2027-01-05', 10, 1)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, DATAEMISSAO, FK_ENTIDADES)"
    " values (2, 1, 102, '2027-01-20', 11)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, DATAEMISSAO, FK_ENTIDADES)"
    " values (3, 1, 103, '2027-01-10', 11)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, DATAEMISSAO, FK_ENTIDADES)"
    " values (4, 2, 104, '2027-01-05', 11)",
    "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (1, 1, 1)",
    "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (2, 2, 1)",
    "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (3, 3, 2)",
    "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (4, 4, 1)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, STATUSNOTA) values (1, 1, 500, 'N')",
    "insert into NOTASPEDIDOVENDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA) values (1, 1, 1)",
    "insert into GRADEPRODUTO (PK, CODIGOPRODUTO, DESCRICAO) values (1, 'P1', 'PARAFUSO')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO, QUANTIDADE,"
    " VALORUNITARIO) values (1, 1, 2, 1, 'SEGUNDO', 3, 1.5)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO, QUANTIDADE,"
    " VALORUNITARIO) values (2, 1, 1, 1, 'PRIMEIRO', 12, 2)",
};

}  // namespace

// Runs the order query once per filter case on a single set of rows, then reads the items of one
// order. The queries only read, so the rows are inserted once and the cases don't depend on their
// order.
TEST(ExportaPedidoVenda, PedidosDoVendedorNoPeriodo) {
  TBancoTeste B(CopiaBancoModelo());
  // The inserts use fixed keys, so they need a database that doesn't hold these rows yet. They add
  // company 2 only; company 1 has to come with the model copy.
  Executa(B.Banco, PedidosExportar);
  const struct {
    const char* Caso;
    // Pedido 0 leaves the order filter open, while Vendedor 0 matches no order at all. Pedido is
    // the PK and not the printed number: 2 finds order 102.
    int Empresa, Pedido, Vendedor;
    // A null date leaves that end of the period open. Order 103, of 10/01, lies inside both dated
    // cases and still stays out, because it belongs to seller 2.
    TValor Inicial, Final;
    // Expected rows in query order, with the columns joined by "|". A missing quotation or
    // document reads as "null", but an order without invoices ends in an empty text, as in
    // "390.533.447-05|".
    std::vector<std::string> Pedidos;
  } Casos[] = {
      {"vendedor 1, sem limites", 1, 0, 1, Vazia(), Vazia(),
       {"101|31|77|JURIDICA|16.727.230/0001-97|null|500", "102|null|null|FISICA|null|390.533.447-05|"}},
      {"vendedor 0", 1, 0, 0, Vazia(), Vazia(), {}},
      {"vendedor 2", 1, 0, 2, Vazia(), Vazia(), {"103|null|null|FISICA|null|390.533.447-05|"}},
      {"até 15/01", 1, 0, 1, Vazia(), Data(2027, 1, 15), {"101|31|77|JURIDICA|16.727.230/0001-97|null|500"}},
      {"de 06/01", 1, 0, 1, Data(2027, 1, 6), Vazia(), {"102|null|null|FISICA|null|390.533.447-05|"}},
      {"pedido 2", 1, 2, 1, Vazia(), Vazia(), {"102|null|null|FISICA|null|390.533.447-05|"}},
      {"empresa 2", 2, 0, 1, Vazia(), Vazia(), {"104|null|null|FISICA|null|390.533.447-05|"}},
  };
  for (const auto& C : Casos) {
    // Names the case in a failure message; the loop goes on after a failed EXPECT_EQ, so several
    // cases can fail in one run.
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(LeQueryDoModulo(B.Banco, "TRDMExportaPedidoVenda", "QPedidoVenda",
                              {{"iFK_Empresas", I(C.Empresa)},
                               {"iFK_PedidoVenda", I(C.Pedido)},
                               {"dEmissaoInicial", C.Inicial},
                               {"dEmissaoFinal", C.Final},
                               {"iFK_Vendedor", I(C.Vendedor)}},
                              {"NUMEROPEDIDOVENDA", "CODIGOORCAMENTO", "CODIGOORCAMENTOVENDEDOR", "NOMECLIENTE", "CNPJ",
                               "CPF", "NOTASFISCAIS"}),
              C.Pedidos);
  }
  // Pk is the key of the order, so 1 brings both of its items. They come by CODIGOITEM and not by
  // insertion: PRIMEIRO has PK 2 but item code 1. The description is the item's own text, not the
  // grid's PARAFUSO, while the code P1 comes from the grid row.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, "TRDMExportaPedidoVenda", "QItensPedido", {{"Pk", I(1)}},
                            {"CODIGOPRODUTO", "DESCRICAOPRODUTO", "QUANTIDADE", "VALORUNITARIO"}),
            (std::vector<std::string>{"P1|PRIMEIRO|12.000000|2.000000", "P1|SEGUNDO|3.000000|1.500000"}));
}
