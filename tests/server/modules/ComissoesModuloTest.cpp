// The commission modules of an order and of an invoice on a real database:
// the seller rows with their item rows and the joined seller and product
// data, the columns each level writes, the items with the rate of the
// document's price table (empty without a price there), and item rows saved
// without a key taking one from the database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Table 1 prices product 1 with a 1.5 % commission; product 2 has no price.
// Seller 7 (code 70, commission type 3). Order 1 and invoice 1 of table 1,
// each with item 1 of product 1 (1000.00 less 50.00) and item 2 of product 2,
// and seller row 5 with one item row (6) on item 1.
std::vector<std::string> Documentos() {
  // The rows stand in dependency order: each comes after the rows inserted here that its FK_
  // columns name. Company 1 is not inserted, only referred to. The stored commission is (1000 -
  // 50) * 3.5 % = 33.25. The seller's 3.5 differs from the price table's 1.5, so a query reading
  // the wrong rate shows up. Order and invoice share their keys, which lets one expected row serve
  // both modules.
  return {
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_EMPRESAS) values (1, 1, 'VAREJO', 1)",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS) values (1, 'P1', 'PRODUTO', 1)",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS) values (2, 'P2', 'OUTRO', 1)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (11, 1, 'P1.01')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (12, 2, 'P2.01')",
      "insert into PRECOVENDA (FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (1, 1, 10, 1.5)",
      "insert into TIPOCOMISSAO (PK, CODIGO, DESCRICAO) values (3, 3, 'FATURAMENTO')",
      "insert into VENDEDOR (PK, CODIGO, NOME, FK_EMPRESAS, FK_TIPOCOMISSAO) values (7, 70, 'ANA', 1, 3)",
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_TABELAPRECO) values (1, 1, 501, 1)",
      "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
      " VALORTOTAL, DESCONTOPROPORCIONAL) values (1, 1, 1, 11, 'PRODUTO', 1000, 50)",
      "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
      " VALORTOTAL, DESCONTOPROPORCIONAL) values (2, 1, 2, 12, 'OUTRO', 200, 0)",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, BASECOMISSAO, PERCENTUALCOMISSAO,"
      " VALORCOMISSAO) values (5, 1, 7, 950, 3.5, 33.25)",
      "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA, BASECOMISSAO,"
      " PERCENTUALCOMISSAO, VALORCOMISSAO) values (6, 5, 1, 950, 3.5, 33.25)",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA) values (1, 1, 1)",
      "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
      " VALORTOTAL, DESCONTOPROPORCIONAL) values (1, 1, 1, 11, 'PRODUTO', 1000, 50)",
      "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
      " VALORTOTAL, DESCONTOPROPORCIONAL) values (2, 1, 2, 12, 'OUTRO', 200, 0)",
      "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR, BASECOMISSAO, PERCENTUALCOMISSAO,"
      " VALORCOMISSAO) values (5, 1, 7, 950, 3.5, 33.25)",
      "insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL, FK_ITENSNOTAFISCALSAIDA, BASECOMISSAO,"
      " PERCENTUALCOMISSAO, VALORCOMISSAO) values (6, 5, 1, 950, 3.5, 33.25)",
  };
}

// What differs between the order module and the invoice module, so each test runs one body over
// both. All fields are const char* filled by position: two swapped values still compile and only
// show as a failing test.
struct TCasoComissao {
  // ParamDocumento takes the document's key in QVendedores and in QueryItens; QueryItensVendedor
  // is instead filtered by the seller row's key, through a parameter named PK. The two Escritos
  // fields hold column names separated by spaces.
  const char *Classe, *ParamDocumento, *TabelaVendedores, *TabelaItensVendedor, *QueryItensVendedor, *LigacaoItem,
      *QueryItens, *ColunaItem, *EscritosVendedores, *EscritosItensVendedor;
};

// Similar names are not interchangeable between the entries: QItensVendedores against
// QItensVendedor, CODIGOITEM against CODITEM.
const TCasoComissao CasosComissao[] = {
    {"TRDMManComissaoPedido", "iFK_PEDIDOVENDA", "VENDEDORPEDIDOVENDA", "ITENSVENDEDORPEDIDO", "QItensVendedores",
     "FK_ITENSPEDIDOVENDA", "QItensPedido", "CODIGOITEM",
     "PK FK_VENDEDOR FK_PEDIDOVENDA BASECOMISSAO PERCENTUALCOMISSAO VALORCOMISSAO",
     "PK FK_VENDEDORPEDIDOVENDA FK_ITENSPEDIDOVENDA BASECOMISSAO PERCENTUALCOMISSAO VALORCOMISSAO"},
    {"TRDMManComissaoNota", "iFK_NotaFiscalSaida", "VENDEDORNOTAFISCAL", "ITENSVENDEDORNOTA", "QItensVendedor",
     "FK_ITENSNOTAFISCALSAIDA", "QItensNota", "CODITEM",
     "PK FK_NOTAFISCALSAIDA FK_VENDEDOR BASECOMISSAO PERCENTUALCOMISSAO VALORCOMISSAO",
     "PK FK_ITENSNOTAFISCALSAIDA FK_VENDEDORNOTAFISCAL BASECOMISSAO PERCENTUALCOMISSAO VALORCOMISSAO"},
};

TEST(ComissoesModulos, VendedoresItensEColunasEscritas) {
  // Every test opens its own database and inserts the documents again. Their keys are fixed, so a
  // second insert into the same database would repeat them.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, Documentos());
  for (const TCasoComissao& C : CasosComissao) {
    SCOPED_TRACE(C.Classe);
    // A row is read as one text, its values joined by "|" in the order the columns are asked for.
    // 70 and ANA come from seller 7, FATURAMENTO from that seller's commission type 3.
    EXPECT_EQ(LeQueryDoModulo(B.Banco, C.Classe, "QVendedores", {{C.ParamDocumento, I(1)}},
                              {"PK", "FK_VENDEDOR", "BASECOMISSAO", "PERCENTUALCOMISSAO", "VALORCOMISSAO",
                               "CODIGOVENDEDOR", "NOMEVENDEDOR", "DESCRICAOTIPOCOMISSAO"}),
              std::vector<std::string>{"5|7|950.00|3.5000|33.25|70|ANA|FATURAMENTO"});
    // The 5 is the key of the seller row, not of the document. In the expected text, 6 is the item
    // row's key, the first 1 the linked item's key and the later 1 that item's number.
    EXPECT_EQ(LeQueryDoModulo(B.Banco, C.Classe, C.QueryItensVendedor, {{"PK", I(5)}},
                              {"PK", C.LigacaoItem, "VALORCOMISSAO", "DESCRICAOPRODUTO", C.ColunaItem, "CODIGOPRODUTO"}),
              std::vector<std::string>{"6|1|33.25|PRODUTO|1|P1.01"});
    // There is no document 2. A query that ignored its parameter would return row 5 here.
    EXPECT_EQ(LeQueryDoModulo(B.Banco, C.Classe, "QVendedores", {{C.ParamDocumento, I(2)}}, {"PK"}),
              std::vector<std::string>{});
    // The columns are split by the table the level saves to: its own are written, while those
    // joined from the seller and the commission type must stay read-only.
    const TCamposDoNivel V = CamposDoNivel(B.Banco, QueryDoModulo(C.Classe, "QVendedores").Sql, C.TabelaVendedores);
    EXPECT_EQ(V.Escritos, NomesOrdenados(C.EscritosVendedores));
    EXPECT_EQ(V.SoLeitura, NomesOrdenados("CODIGOVENDEDOR NOMEVENDEDOR DESCRICAOTIPOCOMISSAO"));
    const TCamposDoNivel N =
        CamposDoNivel(B.Banco, QueryDoModulo(C.Classe, C.QueryItensVendedor).Sql, C.TabelaItensVendedor);
    EXPECT_EQ(N.Escritos, NomesOrdenados(C.EscritosItensVendedor));
    // The item number belongs to the document's item table, so at this level it is read-only too,
    // under a different name in each module.
    EXPECT_EQ(N.SoLeitura, NomesOrdenados(std::string("DESCRICAOPRODUTO CODIGOPRODUTO ") + C.ColunaItem));
  }
}

// Item 1's product is priced in the document's table at 1.5 %; item 2's
// product has no price there and answers an empty rate.
TEST(ComissoesModulos, ItensComPercentualDaTabela) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, Documentos());
  for (const TCasoComissao& C : CasosComissao) {
    SCOPED_TRACE(C.Classe);
    // Item 2 must stay in the list with a null rate, not vanish or show 0; an inner join to the
    // prices would drop it. The extra parentheses around the expected vector keep the macro from
    // splitting it at the comma between its two strings.
    EXPECT_EQ(LeQueryDoModulo(B.Banco, C.Classe, C.QueryItens, {{C.ParamDocumento, I(1)}},
                              {"PK", C.ColunaItem, "CODIGOPRODUTO", "DESCRICAOPRODUTO", "VALORTOTAL",
                               "DESCONTOPROPORCIONAL", "PERCENTUALCOMISSAO"}),
              (std::vector<std::string>{"1|1|P1.01|PRODUTO|1000.00|50.00|1.5000", "2|2|P2.01|OUTRO|200.00|0.00|null"}));
  }
}

// A seller made inactive after the commission was stored still shows.
TEST(ComissoesModulos, VendedorInativoGravadoAindaAparece) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, Documentos());
  // One update covers both modules, since the order and the invoice name the same seller 7.
  Executa(B.Banco, {"update VENDEDOR set ATIVO = 'N' where PK = 7"});
  for (const TCasoComissao& C : CasosComissao) {
    SCOPED_TRACE(C.Classe);
    EXPECT_EQ(LeQueryDoModulo(B.Banco, C.Classe, "QVendedores", {{C.ParamDocumento, I(1)}}, {"PK", "NOMEVENDEDOR"}),
              std::vector<std::string>{"5|ANA"});
  }
}

TEST(ComissoesModulos, ItemSemChaveRecebeAChaveDoBanco) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, Documentos());
  for (const TCasoComissao& C : CasosComissao) {
    SCOPED_TRACE(C.Classe);
    // The link to the seller row has no field in the case table, so it is chosen here. The
    // std::string makes this compare text; two const char* would compare addresses.
    const std::string Vendedor = std::string(C.TabelaItensVendedor) == "ITENSVENDEDORNOTA"
                                     ? "FK_VENDEDORNOTAFISCAL" : "FK_VENDEDORPEDIDOVENDA";
    // PK is left out of the column list on purpose. The new row hangs on seller row 5 and item 2,
    // whose base is 200 - 0 = 200.
    Executa(B.Banco, {std::string("insert into ") + C.TabelaItensVendedor + " (" + Vendedor + ", " + C.LigacaoItem +
                      ", BASECOMISSAO) values (5, 2, 200)"});
    const std::vector<std::string> Linhas =
        LeQueryDoModulo(B.Banco, C.Classe, C.QueryItensVendedor, {{"PK", I(5)}}, {"PK", C.LigacaoItem});
    // ASSERT leaves the test at once, so the indexing below never runs on a shorter list.
    ASSERT_EQ(Linhas.size(), 2u);
    // Neither order of the rows is assumed: with "6|1" and "7|2" in either position, Nova is
    // "7|2".
    const std::string Nova = Linhas[0] == "6|1" ? Linhas[1] : Linhas[0];
    EXPECT_TRUE(Linhas[0] == "6|1" || Linhas[1] == "6|1");
    // Checked from the end because the key may have any number of digits.
    EXPECT_EQ(Nova.substr(Nova.size() - 2), "|2");
    // A text shorter than five characters is compared whole, so a short key such as in "7|2"
    // passes.
    EXPECT_NE(Nova.substr(0, 5), "null|");
    // Key 6 already belongs to the row inserted with the documents.
    EXPECT_NE(Nova, "6|2");
  }
}

}  // namespace
