// The read-only stock query modules over the protocol, on movements posted
// by the database's stock engine: products by family and filters, balances
// per stock, postings by period and direction, the last entry and exit,
// other parties' stock, balances in one stock by kind, the position for
// sales and the movement by invoice operation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Companies 1 and 2 of group 1, 3 of none; unit UN; products 0100 (grid
// items 0100-A, 0100-B and the inactive 0100-C), 0200 (0200-A) and %X
// (%X-1), all of company 1; stocks A (901, the group's, for sale), B (902,
// company 1, not for sale) and T (904, other parties' goods); supplier ALFA.
// Postings of 0100-A in A: 01/03/2026 entry 10 for 50,00, 02/03 exit 4,
// 03/03 entry 5 for 30,00 (company 1: 11), 02/03 entry 7 for 14,00 of
// company 2; in B 04/03 entry 3; 0200-A an exit of 2 in A (balance -2);
// ALFA's 0100-A in T: 05/03 entry 8, 06/03 exit 2.
const std::vector<std::string> CadastroEstoque = {
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
    "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'SEM GRUPO')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (900, 'UN')",
    "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, FORNECEDOR, CLIENTE) values (100, 1, 'ALFA', 'ALF', 'S', 'S')",
    "insert into MARCAS (PK, CODIGO, DESCRICAO) values (1, 1, 'MARCA')",
    "insert into GRUPOPRODUTOS (PK, CODIGO, DESCRICAO) values (1, 1, 'GRUPO')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE, ATIVO, FK_MARCAS, PRECOCUSTO,"
    " MINIMOESTOQUE, MAXIMOESTOQUE) values (900, 1, '0100', 'CAMISA', 900, 'S', 1, 4.5, 2, 20)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE, ATIVO)"
    " values (910, 1, '0200', 'CALCA', 900, 'S')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE, ATIVO)"
    " values (920, 1, '%X', 'PORCENTO', 900, 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (900, 900, '0100-A', 'CAMISA A', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (901, 900, '0100-B', 'CAMISA B', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (902, 900, '0100-C', 'CAMISA C', 'N')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (910, 910, '0200-A', 'CALCA A', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (920, 920, '%X-1', 'PORCENTO 1', 'S')",
    "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (1, 1, 910)",
    "insert into FORNECEDORPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS) values (1, 100, 920)",
    "insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS)"
    " values (901, 1, 1, 91, 'A', 'S')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS)"
    " values (902, 1, 1, 92, 'B', 'N')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (904, 1, 2, 94, 'T')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
    " values (1, 1, 'ENTRADA A', 'E', 901)",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO)"
    " values (2, 1, 'SAIDA A', 'S', 901, 'S')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
    " values (4, 1, 'ENTRADA B', 'E', 902)",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
    " values (5, 1, 'ENTRADA T', 'E', 904)",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, DESCRICAO, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1)"
    " values (6, 1, 'SAIDA T', 'S', 904)",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, DATALANCAMENTO,"
    " QUANTIDADE, VALORTOTAL, DOCUMENTO, LANCAMENTO, VALORUNITARIO) values (1, 1, 1, 900, 900, '2026-03-01', 10, 50, 'NF1', 1, 5)",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, DATALANCAMENTO,"
    " QUANTIDADE, VALORTOTAL, DOCUMENTO, LANCAMENTO, VALORUNITARIO) values (2, 1, 2, 900, 900, '2026-03-02', 4, 0, 'REQ', 2, 0)",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, DATALANCAMENTO,"
    " QUANTIDADE, VALORTOTAL, DOCUMENTO, LANCAMENTO) values (3, 1, 1, 900, 900, '2026-03-03', 5, 30, 'NF2', 3)",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, DATALANCAMENTO,"
    " QUANTIDADE, VALORTOTAL, DOCUMENTO, LANCAMENTO) values (4, 2, 1, 900, 900, '2026-03-02', 7, 14, 'NF9', 4)",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, DATALANCAMENTO,"
    " QUANTIDADE, VALORTOTAL) values (5, 1, 4, 900, 900, '2026-03-04', 3, 9)",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, DATALANCAMENTO,"
    " QUANTIDADE, VALORTOTAL) values (6, 1, 2, 910, 900, '2026-03-02', 2, 0)",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_ENTIDADES,"
    " DATALANCAMENTO, QUANTIDADE, VALORTOTAL) values (7, 1, 5, 900, 900, 100, '2026-03-05', 8, 16)",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_ENTIDADES,"
    " DATALANCAMENTO, QUANTIDADE, VALORTOTAL) values (8, 1, 6, 900, 900, 100, '2026-03-06', 2, 0)",
};

using TValoresEstoque = std::vector<std::pair<std::string, TValor>>;

// The columns of every row, joined by "|", the rows by " ".
std::string ColunasEstoque(TClientDataSet& D, const std::vector<std::string>& Nomes) {
  // R stays empty for a data set without rows, so the cases below write "" where they expect no
  // row at all. The values are compared as the text AsString gives: dates as 01/03/2026 and
  // decimals with a comma, as 4,5.
  std::string R;
  // The loop rewinds first and leaves the cursor past the last row. The rows come out in the data
  // set's own order, so each expected string checks the sort order as well as the values.
  for (D.First(); !D.Eof(); D.Next()) {
    std::string Linha;
    // The "|" goes in only once Linha has text, so an empty first column leaves no mark: the
    // values "" and "x" give "x", while "x" and "" give "x|".
    for (const std::string& N : Nomes) Linha += (Linha.empty() ? "" : "|") + D.FieldByName(N).AsString();
    R += (R.empty() ? "" : " ") + Linha;
  }
  return R;
}

// Padrao is taken by value, so the caller's list keeps its values and can serve the next case.
// Names are compared exactly, upper and lower case included: iFK_Marcas and iFk_Marcas are
// different entries. A change whose name is not in Padrao has no effect and is not added, so a new
// parameter has to be appended by the caller.
TValoresEstoque ComEstoque(TValoresEstoque Padrao, const TValoresEstoque& Mudancas) {
  for (const auto& [Nome, Valor] : Mudancas)
    for (auto& P : Padrao)
      if (P.first == Nome) P.second = Valor;
  return Padrao;
}

// The test framework builds a new fixture object for every test, so each one has its own server,
// database object, connection and seed rows. The tests open their data sets through Abre and
// compare them as text with ColunasEstoque.
class ConsultasEstoque : public ::testing::Test {
protected:
  void SetUp() override {
    // The seed rows have fixed keys, so this needs a database that does not hold them yet. The
    // order within the list matters too: an item follows its product, and a posting follows its
    // operation, stock and item. Company 1, group 1 and the stock types 1 and 2 are referred to
    // but not inserted, so they have to be there already.
    Executa(Banco.Banco, CadastroEstoque);
    // The login is made once, on the parent connection. The module connections opened later in
    // Abre go through that same parent and do no login of their own.
    EntraComoAdministrador(*Conexao);
  }

  // Opens one provider of one server module with the given parameter values and hands the open
  // data set to the caller. Every call makes a new module connection, so no parameter or cursor is
  // carried over from one case to the next. The data set points at a connection owned by Modulos
  // and must therefore not outlive the fixture.
  std::unique_ptr<TKvClientDataSet> Abre(const std::string& Modulo, const std::string& Provedor,
                                         const TValoresEstoque& Valores) {
    // Sh refers to the vector's element and is good only until the next emplace_back, which may
    // move the elements. The connection itself is on the heap and keeps its address, so the
    // pointer given to RemoteServer stays valid when Modulos grows.
    auto& Sh = Modulos.emplace_back(std::make_unique<TKvSharedConnection>());
    Sh->ParentConnection = Conexao.get();
    Sh->ChildName = Modulo;
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = Sh.get();
    D->ProviderName = Provedor;
    // FetchParams gets the provider's parameter list from the server. It needs RemoteServer and
    // ProviderName set before it, and it has to come before the loop below, which looks the
    // parameters up by name in that list.
    D->FetchParams();
    for (const auto& [Nome, Valor] : Valores) D->Params.ParamByName(Nome).Value = Valor;
    // The values must be in place by now, since the query runs with the parameters as they stand
    // when the data set is opened.
    D->Abre();
    return D;
  }

  // The order of these four members matters. Banco takes its file from Servidor and Conexao is
  // made by it, so Servidor has to be built first; as members are destroyed in reverse order, it
  // is also the last to go.
  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  // Declared after Conexao so that it is destroyed before it: the module connections hold a plain
  // pointer to their parent.
  std::vector<std::unique_ptr<TKvSharedConnection>> Modulos;
};

// The starting point of the product queries: company 1 in group 1 with no other restriction. A 0
// in a key or an empty family code means that the filter is not applied, which is why the case
// without changes lists products with and without brand, supplier or group.
const TValoresEstoque FiltroProdutos = {
    {"iFk_Empresas", I(1)},     {"iFk_GrupoEmpresas", I(1)}, {"sCodigoFamilia", T("")}, {"iFK_TipoProduto", I(0)},
    {"iFK_Marcas", I(0)},       {"iFk_Fornecedor", I(0)},    {"iFk_GrupoProduto", I(0)},
};

// Runs the same filters through two modules that list differently. One gives all grid items by
// code, the inactive 0100-C included; the other leaves 0100-C out and sorts by description, so
// CALCA A (0200-A) comes before CAMISA A, CAMISA B and PORCENTO 1.
TEST_F(ConsultasEstoque, ProdutosPorFamiliaEFiltros) {
  // Brand 1 is set on product 0100 alone, supplier 100 is tied to %X and group 1 to 0200, so each
  // filter picks out one product. The two cases with typed wildcards show that the text is matched
  // literally: as a wildcard, "%" would bring back every product, and "_1" would match 0100.
  const struct {
    const char* Caso;
    TValoresEstoque Mudancas;
    const char* Movimento;  // DMConMovtoEstoque, by code
    const char* Itens;      // DMConItensEstoque, active ones by description
  } Casos[] = {
      {"todos", {}, "%X-1 0100-A 0100-B 0100-C 0200-A", "0200-A 0100-A 0100-B %X-1"},
      {"família 01", {{"sCodigoFamilia", T("01")}}, "0100-A 0100-B 0100-C", "0100-A 0100-B"},
      {"o % digitado é ele mesmo", {{"sCodigoFamilia", T("%")}}, "%X-1", "%X-1"},
      {"o _ digitado é ele mesmo", {{"sCodigoFamilia", T("_1")}}, "", ""},
      {"marca", {{"iFK_Marcas", I(1)}}, "0100-A 0100-B 0100-C", "0100-A 0100-B"},
      {"fornecedor", {{"iFk_Fornecedor", I(100)}}, "%X-1", "%X-1"},
      {"grupo", {{"iFk_GrupoProduto", I(1)}}, "0200-A", "0200-A"},
      {"empresa sem os produtos", {{"iFk_Empresas", I(3)}, {"iFk_GrupoEmpresas", I(0)}}, "", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const TValoresEstoque V = ComEstoque(FiltroProdutos, C.Mudancas);
    // The pointer returned by Abre is a temporary that lives until the end of the whole
    // expression, so the data set is still open while ColunasEstoque reads it.
    EXPECT_EQ(ColunasEstoque(*Abre("DMConMovtoEstoque", "dspProdutos", V), {"CODIGOPRODUTO"}), C.Movimento);
    EXPECT_EQ(ColunasEstoque(*Abre("DMConItensEstoque", "dspProdutos", V), {"CODIGOPRODUTO"}), C.Itens);
  }
  auto Itens = Abre("DMConItensEstoque", "dspProdutos", ComEstoque(FiltroProdutos, {{"iFK_Marcas", I(1)}}));
  // Cost, minimum and maximum are stored on the product, so its two active grid items show the
  // same 4,5, 2 and 20.
  EXPECT_EQ(ColunasEstoque(*Itens, {"PRECOCUSTO", "MINIMOESTOQUE", "MAXIMOESTOQUE"}), "4,5|2|20 4,5|2|20");
  // The description is the grid item's CALCA A and not the product's CALCA; the unit code comes
  // from the product's stock unit.
  EXPECT_EQ(ColunasEstoque(*Abre("DMConMovtoEstoque", "dspProdutos", ComEstoque(FiltroProdutos, {{"sCodigoFamilia", T("02")}})),
                           {"PK", "DESCRICAO", "CODIGOUNIDADE"}),
            "910|CALCA A|UN");
}

TEST_F(ConsultasEstoque, SaldosPorEstoqueDoItem) {
  // Stock 0 stands for every stock and an empty date for no date limit. The item is 0100-A, the
  // one with postings in A, B and T.
  const TValoresEstoque Padrao = {
      {"iPkEmpresas", I(1)},      {"iPkGrupoEmpresas", I(1)},  {"iPkEstoque", I(0)},  {"iPkGradeProduto", I(900)},
      {"dLancamento", Vazia()},   {"sDisponivelVendas", T("N")}, {"sConsolidado", T("N")},
  };
  // The columns are company, stock, stock name and balance. A has 10 - 4 + 5 = 11; up to 02/03 it
  // has 10 - 4 = 6, and B gets no row because its first posting is of 04/03. Consolidated does not
  // add the companies up: company 2's 7 in A is a row of its own. The 6 of the same item in T
  // appear in no case, and an item without postings gives no row, not a zero.
  const struct {
    const char* Caso;
    TValoresEstoque Mudancas;
    const char* Saldos;
  } Casos[] = {
      {"todos os estoques", {}, "1|901|A|11 1|902|B|3"},
      {"um estoque", {{"iPkEstoque", I(902)}}, "1|902|B|3"},
      {"só os de venda", {{"sDisponivelVendas", T("S")}}, "1|901|A|11"},
      {"até uma data", {{"dLancamento", Data(2026, 3, 2)}}, "1|901|A|6"},
      {"consolidado", {{"sConsolidado", T("S")}}, "1|901|A|11 2|901|A|7 1|902|B|3"},
      {"item sem postagem", {{"iPkGradeProduto", I(901)}}, ""},
  };
  // Both modules offer this provider under the same name and have to give the same balances, so a
  // change to one of them shows up here if the other does not follow.
  for (const char* Modulo : {"DMConMovtoEstoque", "DMConItensEstoque"})
    for (const auto& C : Casos) {
      SCOPED_TRACE(std::string(Modulo) + " " + C.Caso);
      auto D = Abre(Modulo, "dspSaldosEstoque", ComEstoque(Padrao, C.Mudancas));
      EXPECT_EQ(ColunasEstoque(*D, {"IFK_EMPRESA", "IFK_ESTOQUE", "DESCRICAOESTOQUE", "NSALDOATUALFISICO"}), C.Saldos);
    }
  auto D = Abre("DMConMovtoEstoque", "dspSaldosEstoque", Padrao);
  // The average price in A follows the postings: 10 for 50 make 5 each, the exit of 4 takes out 20
  // and leaves 6 worth 30, and the entry of 5 for 30 makes 11 worth 60, so 60 / 11 = 5,454545. B
  // has 9 / 3 = 3. Company 2's 7 for 14 do not enter into A's price. There are no orders in this
  // test, and NSALDOCOMEMPENHO equals the physical balance.
  EXPECT_EQ(ColunasEstoque(*D, {"NSALDOCOMEMPENHO", "NPRECOMEDIO", "CUNIDADE"}), "11|5,454545|UN 3|3|UN");
}

TEST_F(ConsultasEstoque, PostagensPorPeriodoEDirecao) {
  // Both directions are on and both dates are open, so the case without changes shows company 1's
  // whole history of the item in stock A.
  const TValoresEstoque Padrao = {
      {"iFK_GradeProduto", I(900)}, {"iFk_Estoque", I(901)},   {"iFK_Empresas", I(1)}, {"sConsolidado", T("N")},
      {"iFk_GrupoEmpresas", I(1)},  {"dDataInicial", Vazia()}, {"dDataFinal", Vazia()}, {"sSaidas", T("S")},
      {"sEntradas", T("S")},
  };
  // Date, direction, quantity and the balance after each posting of its key.
  const struct {
    const char* Caso;
    TValoresEstoque Mudancas;
    // A direction filter hides rows but does not recalculate the balance: with entries only, the
    // row of 03/03 still shows 11, although the exit of 4 is not listed. Both ends of the period
    // are inclusive, as 02/03 to 02/03 finds that day's exit. In the consolidated case company 2's
    // entry shows 7, its own balance, and the next row goes on from company 1's 6 to 11.
    const char* Postagens;
  } Casos[] = {
      {"todas", {}, "01/03/2026|E|10|10 02/03/2026|S|4|6 03/03/2026|E|5|11"},
      {"só entradas, o saldo após cada uma", {{"sSaidas", T("N")}}, "01/03/2026|E|10|10 03/03/2026|E|5|11"},
      {"só saídas", {{"sEntradas", T("N")}}, "02/03/2026|S|4|6"},
      {"nenhuma direção", {{"sEntradas", T("N")}, {"sSaidas", T("N")}}, ""},
      {"período", {{"dDataInicial", Data(2026, 3, 2)}, {"dDataFinal", Data(2026, 3, 2)}}, "02/03/2026|S|4|6"},
      {"só o início", {{"dDataInicial", Data(2026, 3, 3)}}, "03/03/2026|E|5|11"},
      {"consolidado, as da outra empresa no mesmo estoque",
       {{"sConsolidado", T("S")}},
       "01/03/2026|E|10|10 02/03/2026|S|4|6 02/03/2026|E|7|7 03/03/2026|E|5|11"},
      {"outro estoque", {{"iFk_Estoque", I(902)}}, "04/03/2026|E|3|3"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConMovtoEstoque", "dspMovimento", ComEstoque(Padrao, C.Mudancas));
    EXPECT_EQ(ColunasEstoque(*D, {"DATALANCAMENTO", "TIPOENTRADASAIDA", "QUANTIDADE", "SALDOATUAL"}), C.Postagens);
  }
  auto D = Abre("DMConMovtoEstoque", "dspMovimento", ComEstoque(Padrao, {{"sSaidas", T("N")}}));
  // PK 2, the exit, is hidden but still counts in the value: 50 after the first entry, less 4 at 5
  // each, plus 30, gives the 60 of PK 3. The average is again 60 / 11.
  EXPECT_EQ(ColunasEstoque(*D, {"PK", "DOCUMENTO", "LANCAMENTO", "VALORTOTALESTOQUE", "PRECOMEDIO"}),
            "1|NF1|1|50|5 3|NF2|3|60|5,454545");
}

TEST_F(ConsultasEstoque, MovimentosEUltimaEntradaESaida) {
  // This entry has the latest date of all the postings of 0100-A in A. A search for the last entry
  // without an upper date limit would return its quantity of 1 in place of the 5 of 03/03. It is
  // inserted here and not in the common list because it would change the balances and histories
  // the other tests expect.
  Executa(Banco.Banco, {"insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS,"
                        " FK_UNIDADEMEDIDA, DATALANCAMENTO, QUANTIDADE, VALORTOTAL) values (9, 1, 1, 900, 900,"
                        " '2099-01-01', 1, 1)"});
  // The parameters of this provider have no "i" or "d" in front. The period starts and ends on
  // days with a posting, so the result also shows that both limits are inclusive.
  const TValoresEstoque Periodo = {{"Fk_GradeProduto", I(900)}, {"Fk_Empresa", I(1)},         {"Fk_Estoque", I(901)},
                                   {"DataInicial", Data(2026, 3, 1)}, {"DataFinal", Data(2026, 3, 2)}};
  auto Movimentos = Abre("DMConItensEstoque", "dspMovimentoEstoque", Periodo);
  // DESCRICAO is here the description of the stock operation, not of the product. The unit value
  // is the one stored with the posting, so the exit shows 0 and not the average price of 5.
  EXPECT_EQ(ColunasEstoque(*Movimentos, {"DATALANCAMENTO", "DESCRICAO", "QUANTIDADE", "CODIGOUNIDADE", "VALORUNITARIO"}),
            "01/03/2026|ENTRADA A|10|UN|5 02/03/2026|SAIDA A|4|UN|0");
  // Without movement in the period the list is empty, its balances stay.
  auto Vazio = Abre("DMConItensEstoque", "dspMovimentoEstoque",
                    ComEstoque(Periodo, {{"DataInicial", Data(2026, 3, 10)}, {"DataFinal", Data(2026, 3, 31)}}));
  // The new period lies after the posting of 03/03 and before the one of 2099, so it holds nothing
  // for this item in A.
  EXPECT_TRUE(Vazio->IsEmpty());
  // The last entry and exit up to today, past the period, not the future one.
  const TValoresEstoque Ultimo = {{"dDataLcto", Data(2027, 1, 1)}, {"Fk_GradeProduto", I(900)}, {"Fk_Estoque", I(901)},
                                  {"Fk_Empresa", I(1)}};
  // This provider's name starts with "ds" while the one for the exit starts with "dsp"; the names
  // have to be written just so. Of the entries of 01/03 and 03/03 only the later one comes back,
  // as a single row.
  EXPECT_EQ(ColunasEstoque(*Abre("DMConItensEstoque", "dsUltimoMovtoEstoqueEntrada", Ultimo),
                           {"DATALANCAMENTO", "QUANTIDADE", "TIPOENTRADASAIDA", "CODIGOUNIDADE"}),
            "03/03/2026|5|E|UN");
  EXPECT_EQ(ColunasEstoque(*Abre("DMConItensEstoque", "dspUltimoMovtoEstoqueSaida", Ultimo),
                           {"DATALANCAMENTO", "QUANTIDADE", "TIPOENTRADASAIDA"}),
            "02/03/2026|4|S");
  // Company 2 has an entry in A but no exit, and company 1's exit must not be returned in its
  // place.
  EXPECT_TRUE(Abre("DMConItensEstoque", "dspUltimoMovtoEstoqueSaida", ComEstoque(Ultimo, {{"Fk_Empresa", I(2)}}))->IsEmpty());
}

TEST_F(ConsultasEstoque, EstoqueDeTerceiros) {
  // The 0 in the other party and in the item leaves both open, so the first query finds the
  // parties from the stock alone.
  const TValoresEstoque Chaves = {{"iFK_Empresas", I(1)}, {"iFK_Estoque", I(904)}, {"iFK_Entidades", I(0)},
                                  {"iFK_GradeProduto", I(0)}};
  EXPECT_EQ(ColunasEstoque(*Abre("DMConItensEstoqueTerceiros", "dspEntidades", Chaves), {"PK", "NOME", "NOMEREDUZIDO"}),
            "100|ALFA|ALF");
  // The postings in A carry no other party, so the list is empty there in spite of all the
  // movement in that stock.
  EXPECT_TRUE(Abre("DMConItensEstoqueTerceiros", "dspEntidades", ComEstoque(Chaves, {{"iFK_Estoque", I(901)}}))->IsEmpty());
  TValoresEstoque Produtos = ComEstoque(Chaves, {{"iFK_Entidades", I(100)}});
  // These four parameters are not in Chaves, and ComEstoque replaces values but adds no names, so
  // they are appended by hand.
  for (const auto& P : TValoresEstoque{{"sCodigoFamilia", T("")}, {"iFK_TipoProduto", I(0)}, {"iFK_Marcas", I(0)},
                                       {"iFk_GrupoProduto", I(0)}})
    Produtos.push_back(P);
  // The balance is ALFA's 8 received less 2 sent back. PK is the key of the grid item, 900.
  EXPECT_EQ(ColunasEstoque(*Abre("DMConItensEstoqueTerceiros", "dspProdutos", Produtos),
                           {"PK", "CODIGOPRODUTO", "CODIGOUNIDADE", "SALDOATUAL"}),
            "900|0100-A|UN|6");
  // Family 02 matches product 0200, which has no posting in T, so nothing is left.
  EXPECT_TRUE(Abre("DMConItensEstoqueTerceiros", "dspProdutos", ComEstoque(Produtos, {{"sCodigoFamilia", T("02")}}))
                  ->IsEmpty());
  // This provider spells its keys iFk_ where Chaves has iFK_, so the list is written out in full.
  // With both dates empty the whole history comes back, with the balance after each posting: 8,
  // then 8 - 2 = 6.
  auto Movimentos = Abre("DMConItensEstoqueTerceiros", "dspMovimentoEstoque",
                         {{"iFk_GradeProduto", I(900)}, {"iFk_Empresas", I(1)}, {"iFk_Estoque", I(904)},
                          {"iFk_Entidades", I(100)}, {"dInicial", Vazia()}, {"dFinal", Vazia()}});
  EXPECT_EQ(ColunasEstoque(*Movimentos, {"DATALANCAMENTO", "TIPOENTRADASAIDA", "QUANTIDADE", "SALDOATUAL", "PK"}),
            "05/03/2026|E|8|8|7 06/03/2026|S|2|6|8");
}

TEST_F(ConsultasEstoque, SaldoEmUmEstoquePorTipoDeSaldo) {
  // The last three flags choose which balances are listed: above zero, zero and below zero. The
  // defaults let all three through, so each case turns off what it does not want to see.
  const TValoresEstoque Padrao = {
      {"iFk_Estoque", I(901)},       {"iFk_Empresas", I(1)},   {"dDataBase", Vazia()},      {"cConsolidado", T("N")},
      {"iFk_GrupoEmpresas", I(1)},   {"sCodigoFamilia", T("")}, {"iFK_TipoProduto", I(0)},  {"iFK_Marcas", I(0)},
      {"iFk_Grupo", I(0)},           {"iFk_TipoGrupo", I(0)},   {"iFk_Entidades", I(0)},    {"iFk_AtributoGrade", I(0)},
      {"sSaldoDisp", T("S")},        {"sSaldoZero", T("S")},    {"sSaldoNegativo", T("S")},
  };
  // Unlike the balances per stock, this query does list items without postings, with 0, but not
  // the inactive 0100-C. Consolidated here adds the companies up in one row: 11 + 7 = 18. On the
  // base date 01/03 only the first entry counts, which gives 10; the exit of 0200-A is of the next
  // day, so that item stands at 0 and is dropped with the zeros.
  const struct {
    const char* Caso;
    TValoresEstoque Mudancas;
    const char* Linhas;
  } Casos[] = {
      {"os três tipos", {}, "%X-1|0 0100-A|11 0100-B|0 0200-A|-2"},
      {"nenhum tipo", {{"sSaldoDisp", T("N")}, {"sSaldoZero", T("N")}, {"sSaldoNegativo", T("N")}}, ""},
      {"sem os positivos", {{"sSaldoDisp", T("N")}}, "%X-1|0 0100-B|0 0200-A|-2"},
      {"só os negativos", {{"sSaldoDisp", T("N")}, {"sSaldoZero", T("N")}}, "0200-A|-2"},
      {"consolidado", {{"cConsolidado", T("S")}, {"sSaldoZero", T("N")}, {"sSaldoNegativo", T("N")}}, "0100-A|18"},
      {"na data base", {{"dDataBase", Data(2026, 3, 1)}, {"sSaldoZero", T("N")}}, "0100-A|10"},
      {"família e fornecedor", {{"sCodigoFamilia", T("%")}, {"iFk_Entidades", I(100)}}, "%X-1|0"},
      {"grupo", {{"iFk_Grupo", I(1)}}, "0200-A|-2"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConProdutoPorEstoque", "dspConProdutoPorEstoque", ComEstoque(Padrao, C.Mudancas));
    EXPECT_EQ(ColunasEstoque(*D, {"CODIGOPRODUTO", "SALDOATUAL"}), C.Linhas);
  }
  auto D = Abre("DMConProdutoPorEstoque", "dspConProdutoPorEstoque",
                ComEstoque(Padrao, {{"sSaldoZero", T("N")}, {"sSaldoNegativo", T("N")}}));
  // The stock value is the full 60 and not 59,999995, which is what 11 times the price as shown
  // would give. The minimum of 2 comes from the product.
  EXPECT_EQ(ColunasEstoque(*D, {"PRECOMEDIO", "VALORESTOQUEPRECOMEDIO", "CODIGOUNIDADE", "MINIMOESTOQUE"}),
            "5,454545|60|UN|2");
}

// Orders of 0100-A (sales: reserved 2 to deliver, open 5, partly delivered
// 1 of 4, cancelled 9, company 2's open 3; purchases: open 6, invoiced 100).
const std::vector<std::string> PedidosPosicao = {
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, DATAEMISSAO) values (1, 1, 4, '2026-03-01')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, DATAEMISSAO) values (2, 1, 1, '2026-03-01')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, DATAEMISSAO) values (3, 1, 2, '2026-03-01')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, DATAEMISSAO) values (4, 1, 3, '2026-03-01')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, DATAEMISSAO) values (5, 2, 1, '2026-03-01')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE) values (1, 1, 900, 900, 2)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE) values (2, 2, 900, 900, 5)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE) values (3, 3, 900, 900, 4)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE) values (4, 4, 900, 900, 9)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE) values (5, 5, 900, 900, 3)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA, QUANTIDADEPREVISTA, SALDOAENTREGAR)"
    " values (1, 1, '2026-03-10', 2, 2)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA, QUANTIDADEPREVISTA, SALDOAENTREGAR)"
    " values (2, 2, '2026-03-10', 5, 5)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA, QUANTIDADEPREVISTA, SALDOAENTREGAR)"
    " values (3, 3, '2026-03-10', 4, 1)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA, QUANTIDADEPREVISTA, SALDOAENTREGAR)"
    " values (4, 4, '2026-03-10', 9, 9)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA, QUANTIDADEPREVISTA, SALDOAENTREGAR)"
    " values (5, 5, '2026-03-10', 3, 3)",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, CODIGOPEDIDO) values (1, 1, 1, 1)",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, CODIGOPEDIDO) values (2, 1, 5, 2)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE) values (1, 1, 900, 900, 6)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE) values (2, 2, 900, 900, 100)",
    "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, DATAPREVISTA, QUANTIDADEPREVISTA, SALDOAENTREGAR)"
    " values (1, 1, '2026-03-10', 6, 6)",
    "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, DATAPREVISTA, QUANTIDADEPREVISTA, SALDOAENTREGAR)"
    " values (2, 2, '2026-03-10', 100, 100)",
};

// For sale: A's 11 (B is not for sale) less the 2 reserved; 18 consolidated.
TEST_F(ConsultasEstoque, PosicaoDeEstoqueParaVendas) {
  // The orders refer to the grid item and the unit of the common list, so they can go in only
  // after SetUp has run. The other tests do without them.
  Executa(Banco.Banco, PedidosPosicao);
  // The family is 0100 by default, so a case that looks for another product has to change or empty
  // it.
  const TValoresEstoque Padrao = {
      {"iFK_Empresas", I(1)}, {"iFK_GrupoEmpresas", I(1)}, {"iFK_GrupoProdutos", I(0)}, {"iFK_Fornecedor", I(0)},
      {"iFK_Marcas", I(0)},   {"iFK_TipoProduto", I(0)},   {"sCodigoFamilia", T("0100")}, {"sConsolidado", T("N")},
  };
  // The last three columns are available for sale, still to come from purchases and still to
  // deliver. Of the open sales only the reserved 2 lower the first: 11 - 2 = 9. To deliver are 2 +
  // 5 + 1 = 8, where the partly delivered order counts with the 1 that remains and not its 4, and
  // the cancelled 9 are left out. Consolidated adds company 2's 3 to make 11. The invoiced
  // purchase of 100 does not count, so 6 remain. Items without orders, even the inactive 0100-C,
  // appear with zeros.
  const struct {
    const char* Caso;
    TValoresEstoque Mudancas;
    const char* Linhas;
  } Casos[] = {
      {"da empresa", {}, "900|0100-A|UN|9|6|8 901|0100-B|UN|0|0|0 902|0100-C|UN|0|0|0"},
      {"consolidado", {{"sConsolidado", T("S")}}, "900|0100-A|UN|16|6|11 901|0100-B|UN|0|0|0 902|0100-C|UN|0|0|0"},
      {"família %", {{"sCodigoFamilia", T("%")}}, "920|%X-1|UN|0|0|0"},
      {"grupo", {{"sCodigoFamilia", T("")}, {"iFK_GrupoProdutos", I(1)}}, "910|0200-A|UN|-2|0|0"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConPosEstoqueVenda", "dspConPosEstoqueVendas", ComEstoque(Padrao, C.Mudancas));
    EXPECT_EQ(ColunasEstoque(*D, {"PKGRADEPRODUTOS", "CODIGOPRODUTO", "UNIDADEESTOQUE", "SALDODISPONIVELVENDAS",
                                  "SALDOCARTEIRACOMPRAS", "SALDOCARTEIRAVENDAS"}),
              C.Linhas);
  }
}

// One incoming invoice (10 for 100,00 and a return of 1 for 10,00) and four
// outgoing ones: issued 3 for 60,00, cancelled 5, denied 2 and a return of 1
// for 20,00.
const std::vector<std::string> NotasOperacao = {
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'COMPRA', 'E', 1)",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (21, 21, 'VENDA', 'S', 1)",
    "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, DEVOLUCAO) values (30, '1102', 'COMPRA', 'N')",
    "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, DEVOLUCAO) values (31, '1202', 'DEVOLUCAO', 'S')",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_MODELODOCUMENTOFISCAL) values (1, 1, 1, 26)",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGONOTA, DATAEMISSAO)"
    " values (500, 1, 100, 20, 500, '2026-03-10')",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,"
    " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, VALORICMS, VALORIPI) values (1, 500, 900, 900, 30, 10, 10, 100, 12, 5)",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,"
    " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, VALORICMS, VALORIPI) values (2, 500, 900, 900, 31, 1, 10, 10, 1.2, 0)",
    "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SERIENOTA, DATAEMISSAO,"
    " STATUSNOTA) values (600, 600, 1, 100, 21, 1, '2026-03-11', 'T')",
    "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SERIENOTA, DATAEMISSAO,"
    " STATUSNOTA) values (601, 601, 1, 100, 21, 1, '2026-03-12', 'C')",
    "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SERIENOTA, DATAEMISSAO,"
    " STATUSNOTA) values (602, 602, 1, 100, 21, 1, '2026-03-12', 'D')",
    "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SERIENOTA, DATAEMISSAO,"
    " STATUSNOTA) values (603, 603, 2, 100, 21, 1, '2026-03-13', 'N')",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,"
    " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, VALORICMS, VALORIPI) values (1, 600, 900, 900, 30, 3, 20, 60, 7.2, 0)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,"
    " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, VALORICMS, VALORIPI) values (2, 601, 900, 900, 30, 5, 20, 100, 12, 0)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,"
    " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, VALORICMS, VALORIPI) values (3, 602, 900, 900, 30, 2, 20, 40, 4.8, 0)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,"
    " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, VALORICMS, VALORIPI) values (4, 603, 900, 900, 31, 1, 20, 20, 2.4, 0)",
};

TEST_F(ConsultasEstoque, MovimentoPorOperacaoDeNota) {
  Executa(Banco.Banco, NotasOperacao);
  // Operation 0 means any operation and the empty dates leave the period open. The item is fixed
  // at 0100-A, which is the item of every invoice line inserted above.
  const TValoresEstoque Padrao = {
      {"iFK_Empresas", I(1)},      {"sConsolidado", T("N")},    {"iFk_GrupoEmpresas", I(1)}, {"dDataIni", Vazia()},
      {"dDataFim", Vazia()},       {"iFK_OpNotaFiscal", I(0)},  {"iFk_GradeProduto", I(900)},
  };
  // The first list has one row per invoice line, so invoice 500 appears twice. The second adds up
  // by kind and by return or not, which keeps the return of 1 for 10 apart from the purchase of 10
  // for 100. The cancelled 601 and the denied 602 appear in no case, and 603 belongs to company 2
  // and needs the consolidated view. A period that starts on 11/03 includes invoice 600 of that
  // same day and leaves out 500 of the day before.
  const struct {
    const char* Caso;
    TValoresEstoque Mudancas;
    const char* Itens;   // kind and invoice
    const char* Totais;  // kind, return, quantity, ICMS, IPI, total
  } Casos[] = {
      {"da empresa", {}, "E|500 E|500 S|600", "E|N|10|12|5|100 E|S|1|1,2|0|10 S|N|3|7,2|0|60"},
      {"consolidado",
       {{"sConsolidado", T("S")}},
       "E|500 E|500 S|600 S|603",
       "E|N|10|12|5|100 E|S|1|1,2|0|10 S|N|3|7,2|0|60 S|S|1|2,4|0|20"},
      {"uma operação", {{"iFK_OpNotaFiscal", I(21)}}, "S|600", "S|N|3|7,2|0|60"},
      {"período", {{"dDataIni", Data(2026, 3, 11)}}, "S|600", "S|N|3|7,2|0|60"},
      {"outro item", {{"iFk_GradeProduto", I(901)}}, "", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const TValoresEstoque V = ComEstoque(Padrao, C.Mudancas);
    EXPECT_EQ(ColunasEstoque(*Abre("DMConMovProdOperacao", "dspConMovProdOperacao", V), {"TIPO", "CODIGONOTA"}), C.Itens);
    auto Totais = Abre("DMConMovProdOperacao", "dspConMovTotal", V);
    // Sorts the totals on the client by kind and then by return, so that the rows come in a fixed
    // order for the text comparison: E before S, and within each N before S.
    Totais->SetIndexFieldNames("TIPO;OPERACAODEVOLUCAO");
    EXPECT_EQ(ColunasEstoque(*Totais, {"TIPO", "OPERACAODEVOLUCAO", "QUANTIDADEITEM", "TOTALICMS", "TOTALIPI", "VALORTOTAL"}),
              C.Totais);
  }
  auto Itens = Abre("DMConMovProdOperacao", "dspConMovProdOperacao", ComEstoque(Padrao, {{"iFK_OpNotaFiscal", I(21)}}));
  // DESCRICAO comes from the invoice operation, VENDA; the line's fiscal nature is described as
  // COMPRA and would show up here if the query took the wrong table. PKNOTA is the key of the
  // invoice, not of its line.
  EXPECT_EQ(ColunasEstoque(*Itens, {"DESCRICAO", "DATAEMISSAO", "CODIGOUNIDADE", "VALORUNITARIO", "PKNOTA",
                                    "NOMEENTIDADE"}),
            "VENDA|11/03/2026|UN|20|600|ALFA");
  // The module's product list has parameter names of its own, so it does not start from Padrao.
  // Brand 1 leads to product 0100, and as all three of its grid items are expected, inactive ones
  // are listed here too.
  auto Produtos = Abre("DMConMovProdOperacao", "dspConProdutos",
                       {{"iFK_Empresas", I(1)}, {"iFK_GrupoEmpresas", I(1)}, {"iFK_Marcas", I(1)},
                        {"iFK_TipoProduto", I(0)}, {"iFK_GrupoProdutos", I(0)}, {"iFK_Fornecedor", I(0)},
                        {"iFK_GradeProduto", I(0)}});
  EXPECT_EQ(ColunasEstoque(*Produtos, {"CODIGOPRODUTO"}), "0100-A 0100-B 0100-C");
}

}  // namespace
