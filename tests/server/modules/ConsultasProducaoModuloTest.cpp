// The production query modules on a real database: the phase query's
// orders by each filter, an order's phases with the produced quantity of
// each posting counted once whatever its scrap rows, a phase's schedule and
// its postings with their employees and scrap; and an order's label rows,
// one per origin; the production by phase and the production cost queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Company 1: orders 100 (code 7, open, issued 02/03, limit 20/03, variant 1
// with phases 1001 CORTE code 1 and 1002 SOLDA code 2, its origin a
// delivery of sales order 500) and 101 (code 8, finished, issued 10/03,
// limit 31/03, variant 2, phase 1011 SOLDA); company 2: order 200 (code 7).
// Phase 1001: posting 3001 of 6 with scrap rows 1 and 0,5 and posting 3002
// of 4 without scrap; schedule rows 1 (10 from 02/03 to 05/03) and 2.
const std::vector<std::string> BancoDasFases = {
    "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
    "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, CONTROLAESTOQUE, FK_UNIDADEESTOQUE) values"
    " (1, 1, 'MESA', 'MESA', 'N', 1)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, CONTROLAESTOQUE, FK_UNIDADEESTOQUE) values"
    " (2, 1, 'BANCO', 'BANCO', 'N', 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'MESA', 'MESA')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (2, 2, 'BANCO', 'BANCO')",
    "insert into FASESPRODUCAO (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'CORTE')",
    "insert into FASESPRODUCAO (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (2, 1, 2, 'SOLDA')",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE, FK_STATUSORDEMPRODUCAO,"
    " DATAEMISSAO, DATALIMITEPRODUCAO, DESCRICAOPRODUTO) values (100, 1, 7, 1, 10, 1, '2026-03-02', '2026-03-20',"
    " 'MESA')",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE, FK_STATUSORDEMPRODUCAO,"
    " DATAEMISSAO, DATALIMITEPRODUCAO, DESCRICAOPRODUTO) values (101, 1, 8, 2, 3, 2, '2026-03-10', '2026-03-31',"
    " 'BANCO')",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE, FK_STATUSORDEMPRODUCAO,"
    " DATAEMISSAO) values (200, 2, 7, 1, 1, 1, '2026-03-02')",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO, FK_FASESPRODUCAO, FK_STATUSFASEPRODUCAO,"
    " FASEEXTERNA) values (1001, 100, 1, 1, 2, 'N')",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO, FK_FASESPRODUCAO, FK_STATUSFASEPRODUCAO,"
    " FASEEXTERNA) values (1002, 100, 2, 2, 1, 'S')",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO, FK_FASESPRODUCAO, FK_STATUSFASEPRODUCAO,"
    " FASEEXTERNA) values (1011, 101, 1, 2, 4, 'N')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA) values (500, 1, 45)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA) values (501, 1, 46)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM) values (510, 500, 1)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA, QUANTIDADEPREVISTA) values"
    " (520, 510, '2026-03-25', 10)",
    "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (100, 520, 10)",
    "insert into PROGRAMACAOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, CODIGO, DATAPREVISTA, PREVISAOTERMINO,"
    " QUANTIDADEPREVISTA) values (4002, 1001, 2, '2026-03-06', '2026-03-07', 0)",
    "insert into PROGRAMACAOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, CODIGO, DATAPREVISTA, PREVISAOTERMINO,"
    " QUANTIDADEPREVISTA) values (4001, 1001, 1, '2026-03-02', '2026-03-05', 10)",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO, HORATERMINO,"
    " QUANTIDADEPRODUZIDA, OBSERVACAO) values (3002, 1001, '2026-03-04', '07:00', '2026-03-04', '11:00', 4, 'B')",
    "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO, HORATERMINO,"
    " QUANTIDADEPRODUZIDA, OBSERVACAO) values (3001, 1001, '2026-03-03', '08:00', '2026-03-03', '12:00', 6, 'A')",
    "insert into REFUGOPRODUCAO (FK_APONTAMENTOPRODUCAO, QUANTIDADE) values (3001, 1)",
    "insert into REFUGOPRODUCAO (FK_APONTAMENTOPRODUCAO, QUANTIDADE) values (3001, 0.5)",
    "insert into FUNCIONARIOS (PK, CODIGO, NOME, FK_EMPRESAS) values (1, 1, 'ANA', 1)",
    "insert into FUNCIONARIOS (PK, CODIGO, NOME, FK_EMPRESAS) values (2, 2, 'BRUNO', 1)",
    "insert into FUNCIONARIOSAPONTAMENTO (FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS, DATA) values (3001, 1, '2026-03-03')",
    "insert into FUNCIONARIOSAPONTAMENTO (FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS, DATA) values (3001, 2, '2026-03-03')",
};

// Ties the calls below to one module, so a test names only the query. A row comes back as one
// string with the values in the order of Colunas joined by '|', a database null as the word null,
// and the strings keep the order of the query. Since the tests compare whole vectors, a change in
// the query's sort order fails them just as a wrong value does.
std::vector<std::string> LeFases(TKvDataBase& Banco, const char* Query, const TParametrosQuery& Parametros,
                                 const std::vector<std::string>& Colunas) {
  return LeQueryDoModulo(Banco, "TRDMConFasesOrdemProducao", Query, Parametros, Colunas);
}

// Order 200 of company 2 shares code 7 and product variant 1 with order 100. If the company filter
// stopped working, the cases on open orders or on product 1 would gain a second row starting with
// 7 and ending in quantity 1.000000.
TEST(ConsultasProducaoModulo, OrdensDaEmpresaPorCadaFiltro) {
  TBancoTeste B(CopiaBancoModelo());
  // The rows carry fixed keys, so they can be inserted only once per database; that is why each
  // test builds its own TBancoTeste before running this list. The list adds company 2 alone and
  // counts on the copied database for company 1.
  Executa(B.Banco, BancoDasFases);
  // A case names only the parameters that differ from the neutral set built in the loop. The dates
  // sit one day off the data on purpose: issue until 09/03 drops order 101, issued on 10/03, and
  // limit from 21/03 drops order 100, whose limit is 20/03.
  const struct {
    const char* Caso;
    TParametrosQuery Filtro;
    std::vector<std::string> Ordens;
  } Casos[] = {
      {"sem filtros", {}, {"7|MESA|UN|Em Aberto|10.000000", "8|BANCO|UN|Concluída|3.000000"}},
      {"emissão até 09/03", {{"dEmissaoFinal", Data(2026, 3, 9)}}, {"7|MESA|UN|Em Aberto|10.000000"}},
      {"limite desde 21/03", {{"dLimiteInicial", Data(2026, 3, 21)}}, {"8|BANCO|UN|Concluída|3.000000"}},
      {"concluídas", {{"iFK_StatusOP", I(2)}}, {"8|BANCO|UN|Concluída|3.000000"}},
      {"a ordem 101", {{"iFK_OrdemProducao", I(101)}}, {"8|BANCO|UN|Concluída|3.000000"}},
      {"o produto 1", {{"iFK_GradeProduto", I(1)}}, {"7|MESA|UN|Em Aberto|10.000000"}},
      {"a fase de corte", {{"iFK_FaseProducao", I(1)}}, {"7|MESA|UN|Em Aberto|10.000000"}},
      {"a fase de solda", {{"iFK_FaseProducao", I(2)}}, {"7|MESA|UN|Em Aberto|10.000000", "8|BANCO|UN|Concluída|3.000000"}},
      {"o pedido 500", {{"iFK_PedidoVenda", I(500)}}, {"7|MESA|UN|Em Aberto|10.000000"}},
      {"o pedido 501", {{"iFK_PedidoVenda", I(501)}}, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The neutral set is built again for each case, so a filter of one case can't leak into the
    // next. An empty date and a zero key mean no restriction, which the first case proves by
    // getting both orders of company 1.
    TParametrosQuery P = {{"iFK_Empresas", I(1)},   {"dEmissaoInicial", Vazia()},  {"dEmissaoFinal", Vazia()},
                          {"dLimiteInicial", Vazia()}, {"dLimiteFinal", Vazia()},    {"iFK_StatusOP", I(0)},
                          {"iFK_OrdemProducao", I(0)}, {"iFK_GradeProduto", I(0)},   {"iFK_FaseProducao", I(0)},
                          {"iFK_PedidoVenda", I(0)}};
    // The case's values replace the neutral ones by exact name. A name that matches none of the
    // parameters is skipped without any error, and the case would then run unfiltered, so a new
    // filter has to be added to the neutral set as well.
    for (const auto& [Nome, Valor] : C.Filtro)
      for (auto& Par : P)
        if (Par.first == Nome) Par.second = Valor;
    // Order 100 has two phases and still has to come back once, both without filters and when
    // filtered by either phase. A plain join to the phases would repeat it.
    EXPECT_EQ(LeFases(B.Banco, "QOrdemProducao", P,
                      {"Codigo", "CodigoProduto", "CodigoUnidade", "DescricaoStatusOrdemProducao", "Quantidade"}),
              C.Ordens);
  }
}

// Posting 3001's 6 counts once beside its two scrap rows: 6 + 4 produced,
// 1,5 scrapped.
TEST(ConsultasProducaoModulo, FasesComProduzidoERefugoDosApontamentos) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, BancoDasFases);
  // Pk is the key of the phase within the order, such as 1001, while Codigo is its position in
  // that order, 1 or 2. Neither is the key of the phase's registration.
  const std::vector<std::string> Colunas = {"Pk",        "Codigo", "Descricao", "FaseExterna", "DescricaoStatusFaseProducao",
                                            "QuantidadeProduzida", "QuantidadeRefugo"};
  // Joining postings directly to scrap rows would count posting 3001 twice and give 6 + 6 + 4 = 16
  // produced instead of 10. Phase 1002 has no postings, and its two sums must be zero rather than
  // null. The zero in iFK_FasesProducao asks for every phase of the order.
  EXPECT_EQ(LeFases(B.Banco, "QFasesOrdemProducao", {{"iFK_OrdemProducao", I(100)}, {"iFK_FasesProducao", I(0)}},
                    Colunas),
            (std::vector<std::string>{"1001|1|CORTE|N|Em Produção|10.000000|1.500000",
                                      "1002|2|SOLDA|S|Em Aberto|0.000000|0.000000"}));
  // The 2 is the key of SOLDA in FASESPRODUCAO, not the order's phase key 1002 nor the phase code,
  // although the code happens to be 2 here too.
  EXPECT_EQ(LeFases(B.Banco, "QFasesOrdemProducao", {{"iFK_OrdemProducao", I(100)}, {"iFK_FasesProducao", I(2)}},
                    Colunas),
            (std::vector<std::string>{"1002|2|SOLDA|S|Em Aberto|0.000000|0.000000"}));
  // Schedule row 4002 is inserted before 4001, so getting code 1 first shows that the query sorts
  // the rows and doesn't just return them as stored. The row with planned quantity zero is kept.
  EXPECT_EQ(LeFases(B.Banco, "QProgramacaoProducao", {{"iFK_FasesOrdemProducao", I(1001)}},
                    {"Codigo", "DataPrevista", "PrevisaoTermino", "QuantidadePrevista"}),
            (std::vector<std::string>{"1|02/03/2026|05/03/2026|10.000000", "2|06/03/2026|07/03/2026|0.000000"}));
  // Posting 3001 has two scrap rows and two employees, and must still give a single row with 1.5
  // scrapped; joining both lists at once would make four rows of it, or a scrap sum of 3. Each
  // employee's name is followed by a semicolon, the last one included, and a posting without
  // employees gives empty text, not null.
  EXPECT_EQ(LeFases(B.Banco, "QApontamentoProducao", {{"iFK_FasesOrdemProducao", I(1001)}},
                    {"DataInicio", "QuantidadeProduzida", "QuantidadeRefugo", "Observacao", "NomesFuncionarios"}),
            (std::vector<std::string>{"03/03/2026|6.000000|1.500000|A|ANA;BRUNO;", "04/03/2026|4.000000|0.000000|B|"}));
}

}  // namespace

namespace {

// Order 100's label rows: one per origin, the sales order delivery's with
// its customer and the customer's code of the product, a manual origin's
// empty; order 101 without origins gives one row.
TEST(ConsultasProducaoModulo, EtiquetaDaOrdemPorOrigem) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, BancoDasFases);
  // These rows complete the path from the label to the customer: order 100, delivery 520, item
  // 510, sales order 500, customer 10. The customer is inserted first because the next two
  // statements refer to it. The added origin has no delivery, so that path ends at once for it.
  Executa(B.Banco, {
                       "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'LOJAS SOL', 'S', 1)",
                       "update PEDIDOVENDA set FK_ENTIDADES = 10 where PK = 500",
                       "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, CODIGOPRODUTOCLIENTE) values (1, 10, 1, 'M-77')",
                       "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, QUANTIDADE, OBSERVACAO) values (100, 2, 'ESTOQUE')",
                   });
  const std::vector<std::string> Colunas = {"Codigo",         "DescricaoProdutoOP", "CodigoProduto",
                                            "CodigoProdutoCliente", "DataPrevista",   "NumeroPedidoVenda",
                                            "NomeCliente"};
  // Item 510 has no product in this test, so M-77 can only be found through the production order's
  // own product together with the customer of the sales order. The manual origin has no customer
  // to look up and leaves the code null, while the columns of the order itself stay filled in both
  // rows.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, "TRDMImpressaoEtiquetas", "qEtiquetaOrdemProducao",
                            {{"iPkOrdemProducao", I(100)}}, Colunas),
            (std::vector<std::string>{"7|MESA|MESA|M-77|25/03/2026|45|LOJAS SOL", "7|MESA|MESA|null|null|null|null"}));
  // Order 101 has no row in ORIGEMPRODUCAO, so an inner join to the origins would lose its label
  // altogether. The origin's columns must come back null instead.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, "TRDMImpressaoEtiquetas", "qEtiquetaOrdemProducao",
                            {{"iPkOrdemProducao", I(101)}}, Colunas),
            (std::vector<std::string>{"8|BANCO|BANCO|null|null|null|null"}));
}

}  // namespace

namespace {

// The shared order filter: open orders, the finished ones when asked,
// never a cancelled one (102); a sales order's or a customer's origin.
TEST(ConsultasProducaoModulo, ProducaoPorFaseDasOrdensAbertasOuConcluidas) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, BancoDasFases);
  Executa(B.Banco, {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'LOJAS SOL', 'S', 1)",
                    "update PEDIDOVENDA set FK_ENTIDADES = 10 where PK = 500",
                    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE,"
                    " FK_STATUSORDEMPRODUCAO) values (102, 1, 9, 1, 1, 3)"});
  // Zero in Entidade or Pedido switches that filter off. The last three cases ask for finished
  // orders too, so order 101 passes the status check and is dropped only by the origin filter, as
  // it has no origin. With "N" those cases would pass even if the origin filter did nothing to it.
  const struct {
    const char* Caso;
    const char* Concluidas;
    int Entidade, Pedido;
    std::vector<std::string> Ordens;
  } Casos[] = {{"abertas", "N", 0, 0, {"7|2"}},
               {"com as concluídas", "S", 0, 0, {"7|2", "8|1"}},
               {"do pedido 500", "S", 0, 500, {"7|2"}},
               {"do cliente 10", "S", 10, 0, {"7|2"}},
               {"de outro cliente", "S", 11, 0, {}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // NumeroDeFases is counted per order: 2 for order 100 with phases 1001 and 1002, 1 for order
    // 101 with phase 1011. The date limits, the order key and the product stay neutral, so only
    // status, customer and sales order decide the result.
    EXPECT_EQ(LeQueryDoModulo(B.Banco, "TRDMConProducaoPorFase", "QOrdemProducao",
                              {{"iFK_Empresas", I(1)}, {"iFK_OrdemProducao", I(0)}, {"dEmissaoInicial", Vazia()},
                               {"dEmissaoFinal", Vazia()}, {"dLimiteInicial", Vazia()}, {"dLimiteFinal", Vazia()},
                               {"iFK_GradeProduto", I(0)}, {"iFK_Entidades", I(C.Entidade)},
                               {"iFK_PedidoVenda", I(C.Pedido)}, {"sIncluiConcluidas", T(C.Concluidas)}},
                              {"Codigo", "NumeroDeFases"}),
              C.Ordens);
  }
  // In this and the next query the parameter Pk is the key of the parent row: the order for its
  // phases, then the phase for its postings. The sums must agree with those of the phase query
  // module over the same data, 10 produced and 1.5 scrapped.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, "TRDMConProducaoPorFase", "QFasesOrdemProducao", {{"Pk", I(100)}},
                            {"Pk", "Descricao", "QuantidadeProduzida", "QuantidadeRefugo"}),
            (std::vector<std::string>{"1001|CORTE|10.000000|1.500000", "1002|SOLDA|0.000000|0.000000"}));
  EXPECT_EQ(LeQueryDoModulo(B.Banco, "TRDMConProducaoPorFase", "QApontamentoProducao", {{"Pk", I(1001)}},
                            {"Observacao", "QuantidadeProduzida", "QuantidadeRefugo", "NomesFuncionarios"}),
            (std::vector<std::string>{"A|6.000000|1.500000|ANA;BRUNO;", "B|4.000000|0.000000|"}));
}

// Order 100 ended 20/03/2026: the unit indirect cost of March's row (2,50),
// not February's nor May's; order 101 without an end has none. Phase 1001
// takes its registration's 20,00 an hour and holds 8 hours of postings,
// with the stops of 30 + 15 minutes left out; posting 3001 stopped 45
// minutes and paid 60,00 and 15,50.
TEST(ConsultasProducaoModulo, CustoDaOrdemDasFasesEDosApontamentos) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, BancoDasFases);
  // The last update has no where clause and reaches both employee rows, which belong to posting
  // 3001. It stores 60 for employee 1 and a negative 15.50 for employee 2, so the test also covers
  // how the query treats the sign.
  Executa(B.Banco, {"update ORDEMPRODUCAO set DATATERMINO = '2026-03-20' where PK = 100",
                    "update FASESPRODUCAO set CUSTOHORA = 20 where PK = 1",
                    "insert into CUSTOPRODUCAOPRODUTO (FK_EMPRESAS, FK_PRODUTOS, DATA, CUSTOINDIRETO) values"
                    " (1, 1, '2026-02-01', 1.5)",
                    "insert into CUSTOPRODUCAOPRODUTO (FK_EMPRESAS, FK_PRODUTOS, DATA, CUSTOINDIRETO) values"
                    " (1, 1, '2026-03-01', 2.5)",
                    "insert into CUSTOPRODUCAOPRODUTO (FK_EMPRESAS, FK_PRODUTOS, DATA, CUSTOINDIRETO) values"
                    " (1, 1, '2026-05-01', 9)",
                    "insert into PARADAPRODUCAO (FK_APONTAMENTOPRODUCAO, TEMPO) values (3001, '00:30')",
                    "insert into PARADAPRODUCAO (FK_APONTAMENTOPRODUCAO, TEMPO) values (3001, '00:15')",
                    "update FUNCIONARIOSAPONTAMENTO set VALORCUSTOTOTAL = iif(FK_FUNCIONARIOS = 1, 60, -15.50)"});
  // This query takes no sIncluiConcluidas parameter and lists the open and the finished order
  // alike. For order 100 the cost row has to be the latest one not after its end: 01/03 qualifies,
  // 01/02 is older and 01/05 comes later.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, "TRDMConCustoProducao", "QOrdemProducao",
                            {{"iFK_Empresas", I(1)}, {"iFK_OrdemProducao", I(0)}, {"dEmissaoInicial", Vazia()},
                             {"dEmissaoFinal", Vazia()}, {"dLimiteInicial", Vazia()}, {"dLimiteFinal", Vazia()},
                             {"iFK_GradeProduto", I(0)}, {"iFK_Entidades", I(0)}, {"iFK_PedidoVenda", I(0)}},
                            {"Codigo", "StatusOP", "CustoIndireto"}),
            (std::vector<std::string>{"7|Em Aberto|2.500000", "8|Concluída|null"}));
  // Posting 3001 runs from 08:00 to 12:00 and 3002 from 07:00 to 11:00, 8 hours in all; less 45
  // minutes this leaves 07:15:00, or 7 * 3600 + 15 * 60 = 26100 seconds. The two stops and two
  // employees of posting 3001 must not multiply its hours. SOLDA, with no hourly cost and no
  // postings, gives zeros instead of nulls.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, "TRDMConCustoProducao", "QFasesOrdemProducao", {{"Pk", I(100)}},
                            {"Pk", "CustoHora", "TTotalHoras", "iTotalSegundos", "QuantidadeProduzida"}),
            (std::vector<std::string>{"1001|20.000000|07:15:00|26100|10.000000", "1002|0.000000|00:00:00|0|0.000000"}));
  // The total of posting 3001 adds the amounts without their sign: 60 + 15.50 = 75.50, where a
  // plain sum would give 44.50. Posting 3002 has neither stops nor employees and must show a zero
  // time and a zero cost.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, "TRDMConCustoProducao", "QApontamentoProducao", {{"Pk", I(1001)}},
                            {"Observacao", "TempoParada", "ValorCustoTotal"}),
            (std::vector<std::string>{"A|00:45:00|75.50", "B|00:00:00|0.00"}));
}

}  // namespace

namespace {

// Sales order 45 holds 10 MESA, made in house, delivered 25/03 (delivery
// 520, order 7's origin) and 5 on 10/04 (521); order 46 only a bought
// BANCO. Order 7's components: 0,5 BANCO in phase 1001, 3 BANCO without a
// phase, 2 MESA in phase 1002; phase 1001 issued 4 BANCO and took 1 back on
// its schedule row 4001, and issued 9 on none.
TEST(ConsultasProducaoModulo, ProducaoDosPedidosDeVenda) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, BancoDasFases);
  // Item 510 has no product in the shared rows, so it gets one here, and its quantity of 15 equals
  // its two deliveries, 10 + 5. The first update has no where clause: product 1 is marked as made
  // in house and each other product as not, which is what keeps sales order 46 out of the results.
  Executa(B.Banco,
          {"update PRODUTOS set FABRICACAOPROPRIA = iif(PK = 1, 'S', 'N')",
           "update ITENSPEDIDOVENDA set FK_GRADEPRODUTOS = 1, DESCRICAOPRODUTO = 'MESA', QUANTIDADE = 15 where PK = 510",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA, QUANTIDADEPREVISTA) values"
           " (521, 510, '2026-04-10', 5)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS) values (511, 501, 1, 2)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA, QUANTIDADEPREVISTA) values"
           " (522, 511, '2026-03-25', 1)",
           "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGOITEM,"
           " QUANTIDADE) values (3101, 100, 1001, 2, 1, 0.5)",
           "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE) values"
           " (3102, 100, 2, 2, 3)",
           "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGOITEM,"
           " QUANTIDADE) values (3103, 100, 1002, 1, 3, 2)",
           "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_PROGRAMACAOPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE,"
           " ENTRADASAIDA) values (5101, 1001, 4001, 2, 4, 'S')",
           "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_PROGRAMACAOPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE,"
           " ENTRADASAIDA) values (5102, 1001, 4001, 2, 1, 'E')",
           "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE, ENTRADASAIDA) values"
           " (5103, 1001, 2, 9, 'S')"});
  const char* const Classe = "TRDmConProducaoDosPedidos";
  // Only the delivery dates vary between the calls; the remaining filters stay neutral. The lambda
  // captures by reference, so it must not outlive the test's database.
  auto Pedidos = [&](TValor Inicio, TValor Fim) {
    return LeQueryDoModulo(B.Banco, Classe, "QPedidos",
                           {{"iPkEmpresas", I(1)}, {"iPkPedidoVenda", I(0)}, {"DataInicialPedido", Vazia()},
                            {"DataFinalPedido", Vazia()}, {"DataInicialEntrega", Inicio}, {"DataFinalEntrega", Fim},
                            {"iPkEntidades", I(0)}, {"iPkGradeProduto", I(0)}, {"iPkGrupoProduto", I(0)}},
                           {"NumeroPedidoVenda"});
  };
  // Sales order 45 has two deliveries and must be listed once. Order 46 is missing although no
  // filter is set, because its only item isn't made in house.
  EXPECT_EQ(Pedidos(Vazia(), Vazia()), std::vector<std::string>{"45"});
  // The earliest delivery of sales order 45 is on 25/03, after this limit, so nothing is left. In
  // the next call a single delivery in the range, the one of 10/04, is enough to list the order.
  EXPECT_EQ(Pedidos(Vazia(), Data(2026, 3, 20)), std::vector<std::string>{});
  EXPECT_EQ(Pedidos(Data(2026, 4, 1), Vazia()), std::vector<std::string>{"45"});
  // The item comes back once per delivery, with the delivery's own quantity, 10 and then 5, and
  // not the item's 15. The item code therefore repeats and the delivery key is what tells the rows
  // apart.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, Classe, "qItensPedidos",
                            {{"iPkPedidoVenda", I(500)}, {"DataInicialEntrega", Vazia()}, {"DataFinalEntrega", Vazia()},
                             {"iPkGradeProduto", I(0)}, {"iPkGrupoProduto", I(0)}},
                            {"CodigoItem", "DescricaoProduto", "QuantidadePrevista", "PkEntregaPedidoVenda",
                             "DataPrevistaEntrega"}),
            (std::vector<std::string>{"1|MESA|10.000000|520|25/03/2026", "1|MESA|5.000000|521|10/04/2026"}));
  // The production order is reached through its origin, which points at a delivery and not at the
  // item or the sales order. Delivery 521 of the same item has no origin, so the next query must
  // find nothing.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, Classe, "QOrdensProducaoPedido", {{"iPkEntregaPedidoVenda", I(520)}},
                            {"CodOrdemProducao", "DescricaoStatusOrdemProducao"}),
            std::vector<std::string>{"7|Em Aberto"});
  EXPECT_EQ(LeQueryDoModulo(B.Banco, Classe, "QOrdensProducaoPedido", {{"iPkEntregaPedidoVenda", I(521)}}, {"Pk"}),
            std::vector<std::string>{});
  // A phase gives one row per schedule row, and the produced quantity is the whole phase's,
  // repeated on each. Adding up that column for phase 1001 would give 20 instead of 10. A phase
  // without a schedule still gets its row, with null schedule columns but a produced quantity of
  // zero.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, Classe, "qDadosProducao", {{"iPkOP", I(100)}},
                            {"CodFaseProducao", "DescricaoFase", "CodProgramacao", "QuantidadePrevista",
                             "QuantidadeProduzida"}),
            (std::vector<std::string>{"1|CORTE|1|10.000000|10.000000", "1|CORTE|2|0.000000|10.000000",
                                      "2|SOLDA|null|null|0.000000"}));
  // The phase is passed twice, by key and by code. The code matters for components that have no
  // phase of their own: component 3102 is expected with code 1 and not with code 2.
  auto Composicao = [&](int Fase, int Codigo) {
    return LeQueryDoModulo(B.Banco, Classe, "QComposicaoFase",
                           {{"iFK_FasesOrdemProducao", I(Fase)}, {"iCodigoFase", I(Codigo)},
                            {"iFK_OrdemProducao", I(100)}},
                           {"Pk", "Quantidade", "QuantidadeConsumida"});
  };
  // The consumption is 4 issued less 1 returned, so 3; the 9 issued without a schedule row stay
  // out. Consumption rows name a product and not a component, so both BANCO components show the
  // same 3, and adding the two rows would count it twice.
  EXPECT_EQ(Composicao(1001, 1), (std::vector<std::string>{"3101|0.500000|3.000000", "3102|3.000000|3.000000"}));
  EXPECT_EQ(Composicao(1002, 2), std::vector<std::string>{"3103|2.000000|0.000000"});
  // Here the component quantities are multiplied by the order's 10 units: 0.5 gives 5, 3 gives 30
  // and 2 gives 20. The phase query above returns them per unit. A component without a production
  // order of its own has zero in iPkSubOP.
  EXPECT_EQ(LeQueryDoModulo(B.Banco, Classe, "QArvoreComposicaoOP", {{"iPkOP", I(100)}},
                            {"iPkOP", "nQuantidade", "sCodigoProduto", "iPkSubOP"}),
            (std::vector<std::string>{"100|5.000000|BANCO|0", "100|30.000000|BANCO|0", "100|20.000000|MESA|0"}));
}

}  // namespace
