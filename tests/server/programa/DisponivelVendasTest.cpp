// The availability module over the protocol: the balance and price of one
// grid item, the lists by search and by customer with their filters, the
// grid of a product and the documents of a product.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Company 1 and company 2 of group 1, company 3 of group 2. Stocks 1
// (company 1, for sale), 2 (company 1, not for sale), 3 (company 2, for
// sale). Product 1 "CANETA" (brand 1, group 1 of kind 1; grid 101 blue with
// 10 in stock 1 and 5 in stock 2, 102 red inactive), product 2 "LAPIS"
// (brand 2, group 2 of kind 2; grid 201 with 3 in stock 1 and 2 in stock 3),
// product 3 of company 3. A reserved order of 4 of grid 101 and an open one
// of 2. Tables 1 (company's first) and 2 (customer 10's); customer 10 has
// its codes for products 2 and 1.
const std::vector<std::string> CadastroDisponivel = {
    "insert into GRUPOEMPRESAS (PK, DESCRICAO) values (2, 'OUTRO GRUPO')",
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (3, 3, 'ALHEIA', 2)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_TABELAPRECOVENDA) values (10, 10, 'CLIENTE', 'S', null)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (11, 11, 'SEM CODIGOS', 'S')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (1, 'UN', 'UNIDADE')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (2, 'CX', 'CAIXA')",
    "insert into MARCAS (PK, CODIGO, DESCRICAO) values (1, 1, 'MARCA UM')",
    "insert into MARCAS (PK, CODIGO, DESCRICAO) values (2, 2, 'MARCA DOIS')",
    "insert into TIPOSGRUPOPRODUTO (PK, CODIGO, NOME) values (1, 1, 'LINHA')",
    "insert into TIPOSGRUPOPRODUTO (PK, CODIGO, NOME) values (2, 2, 'SETOR')",
    "insert into GRUPOPRODUTOS (PK, FK_EMPRESAS, FK_TIPOSGRUPOPRODUTOS, CODIGO, DESCRICAO) values (1, 1, 1, 1, 'ESCRITA')",
    "insert into GRUPOPRODUTOS (PK, FK_EMPRESAS, FK_TIPOSGRUPOPRODUTOS, CODIGO, DESCRICAO) values (2, 1, 2, 2, 'ESCOLAR')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_MARCAS, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA,"
    " QTDEEMBALAGEM) values (1, 1, 'CAN', 'CANETA', 1, 1, 2, 12)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_MARCAS, FK_UNIDADEESTOQUE)"
    " values (2, 1, 'LAP', 'LAPIS', 2, 1)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE) values (3, 3, 'CAD', 'CADERNO', 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, CODIGOBARRA, REFERENCIA,"
    " ATIVO) values (101, 1, 'CAN-AZ', 'Caneta Azul', 'AZUL', 7891000000011, 'REF-AZ9', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (102, 1, 'CAN-VM', 'Caneta Vermelha', 'N')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, CODIGOBARRA, REFERENCIA)"
    " values (201, 2, 'LAP-HB', 'Lapis HB', 7891000000028, 'HB')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (301, 3, 'CAD-1', 'Caderno')",
    "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (1, 1, 1)",
    "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (2, 2, 2)",
    "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (1, 1, 1, 'LOJA', 'S')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (2, 1, 2, 'AVARIAS', 'N')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (3, 2, 1, 'FILIAL', 'S')",
    "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
    " TIPOENTRADASAIDA, QUANTIDADE) values (1, 1, 1, 101, '2024-01-10', 1, 'E', 10)",
    "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
    " TIPOENTRADASAIDA, QUANTIDADE) values (2, 1, 2, 101, '2024-01-10', 1, 'E', 5)",
    "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
    " TIPOENTRADASAIDA, QUANTIDADE) values (3, 1, 1, 201, '2024-01-10', 1, 'E', 3)",
    "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
    " TIPOENTRADASAIDA, QUANTIDADE) values (4, 2, 3, 201, '2024-01-10', 1, 'E', 2)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, DATAEMISSAO) values (1, 1, 4, '2024-02-01')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, DATAEMISSAO) values (2, 1, 1, '2024-02-01')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, QUANTIDADE) values (1, 1, 101, 4)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, QUANTIDADE) values (2, 2, 101, 2)",
    "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, ATUALIZAPORGRADE) values (1, 1, 'VAREJO', 'N')",
    "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, ATUALIZAPORGRADE) values (2, 2, 'ATACADO', 'N')",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 1, 1, 3.5)",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 1, 2, 3)",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (3, 2, 1, 1.2)",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (4, 2, 2, 1)",
    "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1) values (1, 1, 1)",
    "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, CODIGOPRODUTOCLIENTE) values (1, 10, 2, 'A-LAP')",
    "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, CODIGOPRODUTOCLIENTE) values (2, 10, 1, 'B-CAN')",
    "insert into DOCUMENTOSPRODUTO (PK, FK_PRODUTOS, ARQUIVO, DESCRICAO) values (1, 1, '/tmp/ficha.pdf', 'Ficha')",
    "insert into DOCUMENTOSPRODUTO (PK, FK_PRODUTOS, ARQUIVO) values (2, 1, '/tmp/foto.png')",
};

using TParametrosDisponivel = std::vector<std::pair<std::string, TValor>>;

// Base is taken by value, so the caller's defaults stay as they are for the next case. Only names
// already in Base are replaced: a change under any other name is dropped without an error, so a
// misspelt name would run the case with the defaults.
TParametrosDisponivel ComDisponivel(TParametrosDisponivel Base, const TParametrosDisponivel& Mudancas) {
  for (const auto& [Nome, Valor] : Mudancas)
    for (auto& P : Base)
      if (P.first == Nome) P.second = Valor;
  return Base;
}

// The members are built in the order they are declared: the server first, since both the database
// connection and the client connection are made from it. They are destroyed in reverse, so the
// server outlives both.
class DisponivelVendas : public ::testing::Test {
protected:
  void SetUp() override {
    // The rows go straight into the database before the login and before the module is first used,
    // with the keys that the expected texts below repeat.
    Executa(Banco.Banco, CadastroDisponivel);
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
    Sh.ChildName = "DMConDisponivelVendas";
  }

  // The rows answered, each the values of its columns separated by spaces,
  // rows separated by "|".
  std::string Resposta(const std::string& Provedor, const TParametrosDisponivel& Valores) {
    // A new dataset for each call, so no parameter or row of an earlier case can reach the next
    // one.
    TKvClientDataSet D;
    D.RemoteServer = &Sh;
    D.ProviderName = Provedor;
    // Brings the provider's parameters from the server. ParamByName below looks in that list, so
    // this has to come before the values are set, and the values before the dataset is opened.
    D.FetchParams();
    for (const auto& [Nome, Valor] : Valores) D.Params.ParamByName(Nome).Value = Valor;
    D.Abre();
    std::string Texto;
    for (D.First(); !D.Eof(); D.Next()) {
      if (!Texto.empty()) Texto += "|";
      // A null column adds nothing but its separator, so it shows as two spaces in a row, or as a
      // space at the end of the row when it is the last column. Numbers come out with a decimal
      // comma, 3.5 as "3,5". No rows at all give an empty text.
      for (int C = 0; C < D.FieldCount(); ++C) Texto += (C ? " " : "") + D.Fields(C).AsString();
    }
    return Texto;
  }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
};

// Columns: key, product, code, barcode, reference, description, unit,
// balance for sale, committed, price, quantity per package.
TEST_F(DisponivelVendas, ListaGeralPorFiltroEPesquisa) {
  // The defaults ask for company 1 in group 1 with the filters at 0 and an empty expression. Each
  // case changes just what it tests, so a difference in its rows comes from that filter.
  const TParametrosDisponivel Padrao = {{"iFk_Empresas", I(1)},         {"iFk_GrupoEmpresas", I(1)},
                              {"iFK_TabelaPrecoVenda", I(0)}, {"iFk_Marcas", I(0)},
                              {"iFK_TipoGrupoProdutos", I(0)}, {"iFK_GrupoProdutos", I(0)},
                              {"sTipoPesquisa", T("D")},       {"sExpressaoPesquisa", T("")}};
  // The balance is 10 and not 15, because the 5 in stock 2 are not for sale. The 4 committed are
  // the reserved order; the open order of 2 does not count. This list shows the two side by side
  // without subtracting. The text stops before the price, which depends on the case.
  const std::string Caneta = "101 1 CAN-AZ 7891000000011 REF-AZ9 Caneta Azul CX 10 4 ";
  // The balance is 3 because the other 2 are in company 2's stock. The product has no package
  // quantity, so its rows end with a space after the price, as in "1,2 ". Its unit is the stock
  // unit UN, while CANETA, which has an outgoing unit, shows CX.
  const std::string Lapis = "201 2 LAP-HB 7891000000028 HB Lapis HB UN 3 0 ";
  // Expected rows follow the description, so "Caneta Azul" comes before "Lapis HB". The inactive
  // grid item 102 appears in none of them. In the last case the item has neither barcode nor
  // reference, which leaves three spaces between its code and its description, and its price is 0
  // because no price row exists for it.
  const struct {
    const char* Caso;
    TParametrosDisponivel Mudancas;
    std::string Esperado;
  } Casos[] = {
      {"no filter: the sale stocks of the company, by description, the company's table", {},
       Caneta + "3,5 12|" + Lapis + "1,2 "},
      {"the table given", {{"iFK_TabelaPrecoVenda", I(2)}}, Caneta + "3 12|" + Lapis + "1 "},
      {"brand", {{"iFk_Marcas", I(2)}}, Lapis + "1,2 "},
      {"group kind", {{"iFK_TipoGrupoProdutos", I(1)}}, Caneta + "3,5 12"},
      {"group", {{"iFK_GrupoProdutos", I(2)}}, Lapis + "1,2 "},
      {"description containing, any case", {{"sExpressaoPesquisa", T("neta a")}}, Caneta + "3,5 12"},
      {"code starting with", {{"sTipoPesquisa", T("C")}, {"sExpressaoPesquisa", T("LAP")}}, Lapis + "1,2 "},
      {"code not at its start", {{"sTipoPesquisa", T("C")}, {"sExpressaoPesquisa", T("HB")}}, ""},
      {"barcode by its digits", {{"sTipoPesquisa", T("B")}, {"sExpressaoPesquisa", T("789.1000.0000.11")}},
       Caneta + "3,5 12"},
      {"barcode without digits", {{"sTipoPesquisa", T("B")}, {"sExpressaoPesquisa", T("abc")}}, ""},
      {"reference containing", {{"sTipoPesquisa", T("R")}, {"sExpressaoPesquisa", T("az")}}, Caneta + "3,5 12"},
      {"an expression matched as a value", {{"sExpressaoPesquisa", T("' or 1=1 --")}}, ""},
      {"another group's products are not listed", {{"iFk_Empresas", I(3)}, {"iFk_GrupoEmpresas", I(2)}},
       "301 3 CAD-1   Caderno UN 0 0 0 "},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The texts are compared whole, so a row too many, a row missing or a changed order fails the
    // case as much as a wrong value does.
    EXPECT_EQ(Resposta("dspProdutosDisponivelVenda", ComDisponivel(Padrao, C.Mudancas)), C.Esperado);
  }
}

// Columns: key, product, code, customer's code, description, unit, balance
// for sale, committed, price.
TEST_F(DisponivelVendas, ListaPorCliente) {
  // Customer 10 is the default because he has codes for both products. They are 'A-LAP' for
  // product 2 and 'B-CAN' for product 1, so ordering by his code puts product 2 first, the reverse
  // of the order by key.
  const TParametrosDisponivel Padrao = {{"iFk_Empresas", I(1)}, {"iFk_GrupoEmpresas", I(1)},
                              {"cConsolidaGrupo", T("N")}, {"iFK_Entidades", I(10)}};
  // Comando is a statement run before the case, for what depends on stored rows and not on a
  // parameter; an empty one runs nothing. Consolidating the group raises LAPIS from 3 to 5, as the
  // 2 in company 2's sale stock are added, while CANETA stays at 10 because company 2 has none.
  const struct {
    const char* Caso;
    TParametrosDisponivel Mudancas;
    const char* Comando;
    std::string Esperado;
  } Casos[] = {
      {"the customer's products by his code, the company's table", {}, "",
       "201 2 LAP-HB A-LAP Lapis HB UN 3 0 1,2|101 1 CAN-AZ B-CAN Caneta Azul CX 10 4 3,5"},
      {"the group consolidated", {{"cConsolidaGrupo", T("S")}}, "",
       "201 2 LAP-HB A-LAP Lapis HB UN 5 0 1,2|101 1 CAN-AZ B-CAN Caneta Azul CX 10 4 3,5"},
      {"the customer's table", {}, "update ENTIDADES set FK_TABELAPRECOVENDA = 2 where PK = 10",
       "201 2 LAP-HB A-LAP Lapis HB UN 3 0 1|101 1 CAN-AZ B-CAN Caneta Azul CX 10 4 3"},
      {"no table anywhere gives 0", {}, "update CONFIGURACAOVENDAS set FK_TABELAPRECOVENDA1 = null",
       "201 2 LAP-HB A-LAP Lapis HB UN 3 0 0|101 1 CAN-AZ B-CAN Caneta Azul CX 10 4 0"},
      {"a customer without codes", {{"iFK_Entidades", I(11)}}, "", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The statements of a case stay in the database, so both price tables are put back before each
    // one: no table for any customer, and table 1 for the company. Without this the customer's
    // table 2 would still be in force in the case after it, which expects 0, and the result would
    // depend on the order of the cases.
    Executa(Banco.Banco, {"update ENTIDADES set FK_TABELAPRECOVENDA = null",
                          "update CONFIGURACAOVENDAS set FK_TABELAPRECOVENDA1 = 1"});
    // Runs after the reset and before the read, since the reset would otherwise undo it.
    if (*C.Comando) Executa(Banco.Banco, {C.Comando});
    EXPECT_EQ(Resposta("dspProdDispVendaPorCliente", ComDisponivel(Padrao, C.Mudancas)), C.Esperado);
  }
}

// One grid item's balance for sale net of the reserved orders, and its
// price in the table given or the company's; the grid of a product; the
// documents of a product.
TEST_F(DisponivelVendas, SaldoGradeEDocumentos) {
  // Despite its name, iFK_Produto carries the key of a grid item here: 101 and 201 are rows of
  // GRADEPRODUTO. The table 0 leaves the price to the company's own table.
  const TParametrosDisponivel Padrao = {{"iFK_Empresa", I(1)}, {"iFK_Produto", I(101)}, {"iFK_TabelaPrecoVenda", I(0)},
                              {"sConsolidaEstoque", T("N")}};
  // Here the committed quantity is already taken off: 10 in the sale stock less the 4 reserved
  // gives 6. The 5 in stock 2 and the open order of 2 leave it unchanged. The price 3,5 is the one
  // in table 1, the company's first.
  EXPECT_EQ(Resposta("dspConDisponivelVenda", Padrao), "6 3,5");
  // With table 2 only the price changes, from 3,5 to 3. The balance does not depend on the table.
  EXPECT_EQ(Resposta("dspConDisponivelVenda", ComDisponivel(Padrao, {{"iFK_TabelaPrecoVenda", I(2)}})), "6 3");
  // Consolidated, item 201 adds the 3 in company 1's stock to the 2 in company 2's and has no
  // orders to take off, so the balance is 5.
  EXPECT_EQ(Resposta("dspConDisponivelVenda", ComDisponivel(Padrao, {{"iFK_Produto", I(201)}, {"sConsolidaEstoque", T("S")}})),
            "5 1,2");
  // This provider does take the product's key. Product 1 has two grid items, but only 101 is
  // answered because 102 is inactive. The balance and price agree with those of the single item
  // above.
  EXPECT_EQ(Resposta("dspGradeDisponivelVenda",
                     {{"iFK_Empresa", I(1)}, {"iFK_Produtos", I(1)}, {"iFK_TabelaPrecoVenda", I(1)}}),
            "CAN-AZ 7891000000011 AZUL 6 3,5");
  // The second document has no description, so its key and its file are two spaces apart.
  EXPECT_EQ(Resposta("dspDocumentosProduto", {{"iFK_Produtos", I(1)}}), "1 Ficha /tmp/ficha.pdf|2  /tmp/foto.png");
  // A product without documents is answered with no rows and not with an error.
  EXPECT_EQ(Resposta("dspDocumentosProduto", {{"iFK_Produtos", I(2)}}), "");
}

}  // namespace
