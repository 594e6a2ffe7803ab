// The production order module on a real database: the fields of its nest
// level by level, the origins and posting employees its procedures answer,
// the inputs consumed and the orders made from an order's components, the
// sales order deliveries still to plan in the stock unit, an order's
// deletion with its nested rows, the reasons' numbering, and the orders the
// generators make from sales order deliveries, incoming invoice items and
// another order's components.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/data/Conversao.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Holds no master column. The test counts the levels that have a master and names the master of
// three of them.
const struct {
  const char* Query;
  // The table CamposDoNivel sorts the fields against: columns its statements write on one side,
  // the query's other fields on the other.
  const char* Tabela;
  // Names separated by spaces in free order; a literal continued on the next line must end in a
  // space, as the two are joined with nothing between them.
  const char* Escritas;
  // Pk stands here for the levels whose rows the client inserts without a key, such as
  // QOrigemProducao, and among the written columns for those it keys itself, such as
  // QFasesOrdemProducao. Empty for QProgramacaoProducao, where each field is written.
  const char* SoLeitura;
} NiveisOrdemProducao[] = {
    {"QOrdemProducao", "ORDEMPRODUCAO",
     "Pk FK_ComposicaoOrdemProducao FK_Empresas FK_EntidadesTercerizada FK_GradeProduto FK_StatusOrdemProducao "
     "Codigo DataEmissao DataInicio DataLimiteProducao DataTermino DescricaoProduto MateriaPrimaCliente Observacao "
     "ProducaoInterna Quantidade",
     "FK_Produtos CodigoProduto CodigoUnidade DescricaoStatusOrdemProducao CodigoOPOrgem"},
    {"QOrigemProducao", "ORIGEMPRODUCAO",
     "FK_Entidades FK_EntregaPedidoVenda FK_ItensNotaEntrada FK_OrdemProducao Observacao Quantidade",
     "Pk DataPrevista CodigoItem NumeroPedidoVenda NumeroPedidoCliente DataEmissao PkPedidoVenda Nome "
     "CodigoProdutoCliente"},
    {"QFasesOrdemProducao", "FASESORDEMPRODUCAO",
     "Pk FK_FasesProducao FK_OrdemProducao FK_StatusFaseProducao Codigo TempoSetup FaseExterna Observacao "
     "Procedimento ProducaoHora QuantidadeOperacoes FatorConversao",
     "Descricao DescricaoStatusFaseProducao"},
    {"QProgramacaoProducao", "PROGRAMACAOPRODUCAO",
     "Pk FK_FasesOrdemProducao Codigo DataPrevista FuncionariosDefinidos InsumosDisponiveis MaquinasDefinidas "
     "PrevisaoTermino QuantidadePrevista",
     ""},
    {"QApontamentoProducao", "APONTAMENTOPRODUCAO",
     "Pk FK_FasesOrdemProducao FK_ProgramacaoProducao FK_Usuarios DataInicio DataTermino HoraInicio HoraTermino "
     "Observacao QuantidadeProduzida",
     "NomeUsuario NomesFuncionarios TotalRefugo"},
    {"QParadaProducao", "PARADAPRODUCAO", "FK_ApontamentoProducao FK_MotivoParadaProducao Tempo",
     "Pk CodigoParadaProducao DescricaoParadaProducao"},
    {"QRefugoProducao", "REFUGOPRODUCAO", "FK_ApontamentoProducao FK_MotivoRefugo Quantidade",
     "Pk CodigoMotivoRefugo DescricaoMotivoRefugo"},
    {"QFuncionariosApontamento", "FUNCIONARIOSAPONTAMENTO",
     "FK_ApontamentoProducao FK_Funcionarios Data HoraInicio HoraTermino ValorCustoHora ValorCustoTotal",
     "Pk NomeFuncionario"},
    {"QResiduosProducao", "RESIDUOSPRODUCAO", "FK_ApontamentoProducao FK_GradeProduto Quantidade",
     "Pk CodigoProduto Descricao"},
    {"QOutrasDespesas", "OUTRASDESPESASPRODUCAO",
     "FK_FasesOrdemProducao Data Descricao Documento Quantidade ValorTotal ValorUnitario", "Pk"},
    {"QComposicaoOrdemProducao", "COMPOSICAOORDEMPRODUCAO",
     "FK_FasesOrdemProducao FK_GradeProduto FK_OrdemProducao FK_UnidadeMedida CodigoItem DescricaoProduto Observacao "
     "Quantidade",
     "Pk CodigoProduto CodigoUnidade CodigoSubOP QuantidadeConsumida"},
    {"QFerramentasOrdemProducao", "FERRAMENTASORDEMPRODUCAO",
     "FK_FasesOrdemProducao FK_Ferramentas FK_OrdemProducao Observacao", "Pk Codigo Descricao CodigoInterno"},
    {"QControleQualidade", "CONTROLEQUALIDADE",
     "Pk FK_Funcionarios FK_OrdemProducao FK_StatusControleQualidade Data Observacao", "DescricaoStatus"},
    {"QMedidasQualidade", "MEDIDASCONTROLEQUALIDADE", "FK_ControleQualidade FK_Medidas MaximoEncontrado MinimoEncontrado",
     "Pk MedidoEm DescricaoMedida"},
};

// Takes a TValor and not an integer because the delivery selection also binds dates. It fills each
// parameter of that name, compared without regard to case, and passes over a name the query does
// not have.
void AtribuiNaOrdem(TKvQuery& Q, const std::string& Nome, const TValor& Valor) {
  for (size_t P = 0; P < Q.Params().Count(); ++P)
    if (Utf8::IguaisSemCaixa(Q.Params()[P].Name(), Nome)) Q.Params()[P].SetValue(Valor);
}

// The rows of the module's query, the columns asked for as text (null as "null").
TLinhas ConsultaNaOrdem(TBancoTeste& B, const std::string& Query, const std::string& Colunas,
                        const std::vector<std::pair<const char*, TValor>>& Parametros, const std::string& Ordem) {
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  // The module's SQL becomes a derived table, so a test picks and orders columns without touching
  // the text under test. Its parameters stay inside and are bound as usual. Colunas and Ordem can
  // therefore use only names the query exposes, or a column position such as "1".
  Q.SetSQLText("select " + Colunas + " from (" + QueryDoModulo("TRDMCadOrdemProducao", Query).Sql + ") order by " +
               Ordem);
  // Runs after the text is set, because the parameters come from it.
  for (const auto& [Nome, Valor] : Parametros) AtribuiNaOrdem(Q, Nome, Valor);
  TLinhas Lidos;
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::vector<std::string> L;
    // Decimals come out here in the form of ValorParaTexto, as "3,5" or "60", while Linhas gives
    // "60.000000" for a quantity read straight from the database. Expected values must follow the
    // reader used. Null becomes the word "null", so it can be told from an empty text.
    for (const TValor& V : Q.Valores()) L.push_back(V.EhNulo() ? "null" : ValorParaTexto(V));
    Lidos.push_back(L);
  }
  return Lidos;
}

// Customer 10 (with its code 'CLI-X' for product 1) and supplier 11; units UN
// (1) and CX (2, 12 units); products 1 (made, stock unit UN, sold in CX) and
// 2 (an input) with variants 1 and 2; sales order 1 of customer 10 (status
// 1) with item 1 of variant 1 in units and item 2 in boxes; incoming invoice
// 1 of supplier 11 with item 1 of variant 1; order 100 (code 7) of variant 1.
const std::vector<std::string> CadastrosDaOrdem = {
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (1, 'UN', 'UNIDADE')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (2, 'CX', 'CAIXA')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'MOVEIS SOL', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_EMPRESAS) values (11, 11, 'ACO FORTE', 'S', 1)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE) values (1, 1, 'P1', 'MESA', 1)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADEESTOQUE) values (2, 1, 'P2', 'TABUA', 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'MESA')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (2, 2, 'P2', 'TABUA')",
    "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
    " values (1, 1, 2, 12, 'M')",
    "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, CODIGOPRODUTOCLIENTE, OBSERVACAO)"
    " values (1, 10, 1, 'CLI-X', 'SEM VERNIZ')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, NUMEROPEDIDOCLIENTE, DATAEMISSAO,"
    " FK_SITUACAOPEDIDO) values (1, 1, 10, 900, 'PC-55', '2026-03-02', 1)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE)"
    " values (1, 1, 1, 1, 1, 100)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE)"
    " values (2, 1, 2, 1, 2, 10)",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO) values (1, 1, 11, 300,"
    " '2026-03-05')",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO) values (1, 1, 4, 1)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, FK_STATUSORDEMPRODUCAO, QUANTIDADE)"
    " values (100, 1, 7, 1, 1, 100)",
};

// A date typed "yyyy-mm-dd".
TValor DataDaEntrega(const std::string& Texto) {
  // Cuts by fixed positions: "2026-04-01" gives 2026, 4 and 1. Month and day need their leading
  // zero, or the later pieces would start at the wrong character.
  return TValor::Data(EncodeDate(std::stoi(Texto.substr(0, 4)), std::stoi(Texto.substr(5, 2)),
                                 std::stoi(Texto.substr(8, 2))));
}

}  // namespace

// Checks the fields of the fourteen queries in the table, the transaction they share, and the
// shape of the nest. It inserts nothing and so opens the model database, not a copy.
TEST(CadOrdemProducao, CamposDoPacoteNivelANivel) {
  TBancoTeste B(BancoModelo());
  // Collects the queries that have a master; a set, so a query listed twice in the table would
  // count once.
  std::set<std::string> Detalhes;
  for (const auto& N : NiveisOrdemProducao) {
    SCOPED_TRACE(N.Query);
    const DefinicaoQuery& D = QueryDoModulo("TRDMCadOrdemProducao", N.Query);
    // Only QOrdemProducao, the top of the nest, may have an empty master: fourteen rows less that
    // one give the thirteen expected below.
    if (!D.Mestre.empty()) Detalhes.insert(N.Query);
    // The same transaction is required at every level, so that an order and its nested rows are
    // handled in one.
    EXPECT_EQ(D.Transacao, "TrOrdemProducao");
    const TCamposDoNivel C = CamposDoNivel(B.Banco, D.Sql, N.Tabela);
    EXPECT_EQ(C.Escritos, NomesOrdenados(N.Escritas));
    EXPECT_EQ(C.SoLeitura, NomesOrdenados(N.SoLeitura));
  }
  // Thirteen nested tables on three levels.
  EXPECT_EQ(Detalhes.size(), 13u);
  // These three checks follow the deepest paths: scrap hangs from a posting and the posting from a
  // phase, which is three levels below the order, and measures hang from the quality control.
  EXPECT_EQ(QueryDoModulo("TRDMCadOrdemProducao", "QRefugoProducao").Mestre, "QApontamentoProducao");
  EXPECT_EQ(QueryDoModulo("TRDMCadOrdemProducao", "QApontamentoProducao").Mestre, "QFasesOrdemProducao");
  EXPECT_EQ(QueryDoModulo("TRDMCadOrdemProducao", "QMedidasQualidade").Mestre, "QControleQualidade");
}

// The names of a posting's employees in the order of date, start time and
// name, each once and followed by ";"; none gives an empty text.
TEST(CadOrdemProducao, NomesDosFuncionariosDoApontamento) {
  // Employee keys run against the names: 1 is BRUNO and 2 is ANA. An answer in key order would
  // thus differ from one in name order. Posting 1 receives the employees of each case and posting
  // 2 stays without any.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaOrdem);
  Executa(B.Banco,
          {"insert into FUNCIONARIOS (PK, CODIGO, NOME, FK_EMPRESAS) values (1, 1, 'BRUNO', 1)",
           "insert into FUNCIONARIOS (PK, CODIGO, NOME, FK_EMPRESAS) values (2, 2, 'ANA', 1)",
           "insert into FUNCIONARIOS (PK, CODIGO, NOME, FK_EMPRESAS) values (3, 3, 'CAIO', 1)",
           "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (1, 100, 1)",
           "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO) values (1, 1)",
           "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO) values (2, 1)"});
  // In the third case date and time are equal, so the name decides and ANA precedes BRUNO. In the
  // last, CAIO comes first by the earlier date, then BRUNO at 07:00 and ANA at 09:00; BRUNO's
  // second entry at 13:00 adds nothing, which gives "CAIO;BRUNO;ANA;".
  const struct {
    // The employee, date and start time as SQL values, ready to follow the posting's key in the
    // insert.
    std::vector<std::string> Linhas;
    const char* Nomes;
  } Casos[] = {
      {{}, ""},
      {{"1, '2026-03-10', '08:00'"}, "BRUNO;"},
      {{"1, '2026-03-10', '08:00'", "2, '2026-03-10', '08:00'"}, "ANA;BRUNO;"},
      {{"3, '2026-03-09', '14:00'", "1, '2026-03-10', '07:00'", "2, '2026-03-10', '09:00'",
        "1, '2026-03-10', '13:00'"},
       "CAIO;BRUNO;ANA;"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nomes);
    // The database lasts through the loop, so the rows of the case before must go first, or their
    // names would show up in this one.
    Executa(B.Banco, {"delete from FUNCIONARIOSAPONTAMENTO"});
    for (const std::string& L : C.Linhas)
      Executa(B.Banco, {"insert into FUNCIONARIOSAPONTAMENTO (FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS, DATA, HORAINICIO)"
                        " values (1, " + L + ")"});
    EXPECT_EQ(Linhas(B.Banco, "select SNOMES from P_NOMESFUNCIONARIOSAPONTAMENTO(1)"), (TLinhas{{C.Nomes}}));
    // Posting 2 must answer one row with an empty text, not an empty result. It also shows that
    // the names of posting 1 stay with posting 1.
    EXPECT_EQ(Linhas(B.Banco, "select SNOMES from P_NOMESFUNCIONARIOSAPONTAMENTO(2)"), (TLinhas{{""}}));
  }
}

// A delivery, an incoming invoice item and a manual origin of another
// entity, in key order, with the documents' columns and the customer's code
// for the product; the hierarchy of a sub-order made from a component of a
// sub-order of order 7.
TEST(CadOrdemProducao, OrigensDaOrdemEHierarquia) {
  // Covers the origins from two sides: what the procedure P_ORIGEMPRODUCAO answers, and what the
  // module's own queries read from the same rows.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaOrdem);
  // Builds a chain of three orders: component 1 of order 100 leads to order 101 (code 8), whose
  // component 2 leads to order 102 (code 9). Order 100 gets one origin of each kind, and each kind
  // fills a different foreign key.
  Executa(B.Banco,
          {"insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
           " values (1, 1, 1, '2026-04-01', 100)",
           "insert into ORIGEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (1, 100, 1, 60)",
           "insert into ORIGEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_ITENSNOTAENTRADA, QUANTIDADE) values (2, 100, 1, 30)",
           "insert into ORIGEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_ENTIDADES, QUANTIDADE) values (3, 100, 10, 10)",
           "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE) values (1, 100, 2, 2)",
           "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, FK_COMPOSICAOORDEMPRODUCAO)"
           " values (101, 1, 8, 2, 1)",
           "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE) values (2, 101, 2, 1)",
           "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, FK_COMPOSICAOORDEMPRODUCAO)"
           " values (102, 1, 9, 2, 2)"});
  // The entity comes from a different place in each row: customer 10 from the delivery's sales
  // order, supplier 11 from the invoice, and 10 from the origin itself. The customer's product
  // code follows the entity found, so the third row has 'CLI-X' without any document, and the
  // supplier, with no CLIENTEPRODUTO row, has null. The select has no order clause, so the row
  // order checked is the procedure's own.
  EXPECT_EQ(Linhas(B.Banco,
                   "select IPKORIGEMPRODUCAO, IFK_ENTIDADES, NQUANTIDADE, DPREVISTA, ICODIGOITEMDOCORIGEM, IPKDOCORIGEM,"
                   " INUMERODOCORIGEM, DEMISSAODOCORIGEM, SNUMEROPEDIDOCLIENTE, ICODIGOCLIENTE, SNOMECLIENTE,"
                   " SCODIGOPRODUTOCLIENTE, SOBSERVACAOPRODUTOCLIENTE, SHIERARQUIAOP from P_ORIGEMPRODUCAO(100)"),
            (TLinhas{{"1", "10", "60.000000", "01/04/2026", "1", "1", "900", "02/03/2026", "PC-55", "10", "MOVEIS SOL",
                      "CLI-X", "SEM VERNIZ", "7"},
                     {"2", "11", "30.000000", "null", "4", "1", "300", "05/03/2026", "null", "11", "ACO FORTE", "null",
                      "null", "7"},
                     {"3", "10", "10.000000", "null", "null", "null", "null", "null", "null", "10", "MOVEIS SOL", "CLI-X",
                      "SEM VERNIZ", "7"}}));
  // Order 102 has no origin yet. The hierarchy comes as a column of the origin rows, so there is
  // no row to carry it.
  EXPECT_EQ(Linhas(B.Banco, "select SHIERARQUIAOP from P_ORIGEMPRODUCAO(102)"), TLinhas{});
  // An origin with neither document nor entity is enough for the procedure to answer a row.
  Executa(B.Banco, {"insert into ORIGEMPRODUCAO (PK, FK_ORDEMPRODUCAO, QUANTIDADE) values (4, 102, 5)"});
  // Codes run from the topmost order down to the one asked for: 7 is order 100, 8 is 101 and 9 is
  // 102. The entity is null because nothing names one.
  EXPECT_EQ(Linhas(B.Banco, "select SHIERARQUIAOP, IFK_ENTIDADES from P_ORIGEMPRODUCAO(102)"),
            (TLinhas{{"7 > 8 > 9", "null"}}));
  // The order's own read: the origin's document columns and the orders
  // above and below a component.
  EXPECT_EQ(ConsultaNaOrdem(B, "QOrigemProducao", "PK, NUMEROPEDIDOVENDA, NOME, CODIGOPRODUTOCLIENTE",
                            {{"Pk", I(100)}}, "PK"),
            (TLinhas{{"1", "900", "MOVEIS SOL", "CLI-X"}, {"2", "null", "null", "null"},
                     {"3", "null", "MOVEIS SOL", "null"}}));
  // Pk 0 lists the orders of the company. CODIGOOPORGEM is the code of the order directly above,
  // not of the topmost: order 102 shows 8, not 7, and order 100, made from no component, shows
  // null.
  EXPECT_EQ(ConsultaNaOrdem(B, "QOrdemProducao", "PK, CODIGOOPORGEM, CODIGOPRODUTO, CODIGOUNIDADE",
                            {{"Pk", I(0)}, {"FK_EMPRESAS", I(1)}}, "PK"),
            (TLinhas{{"100", "null", "P1", "UN"}, {"101", "7", "P2", "UN"}, {"102", "8", "P2", "UN"}}));
  // The other direction: component 1 shows code 8, the order made from it. Order 102 hangs from a
  // component of order 101 and does not appear.
  EXPECT_EQ(ConsultaNaOrdem(B, "QComposicaoOrdemProducao", "PK, CODIGOSUBOP", {{"Pk", I(100)}}, "PK"),
            (TLinhas{{"1", "8"}}));
  // The key does not get round the company: order 100 belongs to company 1, so asking for it with
  // company 2 gives no row.
  EXPECT_EQ(ConsultaNaOrdem(B, "QOrdemProducao", "PK", {{"Pk", I(100)}, {"FK_EMPRESAS", I(2)}}, "PK"), TLinhas{});
}

// A component's consumption: exits less returns of its variant, in its own
// phase, or in phase 1 when it has none.
TEST(CadOrdemProducao, QuantidadeConsumidaDoComponente) {
  // Two components of the same variant in one order, so only the phase can tell their consumption
  // apart.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaOrdem);
  // Component 1 has no phase and reads phase 1; component 2 names phase 2. One exit is stored as
  // -5 and another as 4, yet both count as consumption, so ENTRADASAIDA gives the direction and
  // not the sign. The last row is an exit of variant 1 in phase 2 and must not count for either
  // component.
  Executa(B.Banco,
          {"insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (1, 100, 1)",
           "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (2, 100, 2)",
           "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE) values (1, 100, 2, 9)",
           "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO,"
           " QUANTIDADE) values (2, 100, 2, 2, 9)",
           "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, ENTRADASAIDA, QUANTIDADE, AJUSTE)"
           " values (1, 1, 2, 'S', -5, 'N')",
           "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, ENTRADASAIDA, QUANTIDADE, AJUSTE)"
           " values (2, 1, 2, 'E', 1.5, 'N')",
           "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, ENTRADASAIDA, QUANTIDADE, AJUSTE)"
           " values (3, 2, 2, 'S', 4, 'N')",
           "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, ENTRADASAIDA, QUANTIDADE, AJUSTE)"
           " values (4, 2, 1, 'S', 7, 'N')"});
  // Component 1 gives 5 - 1,5 = 3,5. Component 2 gives 4; counting the row of the other variant
  // would make it 11.
  EXPECT_EQ(ConsultaNaOrdem(B, "QComposicaoOrdemProducao", "PK, QUANTIDADECONSUMIDA", {{"Pk", I(100)}}, "PK"),
            (TLinhas{{"1", "3,5"}, {"2", "4"}}));
}

// What is still to plan of each delivery, in the stock unit: a delivery of
// 100 with 40 planned offers 60, with 100 planned none, with nothing planned
// the whole; 10 boxes of 12 with 60 units planned offer 60 units. Another
// customer, a delivery outside the dates and a sales order of another
// situation are left out.
TEST(CadOrdemProducao, EntregasAindaAProgramar) {
  // Plans four deliveries to different degrees, then asks for the open ones under several filters.
  // The last part changes the sales order's situation, so it has to stay at the end.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaOrdem);
  // Delivery 2 is planned by two origins, 70 and 30, so it closes only if they are added up.
  // Delivery 4 is in boxes while its origin is in units: 10 x 12 = 120, less 60, leaves 60.
  // Subtracting without converting would give a negative remainder.
  Executa(B.Banco,
          {"insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
           " values (1, 1, 1, '2026-04-01', 100)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
           " values (2, 1, 2, '2026-04-02', 100)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
           " values (3, 1, 3, '2026-04-03', 100)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
           " values (4, 2, 1, '2026-04-04', 10)",
           "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (100, 1, 40)",
           "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (100, 2, 70)",
           "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (100, 2, 30)",
           "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (100, 4, 60)"});
  // Binds the five filters of the selection. Company 1 and variant 1 are fixed, and the cases vary
  // the customer and the dates.
  const auto Entregas = [&](int Entidade, const char* Inicial, const char* Final) {
    return ConsultaNaOrdem(B, "QEntregasProgramadas", "PK, QUANTIDADE, NUMEROPEDIDOVENDA, CODIGOITEM, NOME",
                           {{"iFK_Empresas", I(1)},
                            {"iFK_Entidades", I(Entidade)},
                            {"iFK_GradeProdutos", I(1)},
                            {"dEntregaInicial", DataDaEntrega(Inicial)},
                            {"dEntregaFinal", DataDaEntrega(Final)}},
                           "PK");
  };
  // Delivery 2 is missing because nothing of it is left. Quantities are in the stock unit, also
  // for delivery 4, which was sold in boxes.
  const TLinhas Todas = {{"1", "60", "900", "1", "MOVEIS SOL"},
                         {"3", "100", "900", "1", "MOVEIS SOL"},
                         {"4", "60", "900", "2", "MOVEIS SOL"}};
  // Customer 0 means any customer, and 1899-12-30 at both ends means no limit by date: the
  // deliveries of April 2026 all lie outside such a range and still come back.
  EXPECT_EQ(Entregas(0, "1899-12-30", "1899-12-30"), Todas);
  EXPECT_EQ(Entregas(10, "1899-12-30", "1899-12-30"), Todas);
  // Entity 11 is the supplier, which has no sales order.
  EXPECT_EQ(Entregas(11, "1899-12-30", "1899-12-30"), TLinhas{});
  // Deliveries 2 and 3 fall within the range, but 2 is fully planned, so 3 alone remains. It falls
  // on the final date itself, which shows that this end is included.
  EXPECT_EQ(Entregas(0, "2026-04-02", "2026-04-03"), (TLinhas{{"3", "100", "900", "1", "MOVEIS SOL"}}));
  // Takes the only sales order out of situation 1; with the same open filters as before, nothing
  // may be offered any more.
  Executa(B.Banco, {"update PEDIDOVENDA set FK_SITUACAOPEDIDO = 3"});
  EXPECT_EQ(Entregas(0, "1899-12-30", "1899-12-30"), TLinhas{});
}

// Deleting an order takes every row nested under it, postings of its
// schedule rows first.
TEST(CadOrdemProducao, ExclusaoLevaAsLinhasAninhadas) {
  // Fills each table nested under the order with one row, deletes the order by plain SQL, and
  // expects the database itself to remove the rest.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaOrdem);
  // Some rows can be reached by two paths: the posting refers to its phase and to its schedule
  // row, and the component and the tool refer to the order and to a phase. The deletion must work
  // whichever path the database takes first.
  Executa(B.Banco,
          {"insert into MOTIVOREFUGO (PK, CODIGO, DESCRICAO) values (1, 1, 'TRINCA')",
           "insert into MOTIVOPARADAPRODUCAO (PK, CODIGO, DESCRICAO) values (1, 1, 'FALTA DE ENERGIA')",
           "insert into FUNCIONARIOS (PK, CODIGO, NOME, FK_EMPRESAS) values (1, 1, 'ANA', 1)",
           "insert into FERRAMENTAS (PK, CODIGO, DESCRICAO, FK_EMPRESAS) values (1, 1, 'SERRA', 1)",
           "insert into MEDIDAS (PK, CODIGO, DESCRICAO) values (1, 1, 'LARGURA')",
           "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (1, 100, 1)",
           "insert into PROGRAMACAOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, CODIGO, QUANTIDADEPREVISTA) values (1, 1, 1, 100)",
           "insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, FK_PROGRAMACAOPRODUCAO) values (1, 1, 1)",
           "insert into PARADAPRODUCAO (FK_APONTAMENTOPRODUCAO, FK_MOTIVOPARADAPRODUCAO) values (1, 1)",
           "insert into REFUGOPRODUCAO (FK_APONTAMENTOPRODUCAO, FK_MOTIVOREFUGO, QUANTIDADE) values (1, 1, 2)",
           "insert into FUNCIONARIOSAPONTAMENTO (FK_APONTAMENTOPRODUCAO, FK_FUNCIONARIOS) values (1, 1)",
           "insert into RESIDUOSPRODUCAO (FK_APONTAMENTOPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE) values (1, 2, 1)",
           "insert into OUTRASDESPESASPRODUCAO (FK_FASESORDEMPRODUCAO, DESCRICAO) values (1, 'FRETE')",
           "insert into COMPOSICAOORDEMPRODUCAO (FK_ORDEMPRODUCAO, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO)"
           " values (100, 1, 2)",
           "insert into FERRAMENTASORDEMPRODUCAO (FK_ORDEMPRODUCAO, FK_FASESORDEMPRODUCAO, FK_FERRAMENTAS)"
           " values (100, 1, 1)",
           "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTIDADES, QUANTIDADE) values (100, 10, 100)",
           "insert into CONTROLEQUALIDADE (PK, FK_ORDEMPRODUCAO) values (1, 100)",
           "insert into MEDIDASCONTROLEQUALIDADE (FK_CONTROLEQUALIDADE, FK_MEDIDAS) values (1, 1)"});
  // The thirteen nested tables, used both before and after the deletion. A table added to the nest
  // needs an insert above as well as a name here.
  const char* const Tabelas[] = {"FASESORDEMPRODUCAO", "PROGRAMACAOPRODUCAO", "APONTAMENTOPRODUCAO", "PARADAPRODUCAO",
                                 "REFUGOPRODUCAO", "FUNCIONARIOSAPONTAMENTO", "RESIDUOSPRODUCAO",
                                 "OUTRASDESPESASPRODUCAO", "COMPOSICAOORDEMPRODUCAO", "FERRAMENTASORDEMPRODUCAO",
                                 "ORIGEMPRODUCAO", "CONTROLEQUALIDADE", "MEDIDASCONTROLEQUALIDADE"};
  // Without this count, an insert that had stored nothing would let the check after the deletion
  // pass for no reason. count(PK) leaves null keys out, so it also shows that rows inserted
  // without a key received one.
  for (const char* T : Tabelas)
    EXPECT_EQ(Linhas(B.Banco, std::string("select count(PK) from ") + T), (TLinhas{{"1"}})) << T;
  Executa(B.Banco, {"delete from ORDEMPRODUCAO where PK = 100"});
  for (const char* T : Tabelas)
    EXPECT_EQ(Linhas(B.Banco, std::string("select count(*) from ") + T), (TLinhas{{"0"}})) << T;
  // Deletion goes down from the order only. The scrap reason that a deleted row referred to is
  // shared master data and must stay.
  EXPECT_EQ(Linhas(B.Banco, "select count(*) from MOTIVOREFUGO"), (TLinhas{{"1"}}));
}

// Order codes are unique within a company; the reasons take the next code
// not in use when their numbering is sequential.
TEST(CadOrdemProducao, CodigosUnicosENumeracaoDosMotivos) {
  // Order 100 of company 1, with code 7, comes from the shared rows; the uniqueness check builds
  // on it.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaOrdem);
  // Code 7 again, but in company 2, which must be accepted.
  Executa(B.Banco, {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
                    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO) values (200, 2, 7)"});
  // The key 101 is free, so what is left to refuse the row is code 7, already used in company 1.
  EXPECT_ANY_THROW(Executa(B.Banco, {"insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO) values (101, 1, 7)"}));
  // Both reason tables must number in the same way, so they go through the same steps.
  for (const char* Tabela : {"MOTIVOREFUGO", "MOTIVOPARADAPRODUCAO"}) {
    SCOPED_TRACE(Tabela);
    const std::string T = Tabela;
    // Turns sequential numbering on, starting from 0. The description must match the one in
    // TIPOCADASTRO to the letter, accents included: otherwise the select finds no row, no
    // parameter is stored, and the inserts without a code are not numbered this way.
    Executa(B.Banco,
            {"insert into PARAMETRONUMERACAO (PK, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
             " select next value for G_PARAMETRONUMERACAO, PK, 'S', 0 from TIPOCADASTRO where DESCRICAO = '" +
                 std::string(T == "MOTIVOREFUGO" ? "MOTIVO REFUGO" : "MOTIVO PARADA PRODUÇÃO") + "'",
             "insert into " + T + " (CODIGO, DESCRICAO) values (2, 'PRIMEIRO')",
             "insert into " + T + " (DESCRICAO) values ('SEGUNDO')",
             "insert into " + T + " (DESCRICAO) values ('TERCEIRO')"});
    // Ordering by key gives the order of insertion. PRIMEIRO took 2 by hand, SEGUNDO receives 1,
    // and for TERCEIRO the next would be 2, which is in use, so it receives 3.
    EXPECT_EQ(Linhas(B.Banco, "select CODIGO, DESCRICAO from " + T + " order by PK"),
              (TLinhas{{"2", "PRIMEIRO"}, {"1", "SEGUNDO"}, {"3", "TERCEIRO"}}));
  }
}

namespace {

// Product 1 made of 2,5 of variant 2 (in boxes, unit 2) with tool 1, at 30
// per operation, with phases 10 "CORTE" (code 1, factor 0,5) and 20
// "MONTAGEM" (code 2, factor 4); the company schedules by phase when
// PorFase, its single phase is phase 10.
void CadastroDeProducao(TBancoTeste& B, bool PorFase) {
  // Must run after CadastrosDaOrdem, whose product, variants and units it refers to. The product's
  // phases go in against their codes: key 1 is phase 20 with code 2, and key 2 is phase 10 with
  // code 1. Phases copied in key order would therefore not pass for phases in code order.
  Executa(B.Banco,
          {"update PRODUTOS set QTDEPRODUZIDAPOROPERACAO = 30 where PK = 1",
           "insert into FASESPRODUCAO (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (10, 1, 1, 'CORTE')",
           "insert into FASESPRODUCAO (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (20, 1, 2, 'MONTAGEM')",
           "insert into FASESPRODUCAOPRODUTO (PK, FK_PRODUTOS, FK_FASESPRODUCAO, CODIGO, TEMPOSETUP, PRODUCAOHORA,"
           " FATORCONVERSAO) values (1, 1, 20, 2, '00:30', 12, 4)",
           "insert into FASESPRODUCAOPRODUTO (PK, FK_PRODUTOS, FK_FASESPRODUCAO, CODIGO, TEMPOSETUP, PRODUCAOHORA,"
           " FATORCONVERSAO) values (2, 1, 10, 1, '00:15', 20, 0.5)",
           "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE)"
           " values (1, 1, 2, 1, 2.5)",
           "insert into FERRAMENTAS (PK, CODIGO, DESCRICAO, FK_EMPRESAS) values (1, 1, 'SERRA', 1)",
           "insert into FERRAMENTASPRODUTO (PK, FK_PRODUTOS, FK_FERRAMENTAS, OBSERVACAO) values (1, 1, 1, 'AFIAR')",
           "insert into CONFIGURACAOPCP (PK, FK_EMPRESAS, FK_FASEPRODUCAOUNICA, USAPROGRAMACAOPORFASE,"
           " DIASPARALIMITEBENEFICAMENTO) values (1, 1, 10, '" + std::string(PorFase ? "S" : "N") + "', 15)"});
}

// Joins the first column of the rows with spaces and gives "" when there are none. With a select
// from a generator procedure, reading the rows is what makes the orders, so each call has an
// effect.
std::string ChavesGeradas(TBancoTeste& B, const std::string& Sql) {
  std::string R;
  for (const auto& L : Linhas(B.Banco, Sql)) R += (R.empty() ? "" : " ") + L.at(0);
  return R;
}

// Each order made: code, quantity, limit, customer material, status and
// description; its phases with their operations; its schedule; inputs and
// tools; its origins.
TLinhas OrdensGeradas(TBancoTeste& B) {
  // One row of text for each order except 100, which belongs to the shared rows. The issue date is
  // compared with current_date in SQL, so no day is written into the tests. The phases are sorted
  // in a derived table before list() joins them. An origin without delivery or invoice item shows
  // 0, because joining with null would make the whole item null and list() would leave it out.
  return Linhas(B.Banco,
                "select O.CODIGO, O.QUANTIDADE, O.DATALIMITEPRODUCAO, O.MATERIAPRIMACLIENTE, O.FK_STATUSORDEMPRODUCAO,"
                " O.PRODUCAOINTERNA, O.DESCRICAOPRODUTO, O.DATAEMISSAO = current_date,"
                " (select list(F.CODIGO || ':' || F.FK_FASESPRODUCAO || ':' || F.QUANTIDADEOPERACOES || ':'"
                "   || F.FK_STATUSFASEPRODUCAO, ' ') from (select * from FASESORDEMPRODUCAO where FK_ORDEMPRODUCAO = O.PK"
                "   order by CODIGO) F),"
                " (select list(F.CODIGO || '=' || P.QUANTIDADEPREVISTA, ' ') from PROGRAMACAOPRODUCAO P"
                "   join FASESORDEMPRODUCAO F on F.PK = P.FK_FASESORDEMPRODUCAO where F.FK_ORDEMPRODUCAO = O.PK),"
                " (select list(C.FK_GRADEPRODUTO || 'x' || C.QUANTIDADE, ' ') from COMPOSICAOORDEMPRODUCAO C"
                "   where C.FK_ORDEMPRODUCAO = O.PK),"
                " (select list(T.FK_FERRAMENTAS, ' ') from FERRAMENTASORDEMPRODUCAO T where T.FK_ORDEMPRODUCAO = O.PK),"
                " (select list(coalesce(R.FK_ENTREGAPEDIDOVENDA, 0) || '/' || coalesce(R.FK_ITENSNOTAENTRADA, 0) || '/'"
                "   || R.FK_ENTIDADES || '/' || R.QUANTIDADE, ' ') from ORIGEMPRODUCAO R where R.FK_ORDEMPRODUCAO = O.PK)"
                " from ORDEMPRODUCAO O where O.PK <> 100 order by O.PK");
}

}  // namespace

// Item 2 is sold in boxes of 12: its deliveries of 10 and 2 boxes (the
// second already partly planned, kept out) and a third of 1 box make two
// orders of 120 and 12 units, each by its delivery date with its origin; a
// second run makes none. Scheduling by phase, each order has the product's
// two phases with 4 (120 / 30) and 1 operations.
TEST(CadOrdemProducao, GeraOrdensPelasEntregasDoPedido) {
  // Runs the generator twice over the same sales order item, to check first the orders made and
  // then that nothing is made again.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaOrdem);
  // True gives the orders the product's own two phases; with false they would get the company's
  // single phase, as in the invoice test.
  CadastroDeProducao(B, true);
  // The origin of 5 on delivery 2 covers only part of its 24 units, but having an origin is enough
  // to keep the delivery out.
  Executa(B.Banco,
          {"insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
           " values (1, 2, 1, '2026-04-01', 10)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
           " values (2, 2, 2, '2026-04-10', 2)",
           "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
           " values (3, 2, 3, '2026-04-20', 1)",
           "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (100, 2, 5)"});
  // The argument is the key of the sales order item, not of the order. Keys are kept as text to
  // compare with the table.
  const std::string Geradas = ChavesGeradas(B, "select IRESULT from P_GERAORDEMPRODUCAOPELOPEDIDO(2)");
  // The keys answered must be exactly those of the new orders, in the same order.
  EXPECT_EQ(Geradas, ChavesGeradas(B, "select PK from ORDEMPRODUCAO where PK <> 100 order by PK"));
  // Order 8 is 10 boxes x 12 = 120 units, and 120 / 30 = 4 operations; order 9 is 12 units, and 12
  // / 30 is rounded up to 1. "1:10:4:1" reads code, phase, operations and phase status. Codes go
  // on from the 7 of order 100. Both phases have the same operations in spite of factors 0,5 and
  // 4, and only phase 1 gets a schedule row, with the full quantity.
  EXPECT_EQ(OrdensGeradas(B),
            (TLinhas{{"8", "120.000000", "01/04/2026", "N", "1", "S", "MESA", "True", "1:10:4:1 2:20:4:1",
                      "1=120.000000", "2x2.500000", "1", "1/0/10/120.000000"},
                     {"9", "12.000000", "20/04/2026", "N", "1", "S", "MESA", "True", "1:10:1:1 2:20:1:1",
                      "1=12.000000", "2x2.500000", "1", "3/0/10/12.000000"}}));
  // Deliveries 1 and 3 now have origins from the first run, and delivery 2 had one before.
  EXPECT_EQ(ChavesGeradas(B, "select IRESULT from P_GERAORDEMPRODUCAOPELOPEDIDO(2)"), "");
  // Order 100 and the two made by the first run.
  EXPECT_EQ(Linhas(B.Banco, "select count(*) from ORDEMPRODUCAO"), (TLinhas{{"3"}}));
}

// An invoice of three items, the second already in production: two orders
// of the sender's material by the entry date plus 15 days, in the company's
// single phase; with one item chosen, only that one.
TEST(CadOrdemProducao, GeraOrdensPelosItensDaNotaDeEntrada) {
  // Calls the generator three times on one invoice, for a chosen item, for the rest and for
  // nothing left; each call depends on what the calls before have made.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaOrdem);
  CadastroDeProducao(B, false);
  // The two updates have no condition and rely on item 1 being the only item at that moment. They
  // must stay ahead of the inserts, or items 2 and 3 would be changed to 60 units as well.
  Executa(B.Banco,
          {"update NOTAFISCALENTRADA set DATALANCAMENTO = '2026-03-06'",
           "update ITENSNOTAENTRADA set FK_UNIDADEMEDIDA = 1, QUANTIDADEITEM = 60",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
           " QUANTIDADEITEM) values (2, 1, 5, 1, 1, 30)",
           "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
           " QUANTIDADEITEM) values (3, 1, 6, 1, 2, 2)",
           "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ITENSNOTAENTRADA, QUANTIDADE) values (100, 2, 30)"});
  // The second argument chooses invoice item 3. Only the number of rows is needed, but counting
  // them still runs the procedure to its end.
  EXPECT_EQ(ChavesGeradas(B, "select count(*) from P_GERAORDEMPRODUCAONFENTRADA(1, 3)"), "1");
  // 2 boxes x 12 = 24 units, which take 1 operation of 30. The limit is 06/03, the entry date and
  // not the issue date of 05/03, plus 15 days. The origin names item 3 and the sender, entity 11,
  // and there is just phase 10.
  EXPECT_EQ(OrdensGeradas(B), (TLinhas{{"8", "24.000000", "21/03/2026", "S", "1", "S", "MESA", "True", "1:10:1:1",
                                        "1=24.000000", "2x2.500000", "1", "0/3/11/24.000000"}}));
  // Item 0 means the whole invoice. Item 2 was in production from the start and item 3 has been
  // since the call above, so item 1 alone is left.
  EXPECT_EQ(ChavesGeradas(B, "select count(*) from P_GERAORDEMPRODUCAONFENTRADA(1, 0)"), "1");
  // Position 1 is the second order by key, the one just made; 60 / 30 gives 2 operations.
  EXPECT_EQ(OrdensGeradas(B).at(1), (std::vector<std::string>{"9", "60.000000", "21/03/2026", "S", "1", "S", "MESA",
                                                               "True", "1:10:2:1", "1=60.000000", "2x2.500000", "1",
                                                               "0/1/11/60.000000"}));
  // With an origin for each of the three items, the whole invoice gives nothing more.
  EXPECT_EQ(ChavesGeradas(B, "select count(*) from P_GERAORDEMPRODUCAONFENTRADA(1, 0)"), "0");
}

// A sub-order makes 2,5 × 100 of the component in its stock unit by the
// parent's limit, carries the component's key, shows as the line's
// CodigoSubOP and its own CodigoOPOrgem; the component is not offered again.
// With the company's numbering not sequential the code is the highest + 1.
TEST(CadOrdemProducao, GeraSubOrdemPelaComposicao) {
  // Checks the sub-order from three places: its own row, the parent's component and the module's
  // order query.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaOrdem);
  CadastroDeProducao(B, false);
  // The parent moves to code 41, so the expected 42 can come only from the highest code plus one.
  // It also needs a limit date, which the sub-order takes over.
  Executa(B.Banco, {"update ORDEMPRODUCAO set DATALIMITEPRODUCAO = '2026-05-02', CODIGO = 41 where PK = 100",
                    "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
                    " QUANTIDADE) values (1, 100, 2, 1, 2.5)"});
  // The argument is the key of the component, not of the parent order.
  const std::string Sub = ChavesGeradas(B, "select IRESULT from P_GERAOPPORCOMPOSICAOOUTRAOP(1)");
  // Stops the test here because the key is built into the next statement and read as a number
  // further down; with an empty text both would fail for a reason that hides the real one.
  ASSERT_FALSE(Sub.empty());
  // 2,5 of the component for each of the 100 units of the parent gives 250. The order is for
  // variant 2, the component, and has no origin: its link to the parent is the component's key
  // alone.
  EXPECT_EQ(Linhas(B.Banco, "select CODIGO, FK_GRADEPRODUTO, QUANTIDADE, DATALIMITEPRODUCAO, FK_COMPOSICAOORDEMPRODUCAO,"
                            " (select count(*) from ORIGEMPRODUCAO R where R.FK_ORDEMPRODUCAO = O.PK)"
                            " from ORDEMPRODUCAO O where PK = " + Sub),
            (TLinhas{{"42", "2", "250.000000", "02/05/2026", "1", "0"}}));
  // The parent's component line now shows the code of the order made from it.
  EXPECT_EQ(ConsultaNaOrdem(B, "QComposicaoOrdemProducao", "PK, CODIGOSUBOP", {{"Pk", I(100)}}, "PK"),
            (TLinhas{{"1", "42"}}));
  // The same link seen from below: the sub-order shows the parent's code as its order of origin.
  EXPECT_EQ(ConsultaNaOrdem(B, "QOrdemProducao", "CODIGO, CODIGOOPORGEM", {{"Pk", I(std::stoi(Sub))}, {"FK_EMPRESAS", I(1)}},
                            "CODIGO"),
            (TLinhas{{"42", "41"}}));
  // Asking again for a component that already has its order raises an error, unlike the delivery
  // and invoice generators, which then simply make nothing.
  EXPECT_ANY_THROW(Linhas(B.Banco, "select IRESULT from P_GERAOPPORCOMPOSICAOOUTRAOP(1)"));
  // The parent and one sub-order: the refused call has left no order behind.
  EXPECT_EQ(Linhas(B.Banco, "select count(*) from ORDEMPRODUCAO"), (TLinhas{{"2"}}));
}

// The check of a phase put in production, by the bound keys: whether the
// phase and the order's phase 1 have consumed inputs; a phase of another
// order answers none.
TEST(CadOrdemProducao, InsumosConsumidosDaFaseEDaFaseUm) {
  // The steps build on each other: consumption is only added, and the answers are read after each
  // addition.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastrosDaOrdem);
  // Two orders, each with a phase of code 1, keys 1 and 3. A query that looked for phase 1 by code
  // without the order would mix them up.
  Executa(B.Banco, {"insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO) values (101, 1, 8)",
                    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (1, 100, 1)",
                    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (2, 100, 2)",
                    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, CODIGO) values (3, 101, 1)"});
  // Answers one row of two flags, the phase's own and that of phase 1 of the order given. The
  // order by "1" is the first column's position and serves only because ConsultaNaOrdem asks for
  // an order.
  const auto Insumos = [&](int Fase, int Ordem) {
    return ConsultaNaOrdem(B, "QInsumosConsumidosFases", "INSUMOSDAFASE, INSUMOSDAFASE1",
                           {{"iPkFase", I(Fase)}, {"iPkOrdemProducao", I(Ordem)}}, "1");
  };
  // Stores an exit of 1 in the phase. The phase's key serves as the key of the row too, so it can
  // be called once for each phase.
  const auto Consome = [&](int Fase) {
    Executa(B.Banco, {"insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, ENTRADASAIDA,"
                      " QUANTIDADE, AJUSTE) values (" + std::to_string(Fase) + ", " + std::to_string(Fase) +
                      ", 2, 'S', 1, 'N')"});
  };
  EXPECT_EQ(Insumos(2, 100), (TLinhas{{"N", "N"}}));
  Consome(1);
  // Phase 2 still has nothing of its own; the second flag turns to S because of phase 1 of the
  // same order.
  EXPECT_EQ(Insumos(2, 100), (TLinhas{{"N", "S"}}));
  // When the phase asked for is phase 1 itself, both flags speak of the same rows.
  EXPECT_EQ(Insumos(1, 100), (TLinhas{{"S", "S"}}));
  Consome(3);
  // Phase 3 has consumed but belongs to order 101, so with order 100 its own flag stays N. The
  // second flag still answers for phase 1 of order 100.
  EXPECT_EQ(Insumos(3, 100), (TLinhas{{"N", "S"}}));
  // With its own order the same phase answers S, and it is also that order's phase 1.
  EXPECT_EQ(Insumos(3, 101), (TLinhas{{"S", "S"}}));
  Consome(2);
  // The first flag of phase 2 turns only now, after an exit in that phase itself.
  EXPECT_EQ(Insumos(2, 100), (TLinhas{{"S", "S"}}));
}
