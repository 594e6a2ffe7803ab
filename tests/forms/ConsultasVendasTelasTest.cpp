// The sales consultations and the tax summary over the server: the
// selections' filters, the linked grids each reopening on its master's row,
// the store's decimals on the values, the forms the buttons open and the
// tax summary's computed balances.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbMemo.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/DefinicaoConsulta.h"
#include "forms/faturamento/ConMetasVendedor.h"
#include "forms/faturamento/ConNotasSaida.h"
#include "forms/faturamento/ConProdutosPorCliente.h"
#include "forms/faturamento/ConProdutosVendedor.h"
#include "forms/faturamento/ConResumoImpostos.h"
#include "forms/faturamento/SelRelatorioCuponsFiscais.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Company 3 of no group; customers ALFA (100, customer group 1, concept 1),
// BETA (101) and GAMA (102, whose only invoice is cancelled); product 1
// (brand 1, group 1) with grid item 11 "P1" and 2 with grid item 21 "P2";
// sellers 1 (company 1, active), 2 (group 1, inactive) and 3 (company 3).
// Invoices (code, company, customer, date, status, total; items):
//   1000 1 ALFA 2026-03-10 T 100: P1 2 x 30, P2 1 x 40 (seller 1 on both)
//   1001 1 BETA 2026-03-20 N  30: P1 1 x 30 (seller 1)
//   1002 1 GAMA 2026-04-05 C  50: P2 5 x 10
//   1004 1 ALFA 2026-03-25 D  20: P1 1 x 20
// Store decimals: 3 for values, 2 for quantities.
const std::vector<std::string> Cadastro = {
    "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'SEM GRUPO')",
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES, CASASDECIMAISQTDESAIDA) values (1, 1, 3, 2)",
    "insert into GRUPOENTIDADES (PK, CODIGOGRUPO, DESCRICAO) values (1, 1, 'ATACADO')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOENTIDADESCLIENTE, FK_TIPOCONCEITO)"
    " values (100, 1, 'ALFA', 'S', 1, 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (101, 2, 'BETA', 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (102, 3, 'GAMA', 'S')",
    "insert into MARCAS (PK, CODIGO, DESCRICAO) values (1, 1, 'MARCA')",
    "insert into GRUPOPRODUTOS (PK, CODIGO, DESCRICAO) values (1, 1, 'GRUPO')",
    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_MARCAS, PRECOCUSTO) values (1, 'P1', 'PRIMEIRO', 1, 12.5)",
    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, PRECOCUSTO) values (2, 'P2', 'SEGUNDO', 7)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (11, 1, 'P1', 'PRIMEIRO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (21, 2, 'P2', 'SEGUNDO')",
    "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (1, 1, 1)",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_MODELODOCUMENTOFISCAL) values (1, 1, 1, 26)",
    "insert into VENDEDOR (PK, CODIGO, NOME, FK_EMPRESAS, ATIVO) values (1, 1, 'VENDE UM', 1, 'S')",
    "insert into VENDEDOR (PK, CODIGO, NOME, FK_GRUPOEMPRESAS, ATIVO) values (2, 2, 'VENDE DOIS', 1, 'N')",
    "insert into VENDEDOR (PK, CODIGO, NOME, FK_EMPRESAS, ATIVO) values (3, 3, 'VENDE TRES', 3, 'S')",
    "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, STATUSNOTA, FK_SERIENOTA,"
    " TOTALNOTASAIDA) values (1000, 1000, 1, 100, '2026-03-10', 'T', 1, 100)",
    "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, STATUSNOTA, FK_SERIENOTA,"
    " TOTALNOTASAIDA) values (1001, 1001, 1, 101, '2026-03-20', 'N', 1, 30)",
    "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, STATUSNOTA, FK_SERIENOTA,"
    " TOTALNOTASAIDA) values (1002, 1002, 1, 102, '2026-04-05', 'C', 1, 50)",
    "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, STATUSNOTA, FK_SERIENOTA,"
    " TOTALNOTASAIDA) values (1004, 1004, 1, 100, '2026-03-25', 'D', 1, 20)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (1, 1000, 1, 11, 'P1', 'PRIMEIRO AZUL', 2, 30, 60)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (2, 1000, 2, 21, 'P2', 'SEGUNDO', 1, 40, 40)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (3, 1001, 1, 11, 'P1', 'PRIMEIRO', 1, 30, 30)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (4, 1002, 1, 21, 'P2', 'SEGUNDO', 5, 10, 50)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (6, 1004, 1, 11, 'P1', 'PRIMEIRO', 1, 20, 20)",
    "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (1, 1000, 1)",
    "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (2, 1001, 1)",
    "insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL, FK_ITENSNOTAFISCALSAIDA) values (1, 1, 1)",
    "insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL, FK_ITENSNOTAFISCALSAIDA) values (2, 1, 2)",
    "insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL, FK_ITENSNOTAFISCALSAIDA) values (3, 2, 3)",
    "insert into COTAVENDA (PK, FK_VENDEDORES, PERIODOINICIAL, PERIODOFINAL, COTAPREVISTA)"
    " values (1, 1, '2026-03-01', '2026-03-31', 1000)",
    "insert into COTAVENDA (PK, FK_VENDEDORES, PERIODOINICIAL, PERIODOFINAL, COTAPREVISTA)"
    " values (2, 2, '2026-03-01', '2026-03-31', 70)",
};

// The shown values of the columns of every row, the columns of one row
// joined by "|" and the rows by " "; the current row is kept.
std::string Linhas(TClientDataSet& D, const std::vector<std::string>& Campos) {
  // A closed dataset is told from an open one without rows, which gives "": a detail grid whose
  // master has no current row is expected as "fechado".
  if (!D.Active()) return "fechado";
  if (D.IsEmpty()) return "";
  std::string R;
  const TBookmark Marca = D.GetBookmark();
  // The controls stay off during the walk, so they do not follow each row passed; the bookmark
  // restores the current row before they are turned on again. The early returns above come before
  // this call, which keeps the two calls paired.
  D.DisableControls();
  for (D.First(); !D.Eof(); D.Next()) {
    std::string Linha;
    // The separator depends on the text gathered so far, not on the column's position: an empty
    // first column followed by "x" gives "x", not "|x".
    for (const std::string& C : Campos) Linha += (Linha.empty() ? "" : "|") + D.FieldByName(C).DisplayText();
    R += (R.empty() ? "" : " ") + Linha;
  }
  D.GotoBookmark(Marca);
  D.EnableControls();
  return R;
}

// The wait window's routine runs when the window shows.
void DisparaAguarde(TDriverSemJanela& Janelas) {
  // Fires the timer by hand instead of waiting for it. The handlers are used up in the order the
  // windows open, so this one must be registered before the handler of the query window that
  // follows.
  Janelas.QuandoAbrir([](TCustomForm& F) { TDriverSemJanela::Procura<TTimer>(F, "Timer")->Dispara(); });
}

// Each test gets its own session, filled before any form is created. The members are destroyed in
// reverse order, so Sessao outlives the window driver and the message script.
class ConsultasVendasTelas : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(Cadastro);
    // The decimals in CONFIGURACAOLOJA were inserted after the session was created, so the store's
    // configuration is read again; the texts expected below, such as 30,000 for a unit price,
    // depend on it.
    RecarregaConfiguracaoLoja();
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The final date depends on the initial one: a valid start enables it, and clearing the start both
// disables and empties it. Validation is called directly after each SetText, and the state of the
// final date is checked after that.
TEST_F(ConsultasVendasTelas, MetasInicioVazioEsvaziaOFimEMandaADataVaziaNosDois) {
  TSelConsultaMetasVendedor F(nullptr);
  F.AplicaDireitos();
  EXPECT_TRUE(F.CKConsolidado->Visible());
  EXPECT_FALSE(F.EDFinal->Enabled());
  F.EDInicial->SetText("01/03/2026");
  ASSERT_TRUE(F.EDInicial->Kovra()->Valida(F.EDInicial));
  EXPECT_TRUE(F.EDFinal->Enabled());
  F.EDFinal->SetText("31/03/2026");
  F.EDInicial->SetText("");
  ASSERT_TRUE(F.EDInicial->Kovra()->Valida(F.EDInicial));
  EXPECT_FALSE(F.EDFinal->Enabled());
  // An empty date is the value 0, not an error, and the query below must accept it at both ends.
  EXPECT_EQ(F.EDFinal->LeValorData(), 0);

  // Without a seller: the active sellers of the company or group; the
  // procedure gets the empty date at both ends.
  DisparaAguarde(Janelas);
  // Filled while the query window is open, because the form and its datasets belong to the opening
  // call; they are compared after the click returns.
  std::string Vendedores, Periodos, Parametros;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& C = dynamic_cast<TConMetasVendedor&>(Form);
    Vendedores = Linhas(C.cdsVendedores, {"CODIGO", "NOME"});
    Periodos = Linhas(C.cdsPeriodos, {"PERIODOINICIAL", "PERIODOFINAL", "COTAPREVISTA", "VALORVENDIDO", "SALDO"});
    // Reads back the parameters the dataset was opened with. The date 0 is written as 30/12/1899,
    // day zero of TDateTime, which shows that no leftover of 31/03/2026 was sent.
    for (const char* P : {"dDataIni", "dDataFim"})
      Parametros += FormatDateTime("dd/mm/yyyy", C.cdsPeriodos.Params.ParamByName(P).Value.ComoDataHora()) + ";";
    for (const char* P : {"sPedidoNota", "sConsolidado"}) Parametros += C.cdsPeriodos.Params.ParamByName(P).Value.ComoTexto() + ";";
  });
  // The second item is the one that sends "N" in sPedidoNota, the value expected in the parameters
  // below.
  F.RGTotalizaVendas->AtribuiItemIndex(1);
  F.BtnConsulta->Click();
  ASSERT_GE(Janelas.Mostrados().size(), 2u);
  EXPECT_EQ(Janelas.Mostrados()[0].Classe, "TLibAguardeProcessando");
  EXPECT_EQ(Vendedores, "1|VENDE UM");
  // The seller's two invoices add up to 100 + 30 = 130, and the quota of 1000 less 130 leaves 870.
  // Invoice 1004 is linked to no seller and does not count.
  EXPECT_EQ(Periodos, "01/03/2026|31/03/2026|1000,00|130,00|870,00");
  EXPECT_EQ(Parametros, "30/12/1899;30/12/1899;N;N;");
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

// Inactive sellers only when asked; moving to a seller reloads its periods.
TEST_F(ConsultasVendasTelas, MetasPorVendedor) {
  // The form is used without its selection: the filters go straight into its fields and Carrega
  // opens the grids, with no wait window to answer.
  TConMetasVendedor C(nullptr);
  C.IncluiInativos = "S";
  C.DataInicial = EncodeDate(2026, 3, 1);
  C.DataFinal = EncodeDate(2026, 3, 31);
  C.Carrega();
  EXPECT_EQ(Linhas(C.cdsVendedores, {"CODIGO"}), "1 2");
  // The basis of the sales is left at its default here, unlike the previous test, which chose the
  // second item; nothing counts as sold and the balance equals the whole quota.
  EXPECT_EQ(Linhas(C.cdsPeriodos, {"COTAPREVISTA", "VALORVENDIDO", "SALDO"}), "1000,00|0,00|1000,00");
  C.cdsVendedores.Next();
  EXPECT_EQ(Linhas(C.cdsPeriodos, {"COTAPREVISTA", "VALORVENDIDO", "SALDO"}), "70,00|0,00|70,00");
  // Seller 3 belongs to company 3, outside the session's company and group, so asking for the key
  // directly still finds nobody. The second Carrega on the same form must also close the periods
  // left open by the first.
  C.PkVendedor = 3;
  C.Carrega();
  EXPECT_EQ(Linhas(C.cdsVendedores, {"CODIGO"}), "");
  EXPECT_EQ(Linhas(C.cdsPeriodos, {"SALDO"}), "fechado");
}

// Three linked levels: the seller's row opens the invoices and the invoice's row opens the items.
// Each move on an upper grid must reload the ones below it.
TEST_F(ConsultasVendasTelas, ProdutosDoVendedor) {
  // Records the names and arguments of the registration forms the buttons would open, so that a
  // click can be checked as text.
  TRotinasGravadas Rotinas;
  TConProdutosVendedor C(nullptr);
  C.Carrega();
  // With no filter the inactive seller 2 is listed as well, unlike in the quota query, where
  // inactive sellers have to be asked for. Seller 3 stays out because of the company.
  EXPECT_EQ(Linhas(C.cdsVendedores, {"CODIGO"}), "1 2");
  EXPECT_EQ(Linhas(C.cdsNotas, {"CODIGONOTA", "CODSERIENOTA", "DATAEMISSAO", "NOME"}),
            "1000|1|10/03/26|ALFA 1001|1|20/03/26|BETA");
  // The quantity follows the store's 2 decimals and the unit price its 3, while the item total is
  // expected with 2.
  EXPECT_EQ(Linhas(C.cdsItens, {"CODIGOPRODUTO", "QUANTIDADEITEM", "VALORUNITARIO", "VALORTOTAL"}),
            "P1|2,00|30,000|60,00 P2|1,00|40,000|40,00");
  // The memo shows the description written on the invoice item, not the product's own "PRIMEIRO".
  EXPECT_EQ(C.MemoDescricao->Text(), "PRIMEIRO AZUL");
  C.cdsNotas.Next();
  EXPECT_EQ(Linhas(C.cdsItens, {"CODIGOPRODUTO", "VALORTOTAL"}), "P1|30,00");
  // The buttons take the current rows, now invoice 1001 and its item P1. The product opens by its
  // own key 1, not by the grid item's key 11.
  C.BtnVendedor->Click();
  C.BtnNota->Click();
  C.BtnProduto->Click();
  EXPECT_EQ(Rotinas.Abertas, (std::vector<std::string>{"AbreCadVendedores 1", "AbreCadNotaFiscalSaida 1001 0 0",
                                                       "AbreCadProdutos 1 1"}));
  // A seller without invoices shows empty grids below it.
  C.cdsVendedores.Next();
  EXPECT_EQ(Linhas(C.cdsNotas, {"CODIGONOTA"}), "");
  // No invoice is current, so the items are not opened at all, rather than opened empty.
  EXPECT_EQ(Linhas(C.cdsItens, {"CODIGOPRODUTO"}), "fechado");
}

// Fields left out of a filter keep their defaults and do not narrow the query. Product takes the
// grid item's key, 21 for P2, which is on invoice 1000 alone among this seller's; group 1 holds
// P1, which is on both 1000 and 1001. A start without an end is open towards the future, so 15
// March leaves 1001, issued on the 20th.
TEST_F(ConsultasVendasTelas, ProdutosDoVendedorSemNotaNoPeriodo) {
  const struct {
    const char* Caso;
    TFiltrosProdutosVendedor Filtros;
    const char* Notas;
  } Casos[] = {
      {"fora do período", {.Vendedor = 1, .Inicial = EncodeDate(2025, 1, 1), .Final = EncodeDate(2025, 1, 31)}, ""},
      {"só o início", {.Vendedor = 1, .Inicial = EncodeDate(2026, 3, 15)}, "1001"},
      {"produto P2", {.Produto = 21, .Vendedor = 1}, "1000"},
      {"grupo do P1", {.Vendedor = 1, .GrupoProduto = 1}, "1000 1001"},
      {"cliente BETA", {.Vendedor = 1, .Cliente = 101}, "1001"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    TConProdutosVendedor C(nullptr);
    C.Filtros = Caso.Filtros;
    C.Carrega();
    EXPECT_EQ(Linhas(C.cdsVendedores, {"CODIGO"}), "1");
    EXPECT_EQ(Linhas(C.cdsNotas, {"CODIGONOTA"}), Caso.Notas);
    // Only the case outside the period expects no invoices, and there the items grid must stay
    // closed.
    if (std::string(Caso.Notas).empty()) {
      EXPECT_EQ(Linhas(C.cdsItens, {"CODIGOPRODUTO"}), "fechado");
    }
  }
}

// Every filter empty: each customer with an invoice of the company, GAMA
// (only a cancelled invoice) included, whose invoice grid stays empty.
TEST_F(ConsultasVendasTelas, ProdutosPorClienteSemFiltros) {
  TRotinasGravadas Rotinas;
  TConProdutosPorCliente C(nullptr);
  C.Carrega();
  EXPECT_EQ(Linhas(C.cdsClientes, {"CODIGO", "NOME"}), "1|ALFA 2|BETA 3|GAMA");
  // ALFA's P1 adds invoices 1000 and 1004: 2 + 1 = 3 pieces and 60 + 20 = 80. The denied invoice
  // 1004 therefore counts in these totals.
  EXPECT_EQ(Linhas(C.cdsProdutos, {"CODIGOPRODUTO", "PRECOCUSTO", "QUANTIDADEITEM", "VALORTOTAL"}),
            "P1|12,500|3,00|80,00 P2|7,000|1,00|40,00");
  // The invoice grid below lists 1000 alone for P1: invoice 1004, with status D, is in the totals
  // above but not in this list.
  EXPECT_EQ(Linhas(C.cdsNotas, {"CODIGONOTA", "DATAEMISSAO", "QUANTIDADEITEM", "VALORUNITARIO", "VALORTOTAL"}),
            "1000|10/03/26|2,00|30,000|60,00");
  C.BtnCliente->Click();
  C.BtnProduto->Click();
  C.BtnNota->Click();
  EXPECT_EQ(Rotinas.Abertas, (std::vector<std::string>{"AbreCadClientes 100", "AbreCadProdutos 1 1",
                                                       "AbreCadNotaFiscalSaida 1000 0 0"}));
  // Moving the customer reloads both grids below. GAMA's cancelled invoice 1002 still gives P2
  // with 5 pieces, while the invoice list leaves it out.
  ASSERT_TRUE(Vai(C.cdsClientes, "NOME", "GAMA"));
  EXPECT_EQ(Linhas(C.cdsProdutos, {"CODIGOPRODUTO", "QUANTIDADEITEM"}), "P2|5,00");
  EXPECT_EQ(Linhas(C.cdsNotas, {"CODIGONOTA"}), "");
}

// The second argument picks the direction of the query: 1 puts the products above their customers,
// 0 the customers above their products. A temporary form is enough to check the other caption.
TEST_F(ConsultasVendasTelas, ClientesPorProdutoPelaSelecao) {
  TSelConProdutosPorCliente F(nullptr, 1);
  EXPECT_EQ(F.Caption(), "Seleção Consulta de Clientes por Produto");
  EXPECT_EQ(TSelConProdutosPorCliente(nullptr, 0).Caption(), "Seleção Consulta de Produtos por Cliente");
  // Brand 1 is set on product 1 and not on product 2, so P2 must disappear from the result.
  F.DBLCMarca->AtribuiText("1");
  std::string Produtos, Clientes, Notas;
  DisparaAguarde(Janelas);
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    // A cast to a reference throws when another form opens, so a wrong window cannot pass
    // unnoticed.
    auto& C = dynamic_cast<TConClientesPorProdutos&>(Form);
    Produtos = Linhas(C.cdsProdutos, {"CODIGOPRODUTO"});
    Clientes = Linhas(C.cdsClientes, {"NOME", "QUANTIDADEITEM", "VALORTOTAL"});
    Notas = Linhas(C.cdsNotas, {"CODIGONOTA"});
  });
  F.BtnConsulta->Click();
  ASSERT_EQ(Janelas.Mostrados().size(), 2u);
  const std::vector<std::string>& Aguarde = Janelas.Mostrados()[0].Textos;
  EXPECT_NE(std::find(Aguarde.begin(), Aguarde.end(), "Preparando Consulta."), Aguarde.end());
  EXPECT_EQ(Janelas.Mostrados()[1].Caption, "Consulta de Clientes Por Produtos");
  EXPECT_EQ(Produtos, "P1");
  // The same sums seen from the product: ALFA 2 + 1 pieces for 60 + 20, BETA 1 piece for 30. The
  // invoices below are those of ALFA, the current customer.
  EXPECT_EQ(Clientes, "ALFA|3,00|80,00 BETA|1,00|30,00");
  EXPECT_EQ(Notas, "1000");
}

// Each filter narrows the company's invoices; the totals below the grid and
// the items of the current invoice.
TEST_F(ConsultasVendasTelas, NotasSaidaPelosFiltros) {
  // Gives invoice 1001 a message in lower case and a reference to invoice 777, for the filters
  // below. "ENTREGA" finds the lower-case message and "azul" finds "PRIMEIRO AZUL", so both text
  // filters ignore case.
  Sessao.Executa({"update NOTAFISCALSAIDA set MENSAGEMADICIONAL = 'entrega no sabado' where PK = 1001",
                  "insert into NFSREFERENCIADASMANUAL (PK, FK_NOTAFISCALSAIDA, NUMERONOTA) values (1, 1001, 777)"});
  // The four situations are on by default, so "só canceladas" turns the other three off. The
  // expected order follows the issue date rather than the number: 1004 of 25 March comes before
  // 1002 of 5 April.
  const struct {
    const char* Caso;
    TFiltrosNotasSaida Filtros;
    const char* Notas;
  } Casos[] = {
      {"sem filtros", {}, "1000 1001 1004 1002"},
      {"nenhuma situação",
       {.Transmitidas = "N", .NaoTransmitidas = "N", .Canceladas = "N", .Denegadas = "N"},
       ""},
      {"só canceladas", {.Transmitidas = "N", .NaoTransmitidas = "N", .Denegadas = "N"}, "1002"},
      {"nota", {.Nota = 1001}, "1001"},
      {"cliente", {.Cliente = 100}, "1000 1004"},
      {"série", {.Serie = 1}, "1000 1001 1004 1002"},
      {"vendedor", {.Vendedor = 1}, "1000 1001"},
      {"produto", {.Produto = 21}, "1000 1002"},
      {"descrição", {.DescricaoProduto = "azul"}, "1000"},
      {"mensagens", {.Mensagens = "ENTREGA"}, "1001"},
      {"referenciada", {.NotaReferenciada = 777}, "1001"},
      {"desde", {.Inicial = EncodeDate(2026, 3, 15)}, "1001 1004 1002"},
      {"até", {.Final = EncodeDate(2026, 3, 15)}, "1000"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    // A new form for each case, so no filter or open dataset carries over to the next.
    TConNotasSaida C(nullptr);
    C.Filtros = Caso.Filtros;
    C.Carrega();
    EXPECT_EQ(Linhas(C.cdsNotas, {"CODIGONOTA"}), Caso.Notas);
  }
  TRotinasGravadas Rotinas;
  TConNotasSaida C(nullptr);
  C.Carrega();
  // 100 + 30 + 20 + 50 = 200, the cancelled and the denied invoices included. The other three are
  // 0,00 because these invoices were inserted without goods, IPI or ICMS totals.
  EXPECT_EQ(C.LbTotais->Caption(), "Mercadorias: 0,00   IPI: 0,00   ICMS: 0,00   Valor Total: 200,00");
  EXPECT_EQ(Linhas(C.cdsItens, {"CODIGOPRODUTO", "QUANTIDADEITEM", "VALORUNITARIO"}), "P1|2,00|30,000 P2|1,00|40,000");
  C.cdsNotas.Next();
  EXPECT_EQ(Linhas(C.cdsItens, {"CODIGOPRODUTO"}), "P1");
  C.BtnNota->Click();
  EXPECT_EQ(Rotinas.Abertas, std::vector<std::string>{"AbreCadNotaFiscalSaida 1001 0 0"});
}

// 120 invoices #2001..#2120 issued on 2026-05-01, invoice #2000+N of goods N,
// IPI (N mod 10) / 100, ICMS 1,50 and total N + (N mod 10) / 100, each with
// one item. Summed by hand: goods 1 + ... + 120 = 7.260,00; IPI twelve times
// 0,00 + ... + 0,09 = 12 x 0,45 = 5,40; ICMS 120 x 1,50 = 180,00; total
// 7.265,40. The screen opens on one packet with those totals, and Ctrl+End
// in the grid reads the other packets.
TEST_F(ConsultasVendasTelas, NotasSaidaLidasPorPacotes) {
  // The recursive query numbers the rows 1 to 120 from Firebird's one-row table RDB$DATABASE.
  // Dividing by 100.00 keeps the cents, where a division of integers would give 0. The items are
  // inserted afterwards, from the invoices with keys above 2000, which leaves out the earlier ones
  // ending at 1004.
  Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, STATUSNOTA,"
                  " FK_SERIENOTA, TOTALMERCADORIAS, TOTALIPI, TOTALICMS, TOTALNOTASAIDA)"
                  " with recursive N (N) as (select 1 from RDB$DATABASE union all select N + 1 from N where N < 120)"
                  " select 2000 + N, 2000 + N, 1, 100, date '2026-05-01', 'T', 1, N, mod(N, 10) / 100.00, 1.50,"
                  " N + mod(N, 10) / 100.00 from N",
                  "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
                  " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL)"
                  " select PK, PK, 1, 11, 'P1', 'PRIMEIRO', 1, 1, 1 from NOTAFISCALSAIDA where PK > 2000"});
  // Counts the provider's record requests in the session's log from a given position on, so that
  // the requests before that position do not count.
  const auto Leituras = [this](size_t Desde, const std::string& Provedor) {
    return std::count(Sessao.Pedidos().begin() + static_cast<long>(Desde), Sessao.Pedidos().end(),
                      "GetRecords " + Provedor);
  };
  const size_t Inicio = Sessao.Pedidos().size();
  long PacotesAoAbrir = 0;
  int LinhasAoAbrir = 0, LinhasNoFim = 0;
  std::string Totais, UltimaNota;
  DisparaAguarde(Janelas);
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& C = dynamic_cast<TConNotasSaida&>(Form);
    // The packets, the rows and the totals are taken before Ctrl+End, which reads the remaining
    // packets and would change the first two.
    PacotesAoAbrir = Leituras(Inicio, "dspConNotasSaida");
    LinhasAoAbrir = C.cdsNotas.RecordCount();
    Totais = C.LbTotais->Caption();
    // The click gives the grid the focus, so that the key pressed next goes to it.
    TDriverSemJanela::Clica(*C.GrdNotas);
    TDriverSemJanela::Pressiona(Teclas::VK_END, ssCtrl);
    LinhasNoFim = C.cdsNotas.RecordCount();
    UltimaNota = C.cdsNotas.FieldByName("CODIGONOTA").AsString();
  });
  AbreConNotasSaida(nullptr, {.Inicial = EncodeDate(2026, 5, 1), .Final = EncodeDate(2026, 5, 1)});
  EXPECT_EQ(PacotesAoAbrir, 1);
  // One packet of rows is loaded, yet the totals checked next cover all 120 invoices, so they
  // cannot come from adding up the loaded rows.
  EXPECT_EQ(LinhasAoAbrir, PacoteConsulta);
  EXPECT_EQ(Totais, "Mercadorias: 7.260,00   IPI: 5,40   ICMS: 180,00   Valor Total: 7.265,40");
  EXPECT_EQ(LinhasNoFim, 120);
  EXPECT_EQ(UltimaNota, "2120");
  // One request on opening and two more after Ctrl+End.
  EXPECT_EQ(Leituras(Inicio, "dspConNotasSaida"), 3);
}

// With no situation ticked the query still opens, with an empty grid and without a message.
TEST_F(ConsultasVendasTelas, NotasSaidaSemSituacaoNaoAchaNada) {
  TSelConsultaNotasSaida F(nullptr);
  F.AplicaDireitos();
  EXPECT_TRUE(F.CKConsolidado->Visible());
  for (TKvCheckBox* C : {F.CKTransmitidas, F.CKNaoTransmitidas, F.CKCanceladas, F.CKDenegadas}) C->SetChecked(false);
  // A starting text the query cannot return, so a window that did not open is told from an empty
  // result, which is "".
  std::string Notas = "não aberta";
  DisparaAguarde(Janelas);
  Janelas.QuandoAbrir([&](TCustomForm& Form) { Notas = Linhas(dynamic_cast<TConNotasSaida&>(Form).cdsNotas, {"PK"}); });
  F.BtnConsulta->Click();
  EXPECT_EQ(Notas, "");
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}

// A component right of the user hides the control on opening, here and on
// the coupon report selection; without one "Consolidado" shows for a
// company of a group.
TEST(DireitosConsultas, ComponenteEscondidoPeloDireito) {
  TSessaoTelas Sessao("COMUM");
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // The rights hang on the link between the user and the system, so its key is needed for the
  // inserts below.
  const std::string Sistema = Sessao.Valor("select PK from USUARIOSPORSISTEMA where FK_USUARIOS = 10 and FK_SISTEMA = 2");
  int Pk = 9900;
  for (const auto& [Form, Componente] : {std::pair{"SelConsultaMetasVendedor", "CKConsolidado"},
                                         std::pair{"SelRelatorioCuponsFiscais", "DBLCVendedor"}}) {
    // Two new keys for each pair: 9901 and 9902 first, then 9903 and 9904. The component key
    // serves both COMPONENTES and COMPONENTESUSUARIOS.
    const std::string F = std::to_string(++Pk), C = std::to_string(++Pk);
    // The user gets full rights on the form, and the component is left enabled but not visible, so
    // a hidden control can come from VISIVEL = 'N' alone. All this must be stored before the forms
    // open, which is when the rights are applied.
    Sessao.Executa({"insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE,"
                    " IMPRIME) select " + F + ", PK, " + Sistema + ", 'S', 'S', 'S', 'S', 'S' from FORMS"
                    " where NOMEINTERNO = '" + Form + "'",
                    "insert into COMPONENTES (PK, NOMEINTERNO) values (" + C + ", '" + Componente + "')",
                    "insert into COMPONENTESUSUARIOS (PK, FK_COMPONENTES, FK_FORMSUSUARIO, HABILITADO, VISIVEL)"
                    " values (" + C + ", " + C + ", " + F + ", 'S', 'N')"});
  }
  // Each flag starts at the opposite of what is expected, so a handler that does not run makes the
  // test fail.
  bool Consolidado = true, Vendedor = true, Cliente = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) { Consolidado = dynamic_cast<TSelConsultaMetasVendedor&>(F).CKConsolidado->Visible(); });
  AbreSelConsultaMetasVendedor(nullptr);
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& S = dynamic_cast<TSelRelatorioCuponsFiscais&>(F);
    Vendedor = S.DBLCVendedor->Visible();
    // The customer field of the same form has no component right, and must stay visible while the
    // seller field is hidden.
    Cliente = S.DBLCCliente->Visible();
  });
  AbreSelRelatorioCuponsFiscais(nullptr);
  EXPECT_FALSE(Consolidado);
  EXPECT_FALSE(Vendedor);
  EXPECT_TRUE(Cliente);
}

// Entries: ICMS 70 and IPI 12,5 in March; invoice 2000 billed 1.000 with
// its taxes, 2001 cancelled.
class ResumoImpostos : public ConsultasVendasTelas {
protected:
  // The base registrations come first, since these invoices belong to company 1. Their dates are
  // in 2025, clear of the 2026 invoices inserted there, so the periods queried below take in none
  // of those.
  void SetUp() override {
    ConsultasVendasTelas::SetUp();
    Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, DATAEMISSAO, STATUSNOTA, TOTALNOTASAIDA,"
                    " TOTALICMS, TOTALIPI, VALORISS, VALORPIS, VALORCOFINS, VALORINSS, VALORIR, VALORCSLL,"
                    " VALORICMSSIMPLES) values (2000, 2000, 1, '2025-06-10', 'T', 1000, 180, 50, 20, 16.5, 76, 11,"
                    " 15, 10, 40)",
                    "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, DATAEMISSAO, STATUSNOTA, TOTALNOTASAIDA)"
                    " values (2001, 2001, 1, '2025-06-11', 'C', 500)",
                    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, DATAEMISSAO, TOTALICMS, TOTALIPI)"
                    " values (1, 1, '2025-06-05', 70, 12.5)"});
  }
};

TEST_F(ResumoImpostos, FinalAntesDoInicialERecusado) {
  TSelConResumoImpostos F(nullptr);
  F.EDInicial->SetText("10/06/2025");
  F.EDFinal->SetText("01/06/2025");
  F.BtnConsulta->Click();
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Data Final menor que Data Inicial"});
  // The refusal comes before the wait window, so no window at all may have been shown; the focus
  // goes to the date to be corrected.
  EXPECT_TRUE(Janelas.Mostrados().empty());
  EXPECT_EQ(F.ActiveControl(), F.EDFinal);
}

// ICMS 180 - 70 = 110 and IPI 50 - 12,50 = 37,50, less what the entries credit. With ISS 20, PIS
// 16,50, COFINS 76, INSS 11, IR 15, CSLL 10 and Simples 40 the total is 336, which is 33,60% of
// the 1.000 billed. Were the cancelled 500 counted as billed, the burden would fall to 22,40. The
// January case bills nothing, and its burden must come out as 0,00 although there is nothing to
// divide by.
TEST_F(ResumoImpostos, SaldosTotalECarga) {
  const struct {
    const char* Caso;
    TDateTime Inicial, Final;
    const char* Valores;  // ICMS, IPI, total, burden
  } Casos[] = {
      {"junho", EncodeDate(2025, 6, 1), EncodeDate(2025, 6, 30), "110,00|37,50|336,00|33,60"},
      {"nada faturado", EncodeDate(2025, 1, 1), EncodeDate(2025, 1, 31), "0,00|0,00|0,00|0,00"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    TConResumoImpostos C(nullptr);
    C.DataInicial = Caso.Inicial;
    C.DataFinal = Caso.Final;
    C.Carrega();
    EXPECT_EQ(Linhas(C.cdsResumoImpostos,
                     {"CalcIcmsApurado", "CalcIpiApurado", "CalcTotalImpostos", "CalcPercCargaTributaria"}),
              Caso.Valores);
  }
}

TEST_F(ResumoImpostos, ValorSimplesPelaConfiguracao) {
  for (const char* Simples : {"N", "S"}) {
    SCOPED_TRACE(Simples);
    Sessao.Executa({std::string("update EMPRESAS set SIMPLESNACIONAL = '") + Simples + "' where PK = 1"});
    // The company's option was changed in the database after SetUp read the configuration, so it
    // is read again before the form is created.
    RecarregaConfiguracaoLoja();
    TSelConResumoImpostos F(nullptr);
    F.EDInicial->SetText("01/06/2025");
    F.EDFinal->SetText("30/06/2025");
    bool Visivel = false;
    std::string Caption;
    // Both handlers are registered again on each pass, because each one serves a single window.
    DisparaAguarde(Janelas);
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& C = dynamic_cast<TConResumoImpostos&>(Form);
      Visivel = C.EdValorSimples->Visible() && C.LbValorSimples->Visible();
      Caption = C.Caption();
    });
    F.BtnConsulta->Click();
    // The Simples field and its label show for a company under that regime, "S"; the caption
    // carries the typed period in both cases.
    EXPECT_EQ(Visivel, std::string(Simples) == "S");
    EXPECT_EQ(Caption, "Resumo de Impostos - 01/06/2025 a 30/06/2025");
  }
}

}  // namespace
