// The read-only purchase query modules over the protocol: quotations with
// their items, supplier rows and answers; purchase orders with their items,
// planned deliveries and the invoices that delivered them; the order book;
// the delivery schedule; the purchase position with what the orders still
// have to receive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/LeiturasConsulta.h"

namespace {

// Companies 1 and 2 of group 1; suppliers ALFA (100, supplies product 1)
// and BETA (101); units UN9 (91) and CX9 (92, 12 UN9 for product 1);
// product 1 "P1" with grid item 11, product 2 with grid items 21 "P2A" and
// 22 "P2B" (inactive), both stocked in UN9; cost centre 5, production
// order 7.
// Purchase orders (code, company, supplier, date, situation, supplier's
// order, net; items):
//   1 1 ALFA 03-10 1 "AB'1" 90: 3001 P1 2 CX9 "PRIMEIRO AZUL" (centre 5,
//     order 7), planned 1 on 03-20 and 1 on 03-25, received 0.5 and 0.25
//     by invoice 900; 3002 P2A 10 UN9 "SEGUNDO"
//   2 1 BETA 03-15 6 - 50: 3011 P1 5 UN9 without description, planned 5 on
//     04-01; 3012 P2B 4 UN9 "SEGUNDO B"
//   3 2 ALFA 03-12 1 - 70: 3021 P1 3 UN9 "PRIMEIRO"
//   4 1 ALFA 03-20 4 - 0: no items
//   5 1 ALFA 03-21 5 - 10: 3041 P1 1 UN9 "PRIMEIRO"
const std::vector<std::string> CadastroCompras = {
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR) values (100, 1, 'ALFA', 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR) values (101, 2, 'BETA', 'S')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (91, 'UN9')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (92, 'CX9')",
    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS, FK_UNIDADEESTOQUE)"
    " values (1, 'P1', 'PRIMEIRO', 1, 91)",
    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS, FK_UNIDADEESTOQUE)"
    " values (2, 'P2', 'SEGUNDO', 1, 91)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (11, 1, 'P1', 'PRIMEIRO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 2, 'P2A', 'SEGUNDO A', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (22, 2, 'P2B', 'SEGUNDO B', 'N')",
    "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
    " values (1, 1, 92, 12, 'M')",
    "insert into FORNECEDORPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS) values (1, 100, 1)",
    "insert into CENTROCUSTO (PK, FK_EMPRESAS, DESCRICAO) values (5, 1, 'OFICINA')",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO) values (7, 1, 7, 11)",
    "insert into PEDIDOCOMPRA (PK, CODIGOPEDIDO, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
    " PEDIDOFORNECEDOR, TOTALBRUTO, DESCONTOVALOR, TOTALLIQUIDO) values (300, 1, 1, 100, '2026-03-10', 1, 'AB''1',"
    " 100, 10, 90)",
    "insert into PEDIDOCOMPRA (PK, CODIGOPEDIDO, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
    " TOTALLIQUIDO) values (301, 2, 1, 101, '2026-03-15', 6, 50)",
    "insert into PEDIDOCOMPRA (PK, CODIGOPEDIDO, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
    " TOTALLIQUIDO) values (302, 3, 2, 100, '2026-03-12', 1, 70)",
    "insert into PEDIDOCOMPRA (PK, CODIGOPEDIDO, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
    " TOTALLIQUIDO) values (303, 4, 1, 100, '2026-03-20', 4, 0)",
    "insert into PEDIDOCOMPRA (PK, CODIGOPEDIDO, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
    " TOTALLIQUIDO) values (304, 5, 1, 100, '2026-03-21', 5, 10)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
    " DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO, ALIQUOTAIPI, VALORTOTAL, FK_CENTROCUSTO, FK_ORDEMPRODUCAO)"
    " values (3001, 300, 1, 11, 92, 'PRIMEIRO AZUL', 2, 45, 5, 90, 5, 7)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
    " DESCRICAOPRODUTO, QUANTIDADE) values (3002, 300, 2, 21, 91, 'SEGUNDO', 10)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE)"
    " values (3011, 301, 1, 11, 91, 5)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
    " DESCRICAOPRODUTO, QUANTIDADE) values (3012, 301, 2, 22, 91, 'SEGUNDO B', 4)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
    " DESCRICAOPRODUTO, QUANTIDADE) values (3021, 302, 1, 11, 91, 'PRIMEIRO', 3)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
    " DESCRICAOPRODUTO, QUANTIDADE) values (3041, 304, 1, 11, 91, 'PRIMEIRO', 1)",
    "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA,"
    " SALDOAENTREGAR) values (1, 3001, 1, '2026-03-20', 1, 0.25)",
    "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA,"
    " SALDOAENTREGAR) values (2, 3001, 2, '2026-03-25', 1, 1)",
    "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA,"
    " SALDOAENTREGAR) values (3, 3011, 1, '2026-04-01', 5, 5)",
    "insert into NOTAFISCALENTRADA (PK, CODIGONOTA, SERIENOTA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, VALORTOTAL)"
    " values (400, 900, '1', 1, 100, '2026-03-18', 33.75)",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORIPI, VALORTOTAL) values (4001, 400, 1, 11, 92,"
    " 'PRIMEIRO AZUL', 0.5, 45, 1.13, 22.5)",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORIPI, VALORTOTAL) values (4002, 400, 2, 11, 92,"
    " 'PRIMEIRO AZUL', 0.25, 45, 0.56, 11.25)",
    "insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSPEDIDOCOMPRA, FK_ITENSNOTAENTRADA, DATAENTREGA,"
    " QUANTIDADEENTREGUE) values (1, 3001, 4001, '2026-03-18', 0.5)",
    "insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSPEDIDOCOMPRA, FK_ITENSNOTAENTRADA, DATAENTREGA,"
    " QUANTIDADEENTREGUE) values (2, 3001, 4002, '2026-03-19', 0.25)",
};

// Quotations (code, company, buyer, emission, limit; items; supplier rows
// and answers):
//   1 1 user 1 03-01 03-31: 5001 P1 "PRIMEIRO" 10, 5002 P2A "SEGUNDO" 5;
//     ALFA "A1" answers 5001 10 x 4 and 5002 5 x 2, BETA "B1" 5001 10 x 5
//   2 1 - 03-10 -: 5011 P1 without description
//   3 2 - 03-05 -: 5021 P1 "PRIMEIRO"; BETA
//   4 1 - 03-20 03-25: 5031 P2A "SEGUNDO"; BETA
const std::vector<std::string> CadastroCotacoes = {
    "insert into COTACAO (PK, CODIGO, FK_EMPRESAS, FK_USUARIOS, DATAEMISSAO, DATALIMITE, OBSERVACAO)"
    " values (500, 1, 1, 1, '2026-03-01', '2026-03-31', 'URGENTE')",
    "insert into COTACAO (PK, CODIGO, FK_EMPRESAS, DATAEMISSAO) values (501, 2, 1, '2026-03-10')",
    "insert into COTACAO (PK, CODIGO, FK_EMPRESAS, DATAEMISSAO) values (502, 3, 2, '2026-03-05')",
    "insert into COTACAO (PK, CODIGO, FK_EMPRESAS, DATAEMISSAO, DATALIMITE) values (503, 4, 1, '2026-03-20', '2026-03-25')",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, CODIGOITEM, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (5001, 500, 1, 11, 'PRIMEIRO', 10)",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, CODIGOITEM, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (5002, 500, 2, 21, 'SEGUNDO', 5)",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE) values (5011, 501, 1, 11, 1)",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, CODIGOITEM, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (5021, 502, 1, 11, 'PRIMEIRO', 1)",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, CODIGOITEM, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (5031, 503, 1, 21, 'SEGUNDO', 1)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES, NUMEROORCAMENTO) values (5101, 500, 100, 'A1')",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES, NUMEROORCAMENTO) values (5102, 500, 101, 'B1')",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (5121, 502, 101)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (5131, 503, 101)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_FORNECEDORCOTACAO, FK_ITENSCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORUNITARIO, ALIQUOTAIPI, VALORTOTAL) values (5201, 5101, 5001, 3, 10, 4, 5, 40)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_FORNECEDORCOTACAO, FK_ITENSCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL, QUANTIDADEAPROVADA) values (5202, 5102, 5001, 5, 10, 5, 50, 10)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_FORNECEDORCOTACAO, FK_ITENSCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL) values (5203, 5101, 5002, 3, 5, 2, 10)",
};

// Loads both sets of rows before each test and enters through the base class. The purchase rows go
// first because the quotations refer to their company 2, suppliers and grid items. The tests only
// read, so the expected texts can be worked out from the tables above.
class ConsultasCompras : public TLeiturasConsulta {
protected:
  void SetUp() override {
    // A copy, since the shared list is constant and the quotations are appended to it.
    std::vector<std::string> Cadastro = CadastroCompras;
    Cadastro.insert(Cadastro.end(), CadastroCotacoes.begin(), CadastroCotacoes.end());
    Entra(Cadastro);
  }
};

// Every filter of the order selections at its neutral value: no supplier's
// order (a single blank), no key, the empty dates, any description.
const TValores PedidosSemFiltro = {
    {"iFK_Empresas", I(1)},        {"sConsolidado", T("N")},        {"iFk_GrupoEmpresas", I(1)},
    {"dDataIni", Vazia()},         {"dDataFim", Vazia()},           {"iFK_PedidoCompra", I(0)},
    {"sPedidoFornecedor", T(" ")}, {"iFK_SituacaoPedido", I(0)},    {"iFK_Entidades", I(0)},
    {"iFk_OpNotaFiscal", I(0)},    {"sDescricaoProduto", T("")},    {"iFK_GradeProdutos", I(0)},
    {"iFK_CentroCusto", I(0)},
};

// Each case changes a few parameters of the neutral set and compares the order codes, in the order
// the rows come. Without a filter order 3 is out for being of company 2 and order 4 for having no
// items; the consolidated case brings in order 3, between 1 and 2 by its date.
TEST_F(ConsultasCompras, PedidosPorFiltro) {
  TValores Padrao = PedidosSemFiltro;
  // The production order is a parameter of this provider's set only; the order book and the
  // delivery schedule take a product in its place.
  Padrao.emplace_back("iFK_OrdemProducao", I(0));
  const struct {
    const char* Caso;
    TValores Mudancas;
    // These are order codes, while the order filter takes the key: 304 gives order 5. The final
    // date is inclusive, as 03-10 still finds order 1. A supplier's order given as empty text
    // selects the orders without one, 2 and 5, which is why the neutral value is a blank.
    std::string Pedidos;
  } Casos[] = {
      {"sem filtro: pedido sem itens nunca", {}, "1 2 5"},
      {"consolidado: o grupo", {{"sConsolidado", T("S")}}, "1 3 2 5"},
      {"pedido do fornecedor vazio: os sem ele", {{"sPedidoFornecedor", T("")}}, "2 5"},
      {"pedido do fornecedor com aspa", {{"sPedidoFornecedor", T("AB'1")}}, "1"},
      {"ordem de produção", {{"iFK_OrdemProducao", I(7)}}, "1"},
      {"centro de custo", {{"iFK_CentroCusto", I(5)}}, "1"},
      {"grade", {{"iFK_GradeProdutos", I(22)}}, "2"},
      {"descrição sem caixa", {{"sDescricaoProduto", T("segundo b")}}, "2"},
      {"situação", {{"iFK_SituacaoPedido", I(6)}}, "2"},
      {"fornecedor", {{"iFK_Entidades", I(101)}}, "2"},
      {"período", {{"dDataIni", Data(2026, 3, 12)}, {"dDataFim", Data(2026, 3, 20)}}, "2"},
      {"só o fim", {{"dDataFim", Data(2026, 3, 10)}}, "1"},
      {"pedido", {{"iFK_PedidoCompra", I(304)}}, "5"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConPedidoCompra", "dspConPedidoCompra", Com(Padrao, C.Mudancas));
    EXPECT_EQ(Colunas(*D, {"CODIGOPEDIDO"}), C.Pedidos);
  }
  auto Um = Abre("DMConPedidoCompra", "dspConPedidoCompra", Com(Padrao, {{"iFK_PedidoCompra", I(300)}}));
  // The situation comes back as its description, and the net total is the gross 100 less the
  // discount of 10.
  EXPECT_EQ(Colunas(*Um, {"NOMEFORNECEDOR", "SITUACAO", "TOTALBRUTO", "DESCONTOVALOR", "TOTALLIQUIDO"}),
            "ALFA|Em Aberto|100|10|90");
}

// An order's items by the item filters, each with its planned deliveries and
// the invoices that delivered it.
TEST_F(ConsultasCompras, ItensDoPedidoComEntregas) {
  // Takes the order's key, not its code, and starts with every item filter neutral.
  auto Itens = [&](int Pedido, const TValores& Mudancas) {
    return Abre("DMConPedidoCompra", "dspConPedidoCompraItens",
                Com({{"Fk_PedidoCompra", I(Pedido)}, {"iFK_CentroCusto", I(0)}, {"iFK_GradeProdutos", I(0)},
                     {"iFK_OrdemProducao", I(0)}, {"sDescricaoProduto", T("")}},
                    Mudancas));
  };
  // The description is the item's own, "PRIMEIRO AZUL", and not the product's "PRIMEIRO". The
  // second item has neither tax rate nor cost centre, and still comes, with both columns empty.
  auto I300 = Itens(300, {});
  EXPECT_EQ(Colunas(*I300, {"CODIGOPRODUTO", "DESCRICAO", "QUANTIDADE", "CODIGOUNIDADE", "ALIQUOTAIPI",
                            "DESCRICAOCENTROCUSTO"}),
            "P1|PRIMEIRO AZUL|2|CX9|5|OFICINA P2A|SEGUNDO|10|UN9||");
  EXPECT_EQ(Colunas(*Itens(300, {{"iFK_OrdemProducao", I(7)}}), {"CODIGOPRODUTO"}), "P1");
  // Item 3011 has no description and is left out, even though the description filter is empty;
  // only P2B remains of the two.
  EXPECT_EQ(Colunas(*Itens(301, {}), {"CODIGOPRODUTO"}), "P2B");
  // The details belong to the current row, so the cursor goes back to item 3001 before they are
  // read.
  I300->First();
  auto Previstas = Detalhe(*I300, "QConPedidoCompraEntrega");
  // The two receipts, 0.5 and 0.25, were taken from the first planned delivery, 1 - 0.75 = 0.25;
  // the second is still whole.
  EXPECT_EQ(Colunas(*Previstas, {"CODIGOENTREGA", "DATAPREVISTA", "QUANTIDADEPREVISTA", "SALDOAENTREGAR"}),
            "1|20/03/2026|1|0,25 2|25/03/2026|1|1");
  auto Feitas = Detalhe(*I300, "QConPedidoCompraEntregaDoc");
  // Both receipts are items of the same invoice 900, so it appears twice, once for each item.
  EXPECT_EQ(Colunas(*Feitas, {"SERIENOTA", "CODIGONOTA", "QUANTIDADEENTREGUE", "FK_NOTAFISCALENTRADA",
                              "CODIGOUNIDADE"}),
            "1|900|0,5|400|CX9 1|900|0,25|400|CX9");
}

// The book by product (every grid item of it) or grid item, the net total of
// all its orders on each row, each item with what it received.
TEST_F(ConsultasCompras, CarteiraDePedidos) {
  // SOMAPEDIDOS adds the net total of the orders selected and repeats it on each row. Without a
  // filter it is 90 + 50 + 10 = 150, and consolidated 220 with order 3's 70. Order 1 counts once
  // although it has two items.
  TValores Padrao = PedidosSemFiltro;
  Padrao.emplace_back("iFK_Produtos", I(0));
  const struct {
    const char* Caso;
    TValores Mudancas;
    // Product 2 finds order 1 by grid item 21 and order 2 by 22, so the sum is 90 + 50 = 140. Grid
    // item 21 alone leaves order 1 and its 90.
    std::string Pedidos;
  } Casos[] = {
      {"sem filtro", {}, "1|ALFA|150 2|BETA|150 5|ALFA|150"},
      {"consolidado", {{"sConsolidado", T("S")}}, "1|ALFA|220 3|ALFA|220 2|BETA|220 5|ALFA|220"},
      {"produto: suas grades", {{"iFK_Produtos", I(2)}}, "1|ALFA|140 2|BETA|140"},
      {"grade", {{"iFK_GradeProdutos", I(21)}}, "1|ALFA|90"},
      {"pedido do fornecedor", {{"sPedidoFornecedor", T("AB'1")}}, "1|ALFA|90"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConCarteiraPedidoEntrada", "dspConCarteiraPedidosEntrada", Com(Padrao, C.Mudancas));
    EXPECT_EQ(Colunas(*D, {"CODIGOPEDIDO", "NOME", "SOMAPEDIDOS"}), C.Pedidos);
  }
  auto Itens = Abre("DMConCarteiraPedidoEntrada", "dspConCarteiraPedidosItens",
                    {{"FK_PedidoCompra", I(300)}, {"iFK_CentroCusto", I(0)}, {"iFK_GradeProdutos", I(0)},
                     {"iFK_Produtos", I(0)}, {"sDescricaoProduto", T("")}});
  // The received quantity is in the order's unit, 0.5 + 0.25 = 0.75 CX9. An item with no receipt
  // shows it empty, not zero.
  EXPECT_EQ(Colunas(*Itens, {"CODIGOPRODUTO", "QUANTIDADE", "CODIGOUNIDADE", "QTDEENTREGUE"}),
            "P1|2|CX9|0,75 P2A|10|UN9|");
  Itens->First();
  auto Entregas = Detalhe(*Itens, "QCarteitaPedidosEntrega");
  // The values are those of the invoice's items and not of the order's: 0.5 x 45 = 22.5 and 0.25 x
  // 45 = 11.25.
  EXPECT_EQ(Colunas(*Entregas, {"CODIGONOTA", "QUANTIDADEENTREGUE", "VALORUNITARIO", "VALORIPI", "VALORTOTAL"}),
            "900|0,5|45|1,13|22,5 900|0,25|45|0,56|11,25");
}

// One row per planned date and quantity, each with the item's whole received
// quantity once; an item without schedule one empty row.
TEST_F(ConsultasCompras, ProgramacaoDeEntrega) {
  TValores Padrao = PedidosSemFiltro;
  Padrao.emplace_back("iFK_Produtos", I(0));
  // Consolidated, so that rows of both companies come and NOMEEMPRESA has something to tell apart.
  auto Pedidos = Abre("DMConEntregaPedidoCompra", "dspConEntregaPedidoCompra",
                      Com(Padrao, {{"sConsolidado", T("S")}}));
  // The rows follow the issue date: order 3, of 03-12, comes before order 2, of 03-15. Situations
  // 1, 6 and 5 appear by their descriptions.
  EXPECT_EQ(Colunas(*Pedidos, {"CODIGOPEDIDO", "SITUACAOPEDIDO", "NOMEEMPRESA"}),
            "1|Em Aberto|Empresa Principal 3|Em Aberto|SEGUNDA 2|Faturado Parcial|Empresa Principal "
            "5|Faturado|Empresa Principal");
  auto Itens = [&](int Pedido) {
    auto D = Abre("DMConEntregaPedidoCompra", "dspConEntregaPedComItens",
                  {{"iFK_PedidoCompra", I(Pedido)}, {"iFK_CentroCusto", I(0)}, {"iFK_GradeProdutos", I(0)},
                   {"iFK_Produtos", I(0)}, {"sDescricaoProduto", T("")}});
    return Colunas(*D, {"CODIGOPRODUTO", "DESCRICAOCENTROCUSTO", "DATAPREVISTA", "QUANTIDADEPREVISTA",
                        "QUANTIDADEENTREGUE"});
  };
  // The 0.75 is the item's whole receipt, repeated on each of its two planned dates; adding the
  // column over the rows would count it twice.
  EXPECT_EQ(Itens(300), "P1|OFICINA|20/03/2026|1|0,75 P1|OFICINA|25/03/2026|1|0,75 P2A||||");
  // The only schedule of this order belongs to item 3011, which has no description and is left
  // out. P2B has none, hence the row with only its code.
  EXPECT_EQ(Itens(301), "P2B||||");
}

// The quotations by their filters: the supplier limits the quotations, the
// answers and the supplier rows; an item without description counts for none.
TEST_F(ConsultasCompras, Cotacoes) {
  // The neutral values of the quotation filters: zero for the keys, empty for the dates and the
  // description. Issue and limit dates are separate periods.
  const TValores Padrao = {
      {"iFK_Empresas", I(1)},     {"sConsolidado", T("N")},    {"iFK_GrupoEmpresas", I(1)},
      {"iFK_Cotacao", I(0)},      {"iFK_Usuarios", I(0)},      {"dEmissaoIni", Vazia()},
      {"dEmissaoFim", Vazia()},   {"dLimiteIni", Vazia()},     {"dLimiteFim", Vazia()},
      {"iFK_GradeProduto", I(0)}, {"sDescricaoProduto", T("")}, {"iFK_Entidades", I(0)},
  };
  const struct {
    const char* Caso;
    TValores Mudancas;
    // These are quotation codes, while the quotation filter takes the key, so 503 gives 4.
    // Supplier 101 was also invited to quotation 3, but that one is company 2's and stays out. For
    // a limit up to 03-30, quotation 1 is out by one day, and 4, due on 03-25, remains.
    std::string Codigos;
  } Casos[] = {
      {"sem filtro: sem item descrito nunca", {}, "1 4"},
      {"consolidado", {{"sConsolidado", T("S")}}, "1 3 4"},
      {"fornecedor convidado", {{"iFK_Entidades", I(100)}}, "1"},
      {"outro fornecedor", {{"iFK_Entidades", I(101)}}, "1 4"},
      {"grade", {{"iFK_GradeProduto", I(21)}}, "1 4"},
      {"descrição", {{"sDescricaoProduto", T("primeiro")}}, "1"},
      {"comprador", {{"iFK_Usuarios", I(1)}}, "1"},
      {"emissão", {{"dEmissaoIni", Data(2026, 3, 15)}}, "4"},
      {"limite: sem limite fica fora", {{"dLimiteFim", Data(2026, 3, 30)}}, "4"},
      {"cotação", {{"iFK_Cotacao", I(503)}}, "4"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConCotacao", "dspCotacao", Com(Padrao, C.Mudancas));
    EXPECT_EQ(Colunas(*D, {"CODIGO"}), C.Codigos);
  }
  auto Uma = Abre("DMConCotacao", "dspCotacao", Com(Padrao, {{"iFK_Cotacao", I(500)}}));
  EXPECT_EQ(Colunas(*Uma, {"OBSERVACAO", "DATALIMITE"}), "URGENTE|31/03/2026");

  // Reads the supplier rows of quotation 500. Zero gives every supplier; otherwise the entity's
  // key selects one.
  auto Fornecedores = [&](int Entidade) {
    auto D = Abre("DMConCotacao", "dspFornecedorCotacao", {{"iFK_Cotacao", I(500)}, {"iFK_Entidades", I(Entidade)}});
    return Colunas(*D, {"FORNECEDOR", "NUMEROORCAMENTO"});
  };
  EXPECT_EQ(Fornecedores(0), "ALFA|A1 BETA|B1");
  EXPECT_EQ(Fornecedores(101), "BETA|B1");
  // The same quotation's items, limited by grid item: 21 leaves only the second, which keeps its
  // item number 2.
  auto Itens = [&](int Grade) {
    auto D = Abre("DMConCotacao", "dspItensCotacao",
                  {{"iFK_Cotacao", I(500)}, {"iFK_GradeProduto", I(Grade)}, {"sDescricaoProduto", T("")}});
    return Colunas(*D, {"CODIGOITEM", "CODIGOPRODUTO", "FK_PRODUTOS", "QUANTIDADE"});
  };
  EXPECT_EQ(Itens(0), "1|P1|1|10 2|P2A|2|5");
  EXPECT_EQ(Itens(21), "2|P2A|2|5");
  // The answers to one item, 5001, so that the suppliers can be compared on it.
  auto Respostas = [&](int Entidade) {
    auto D = Abre("DMConCotacao", "dspFornecedorItens",
                  {{"iFK_Cotacao", I(500)}, {"iFK_Entidades", I(Entidade)}, {"iFK_ItensCotacao", I(5001)}});
    return Colunas(*D, {"FORNECEDOR", "VALORUNITARIO", "QUANTIDADEAPROVADA", "DESCRICAOSTATUSCOTACAO"});
  };
  // Statuses 3 and 5 appear as "Cotado" and "Aprovado". Only BETA's answer has an approved
  // quantity; ALFA's column is empty.
  EXPECT_EQ(Respostas(0), "ALFA|4||Cotado BETA|5|10|Aprovado");
  EXPECT_EQ(Respostas(101), "BETA|5|10|Aprovado");
  // Here the supplier is given by the key of its row in the quotation, such as 5101, and not by
  // the entity's key as in the two readings above.
  auto DoFornecedor = [&](int Cotacao, int Fornecedor, int Grade) {
    auto D = Abre("DMConCotacao", "dspItensFornecedor",
                  {{"iFK_Cotacao", I(Cotacao)}, {"iFK_GradeProduto", I(Grade)}, {"sDescricaoProduto", T("")},
                   {"iFK_FornecedorCotacao", I(Fornecedor)}});
    return Colunas(*D, {"CODIGOITEM", "CODIGOPRODUTO", "VALORTOTAL", "DESCRICAOSTATUSCOTACAO"});
  };
  EXPECT_EQ(DoFornecedor(500, 5101, 0), "1|P1|40|Cotado 2|P2A|10|Cotado");
  EXPECT_EQ(DoFornecedor(500, 5101, 21), "2|P2A|10|Cotado");
  // Row 5101 belongs to quotation 500. Asked for together with 503 it gives nothing, so both keys
  // have to agree.
  EXPECT_EQ(DoFornecedor(503, 5101, 0), "");
}

// The grid items with their balance to receive in the stock unit: order 1's
// item is 2 CX9 = 24 UN9 less the 0.75 CX9 = 9 UN9 received, order 2's 5,
// order 3's (company 2) 3; order 5 is invoiced. Each order row of a grid
// item pairs one planned with one made delivery.
TEST_F(ConsultasCompras, PosicaoDeCompras) {
  // Unlike the order queries, this one counts items without a description: the 5 of order 2 come
  // from item 3011.
  const TValores Padrao = {
      {"sConsolidado", T("N")},      {"iFK_Empresas", I(1)},  {"iFK_GrupoEmpresas", I(1)},
      {"sCodigoFamilia", T("")},     {"iFK_TipoProduto", I(0)}, {"iFK_Marcas", I(0)},
      {"iFK_Fornecedor", I(0)},      {"iFK_GrupoProdutos", I(0)}, {"sInativo", T("N")},
  };
  const struct {
    const char* Caso;
    TValores Mudancas;
    // P1 has 24 - 9 + 5 = 20 to receive, and 23 consolidated. The supplier filter looks at who
    // supplies the product, not at who has the order, so with ALFA the balance still includes
    // BETA's 5. A consolidation that is neither "S" nor "N" matches no company.
    std::string Produtos;
  } Casos[] = {
      {"ativos da empresa", {}, "P1|UN9|0|20 P2A|UN9|0|10"},
      {"inativos também", {{"sInativo", T("S")}}, "P1|UN9|0|20 P2A|UN9|0|10 P2B|UN9|0|4"},
      {"consolidado", {{"sConsolidado", T("S")}}, "P1|UN9|0|23 P2A|UN9|0|10"},
      {"outra consolidação: nada", {{"sConsolidado", T("X")}}, ""},
      {"fornecedor do produto", {{"iFK_Fornecedor", I(100)}}, "P1|UN9|0|20"},
      {"família", {{"sCodigoFamilia", T("P2")}}, "P2A|UN9|0|10"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto D = Abre("DMConPosicaoCompras", "dspConPosicaoCompras", Com(Padrao, C.Mudancas));
    // The third column is the stock available for sale, zero as no stock is loaded; the fourth is
    // the balance to receive.
    EXPECT_EQ(Colunas(*D, {"CODIGOPRODUTO", "UNIDADEESTOQUE", "SALDODISPONIVELVENDAS", "SALDOCARTEIRA"}), C.Produtos);
  }
  // Lists the order rows behind the balance of grid item 11. Here the supplier filter does go by
  // the order's supplier.
  auto Itens = [&](const char* Consolidado, int Fornecedor) {
    auto D = Abre("DMConPosicaoCompras", "dspConPosicaoComprasItens",
                  {{"iFk_Empresas", I(1)}, {"sConsolidado", T(Consolidado)}, {"iFk_GrupoEmpresas", I(1)},
                   {"iFK_Fornecedor", I(Fornecedor)}, {"iFk_GradeProdutos", I(11)}});
    return Colunas(*D, {"CODIGOPEDIDO", "UNIDADECOMPRA", "DATAPREVISTA", "QUANTIDADEPREVISTA", "QUANTIDADEENTREGUE",
                        "FK_ENTREGAPEDIDOCOMPRA", "FK_ENTREGAPEDCOMPRAREALIZADO"});
  };
  // Order 1 has two planned and two made deliveries, so it gives 2 x 2 = 4 rows. Quantities are in
  // the stock unit: 1 CX9 planned is 12, and 0.5 and 0.25 received are 6 and 3. The same delivery
  // is on more than one row, so the columns can't be added up; the two keys at the end tell which
  // ones a row pairs.
  EXPECT_EQ(Itens("N", 0),
            "1|CX9|20/03/2026|12|6|1|1 1|CX9|20/03/2026|12|3|1|2 1|CX9|25/03/2026|12|6|2|1 "
            "1|CX9|25/03/2026|12|3|2|2 2|UN9|01/04/2026|5||3|");
  // BETA is not registered as a supplier of product 1, and its order is found all the same.
  EXPECT_EQ(Itens("N", 101), "2|UN9|01/04/2026|5||3|");
  // Order 3 has neither schedule nor receipts and still gets a row, with the quantities and keys
  // empty. Order 5 is also ALFA's, but is already invoiced and stays out.
  EXPECT_EQ(Itens("S", 100),
            "1|CX9|20/03/2026|12|6|1|1 1|CX9|20/03/2026|12|3|1|2 1|CX9|25/03/2026|12|6|2|1 "
            "1|CX9|25/03/2026|12|3|2|2 3|UN9|||||");
}

// The balance to receive up to a date: the orders issued after it are not due yet.
TEST_F(ConsultasCompras, SaldoCarteiraAteUmaData) {
  // Calls the stored procedure directly, for company 1 and grid item 11. Limite is put into the
  // SQL as it stands, so it has to be a whole expression: a date literal with its keyword, or
  // null.
  const auto Saldo = [&](const char* Consolidado, const char* Limite) {
    return Linhas(Banco.Banco, std::string("select NSALDOCARTEIRA from P_SALDOCARTEIRACOMPRAPRODUTO(1, 11, '") +
                                   Consolidado + "', " + Limite + ")")[0][0];
  };
  // Only order 1 was issued by then: 24 - 9 = 15. Its receipts are of 03-18 and 03-19, later than
  // the limit, and are taken off all the same, because the date applies to the issue of the order.
  EXPECT_EQ(Saldo("N", "date '2026-03-12'"), "15.000000");
  // Order 3 was issued on the limit itself and counts: 15 + 3 = 18.
  EXPECT_EQ(Saldo("S", "date '2026-03-12'"), "18.000000");
  // Null sets no limit, and the balance is the 20 that the position query shows for P1.
  EXPECT_EQ(Saldo("N", "null"), "20.000000");
  // The day before the first order the procedure still returns a row, with zero and not null.
  EXPECT_EQ(Saldo("N", "date '2026-03-09'"), "0.000000");
}

}  // namespace
