// A query screen of the generic screen over a module of the tests: the open
// routine's filter values reach the master's provider as parameters, the
// marks follow Space, the keypad's + and - and a double click, each grid
// follows its master's row, the total sums its column and a refresh keeps
// the current row.
#include "forms/comum/TelaGenerica.h"

#include <gtest/gtest.h>

#include "Lib/controls/CLibDbGrid.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/ui/SemJanela.h"
#include "server/core/DefinicaoModulo.h"
#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverConsulta = TDriverSemJanela;

// The orders of the company by customer, issue period and a part of an
// item's description, each with its items and each item with its deliveries
// (in place of the server's module of that class).
extern const DefinicaoModulo DMConPedidosTeste{
    .Classe = "TRDMConPedidoVenda",
    .Transacoes = {{"TrConPedidosTeste"}},
    .Queries = {{.Nome = "QPedidosTeste",
                 .Sql = "select P.Pk, P.NumeroPedidoVenda, P.DataEmissao, P.TotalLiquido\n"
                        "from PedidoVenda P\n"
                        "where P.FK_Empresas = :FK_EMPRESAS\n"
                        "  and " + SenaoZero("iFK_Entidades", "P.FK_Entidades = :iFK_Entidades") + "\n"
                        "  and " + Periodo("P.DataEmissao", "dEmissaoInicial", "dEmissaoFinal") + "\n"
                        "  and exists(select 1 from ItensPedidoVenda I where I.FK_PedidoVenda = P.Pk\n"
                        "    and coalesce(I.DescricaoProduto, '') containing"
                        " coalesce(cast(:sDescricaoProduto as varchar(120)), ''))\n"
                        "order by P.NumeroPedidoVenda",
                 .Transacao = "TrConPedidosTeste"},
                {.Nome = "QItensTeste",
                 .Sql = "select I.Pk, I.FK_PedidoVenda, I.CodigoItem, I.DescricaoProduto, I.Quantidade\n"
                        "from ItensPedidoVenda I\n"
                        "where I.FK_PedidoVenda = :Pk\n"
                        "order by I.CodigoItem",
                 .Transacao = "TrConPedidosTeste",
                 .Mestre = "QPedidosTeste",
                 .FieldLink = "FK_PedidoVenda"},
                {.Nome = "QEntregasTeste",
                 .Sql = "select E.Pk, E.FK_ItensPedidoVenda, E.CodigoEntrega, E.DataPrevista, E.QuantidadePrevista\n"
                        "from EntregaPedidoVenda E\n"
                        "where E.FK_ItensPedidoVenda = :Pk\n"
                        "order by E.CodigoEntrega",
                 .Transacao = "TrConPedidosTeste",
                 .Mestre = "QItensTeste",
                 .FieldLink = "FK_ItensPedidoVenda"}},
    .Provedores = {{.Nome = "dspConPedidosTeste", .DataSet = "QPedidosTeste", .SomenteLeitura = true}},
};

// Puts the test's module first and then appends the server's definitions unfiltered, so a server
// definition with the same Classe comes after it. The catalogue is built on the first call and
// lives until the program ends, which lets the fixture hand its address to each session.
const TCatalogoModulos& CatalogoConsulta() {
  static const TCatalogoModulos Catalogo([] {
    std::vector<const DefinicaoModulo*> D{&DMConPedidosTeste};
    for (const DefinicaoModulo* M : CatalogoModulos().Definicoes()) D.push_back(M);
    return D;
  }());
  return Catalogo;
}

// The names here tie three layers together: each CampoAninhado is the Nome of a query in the
// module, and the Mestre of Entregas is the Nome of the Itens detail. The order of Filtros is the
// order in which callers give the values. Entregas is left out of Marcas and so has no CalcMarcado
// column.
const DefinicaoTela ConPedidos{
    .Classe = "TConPedidosTeste",
    .Caption = "Consulta Pedidos",
    .Rotina = "AbreConPedidosTeste",
    .Modulo = "DMConPedidoVenda",
    .Provedor = "dspConPedidosTeste",
    .DataSet = "cdsConPedidos",
    .Tipo = TTipoTela::Consulta,
    .Escopo = TEscopoEmpresa::Empresa,
    .Colunas = {{"CalcMarcado", "X", 1}, {"NumeroPedidoVenda", "Nº Pedido", 8}, {"DataEmissao", "Emissão", 10},
                {"TotalLiquido", "Total", 12}},
    .Detalhes = {{.Nome = "Itens",
                  .Caption = "Itens",
                  .DataSet = "cdsConItens",
                  .CampoAninhado = "QItensTeste",
                  .Colunas = {{"CalcMarcado", "X", 1}, {"CodigoItem", "Item", 4},
                              {"DescricaoProduto", "Descrição", 30}, {"Quantidade", "Qtde", 8}}},
                 {.Nome = "Entregas",
                  .Caption = "Entregas",
                  .DataSet = "cdsConEntregas",
                  .CampoAninhado = "QEntregasTeste",
                  .Mestre = "Itens",
                  .Colunas = {{"CodigoEntrega", "Entrega", 4}, {"DataPrevista", "Previsão", 10},
                              {"QuantidadePrevista", "Quantidade", 8}}}},
    .Botoes = {{.Nome = "BtnPedido", .Caption = "&Pedido"}},
    .Consulta = {.Filtros = {"iFK_Entidades", "dEmissaoInicial", "dEmissaoFinal", "sDescricaoProduto"},
                 .Marcas = {{.DataSet = "cdsConPedidos"}, {.DataSet = "cdsConItens"}}},
    .Totais = {{.Nome = "SomaLiquido", .DataSet = "cdsConPedidos", .Campo = "TotalLiquido", .Titulo = "Total Liquido"}},
};

// Customers ALFA (100) and BETA (101); orders (number, customer, issue,
// total; items with their deliveries), company 1 but order 40:
//   10 ALFA 2026-03-01 100,00: 1 PARAFUSO (deliveries 1, 2), 2 PORCA (1)
//   20 BETA 2026-03-15  50,50: 1 ARRUELA
//   30 ALFA 2026-04-01  25,25: 1 PARAFUSO
//   40 ALFA 2026-04-02 (company 3) 9,00: 1 PORCA
const std::vector<std::string> PedidosTeste = {
    "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'OUTRA')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (100, 1, 'ALFA', 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (101, 2, 'BETA', 'S')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO, TOTALLIQUIDO)"
    " values (1, 1, 100, 10, '2026-03-01', 100)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO, TOTALLIQUIDO)"
    " values (2, 1, 101, 20, '2026-03-15', 50.5)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO, TOTALLIQUIDO)"
    " values (3, 1, 100, 30, '2026-04-01', 25.25)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO, TOTALLIQUIDO)"
    " values (4, 3, 100, 40, '2026-04-02', 9)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (11, 1, 1, 'PARAFUSO', 2)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (12, 1, 2, 'PORCA', 1)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (21, 2, 1, 'ARRUELA', 3)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (31, 3, 1, 'PARAFUSO', 4)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (41, 4, 1, 'PORCA', 1)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
    " values (111, 11, 1, '2026-03-05', 1)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
    " values (112, 11, 2, '2026-03-10', 1)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
    " values (121, 12, 1, '2026-03-06', 1)",
};

// The values carry no names, so their order must stay that of Consulta.Filtros in ConPedidos. A
// customer or date of 0 leaves that condition out: with 0, 0, 0 and no description the three
// orders of company 1 come back.
std::vector<TValor> FiltrosPedidos(int Cliente, TDateTime Inicial, TDateTime Final, const std::string& Descricao) {
  return {TValor::Inteiro32(Cliente), TValor::Data(Inicial), TValor::Data(Final), TValor::Texto(Descricao)};
}

// The field of every row, in order, without moving.
std::vector<std::string> ColunaDosRegistros(TClientDataSet& D, const std::string& Campo) {
  std::vector<std::string> R;
  // A closed dataset gives an empty list, the same as an open one without rows.
  if (!D.Active()) return R;
  // Records count from 1. Reading through LeRegistro leaves the current row alone, which matters
  // because the detail grids follow it: moving it here would change what the next check sees.
  for (int I = 1; I <= D.RecordCount(); ++I) D.LeRegistro(I, [&] { R.push_back(D.FieldByName(Campo).AsString()); });
  return R;
}

// Each test gets its own fixture object, so the session is built and the orders inserted again
// before every test body. Janelas is declared after Sessao and is therefore destroyed before it.
class TelaConsulta : public ::testing::Test {
protected:
  void SetUp() override { Sessao.Executa(PedidosTeste); }
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Padrao, &CatalogoConsulta()};
  TDriverSemJanela Janelas;
};

// Opens the query once per case and compares the order numbers read while the screen was up.
// Customer 100 gives 10 and 30 but not 40, which belongs to company 3. From 10 March on, order 10
// (1 March) drops out; ending on 31 March also drops 30 (1 April). Lower-case "porca" finds PORCA
// because the SQL's containing ignores case. The last two texts would alter the condition if they
// were pasted into the SQL; as parameter values they are just text that no description contains.
TEST_F(TelaConsulta, FiltrosDaAberturaChegamAoProvedorComoParametros) {
  const TDateTime Marco10 = EncodeDate(2026, 3, 10), Marco31 = EncodeDate(2026, 3, 31);
  const struct {
    int Cliente;
    TDateTime Inicial, Final;
    const char* Descricao;
    std::vector<std::string> Pedidos;
  } Casos[] = {
      {0, 0, 0, "", {"10", "20", "30"}},
      {100, 0, 0, "", {"10", "30"}},
      {0, Marco10, 0, "", {"20", "30"}},
      {0, Marco10, Marco31, "", {"20"}},
      {0, 0, 0, "porca", {"10"}},
      {100, 0, 0, "parafuso", {"10", "30"}},
      {0, 0, 0, "x' or '1'='1", {}},
      {0, 0, 0, "1 or 1=1", {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Descricao);
    // Filled by the callback through a reference, so it has to outlive the opening call below.
    std::vector<std::string> Lidos;
    // Set before the opening, because the screen is read and closed from inside that call; the
    // Escape at the end lets it return.
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& Tela = dynamic_cast<TTelaGenerica&>(Form);
      Lidos = ColunaDosRegistros(Tela.DataSet(), "NumeroPedidoVenda");
      // The keyboard starts in the master grid, without a click.
      EXPECT_EQ(Form.ActiveControl(), &Tela.Grid());
      DriverConsulta::Pressiona(Teclas::VK_ESCAPE);
    });
    AbreTelaConsulta(ConPedidos, nullptr, FiltrosPedidos(C.Cliente, C.Inicial, C.Final, C.Descricao));
    EXPECT_EQ(Lidos, C.Pedidos);
  }
  // Stops here when no window was recorded, since back() on an empty list is undefined.
  ASSERT_FALSE(Janelas.Mostrados().empty());
  EXPECT_EQ(Janelas.Mostrados().back().Classe, "TConPedidosTeste");
  // One value for four filters: the count must match, or the opening throws.
  EXPECT_THROW(AbreTelaConsulta(ConPedidos, nullptr, {TValor::Inteiro32(0)}), std::logic_error);
}

// Each grid shows the rows of its master's current row; nothing is editable.
TEST_F(TelaConsulta, GradesDoMestreDoDetalheEDoDetalheDoDetalhe) {
  TTelaGenerica Tela(nullptr, ConPedidos);
  // The filters go in before Abre, which runs the query with them.
  Tela.AtribuiFiltros(FiltrosPedidos(0, 0, 0, ""));
  ASSERT_TRUE(Tela.Abre(0));
  Tela.Show();
  TTelaGenerica::TDetalhe& Itens = *Tela.Detalhe("Itens");
  TTelaGenerica::TDetalhe& Entregas = *Tela.Detalhe("Entregas");
  // The first row is order 10, with items PARAFUSO and PORCA; the deliveries are those of
  // PARAFUSO, the first item.
  EXPECT_EQ(ColunaDosRegistros(Itens.DataSet, "DescricaoProduto"), (std::vector<std::string>{"PARAFUSO", "PORCA"}));
  EXPECT_EQ(ColunaDosRegistros(Entregas.DataSet, "CodigoEntrega"), (std::vector<std::string>{"1", "2"}));
  // The click moves the focus, so that Down steps through the items and not through the orders.
  DriverConsulta::Clica(*Itens.Grid);
  DriverConsulta::Pressiona(Teclas::VK_DOWN);
  EXPECT_EQ(Itens.DataSet.FieldByName("DescricaoProduto").AsString(), "PORCA");
  EXPECT_EQ(ColunaDosRegistros(Entregas.DataSet, "CodigoEntrega"), (std::vector<std::string>{"1"}));
  DriverConsulta::Clica(Tela.Grid());
  DriverConsulta::Pressiona(Teclas::VK_DOWN);
  EXPECT_EQ(Tela.DataSet().FieldByName("NumeroPedidoVenda").AsString(), "20");
  EXPECT_EQ(ColunaDosRegistros(Itens.DataSet, "DescricaoProduto"), (std::vector<std::string>{"ARRUELA"}));
  // ARRUELA has no deliveries. The third grid must empty itself when the first one moves, two
  // levels up, and not keep the delivery of PORCA.
  EXPECT_TRUE(ColunaDosRegistros(Entregas.DataSet, "CodigoEntrega").empty());
  // With AutoEdit off, typing in a grid does not put its dataset into edit state.
  EXPECT_FALSE(Tela.FonteDados().AutoEdit);
  EXPECT_FALSE(Itens.Fonte.AutoEdit);
  EXPECT_EQ(Tela.DataSet().State(), TDataSetState::dsBrowse);
  DriverConsulta::Clica(*DriverConsulta::Procura<TButton>(Tela, "BtnSair"));
  EXPECT_FALSE(Tela.Visible());
}

TEST_F(TelaConsulta, MarcasPorEspacoMaisMenosEDuploClique) {
  TTelaGenerica Tela(nullptr, ConPedidos);
  Tela.AtribuiFiltros(FiltrosPedidos(0, 0, 0, ""));
  ASSERT_TRUE(Tela.Abre(0));
  Tela.Show();
  TKvClientDataSet& Pedidos = Tela.DataSet();
  using Marcas = std::vector<std::string>;
  DriverConsulta::Clica(Tela.Grid());
  // The steps build on each other. Space marks order 10; Down goes to 20 and changes no mark;
  // Space marks 20 and a second Space unmarks it. An unmarked row holds a blank, while one never
  // touched is still empty, so the two differ in the comparison. Then 107, the keypad's +, marks
  // all the rows and 109, its -, unmarks them all.
  const struct {
    uint16_t Tecla;
    Marcas Esperadas;
  } Passos[] = {
      {Teclas::VK_SPACE, {"X", "", ""}},   {Teclas::VK_DOWN, {"X", "", ""}}, {Teclas::VK_SPACE, {"X", "X", ""}},
      {Teclas::VK_SPACE, {"X", " ", ""}},  {107, {"X", "X", "X"}},           {109, {" ", " ", " "}},
  };
  for (const auto& P : Passos) {
    SCOPED_TRACE(P.Tecla);
    DriverConsulta::Pressiona(P.Tecla);
    EXPECT_EQ(ColunaDosRegistros(Pedidos, "CalcMarcado"), P.Esperadas);
  }
  // The row kept by the keypad's keys; a double click marks the row clicked.
  EXPECT_EQ(Pedidos.FieldByName("NumeroPedidoVenda").AsString(), "20");
  // Grid rows count from 0, so this is the third row, order 30; true makes it a double click.
  Tela.Grid().ClicaLinha(2, true);
  EXPECT_EQ(ColunaDosRegistros(Pedidos, "CalcMarcado"), (Marcas{" ", " ", "X"}));
  // Column 0 is CalcMarcado: the mark has to reach the text shown as well as the dataset.
  EXPECT_EQ(Tela.Grid().TextoCelula(2, 0), "X");

  // Back to order 10, the one with two items, so that marking all of them can be told from marking
  // one.
  Tela.Grid().ClicaLinha(0, false);
  TTelaGenerica::TDetalhe& Itens = *Tela.Detalhe("Itens");
  DriverConsulta::Clica(*Itens.Grid);
  // The key acts on the grid with the focus, here the items of the current order.
  DriverConsulta::Pressiona(107);
  EXPECT_EQ(ColunaDosRegistros(Itens.DataSet, "CalcMarcado"), (Marcas{"X", "X"}));
  // A grid without marks takes the keys as any grid does.
  TTelaGenerica::TDetalhe& Entregas = *Tela.Detalhe("Entregas");
  // Had the - reached the items, their marks would have turned into blanks.
  DriverConsulta::Clica(*Entregas.Grid);
  DriverConsulta::Pressiona(Teclas::VK_SPACE);
  DriverConsulta::Pressiona(109);
  EXPECT_EQ(ColunaDosRegistros(Itens.DataSet, "CalcMarcado"), (Marcas{"X", "X"}));
  EXPECT_EQ(Entregas.DataSet.FindField("CalcMarcado"), nullptr);
}

// Changes the database behind an open screen and refreshes twice: first with the current order
// still there, then with it deleted.
TEST_F(TelaConsulta, AtualizaFicaNaChaveETotalSomaAColuna) {
  TTelaGenerica Tela(nullptr, ConPedidos);
  Tela.AtribuiFiltros(FiltrosPedidos(0, 0, 0, ""));
  ASSERT_TRUE(Tela.Abre(0));
  Tela.Show();
  // The total's edit is named "Ed" followed by the Nome given in Totais.
  auto* Total = DriverConsulta::Procura<TEdit>(Tela, "EdSomaLiquido");
  ASSERT_NE(Total, nullptr);
  // 100 + 50,50 + 25,25; the 9,00 of order 40 belongs to another company.
  EXPECT_EQ(Total->Text(), "175,75");
  DriverConsulta::Clica(Tela.Grid());
  DriverConsulta::Pressiona(Teclas::VK_DOWN);
  ASSERT_EQ(Tela.DataSet().FieldByName("NumeroPedidoVenda").AsString(), "20");

  // A new order ahead of the current one, then the current one gone.
  Sessao.Executa({"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO,"
                  " TOTALLIQUIDO) values (5, 1, 101, 15, '2026-03-12', 10)",
                  "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
                  " values (51, 5, 1, 'PREGO', 1)"});
  // The new order was given an item because the query's exists() leaves out orders without one.
  auto* Atualiza = DriverConsulta::Procura<TButton>(Tela, "BtnAtualiza");
  DriverConsulta::Clica(*Atualiza);
  EXPECT_EQ(ColunaDosRegistros(Tela.DataSet(), "NumeroPedidoVenda"),
            (std::vector<std::string>{"10", "15", "20", "30"}));
  // Order 15 sorts ahead of 20 and pushes it from the second row to the third. Keeping the row
  // number would have landed on 15, so the place is found again by key.
  EXPECT_EQ(Tela.DataSet().FieldByName("NumeroPedidoVenda").AsString(), "20");
  EXPECT_EQ(ColunaDosRegistros(Tela.Detalhe("Itens")->DataSet, "DescricaoProduto"),
            (std::vector<std::string>{"ARRUELA"}));
  // 175,75 plus the 10,00 of order 15.
  EXPECT_EQ(Total->Text(), "185,75");

  // The items go first, so that none is left pointing at a deleted order.
  Sessao.Executa({"delete from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = 2", "delete from PEDIDOVENDA where PK = 2"});
  DriverConsulta::Clica(*Atualiza);
  // With its key gone the screen falls back to the first row.
  EXPECT_EQ(Tela.DataSet().FieldByName("NumeroPedidoVenda").AsString(), "10");
  // 185,75 less the 50,50 of order 20.
  EXPECT_EQ(Total->Text(), "135,25");
}

}  // namespace
