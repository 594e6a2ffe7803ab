// The purchase order modules: DMCadPedidoCompra's nest level by level, its
// selection within the company, the open requisitions and the bought
// components still to order; the order procedures (the quotations of an
// order, its advance payable title, its copy) on a real database; the
// purchase order item labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Expected shape of each level of the order module, one row per query, read by
// CamposDoPacoteNivelANivel. The two lists are compared whole, so a column that appears in or
// leaves a query's SQL has to be matched here, in the list that fits how it is used, or that test
// fails.
const struct {
  // Name under which QueryDoModulo finds the query in TRDMCadPedidoCompra; it also labels the
  // failure message.
  const char* Query;
  // The table the level writes to; CamposDoNivel needs it to tell the table's own columns from
  // those that are joined or computed.
  const char* Tabela;
  // Names separated by spaces, expected to be written back to Tabela. Their order here has no
  // effect, because NomesOrdenados puts them in the order of the comparison.
  const char* Escritas;
  // Names the query returns but must not write, such as NomeFornecedor, which belongs to the
  // supplier's row, or CotacoesPedido, which is worked out from the items.
  const char* SoLeitura;
} NiveisPedidoCompra[] = {
    {"QPedidoCompra", "PEDIDOCOMPRA",
     "PK FK_CENTROCUSTO FK_CLASSFINANCEIRA FK_CONDICAOPAGAMENTO FK_EMPRESAS FK_ENTIDADES FK_ENTIDADESCONTATO "
     "FK_OPNOTAFISCAL FK_SITUACAOPEDIDO FK_TIPOCALCULOICMS FK_TIPOFRETE FK_USUARIOS BASEFCPST BASEICMS "
     "BASEICMSSUBSTTRIB BASEIPI CODIGOPEDIDO CONTATO DATAEMISSAO DATAENTREGA DESCONTOPERCENTUAL DESCONTOVALOR "
     "ENCARGOFINANCEIRO FRETESEGURODESPACESSBASEIPI MENSAGEM NUMEROORCAMENTO PEDIDOFORNECEDOR PESOBRUTO "
     "SUBSTTRIBPORTOTAIS TOTALBRUTO TOTALICMS TOTALIPI TOTALLIQUIDO VALORABATIMENTOS VALORDESPACESSORIA "
     "VALORENCARGOFINAN VALORFCPST VALORFRETE VALORICMSSUBSTTRIB VALORIR VALOROUTROSIMPSERV VALORPAGAR VALORSEGURO",
     "NomeFornecedor DescricaoSituacaoPedido NomeUsuario CotacoesPedido"},
    {"QItensPedido", "ITENSPEDIDOCOMPRA",
     "PK FK_CENTROCUSTO FK_COMPOSICAOITEMORCAMENTO FK_GRADEPRODUTOS FK_ITENSFORNECEDORCOTACAO FK_NATUREZAFISCAL "
     "FK_ORDEMPRODUCAO FK_PEDIDOCOMPRA FK_SITUACAOTRIBUTARIAICMS FK_SITUACAOTRIBUTARIAIPI FK_UNIDADEMEDIDA "
     "ALIQUOTAICMS ALIQUOTAICMSSUBSTTRIB ALIQUOTAIPI BASEFCPST BASEICMS BASEICMSSUBSTTRIB BASEIPI CODIGOITEM "
     "DESCONTOPROPORCIONAL DESCRICAOPRODUTO DESPACESSORIAPROPORCIONAL FRETEPROPORCIONAL IVASUBSTTRIB "
     "PERCENTUALDESCONTO PERCFCPST PESOBRUTO QUANTIDADE REDUCAOICMS REDUCAOICMSSUBSTTRIB SEGUROPROPORCIONAL "
     "VALORFCPST VALORICMS VALORICMSSUBSTTRIB VALORIPI VALORTOTAL VALORUNITARIO VALORUNITARIOBRUTO",
     "CodigoProduto FK_TipoProduto CodigoUnidade CodigoNatureza IncorporaNoTotal DescricaoNatureza"},
    // The key is the database's for a row sent without one; the balance
    // still to deliver is the receipts'.
    {"QPrazoEntrega", "ENTREGAPEDIDOCOMPRA", "FK_ItensPedidoCompra CodigoEntrega QuantidadePrevista DataPrevista",
     "Pk"},
    {"QTituloPedido", "DEFINICAOTITULOPEDIDO",
     "Pk FK_PedidoCompra FK_TipoPagamentoRecebimento FK_CondicaoPagamento NumeroParcelas ParcelasAPartirPedido "
     "ValorTotal FK_ClassFinanceira",
     "CalcTipoPagamento"},
    {"QParcelasPedido", "DEFINICAOPARCELASPEDIDO",
     "Pk FK_DefinicaoTituloPedido FK_TipoPagamentoRecebimento DataVencimento NumeroParcela QtdeDiasParcela Valor",
     "Descricao"},
};

// Companies 1 and 2; supplier 10; products 1 and 2 (types 1 and 2, brand 5,
// product 1 in group 3). Orders of company 1: 1 (number 701, items 11 and 12
// from the answers of quotations 12 and 7) and 2 (number 702, no item); order
// 3 (number 701) of company 2.
const std::vector<std::string> PedidosCompraDeDuasEmpresas = {
    "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, CNPJ) values (2, 2, 'SEGUNDA', 'SEG', '11222333000181')",
    "update EMPRESAS set NOMEREDUZ = 'MATRIZ', CNPJ = '11444777000161' where PK = 1",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_EMPRESAS) values (10, 10, 'ACO FORTE', 'S', 1)",
    "insert into MARCAS (PK, DESCRICAO) values (5, 'FORTE')",
    "insert into GRUPOPRODUTOS (PK, DESCRICAO) values (3, 'FIXADORES')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_MARCAS)"
    " values (1, 1, 'P1', 'PARAFUSO', 1, 5)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO) values (2, 1, 'P2', 'PORCA', 2)",
    "insert into GRUPOPORPRODUTO (PK, FK_PRODUTOS, FK_GRUPOPRODUTOS) values (1, 1, 3)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO 10MM')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (2, 2, 'P2', 'PORCA 10MM')",
    "insert into COTACAO (PK, FK_EMPRESAS, CODIGO) values (1, 1, 12)",
    "insert into COTACAO (PK, FK_EMPRESAS, CODIGO) values (2, 1, 7)",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, CODIGOITEM) values (1, 1, 1)",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, CODIGOITEM) values (2, 2, 1)",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, CODIGOITEM) values (3, 2, 2)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO) values (1, 1)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO) values (2, 2)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO) values (3, 3)",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDO, FK_SITUACAOPEDIDO, DATAEMISSAO, FK_USUARIOS,"
    " TOTALLIQUIDO) values (1, 1, 10, 701, 2, '2026-03-02', 1, 100.00)",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDO, FK_SITUACAOPEDIDO, DATAEMISSAO)"
    " values (2, 1, 10, 702, 1, '2026-03-05')",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (3, 2, 701, 1)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL, FK_ITENSFORNECEDORCOTACAO) values (11, 1, 1, 1, 'Parafuso', 3, 20, 60.00, 1)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL, FK_ITENSFORNECEDORCOTACAO) values (12, 1, 2, 2, 'Porca', 8, 5, 40.00, 2)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_ITENSFORNECEDORCOTACAO) values (13, 1, 3, 'Arruela', 1, 3)",
    "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA,"
    " SALDOAENTREGAR) values (111, 11, 1, '2026-03-10', 1, 0)",
    "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA,"
    " SALDOAENTREGAR) values (112, 11, 2, '2026-03-20', 2, 2)",
    "alter sequence G_PEDIDOCOMPRA restart with 100",
};

// The rows of the module's query with its parameters by name (each name
// once in the list, every occurrence bound), the columns asked for as text.
TLinhas ConsultaPedidoCompra(TBancoTeste& B, const char* Classe, const std::string& Query, const std::string& Colunas,
                             const std::vector<std::pair<std::string, TValor>>& Parametros, const std::string& Ordem) {
  // The module's SQL is used untouched as a derived table, so each test can pick its columns and
  // fix a row order without depending on the query's own select list or sorting. The column names
  // asked for must therefore be ones the module's query exposes.
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetSQLText("select " + Colunas + " from (" + QueryDoModulo(Classe, Query).Sql + ") order by " + Ordem);
  // Values go in after the SQL text is set, since the text defines the parameters, and before
  // Open. Going through the query's parameters rather than the given list is what fills a name
  // that occurs several times. Names match without regard to case; a given name that matches no
  // parameter is skipped without an error, so a misspelt one shows up only as a wrong result.
  for (size_t P = 0; P < Q.Params().Count(); ++P)
    for (const auto& [Nome, Valor] : Parametros)
      if (Utf8::IguaisSemCaixa(Q.Params()[P].Name(), Nome)) Q.Params()[P].SetValue(Valor);
  TLinhas Lidos;
  // Open runs the query and Next moves on after each row, so an empty result never enters the body
  // and yields an empty list.
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::vector<std::string> L;
    // Null is spelled "null" to keep it apart from an empty text: order 3, without a supplier,
    // gives "null" as the supplier's name, while an order without quotations gives "". Decimals
    // come out with a comma here ("7,5"), whereas the rows read through Linhas show a point and
    // the column's full scale ("3.000000").
    for (const TValor& V : Q.Valores()) L.push_back(V.EhNulo() ? "null" : ValorParaTexto(V));
    Lidos.push_back(L);
  }
  return Lidos;
}

}  // namespace

// For each level, the module's SQL and its table go to CamposDoNivel, whose written and read-only
// names must equal the lists of NiveisPedidoCompra. It runs no script of its own and so opens
// BancoModelo() directly; the tests that insert rows take CopiaBancoModelo() instead.
TEST(CadPedidoCompra, CamposDoPacoteNivelANivel) {
  TBancoTeste B(BancoModelo());
  for (const auto& N : NiveisPedidoCompra) {
    // Names the level in a failure, since the same assertions run for all five.
    SCOPED_TRACE(N.Query);
    const DefinicaoQuery& D = QueryDoModulo("TRDMCadPedidoCompra", N.Query);
    // The levels share one transaction, so an order, its items, deliveries and payment definition
    // can be saved or undone together.
    EXPECT_EQ(D.Transacao, "trPedidoCompra");
    const TCamposDoNivel C = CamposDoNivel(B.Banco, D.Sql, N.Tabela);
    // Both directions are checked: a name expected but not written fails, and so does one written
    // but not expected. A field that moves from one group to the other breaks both comparisons.
    EXPECT_EQ(C.Escritos, NomesOrdenados(N.Escritas));
    EXPECT_EQ(C.SoLeitura, NomesOrdenados(N.SoLeitura));
  }
  // Deliveries hang from the item and installments from the title definition, not directly from
  // the order. With another master these rows would be fetched and filled by the wrong key.
  EXPECT_EQ(QueryDoModulo("TRDMCadPedidoCompra", "QPrazoEntrega").Mestre, "QItensPedido");
  EXPECT_EQ(QueryDoModulo("TRDMCadPedidoCompra", "QParcelasPedido").Mestre, "QTituloPedido");
}

// One key or all of the company, never another company's order; the
// quotations of each order ascending, each once, joined by "/".
TEST(CadPedidoCompra, PedidosDaEmpresaComSuasCotacoes) {
  // A private copy of the model database, so the rows inserted here reach no other test.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosCompraDeDuasEmpresas);
  // Number 701 exists in both companies, so a selection that ignored the company would show at
  // once. Order 1 gives "7/12": item 11 comes from quotation 12, items 12 and 13 both from
  // quotation 7, which appears once. 7 comes before 12 because the order is numeric; as text, "12"
  // would come first.
  const struct {
    // Pk 0 asks for all the orders of Empresa. A key from another company, as in {3, 1}, finds
    // nothing rather than that company's order.
    int Pk, Empresa;
    // Key, number, supplier, situation text and quotations of each order expected, by ascending
    // key. Order 3 has no supplier and must still be listed.
    TLinhas Pedidos;
  } Casos[] = {
      {0, 1, {{"1", "701", "ACO FORTE", "A Expedir", "7/12"}, {"2", "702", "ACO FORTE", "Em Aberto", ""}}},
      {2, 1, {{"2", "702", "ACO FORTE", "Em Aberto", ""}}},
      {3, 1, {}},
      {0, 2, {{"3", "701", "null", "Em Aberto", ""}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Pk) + " " + std::to_string(C.Empresa));
    // The outer order by PK makes the list comparison exact, as TLinhas equality depends on the
    // order of the rows.
    EXPECT_EQ(ConsultaPedidoCompra(B, "TRDMCadPedidoCompra", "QPedidoCompra",
                                   "PK, CODIGOPEDIDO, NOMEFORNECEDOR, DESCRICAOSITUACAOPEDIDO, COTACOESPEDIDO",
                                   {{"Pk", I(C.Pk)}, {"FK_Empresas", I(C.Empresa)}}, "PK"),
              C.Pedidos);
  }
}

// The company's requisitions neither quoted nor ordered, by each filter (0
// and the empty date: any).
TEST(CadPedidoCompra, RequisicoesAbertasPelosFiltros) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosCompraDeDuasEmpresas);
  // Requisitions 1 and 2 are open and differ in each filter: 1 is for grid 1 (product 1, type 1,
  // brand 5, group 3) and due on 1 April, 2 is for grid 2 (product 2, type 2, no brand or group)
  // and due on 1 May. Requisition 3 is already on order item 11, 4 on quotation item 1, and 5
  // belongs to company 2, so none of these three may appear for company 1.
  Executa(B.Banco,
          {"insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, DATALIMITE, QUANTIDADE)"
           " values (1, 1, 1, 1, '2026-04-01', 5)",
           "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, DATALIMITE, QUANTIDADE)"
           " values (2, 1, 2, 2, '2026-05-01', 5)",
           "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, DATALIMITE, FK_ITENSPEDIDOCOMPRA)"
           " values (3, 1, 3, 1, '2026-04-01', 11)",
           "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, DATALIMITE, FK_ITENSCOTACAO)"
           " values (4, 1, 4, 1, '2026-04-01', 1)",
           "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, DATALIMITE)"
           " values (5, 2, 5, 1, '2026-04-01')"});
  // Each case after the first changes one value from it, so a wrong result points to one filter.
  // The date 30/12/1899 is the empty date that turns the limit off.
  const struct {
    const char* Caso;
    int Empresa;
    // A limit of 15 April keeps requisition 1, due on the 1st, and drops requisition 2, due on 1
    // May.
    TValor Limite;
    // Grade is the key in GRADEPRODUTO; Tipo and Marca are reached through that grid's product,
    // and Grupo through GRUPOPORPRODUTO. Requisition 2's product has neither brand nor group, so
    // it has to drop out when either is asked for and still appear when both are 0.
    int Grade, Tipo, Marca, Grupo;
    // Expected keys in ascending order, separated by one space.
    const char* Requisicoes;
  } Casos[] = {
      {"todas", 1, Data(1899, 12, 30), 0, 0, 0, 0, "1 2"},
      {"até o limite", 1, Data(2026, 4, 15), 0, 0, 0, 0, "1"},
      {"do produto", 1, Data(1899, 12, 30), 2, 0, 0, 0, "2"},
      {"do tipo", 1, Data(1899, 12, 30), 0, 2, 0, 0, "2"},
      {"da marca", 1, Data(1899, 12, 30), 0, 0, 5, 0, "1"},
      {"do grupo", 1, Data(1899, 12, 30), 0, 0, 0, 3, "1"},
      {"da outra empresa", 2, Data(1899, 12, 30), 0, 0, 0, 0, "5"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::string Lidas;
    // The keys are joined into one text to compare with the case; the separator is added only once
    // something has been read, so an empty result stays "".
    for (const auto& L : ConsultaPedidoCompra(B, "TRDMCadPedidoCompra", "QRequisicaoCompra", "PK",
                                              {{"iFK_Empresas", I(C.Empresa)}, {"dLimite", C.Limite},
                                               {"iFK_GradeProduto", I(C.Grade)}, {"iFK_TipoProduto", I(C.Tipo)},
                                               {"iFK_Marcas", I(C.Marca)}, {"iFk_GrupoProduto", I(C.Grupo)}},
                                              "PK"))
      Lidas += (Lidas.empty() ? "" : " ") + L.at(0);
    EXPECT_EQ(Lidas, C.Requisicoes);
  }
  // A null group, as 0, any group.
  EXPECT_EQ(ConsultaPedidoCompra(B, "TRDMCadPedidoCompra", "QRequisicaoCompra", "PK",
                                 {{"iFK_Empresas", I(1)}, {"dLimite", Data(1899, 12, 30)}, {"iFK_GradeProduto", I(0)},
                                  {"iFK_TipoProduto", I(0)}, {"iFK_Marcas", I(0)}, {"iFk_GrupoProduto", TValor()}},
                                 "PK")
                .size(),
            2u);
}

// The bought components of quoted items that became sales order items of
// the company: the component's quantity times the sales item's; one
// already on a purchase order item, one to be produced and one of a quoted
// item never ordered are left out.
TEST(CadPedidoCompra, ComposicoesCompradasAindaSemPedido) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosCompraDeDuasEmpresas);
  // Quotation item 1 holds components 1, 2, 3 and 5 through its cost row, and item 2 holds
  // component 4. Only item 1 is linked to a sales item, which drops 4; component 2 has
  // GERAORDEMPRODUCAO 'S' and 3 is tied to purchase order item 13, which drops them too.
  // Components 1 and 5 remain, and the sales quantity of 3 gives 2.5 x 3 = 7.5 and 4 x 3 = 12.
  Executa(B.Banco,
          {"insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO) values (1, 1, 1)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM) values (1, 1, 1)",
           "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM) values (2, 1, 2)",
           "insert into CUSTOITEMORCAMENTO (PK, FK_ITENSORCAMENTO) values (1, 1)",
           "insert into CUSTOITEMORCAMENTO (PK, FK_ITENSORCAMENTO) values (2, 2)",
           "insert into COMPOSICAOITEMORCAMENTO (PK, FK_CUSTOITEMORCAMENTO, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
           " GERAORDEMPRODUCAO, QUANTIDADE, VALORCUSTOUNITARIO) values (1, 1, 1, 'Parafuso', 'N', 2.5, 0.75)",
           "insert into COMPOSICAOITEMORCAMENTO (PK, FK_CUSTOITEMORCAMENTO, FK_GRADEPRODUTO, GERAORDEMPRODUCAO,"
           " QUANTIDADE) values (2, 1, 2, 'S', 1)",
           "insert into COMPOSICAOITEMORCAMENTO (PK, FK_CUSTOITEMORCAMENTO, FK_GRADEPRODUTO, GERAORDEMPRODUCAO,"
           " QUANTIDADE) values (3, 1, 2, 'N', 1)",
           "insert into COMPOSICAOITEMORCAMENTO (PK, FK_CUSTOITEMORCAMENTO, FK_GRADEPRODUTO, GERAORDEMPRODUCAO,"
           " QUANTIDADE) values (4, 2, 2, 'N', 1)",
           "insert into COMPOSICAOITEMORCAMENTO (PK, FK_CUSTOITEMORCAMENTO, FK_GRADEPRODUTO, GERAORDEMPRODUCAO,"
           " QUANTIDADE) values (5, 1, 2, 'N', 4)",
           "update ITENSPEDIDOCOMPRA set FK_COMPOSICAOITEMORCAMENTO = 3 where PK = 13",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA) values (1, 1, 1)",
           "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (1, 1, 1, 3)",
           "insert into ITENSORCAMITENSPEDVENDA (PK, FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE)"
           " values (1, 1, 1, 3)"});
  const struct {
    // Grade and Pedido take 0 for no filter. Sales order 9 does not exist and company 2 has no
    // sales order, so both cases must come back empty.
    int Empresa, Grade, Pedido;
    // Component 5 was inserted without description or unit cost, so these stay null, while its
    // product code "P2" is still found through the grid.
    TLinhas Componentes;
  } Casos[] = {
      {1, 0, 0, {{"1", "1", "Parafuso", "0,75", "P1", "7,5"}, {"5", "2", "null", "null", "P2", "12"}}},
      {1, 2, 0, {{"5", "2", "null", "null", "P2", "12"}}},
      {1, 0, 1, {{"1", "1", "Parafuso", "0,75", "P1", "7,5"}, {"5", "2", "null", "null", "P2", "12"}}},
      {1, 0, 9, {}},
      {2, 0, 0, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Empresa) + " " + std::to_string(C.Grade) + " " + std::to_string(C.Pedido));
    // QUANTIDADE is the multiplied total here, not the quantity stored for one unit of the quoted
    // item.
    EXPECT_EQ(ConsultaPedidoCompra(B, "TRDMCadPedidoCompra", "QComposicaoItemOrcamento",
                                   "PK, FK_GRADEPRODUTO, DESCRICAOPRODUTO, VALORCUSTOUNITARIO, CODIGOPRODUTO, QUANTIDADE",
                                   {{"iFK_Empresas", I(C.Empresa)}, {"iFK_GradeProduto", I(C.Grade)},
                                    {"iFK_PedidoVenda", I(C.Pedido)}},
                                   "PK"),
              C.Componentes);
  }
}

// The labels of an order's items: one row per item, with the order's
// number and date and its company; another order's items never.
TEST(ImpressaoEtiquetas, ItensDoPedidoDeCompra) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosCompraDeDuasEmpresas);
  // Two descriptions travel side by side: DESCRICAOPRODUTOPEDIDO is the text typed on the order
  // item ("Parafuso") and DESCRICAOPRODUTO that of the grid ("PARAFUSO 10MM"). Item 13 has no grid
  // and must still get its label, with null code and description. Item 11 has two delivery rows
  // yet appears once, so deliveries must not multiply the labels.
  EXPECT_EQ(ConsultaPedidoCompra(B, "TRDMImpressaoEtiquetas", "qEtiquetaItensPedidoCompra",
                                 "CODIGOPEDIDO, DATAEMISSAO, NOMEREDUZ, CNPJ, PK, CODIGOITEM, DESCRICAOPRODUTOPEDIDO,"
                                 " QUANTIDADEITEM, CODIGOPRODUTO, DESCRICAOPRODUTO",
                                 {{"iPkPedidoCompra", I(1)}}, "CODIGOITEM"),
            (TLinhas{{"701", "02/03/2026", "MATRIZ", "11444777000161", "11", "1", "Parafuso", "3", "P1",
                      "PARAFUSO 10MM"},
                     {"701", "02/03/2026", "MATRIZ", "11444777000161", "12", "2", "Porca", "8", "P2", "PORCA 10MM"},
                     {"701", "02/03/2026", "MATRIZ", "11444777000161", "13", "3", "Arruela", "1", "null", "null"}}));
  // Order 2 exists but has no item, so it gives no row at all, not one holding only the order's
  // heading.
  EXPECT_TRUE(ConsultaPedidoCompra(B, "TRDMImpressaoEtiquetas", "qEtiquetaItensPedidoCompra", "PK",
                                   {{"iPkPedidoCompra", I(2)}}, "PK")
                  .empty());
}

// The quotations an order's items came from, as the procedure answers them.
TEST(ProcedimentosPedidoCompra, CotacoesDoPedido) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosCompraDeDuasEmpresas);
  // The cases run in sequence on the same database and nothing is undone between them, so their
  // order matters: the third clears the link of every item, and the fourth relies on that when it
  // links only item 12 to answer 1, leaving quotation 12 alone.
  const struct {
    const char* Caso;
    // Statements run just before the case; an empty list leaves the data as the previous case left
    // it.
    std::vector<std::string> Antes;
    int Pedido;
    // The empty cases expect one row holding an empty text, not a missing row or a null.
    const char* Cotacoes;
  } Casos[] = {
      {"duas cotações, a 7 em dois itens", {}, 1, "7/12"},
      {"nenhum item", {}, 2, ""},
      {"itens sem cotação", {"update ITENSPEDIDOCOMPRA set FK_ITENSFORNECEDORCOTACAO = null"}, 1, ""},
      {"uma só", {"update ITENSPEDIDOCOMPRA set FK_ITENSFORNECEDORCOTACAO = 1 where PK = 12"}, 1, "12"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Executa(B.Banco, C.Antes);
    // The procedure is read like a table, with the order's key as its argument.
    EXPECT_EQ(Linhas(B.Banco, "select CRESULT from PROC_COTACOESPEDIDOCOMPRA(:PEDIDO)", {I(C.Pedido)}),
              (TLinhas{{C.Cotacoes}}));
  }
  // Order 2 with items from 250 quotations, numbered 1000 to 1249: the
  // list ends in "..." after quotation 1198: 199 numbers of four digits and
  // their 198 bars are 994 characters, and one more would pass 996.
  std::vector<std::string> Muitas;
  // Keys run from 100 to 349, clear of the fixture's low keys. Each quotation gets one item, one
  // answer and one order item, so order 2 reaches 250 different numbers and the repeated-number
  // rule plays no part in the length.
  for (int N = 0; N < 250; ++N) {
    const std::string K = std::to_string(100 + N);
    Muitas.push_back("insert into COTACAO (PK, FK_EMPRESAS, CODIGO) values (" + K + ", 1, " + std::to_string(1000 + N) +
                     ")");
    // Within each round every row comes after the one it points to: quotation, its item, the
    // supplier's answer, then the order item.
    Muitas.push_back("insert into ITENSCOTACAO (PK, FK_COTACAO, CODIGOITEM) values (" + K + ", " + K + ", 1)");
    Muitas.push_back("insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO) values (" + K + ", " + K + ")");
    Muitas.push_back("insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_ITENSFORNECEDORCOTACAO)"
                     " values (" + K + ", 2, " + std::to_string(N + 1) + ", " + K + ")");
  }
  Executa(B.Banco, Muitas);
  // at() makes a missing row or column fail the test with an exception instead of reading outside
  // the list.
  const std::string Longa = Linhas(B.Banco, "select CRESULT from PROC_COTACOESPEDIDOCOMPRA(2)").at(0).at(0);
  // The 994 characters of numbers and bars plus the three dots. A further "/1199" would bring the
  // list to 999 before the dots.
  EXPECT_EQ(Longa.size(), 997u);
  EXPECT_EQ(Longa.substr(0, 10), "1000/1001/");
  // The last eight characters hold the bar, the four digits and the dots, which shows that the cut
  // falls between numbers and never inside one. 1198 is the 199th number counting from 1000.
  EXPECT_EQ(Longa.substr(Longa.size() - 8), "/1198...");
}

// The advance title of order 1 (number 701, supplier 10) from its payment
// definition of 100.00 in three installments, the first two advances: each
// run leaves exactly one title, whose installments are the definition's
// advance rows; a moved installment keeps the title and refuses the run.
TEST(ProcedimentosPedidoCompra, TituloDeAntecipacaoDoPedido) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosCompraDeDuasEmpresas);
  // Type 11 marks an installment as an advance and type 1 does not, so at first only rows 1 and 2
  // count. Row 2 has no due date and must get one from its 30 days: the order's issue date, 2
  // March, plus 30 is 1 April. The third amount is 33.34 so that the three add up to 100.00.
  Executa(B.Banco,
          {"insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOCOMPRA, FK_TIPOPAGAMENTORECEBIMENTO, NUMEROPARCELAS,"
           " VALORTOTAL) values (1, 1, 11, 3, 100.00)",
           "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA,"
           " DATAVENCIMENTO, VALOR, FK_TIPOPAGAMENTORECEBIMENTO) values (1, 1, 1, 0, '2026-03-02', 33.33, 11)",
           "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA,"
           " DATAVENCIMENTO, VALOR, FK_TIPOPAGAMENTORECEBIMENTO) values (2, 1, 2, 30, null, 33.33, 11)",
           "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA,"
           " DATAVENCIMENTO, VALOR, FK_TIPOPAGAMENTORECEBIMENTO) values (3, 1, 3, 60, '2026-05-01', 33.34, 1)"});
  // The left join keeps a title without installments visible as a row of nulls, so an empty result
  // really means no title. A second title for the order would add rows and be caught as well. The
  // last column ties each installment to the definition row it came from.
  const std::string Titulos =
      "select T.PAGARRECEBER, T.FK_EMPRESAS, T.FK_ENTIDADES, T.DOCUMENTO, T.QUANTIDADEPARCELAS, T.VALORTOTAL,"
      " P.NUMERODAPARCELA, P.DATAVENCIMENTO, P.VALORPARCELA, P.DOCUMENTOPARCELA, P.FK_DEFINICAOPARCELASPEDIDO"
      " from TITULOPAGARRECEBER T left join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK"
      " where T.FK_PEDIDOCOMPRA = 1 order by P.NUMERODAPARCELA";
  // The title's total is the sum of the advances, 33.33 + 33.33 = 66.66, not the definition's
  // 100.00, and its installment count is 2, not 3. Each installment's document is the order
  // number, a bar and its own number.
  const TLinhas DuasAntecipacoes = {
      {"P", "1", "10", "701", "2", "66.66", "1", "02/03/2026", "33.33", "701/1", "1"},
      {"P", "1", "10", "701", "2", "66.66", "2", "01/04/2026", "33.33", "701/2", "2"}};
  // These cases also build on one another. The second changes nothing and expects the same rows,
  // which proves that the earlier title is replaced, not joined by another; the last expects the
  // title left by the third to disappear.
  const struct {
    const char* Caso;
    std::vector<std::string> Antes;
    // An empty answer means the run was accepted; a refusal comes back as text.
    const char* Resposta;
    TLinhas Titulo;
  } Casos[] = {
      {"as duas antecipações, a segunda vencendo 30 dias após a emissão", {}, "", DuasAntecipacoes},
      {"de novo: o título anterior substituído", {}, "", DuasAntecipacoes},
      {"as três antecipações", {"update DEFINICAOPARCELASPEDIDO set FK_TIPOPAGAMENTORECEBIMENTO = 11 where PK = 3"}, "",
       {{"P", "1", "10", "701", "3", "100.00", "1", "02/03/2026", "33.33", "701/1", "1"},
        {"P", "1", "10", "701", "3", "100.00", "2", "01/04/2026", "33.33", "701/2", "2"},
        {"P", "1", "10", "701", "3", "100.00", "3", "01/05/2026", "33.34", "701/3", "3"}}},
      {"nenhuma antecipação: nenhum título",
       {"update DEFINICAOPARCELASPEDIDO set FK_TIPOPAGAMENTORECEBIMENTO = 1"}, "", {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Executa(B.Banco, C.Antes);
    // Selecting from the procedure is what rebuilds the title, so this has to come before the
    // titles are read. Swapped, the check would see the state left by the previous case.
    EXPECT_EQ(Linhas(B.Banco, "select CRESULT from P_FINANCEIROPEDIDOCOMPRA(1)"), (TLinhas{{C.Resposta}}));
    EXPECT_EQ(Linhas(B.Banco, Titulos), C.Titulo);
  }

  // A paid installment: the title stays and the run answers why.
  Executa(B.Banco, {"update DEFINICAOPARCELASPEDIDO set FK_TIPOPAGAMENTORECEBIMENTO = 11"});
  Executa(B.Banco, {"select CRESULT from P_FINANCEIROPEDIDOCOMPRA(1)"});
  // The installment's key was generated by the run, so the movement finds it through the order and
  // the installment number.
  Executa(B.Banco, {"insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
                    " select P.PK, 2, current_date from PARCPAGARRECEBER P join TITULOPAGARRECEBER T"
                    " on T.PK = P.FK_TITULOPAGARRECEBER where T.FK_PEDIDOCOMPRA = 1 and P.NUMERODAPARCELA = 1"});
  // Taken after the payment and before the definition changes, to be compared with the state after
  // the refused run.
  const TLinhas Pago = Linhas(B.Banco, Titulos);
  // Without three installments here, the later comparison could succeed between two empty lists.
  ASSERT_EQ(Pago.size(), 3u);
  // This makes a rebuild visible: had the run gone ahead, installment 1 would show 50.00 and the
  // total 116.67. With the definition unchanged, a rebuilt title could look the same as the kept
  // one.
  Executa(B.Banco, {"update DEFINICAOPARCELASPEDIDO set VALOR = 50.00 where PK = 1"});
  EXPECT_EQ(Linhas(B.Banco, "select CRESULT from P_FINANCEIROPEDIDOCOMPRA(1)"),
            (TLinhas{{"Pedido já possui títulos com movimentação financeira."}}));
  EXPECT_EQ(Linhas(B.Banco, Titulos), Pago);
  // An order that does not exist is answered with a message in the same column, not with an error
  // or an empty result.
  EXPECT_EQ(Linhas(B.Banco, "select CRESULT from P_FINANCEIROPEDIDOCOMPRA(99)"),
            (TLinhas{{"Pedido de compra não encontrado."}}));
}

// The copy of order 1: a new order of company 1 numbered by the numbering,
// in situation 1, issued today, by the same user; its items without their
// quotation links, their delivery rows all still to deliver, the payment
// definition with its due dates moved as many days as the issue date; the
// source unchanged. Without a sequential numbering the copy takes the
// company's highest number plus one; a missing source answers 0.
TEST(ProcedimentosPedidoCompra, DuplicaPedido) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, PedidosCompraDeDuasEmpresas);
  // Dates are relative to today so the result holds on whatever day it runs: issued 10 days ago,
  // with an installment due 5 days after that. The numbering stands at 701 while order 2 already
  // uses 702, which makes the next free number differ from the last number plus one. The
  // requisition on item 11 is there to check that the copy does not take it along.
  Executa(B.Banco,
          {"update PEDIDOCOMPRA set DATAEMISSAO = current_date - 10 where PK = 1",
           "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOCOMPRA, FK_TIPOPAGAMENTORECEBIMENTO, NUMEROPARCELAS,"
           " VALORTOTAL) values (50, 1, 11, 1, 100.00)",
           "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, DATAVENCIMENTO, VALOR,"
           " FK_TIPOPAGAMENTORECEBIMENTO) values (50, 50, 1, current_date - 5, 100.00, 11)",
           "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO, FK_ITENSPEDIDOCOMPRA) values (1, 1, 1, 11)",
           "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
           " select 900, 1, FK_TIPOCADASTRO, 'S', 701 from NUMERACAOAUTOMATICA where TABELA = 'PEDIDOCOMPRA'"});
  // Reading the procedure creates the copy, so it is read once and its answer kept; a second read
  // would create another order.
  const TLinhas Copia = Linhas(B.Banco, "select IPKPEDIDOGERADO from P_DUPLICAPEDIDOCOMPRA(1)");
  // Stops the test here if no row came back, since the next line reads the first one directly.
  ASSERT_EQ(Copia.size(), 1u);
  // The generated key, passed as :PEDIDO to the queries that inspect the copy. The fixture gives
  // its orders keys 1 to 3 by hand and restarts G_PEDIDOCOMPRA at 100.
  const TValor Nova = I(std::stoi(Copia[0][0]));
  // 703, because 702 is already taken in the company. The issue date is compared as a difference
  // from today, so 0 means issued today.
  EXPECT_EQ(Linhas(B.Banco,
                   "select FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDO, FK_SITUACAOPEDIDO, DATAEMISSAO - current_date,"
                   " FK_USUARIOS, TOTALLIQUIDO from PEDIDOCOMPRA where PK = :PEDIDO",
                   {Nova}),
            (TLinhas{{"1", "10", "703", "1", "0", "1", "100.00"}}));
  // The coalesce shows a cleared quotation link as 0. Item 1 appears twice, once per delivery, and
  // the left join keeps items 2 and 3, which have none. The source's first delivery has a balance
  // of 0 because it was fully received; in the copy its balance is again the planned quantity, 1.
  EXPECT_EQ(Linhas(B.Banco,
                   "select I.CODIGOITEM, I.FK_GRADEPRODUTOS, I.DESCRICAOPRODUTO, I.QUANTIDADE, I.VALORTOTAL,"
                   " coalesce(I.FK_ITENSFORNECEDORCOTACAO, 0), E.CODIGOENTREGA, E.QUANTIDADEPREVISTA, E.SALDOAENTREGAR"
                   " from ITENSPEDIDOCOMPRA I left join ENTREGAPEDIDOCOMPRA E on E.FK_ITENSPEDIDOCOMPRA = I.PK"
                   " where I.FK_PEDIDOCOMPRA = :PEDIDO order by I.CODIGOITEM, E.CODIGOENTREGA",
                   {Nova}),
            (TLinhas{{"1", "1", "Parafuso", "3.000000", "60.00", "0", "1", "1.000000", "1.000000"},
                     {"1", "1", "Parafuso", "3.000000", "60.00", "0", "2", "2.000000", "2.000000"},
                     {"2", "2", "Porca", "8.000000", "40.00", "0", "null", "null", "null"},
                     {"3", "null", "Arruela", "1.000000", "null", "0", "null", "null", "null"}}));
  // The issue date moves from 10 days ago to today, a shift of 10 days, so a due date of 5 days
  // ago becomes 5 days ahead.
  EXPECT_EQ(Linhas(B.Banco,
                   "select T.FK_TIPOPAGAMENTORECEBIMENTO, T.VALORTOTAL, P.VALOR, P.DATAVENCIMENTO - current_date"
                   " from DEFINICAOTITULOPEDIDO T join DEFINICAOPARCELASPEDIDO P on P.FK_DEFINICAOTITULOPEDIDO = T.PK"
                   " where T.FK_PEDIDOCOMPRA = :PEDIDO",
                   {Nova}),
            (TLinhas{{"11", "100.00", "100.00", "5"}}));
  // The requisition stays with the source's item 11; were it moved or copied, one purchase need
  // would be tied to the new order.
  EXPECT_EQ(Linhas(B.Banco, "select PK from REQUISICAOCOMPRA where FK_ITENSPEDIDOCOMPRA in"
                            " (select PK from ITENSPEDIDOCOMPRA where FK_PEDIDOCOMPRA = :PEDIDO)",
                   {Nova}),
            TLinhas{});
  // The source still has its two deliveries with balances 0 and 2, so resetting the copy's
  // balances did not touch the originals.
  EXPECT_EQ(Linhas(B.Banco, "select count(*), sum(SALDOAENTREGAR) from ENTREGAPEDIDOCOMPRA E join ITENSPEDIDOCOMPRA I"
                            " on I.PK = E.FK_ITENSPEDIDOCOMPRA where I.FK_PEDIDOCOMPRA = 1"),
            (TLinhas{{"2", "2.000000"}}));
  // The source keeps its number and its situation 2, although the copy starts in situation 1.
  EXPECT_EQ(Linhas(B.Banco, "select CODIGOPEDIDO, FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = 1"),
            (TLinhas{{"701", "2"}}));

  // Removes the numbering row added above, so the next copy has to get its number from the orders
  // themselves.
  Executa(B.Banco, {"delete from PARAMETRONUMERACAO where PK = 900"});
  const TLinhas Segunda = Linhas(B.Banco, "select IPKPEDIDOGERADO from P_DUPLICAPEDIDOCOMPRA(2)");
  // The first copy raised the highest number of company 1 to 703, so this one gets 704. Its
  // source, order 2, has no items or payment definition, which must not prevent the copy.
  EXPECT_EQ(Linhas(B.Banco, "select CODIGOPEDIDO from PEDIDOCOMPRA where PK = :PEDIDO", {I(std::stoi(Segunda.at(0).at(0)))}),
            (TLinhas{{"704"}}));
  // A caller can tell failure by the 0, since a row comes back even when there is nothing to copy.
  EXPECT_EQ(Linhas(B.Banco, "select IPKPEDIDOGERADO from P_DUPLICAPEDIDOCOMPRA(99)"), (TLinhas{{"0"}}));
}
