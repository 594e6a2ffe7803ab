// The purchase needs on a real database, worked by hand: product P1's
// minimum 100, physical 30, purchase orders to deliver 12 + 8 = 20, a
// pending requisition of 5 dated after the limit, sales orders to deliver
// 10 and a material requisition of 4 to deliver (answered -4): need
// 100 + (10 + 4) - (20 + 5) - 30 = 59, without the late requisition 64;
// each balance only with its flag; the minimum raised by its percentage;
// the fabrication and below-minimum filters; and the lists behind the
// balances for one variant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Rows the three tests load into their own copy of the database before reading. They go parents
// first, so an FK_ column names a row inserted above it or one the database already holds, such as
// company 1. Purchase order 8 is in situation 3 with 50 still to deliver: the expected 20 of P1 is
// order 7's 12 + 8 alone, and counting order 8 would show as 70.
const std::vector<std::string> CadastroNecessidade{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, CLIENTE) values (10, 10, 'ACO NORTE', 'S', 'S')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 'LOJA')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, MINIMOESTOQUE, MAXIMOESTOQUE,"
    " FABRICACAOPROPRIA) values (1, 1, 'P1', 'PARAFUSO', 'S', 100, 300, 'N')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, MINIMOESTOQUE, FABRICACAOPROPRIA)"
    " values (2, 1, 'P2', 'SUPORTE', 'S', 10, 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (11, 1, 'P1', 'PARAFUSO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (12, 2, 'P2', 'SUPORTE', 'S')",
    "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
    " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (1, 1, 1, 11, '2026-01-10', 1, 'E', 30, 1, 30)",
    "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
    " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (2, 1, 1, 12, '2026-01-10', 1, 'E', 50, 1, 50)",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO, FK_ENTIDADES, DATAEMISSAO)"
    " values (1, 1, 7, 1, 10, '2026-03-01')",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO, FK_ENTIDADES, DATAEMISSAO)"
    " values (2, 1, 8, 3, 10, '2026-03-01')",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE) values (21, 1, 1, 11, 20)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE) values (22, 2, 1, 11, 50)",
    "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, CODIGOENTREGA, SALDOAENTREGAR) values (31, 21, 1, 12)",
    "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, CODIGOENTREGA, SALDOAENTREGAR) values (32, 21, 2, 8)",
    "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, CODIGOENTREGA, SALDOAENTREGAR) values (33, 22, 1, 50)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ENTIDADES, DATAEMISSAO)"
    " values (1, 1, 41, 1, 10, '2026-03-05')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE) values (51, 1, 1, 11, 10)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, SALDOAENTREGAR) values (61, 51, 1, 10)",
    "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, DATA, QUANTIDADE)"
    " values (71, 1, 1, 11, '2026-04-10', 5)",
    "insert into REQUISICAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (81, 1, 1, '2026-03-02')",
    "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE, QUANTIDADEAENTREGAR)"
    " values (82, 81, 1, 11, 6, 4)",
};

// The defaults narrow nothing and count every balance, so a test sets just the filters it is about
// and any other change in the answer is a failure.
struct TFiltrosNecessidade {
  std::string Abaixo = "N", Fabricacao = "T";
  TDecimal Percentual = TDecimal(0, 2);
  // Read by position, one letter at a time, so the string needs its six letters: with five the
  // last flag goes out as empty text, and with fewer substr throws std::out_of_range.
  std::string Flags = "SSSSSS";  // purchase order, sales order, requisition, reserve, quotation, production order
  // This date works as "no limit": under it the requisition dated 2026-04-10 still counts.
  TValor Limite = Data(1899, 12, 30);
};

// Runs the main query for company 1 and flattens its rows into one text, fields joined by "|" and
// rows by a blank. The rows keep the query's own order, so the expected texts also hold it to P1
// before P2. The keys passed as 0 narrow nothing, as both products in the first case show.
std::string Necessidades(TKvDataBase& Banco, const TFiltrosNecessidade& F) {
  const auto Flag = [&F](size_t N) { return T(F.Flags.substr(N, 1)); };
  // LeQueryDoModulo passes over a name the query has no parameter for, without an error, so a
  // misspelt name here would leave its parameter unset and surface, if at all, as a wrong balance.
  const std::vector<std::string> Linhas = LeQueryDoModulo(
      Banco, "TRDMConNecessidadeCompra", "QNecessidadeCompra",
      {{"iFK_Empresas", I(1)}, {"iFK_GrupoEmpresas", I(1)}, {"iFK_Estoque", I(0)}, {"iFK_Marca", I(0)},
       {"iFK_Grupo", I(0)}, {"iFK_Fornecedor", I(0)}, {"iFk_AtributoGrade", I(0)}, {"iFK_TipoProduto", I(0)},
       {"iFK_GradeProduto", I(0)}, {"sSoAbaixoEstoqueMinimo", T(F.Abaixo)},
       {"nPercentualEstoqueMinimo", TValor::Decimal(F.Percentual)}, {"sConsideraPedidoCompra", Flag(0)},
       {"sConsideraPedidoVenda", Flag(1)}, {"sConsideraRequisicao", Flag(2)}, {"sConsideraReservaOP", Flag(3)},
       {"sConsideraCotacao", Flag(4)}, {"sConsideraOrdemProducao", Flag(5)}, {"sFabricacaoPropria", T(F.Fabricacao)},
       {"dLimite", F.Limite}},
      {"CODIGOPRODUTO", "FK_PRODUTOS", "MINIMOESTOQUE", "SALDOFISICO", "SALDOPEDIDOCOMPRA", "SALDOREQUISICAOCOMPRA",
       "SALDOPEDIDOVENDA", "SALDOREQUISICAO"});
  std::string R;
  // No rows give an empty text, and the blank goes between rows only, so a single row compares
  // equal to its bare text.
  for (const std::string& L : Linhas) R += (R.empty() ? "" : " ") + L;
  return R;
}

}  // namespace

// Each case changes the filters from their defaults and compares whole rows, so a filter that also
// disturbs another column fails too.
TEST(ConNecessidadeCompra, SaldosPelosFiltros) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastroNecessidade);
  // The fields follow the column list in Necessidades. Outflows differ in sign: the sales order's
  // 10 is answered positive, the material requisition's 4 as -4, so code adding these columns up
  // must not treat them alike.
  const std::string P1 = "P1|1|100.000000|30.000000|20.000000|5.000000|10.000000|-4.000000";
  // Balances with nothing behind them are answered as zero; a null would read "null" here.
  const std::string P2 = "P2|2|10.000000|50.000000|0.000000|0.000000|0.000000|0.000000";
  EXPECT_EQ(Necessidades(B.Banco, {}), P1 + " " + P2);
  TFiltrosNecessidade Limite;
  // The requisition of 2026-04-10 falls after this limit and its 5 becomes 0. The order deliveries
  // were inserted without a date and still count.
  Limite.Limite = Data(2026, 3, 31);
  EXPECT_EQ(Necessidades(B.Banco, Limite), "P1|1|100.000000|30.000000|20.000000|0.000000|10.000000|-4.000000 " + P2);
  TFiltrosNecessidade SemPedidos;
  // Switches off purchase orders, sales orders and requisitions. The third flag clears the
  // material requisition's -4 but not the purchase requisition's 5, which stays in the expected
  // row.
  SemPedidos.Flags = "NNNSSS";
  EXPECT_EQ(Necessidades(B.Banco, SemPedidos),
            "P1|1|100.000000|30.000000|0.000000|5.000000|0.000000|0.000000 " + P2);
  TFiltrosNecessidade Acrescimo;
  // The percentage raises the minimum in the answer itself: 100 + 12.5% = 112.5. The other
  // balances keep their values, and "N" for fabrication drops P2, which is made in-house.
  Acrescimo.Percentual = TDecimal::DeTexto("12.5");
  Acrescimo.Fabricacao = "N";
  EXPECT_EQ(Necessidades(B.Banco, Acrescimo), "P1|1|112.500000|30.000000|20.000000|5.000000|10.000000|-4.000000");
  TFiltrosNecessidade Propria;
  Propria.Fabricacao = "S";
  EXPECT_EQ(Necessidades(B.Banco, Propria), P2);
  // P2 has 50 over a minimum of 10: not below it.
  TFiltrosNecessidade Abaixo;
  // P1 stays with 30 against 100; it would also stay with its pending flows counted, 30 + 25 - 14
  // = 41.
  Abaixo.Abaixo = "S";
  EXPECT_EQ(Necessidades(B.Banco, Abaixo), P1);
}

TEST(ConNecessidadeCompra, ListasDaVariante) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastroNecessidade);
  // One parameter set serves all the lists, since LeQueryDoModulo ignores names a query lacks.
  // Variant 11 is P1's, so a row of P2 in an answer would be a failure.
  const auto Lista = [&](const char* Query, std::vector<std::string> Colunas, TValor Limite = Data(1899, 12, 30)) {
    std::string R;
    for (const std::string& L :
         LeQueryDoModulo(B.Banco, "TRDMConNecessidadeCompra", Query,
                         {{"iFK_Empresas", I(1)}, {"iFK_GrupoEmpresas", I(1)}, {"iPkGrade", I(11)}, {"dLimite", Limite}},
                         Colunas))
      R += (R.empty() ? "" : " ") + L;
    return R;
  };
  EXPECT_EQ(Lista("QSaldoEstoque", {"CODIGOESTOQUE", "NSALDOATUALFISICO"}), "1|30.000000");
  // Order 7 comes as one row of 20, although its item has two deliveries of 12 and 8, and order 8
  // of situation 3 is absent.
  EXPECT_EQ(Lista("QPedidoCompra", {"CODIGOPEDIDO", "NOME", "QUANTIDADE"}), "7|ACO NORTE|20.000000");
  EXPECT_EQ(Lista("QPedidoVenda", {"NUMEROPEDIDOVENDA", "QUANTIDADE"}), "41|10.000000");
  EXPECT_EQ(Lista("QRequisicaoCompra", {"CODIGO", "QUANTIDADE"}), "1|5.000000");
  EXPECT_EQ(Lista("QRequisicaoCompra", {"CODIGO"}, Data(2026, 3, 31)), "");
  // The list gives the 4 still to deliver as a positive number, where the balance shows -4; the
  // item's full quantity is 6.
  EXPECT_EQ(Lista("QRequisicoes", {"CODIGO", "QUANTIDADEAENTREGAR"}), "1|4.000000");
  // The shared rows hold no quotation or production order, so these lists must be empty. A row
  // with a null PK would read "null", so it could not pass for no row.
  for (const char* Vazia : {"QCotacaoAprovada", "QCotacaoAberto", "QOrdemProducao", "QReservaOP"})
    EXPECT_EQ(Lista(Vazia, {"PK"}), "") << Vazia;
}

// Order 91 (status 1) makes P2 from 2 of P1 per unit in a phase of status
// 1 planned for 3: a reserve of 2 x 3 = 6, answered -6; a phase finished
// (status 4) reserves nothing. Quotation 95's P1 item of 7 not approved
// and an approved row of 4 on quotation 96: inflows 7 and 4.
TEST(ConNecessidadeCompra, ReservasDaProducaoECotacoes) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, CadastroNecessidade);
  // Each added row can be told apart in the totals. Component 97 belongs to the finished phase 93:
  // counted, its 5 x 3 = 15 would turn -6 into -21. Item 102 is approved: counted as open too, it
  // would turn 7 into 11.
  Executa(B.Banco,
          {"insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, FK_STATUSORDEMPRODUCAO, QUANTIDADE,"
           " DATAEMISSAO) values (91, 1, 1, 12, 1, 3, '2026-03-03')",
           "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO) values (92, 91, 1, 1)",
           "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO) values (93, 91, 4, 2)",
           "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE)"
           " values (94, 91, 92, 11, 2)",
           "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE)"
           " values (97, 91, 93, 11, 5)",
           "insert into PROGRAMACAOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, CODIGO, QUANTIDADEPREVISTA) values (98, 92, 1, 3)",
           "insert into PROGRAMACAOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, CODIGO, QUANTIDADEPREVISTA) values (99, 93, 1, 3)",
           "insert into COTACAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (95, 1, 1, '2026-03-04')",
           "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE) values (101, 95, 11, 1, 7)",
           "insert into COTACAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (96, 1, 2, '2026-03-04')",
           "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, FK_USUARIOAPROVACAO)"
           " values (102, 96, 11, 1, 4, 1)",
           "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (103, 96, 10)",
           "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
           " QUANTIDADEAPROVADA) values (104, 102, 103, 5, 4, 4)"});
  std::string R;
  // Reads the query directly because Necessidades asks for other columns and passes no variant.
  // With iFK_GradeProduto 11 a single row is expected, so the loop needs no separator.
  for (const std::string& L : LeQueryDoModulo(
           B.Banco, "TRDMConNecessidadeCompra", "QNecessidadeCompra",
           {{"iFK_Empresas", I(1)}, {"iFK_GrupoEmpresas", I(1)}, {"iFK_Estoque", I(0)}, {"iFK_Marca", I(0)},
            {"iFK_Grupo", I(0)}, {"iFK_Fornecedor", I(0)}, {"iFk_AtributoGrade", I(0)}, {"iFK_TipoProduto", I(0)},
            {"iFK_GradeProduto", I(11)}, {"sSoAbaixoEstoqueMinimo", T("N")},
            {"nPercentualEstoqueMinimo", TValor::Decimal(TDecimal(0, 2))}, {"sConsideraPedidoCompra", T("S")},
            {"sConsideraPedidoVenda", T("S")}, {"sConsideraRequisicao", T("S")}, {"sConsideraReservaOP", T("S")},
            {"sConsideraCotacao", T("S")}, {"sConsideraOrdemProducao", T("S")}, {"sFabricacaoPropria", T("T")},
            {"dLimite", Data(1899, 12, 30)}},
           {"SALDORESERVAOP", "SALDOCOTACAOABERTO", "SALDOCOTACAOAPROVADA", "SALDOORDEMPRODUCAO"}))
    R += L;
  // The last balance is 0 because order 91 produces variant 12, while the row read is variant
  // 11's, which the order consumes.
  EXPECT_EQ(R, "-6.000000|7.000000|4.000000|0.000000");
}
