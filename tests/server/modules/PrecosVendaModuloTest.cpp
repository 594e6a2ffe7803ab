// The sale price modules on a real database: the price rows of a table by
// the code family, brand, supplier and product group, inactive products
// only for the typing or on request; the columns a readjustment writes; a
// customer's products with the company's price and every company's nested
// prices; the table copy run by opening its provider.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Companies 1 and 2 in group 1, 3 in group 2; table 1 of company 1.
// Products of company 1 by code: 10 (1, group 3, also of the company group),
// 100 (2, brand 5), 10A (3, supplier 20), 210 (4), 105 (5, inactive); 900 (6)
// of company 3. Grid items 10.01 (11) and 10.02 (12, inactive) of product 1.
// Every product and grid item of company 1 priced in table 1. Customer 30
// with codes 40 (product 1; 12.50 in company 1, 13.00 in company 2), 41
// (product 5, no price) and 42 (product 6).
std::vector<std::string> Precos() {
  // Company 1 and group 1 are used but not inserted here, so the database that receives these
  // statements must already hold them. The statements run as one list, and parents come before the
  // rows that point to them: group 2, for example, precedes company 3.
  std::vector<std::string> C = {
      "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
      "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'OUTRO')",
      "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (3, 3, 'TERCEIRA', 2)",
      "insert into MARCAS (PK, CODIGO, DESCRICAO) values (5, 5, 'FORTE')",
      "insert into GRUPOPRODUTOS (PK, DESCRICAO) values (3, 'FIXADORES')",
      "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR) values (20, 20, 'FORNECEDOR', 'S')",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (30, 30, 'CLIENTE', 'S', 1)",
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_EMPRESAS) values (1, 1, 'VAREJO', 1)",
  };
  // The first element spells out std::tuple and so fixes the element type; the plain braces after
  // it convert to that type. The brand is kept as text because it is spliced into the statement
  // without quotes, as either null or 5.
  for (const auto& [Pk, Codigo, Empresa, Ativo, Marca] :
       {std::tuple{1, "10", 1, "S", "null"}, {2, "100", 1, "S", "5"}, {3, "10A", 1, "S", "null"},
        {4, "210", 1, "S", "null"}, {5, "105", 1, "N", "null"}, {6, "900", 3, "S", "null"}}) {
    // The key doubles as the price further down: product 3 costs 3 in table 1, so a price read
    // back identifies its product.
    const std::string P = std::to_string(Pk);
    C.push_back("insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS, ATIVO, FK_MARCAS) values (" + P +
                ", '" + Codigo + "', 'PRODUTO " + Codigo + "', " + std::to_string(Empresa) + ", '" + Ativo + "', " +
                Marca + ")");
    // Product 6, of company 3, gets no row in the table. Product 5 does get one although it is
    // inactive, so a query that leaves out 105 does so by its ATIVO mark and not for lack of a
    // price.
    if (Empresa == 1)
      C.push_back("insert into PRECOVENDA (FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (" + P + ", 1, " + P + ")");
  }
  // These rows come after the loop because they update or refer to the products it creates.
  // Product 1 joins company group 1 here, which is what lets company 2 see it in the customer
  // test.
  C.insert(C.end(),
           {"update PRODUTOS set FK_GRUPOEMPRESAS = 1 where PK = 1",
            "insert into GRUPOPORPRODUTO (PK, FK_PRODUTOS, FK_GRUPOPRODUTOS) values (1, 1, 3)",
            "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES) values (1, 3, 20)",
            "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (11, 1, '10.01', 'G1', 'S')",
            "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (12, 1, '10.02', 'G2', 'N')",
            "insert into PRECOVENDAGRADE (FK_GRADEPRODUTO, FK_TABELAPRECOVENDA, VALOR) values (11, 1, 11)",
            "insert into PRECOVENDAGRADE (FK_GRADEPRODUTO, FK_TABELAPRECOVENDA, VALOR) values (12, 1, 12)",
            "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, CODIGOPRODUTOCLIENTE) values (40, 30, 1, 'C1')",
            "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, CODIGOPRODUTOCLIENTE) values (41, 30, 5, 'C5')",
            "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, CODIGOPRODUTOCLIENTE) values (42, 30, 6, 'C6')",
            "insert into PRECOVENDAPORCLIENTE (FK_CLIENTEPRODUTO, FK_EMPRESAS, PRECOVENDA) values (40, 1, 12.5)",
            "insert into PRECOVENDAPORCLIENTE (FK_CLIENTEPRODUTO, FK_EMPRESAS, PRECOVENDA) values (40, 2, 13)"});
  return C;
}

// Sorts a copy as plain text, so the order the query itself returns is not checked, while a
// repeated row still shows up as a difference. Digits sort before letters: 10, 100, 105, 10A, 210.
std::vector<std::string> Ordenadas(std::vector<std::string> Linhas) {
  std::sort(Linhas.begin(), Linhas.end());
  return Linhas;
}

TEST(PrecosVendaModulos, PrecosDaTabelaPelosFiltros) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, Precos());
  using V = std::vector<std::string>;
  // Each case runs one query of one module and changes just the parameters it names. The family
  // cases show a match from the start of the code: 10 brings 100, 105 and 10A but not 210, which
  // has the 10 at its end.
  const struct {
    const char *Caso, *Classe, *Query;
    TParametrosQuery Parametros;
    // Must be written in the text order that Ordenadas produces, or the comparison fails even with
    // the right codes.
    V Codigos;
  } Casos[] = {
      {"a digitação sem filtro, inativos também", "TRDMLancaPrecoProduto", "QLancaPrecoProdutos", {},
       V{"10", "100", "105", "10A", "210"}},
      {"a família 10", "TRDMLancaPrecoProduto", "QLancaPrecoProdutos", {{"sCodigoFamilia", T("10")}},
       V{"10", "100", "105", "10A"}},
      {"a marca", "TRDMLancaPrecoProduto", "QLancaPrecoProdutos", {{"iFk_Marcas", I(5)}}, V{"100"}},
      {"o fornecedor", "TRDMLancaPrecoProduto", "QLancaPrecoProdutos", {{"iFk_Entidades", I(20)}}, V{"10A"}},
      {"o grupo", "TRDMLancaPrecoProduto", "QLancaPrecoProdutos", {{"iFK_GrupoProdutos", I(3)}}, V{"10"}},
      {"a grade digitada, inativos também", "TRDMLancaPrecoGrade", "QLancaPrecoGrade", {}, V{"10.01", "10.02"}},
      {"a família da grade", "TRDMLancaPrecoGrade", "QLancaPrecoGrade", {{"sCodigoFamilia", T("10.02")}},
       V{"10.02"}},
      {"o reajuste sem inativos", "TRDMReajustePreco", "QReajusteProdutos", {{"sIncluiInativos", T("N")}},
       V{"10", "100", "10A", "210"}},
      {"o reajuste com inativos", "TRDMReajustePreco", "QReajusteProdutos", {{"sIncluiInativos", T("S")}},
       V{"10", "100", "105", "10A", "210"}},
      {"o reajuste da família e da marca", "TRDMReajustePreco", "QReajusteProdutos",
       {{"sIncluiInativos", T("S")}, {"sCodigoFamilia", T("10")}, {"iFK_Marcas", I(5)}}, V{"100"}},
      {"o reajuste da grade sem inativos", "TRDMReajustePreco", "QReajusteGrade", {{"sIncluiInativos", T("N")}},
       V{"10.01"}},
      {"o reajuste da grade com inativos", "TRDMReajustePreco", "QReajusteGrade", {{"sIncluiInativos", T("S")}},
       V{"10.01", "10.02"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The common parameters: table 1 and every key filter at 0, which leaves that filter off, as
    // the first case shows by getting all five priced products.
    TParametrosQuery P = {{"iFk_TabelaPrecoVenda", I(1)}, {"sCodigoFamilia", T("")}, {"iFk_Marcas", I(0)},
                          {"iFk_Entidades", I(0)},        {"iFK_GrupoProdutos", I(0)}};
    // Names are compared without regard to case because the queries spell them differently: the
    // readjustment case's iFK_Marcas of 5 has to replace the iFk_Marcas of 0 set above.
    for (const auto& [Nome, Valor] : C.Parametros)
      for (auto& [Nome2, Valor2] : P)
        if (Utf8::IguaisSemCaixa(Nome, Nome2)) Valor2 = Valor;
    // Adds the case's own spellings, and is the one way sIncluiInativos gets in, since it has no
    // common value. It follows the replacement so that two spellings of one name, such as
    // iFk_Marcas and iFK_Marcas, both carry 5 rather than 0 and 5.
    P.insert(P.end(), C.Parametros.begin(), C.Parametros.end());
    EXPECT_EQ(Ordenadas(LeQueryDoModulo(B.Banco, C.Classe, C.Query, P, {"CODIGOPRODUTO"})), C.Codigos);
  }
}

// The typing writes its seven columns; the readjustment only the price, its
// date and its kind (and the key), whatever else the row carries.
TEST(PrecosVendaModulos, ColunasEscritas) {
  // No rows are loaded: the test compares lists of columns, not data, so it does without Precos()
  // and a copy of the database.
  TBancoTeste B(BancoModelo());
  const struct {
    const char *Classe, *Query, *Tabela, *Escritos;
    // Default for the cases that give four values; the customer price case gives a fifth and
    // replaces it.
    const char* SoLeitura = "CODIGOPRODUTO CODIGOBARRA DESCRICAO";
  } Casos[] = {
      {"TRDMLancaPrecoProduto", "QLancaPrecoProdutos", "PRECOVENDA",
       "PK FK_PRODUTOS FK_TABELAPRECOVENDA VALOR DATAATUALIZACAO TIPOATUALIZACAO PERCENTUALCOMISSAO"},
      {"TRDMLancaPrecoGrade", "QLancaPrecoGrade", "PRECOVENDAGRADE",
       "PK FK_GRADEPRODUTO FK_TABELAPRECOVENDA VALOR DATAATUALIZACAO TIPOATUALIZACAO PERCENTUALCOMISSAO"},
      {"TRDMReajustePreco", "QReajusteProdutos", "PRECOVENDA", "PK VALOR DATAATUALIZACAO TIPOATUALIZACAO"},
      {"TRDMReajustePreco", "QReajusteGrade", "PRECOVENDAGRADE", "PK VALOR DATAATUALIZACAO TIPOATUALIZACAO"},
      {"TRDMReajustePreco", "QPrecoVendaPorCliente", "PRECOVENDAPORCLIENTE",
       "PK FK_CLIENTEPRODUTO FK_EMPRESAS PRECOVENDA", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Query);
    // Splits the columns of the module's SQL, seen from the table it updates, into those written
    // and those just read.
    const TCamposDoNivel N = CamposDoNivel(B.Banco, QueryDoModulo(C.Classe, C.Query).Sql, C.Tabela);
    // The whole list is compared, so a column gained or lost by the query's writes fails here and
    // the case must change with it. NomesOrdenados puts the expected names in order, so the cases
    // may list them freely.
    EXPECT_EQ(N.Escritos, NomesOrdenados(C.Escritos));
    EXPECT_EQ(N.SoLeitura, NomesOrdenados(C.SoLeitura));
  }
}

// The company's price in PRECOVENDA, none for a product without one, and
// both companies' rows nested; inactive products on request; a company that
// does not exist answers nothing.
TEST(PrecosVendaModulos, ProdutosDoCliente) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, Precos());
  // Code 42 is in no expected list: its product belongs to company 3, of the other group. Code 41
  // is missing for company 2 even with inactive products requested, since product 5 belongs to
  // company 1 and was not given to the group as product 1 was.
  const struct {
    const char* Caso;
    int Empresa;
    const char* Inativos;
    // Fields follow the column list of the call below, joined by a bar, with null for a missing
    // price: 41|5|C5|null|105|N is customer code 41, product 5, unpriced and inactive.
    std::vector<std::string> Linhas;
  } Casos[] = {
      {"com inativos", 1, "S", {"40|1|C1|12.500000|10|S", "41|5|C5|null|105|N"}},
      {"sem inativos", 1, "N", {"40|1|C1|12.500000|10|S"}},
      {"o preço da outra empresa do grupo", 2, "S", {"40|1|C1|13.000000|10|S"}},
      {"uma empresa que não existe", 99, "S", {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The group stays 1 in every case, so the empty answer for company 99 comes from the company
    // alone. Brand and product group stay at 0 and filter nothing.
    EXPECT_EQ(Ordenadas(LeQueryDoModulo(B.Banco, "TRDMReajustePreco", "QReajusteProdutosCliente",
                                        {{"FK_Empresas", I(C.Empresa)}, {"FK_GrupoEmpresas", I(1)},
                                         {"iFK_Entidades", I(30)}, {"sIncluiInativos", T(C.Inativos)},
                                         {"iFK_Marcas", I(0)}, {"iFK_GrupoProdutos", I(0)}},
                                        {"PK", "FK_PRODUTOS", "CODIGOPRODUTOCLIENTE", "PRECOVENDA", "CODIGOPRODUTO",
                                         "ATIVO"})),
              C.Linhas);
  }
  // The nested level takes just the key of the customer's product, with no company, so code 40
  // brings a row for each of the two companies that price it. Prices come back with six decimals:
  // 12.5 reads as 12.500000.
  EXPECT_EQ(Ordenadas(LeQueryDoModulo(B.Banco, "TRDMReajustePreco", "QPrecoVendaPorCliente", {{"Pk", I(40)}},
                                      {"FK_CLIENTEPRODUTO", "FK_EMPRESAS", "PRECOVENDA"})),
            (std::vector<std::string>{"40|1|12.500000", "40|2|13.000000"}));
}

}  // namespace
