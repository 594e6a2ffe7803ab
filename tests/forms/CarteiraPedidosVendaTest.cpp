// The order book, items-to-invoice and delivery schedule query screens over
// the server, driven as a user does: the balance and its decimals, the
// company hint and column, the total to invoice and the schedule rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/ConCarteiraPedidosSaida.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Company 2 "SEGUNDA" of group 1. Customers ALFA (100), BETA (101); grid
// items 11 "P1" and 21 "P2"; natures 1 invoiced, 2 not.
// Orders (key, number, company, customer, date, situation; items):
//   600 #1 1 ALFA 2026-03-10 to ship: 6001 P1 "PRIMEIRO AZUL" 10 x 8 due
//       03-20 and 03-25, 4 delivered by invoice 1000; 6002 P2 "SEGUNDO" 4 x 5
//       never delivered, due 03-30 twice for 2
//   601 #2 1 BETA 2026-03-15 open: 6011 P2 "SEGUNDO" 2 x 31
//   602 #3 2 ALFA 2026-03-11 to ship: 6021 P2 "SEGUNDO" 1 x 30 of nature 2
const std::vector<std::string> CadastroCarteira = {
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES, CASASDECIMAISQTDESAIDA,"
    " APROVACAOPEDIDOVENDA) values (1, 1, 2, 2, 'S')",
    "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, TIPOTELAPEDIDOVENDA) values (1, 1, 'N')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (1, 'UN')",
    "insert into NATUREZAFISCAL (PK, FATURAMENTO) values (1, 'S')",
    "insert into NATUREZAFISCAL (PK, FATURAMENTO) values (2, 'N')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (100, 1, 'ALFA', 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (101, 2, 'BETA', 'S')",
    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values (1, 'P1', 'PRIMEIRO', 1, 1)",
    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values (2, 'P2', 'SEGUNDO', 1, 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (11, 1, 'P1', 'PRIMEIRO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 2, 'P2', 'SEGUNDO', 'S')",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_MODELODOCUMENTOFISCAL) values (1, 1, 1, 26)",
    "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_SERIENOTA, DATAEMISSAO, NOTASERVICO)"
    " values (1000, 1000, 1, 1, '2026-03-12', 'N')",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
    " QUANTIDADEITEM, VALORUNITARIO) values (1, 1000, 1, 11, 1, 4, 8)",
    "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
    " TOTALLIQUIDO) values (600, 1, 1, 100, '2026-03-10', 2, 100)",
    "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
    " TOTALLIQUIDO) values (601, 2, 1, 101, '2026-03-15', 1, 62)",
    "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
    " TOTALLIQUIDO) values (602, 3, 2, 100, '2026-03-11', 2, 30)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,"
    " DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO) values (6001, 600, 1, 11, 1, 1, 'PRIMEIRO AZUL', 10, 8)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,"
    " DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO) values (6002, 600, 2, 21, 1, 1, 'SEGUNDO', 4.126, 5)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,"
    " DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO) values (6011, 601, 1, 21, 1, 1, 'SEGUNDO', 2, 31)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL,"
    " DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO) values (6021, 602, 1, 21, 1, 2, 'SEGUNDO', 1, 30)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
    " values (1, 6001, 1, '2026-03-20', 5)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
    " values (2, 6001, 2, '2026-03-25', 5)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
    " values (3, 6002, 1, '2026-03-30', 2)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
    " values (4, 6002, 2, '2026-03-30', 2)",
    "insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSPEDIDOVENDA, FK_ITENSNOTAFISCALSAIDA, DATAENTREGA,"
    " QUANTIDADEENTREGUE) values (1, 6001, 1, '2026-03-12', 4)",
};

// The shown values of the field of every row, joined by " " ("-" for an empty one).
std::string Mostrados(TClientDataSet& D, const std::string& Campo) {
  // A closed dataset gives a word of its own, so an expectation of "" holds only for a dataset
  // that is open and has no rows.
  if (!D.Active()) return "fechado";
  std::string R;
  for (D.First(); !D.Eof(); D.Next()) {
    // DisplayText is compared rather than the stored value, so the decimals and the date format of
    // the field are part of what the tests check.
    const std::string Texto = D.FieldByName(Campo).DisplayText();
    // An empty value still adds "-", so each row keeps its place in the string: quantities 4 and
    // none give "4,00 -". It also keeps R non-empty after a blank first row, and the separator
    // before the second row depends on that.
    R += (R.empty() ? "" : " ") + (Texto.empty() ? std::string("-") : Texto);
  }
  // The loop leaves the cursor past the end. Going back to the first row matters to callers that
  // read the orders and then a dataset of items: the items expected afterwards are those of the
  // first order.
  D.First();
  return R;
}

// Each test gets a new session, window driver and script, and the register of orders above loaded
// again, so rows that one test adds or updates are not counted on by another.
class CarteiraPedidosVenda : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroCarteira);
    // The store configuration is read again after the inserts because its row comes from
    // CadastroCarteira. A test that changes the decimals calls this again for the same reason.
    RecarregaConfiguracaoLoja();
  }

  // The user's actions on the selection screen, "&Consulta", then on the result screen.
  template <class Selecao, class Resultado>
  void Consulta(void (*Abre)(TComponent*), const std::function<void(Selecao&)>& NaSelecao,
                const std::function<void(Resultado&)>& NoResultado) {
    // Set only inside the innermost handler, so it tells whether the chain of windows got as far
    // as the result screen.
    bool Aberto = false;
    // The handlers are registered before anything opens and run while Abre is still executing,
    // which is why they may capture the locals and parameters of this method by reference. The
    // cast is to a reference, so a window of another type throws instead of being driven by
    // mistake.
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& S = dynamic_cast<Selecao&>(Form);
      NaSelecao(S);
      // Two more windows follow the click on the query button: first a waiting one, then the
      // result. Their handlers are registered in that order and before the click. The waiting
      // window does its work from a timer, fired here by hand instead of by waiting for the clock.
      Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      Janelas.QuandoAbrir([&](TCustomForm& R) {
        Aberto = true;
        NoResultado(dynamic_cast<Resultado&>(R));
      });
      // The click comes last: it starts the query, and by then the filters of NaSelecao must be
      // filled in and both handlers registered.
      TDriverSemJanela::Clica(*S.BtnConsulta);
    });
    Abre(nullptr);
    // The expectations of the tests rest on values filled in by NoResultado. This check reports a
    // result screen that never opened as such, and not just as empty strings that differ.
    EXPECT_TRUE(Aberto);
  }

  // Members are destroyed in reverse order, so the session declared first outlives the window
  // driver and the script.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The generic lambda converts to the std::function of whichever selection screen is under test, so
// it serves for all of them when no filter is touched.
const auto SemAcao = [](auto&) {};

// The book's balance per item from the delivered sum, empty for none, with
// the store's quantity decimals; the sum of the orders.
TEST_F(CarteiraPedidosVenda, SaldoDosItensNasCasasDaQuantidade) {
  // Item 6002 is ordered as 4.126 so that the two settings differ in more than trailing zeros: it
  // shows as 4,13 with two decimals and as 4,126 with three.
  for (const auto& [Casas, Pedida, Entregue, Saldo] :
       {std::tuple{"2", "10,00 4,13", "4,00 -", "6,00 4,13"}, std::tuple{"3", "10,000 4,126", "4,000 -", "6,000 4,126"}}) {
    SCOPED_TRACE(Casas);
    Sessao.Executa({std::string("update CONFIGURACAOLOJA set CASASDECIMAISQTDESAIDA = ") + Casas});
    RecarregaConfiguracaoLoja();
    std::string Pedidos, Total, Quantidades, Entregues, Saldos, Notas;
    Consulta<TSelConCarteiraPedidosSaida, TConCarteiraPedidoSaida>(
        AbreSelConCarteiraPedidosSaida, SemAcao, [&](TConCarteiraPedidoSaida& R) {
          // The orders are read first: Mostrados leaves the cursor on order 1, and the item
          // strings below are then those of its two items.
          Pedidos = Mostrados(R.cdsCarteiraPedidosSaida, "NUMEROPEDIDOVENDA");
          Total = R.LbTotalPedidos->Caption();
          Quantidades = Mostrados(R.cdsCarteiraPedidosItens, "QUANTIDADE");
          Entregues = Mostrados(R.cdsCarteiraPedidosItens, "QTDEENTREGUE");
          Saldos = Mostrados(R.cdsCarteiraPedidosItens, "Saldo");
          Notas = Mostrados(R.cdsCarteitaPedidosEntrega, "CODIGONOTA");
        });
    // Order 3 belongs to company 2 and is absent without consolidation, while the open order 2 is
    // listed.
    EXPECT_EQ(Pedidos, "1 2");
    // The sum of the orders' net totals, 100 + 62. Adding up the items would give 162,63, since
    // 4.126 x 5 is 20,63 and not 20.
    EXPECT_EQ(Total, "162,00");
    EXPECT_EQ(Quantidades, Pedida);
    EXPECT_EQ(Entregues, Entregue);
    // The first balance is 10 - 4 = 6. The second item has no delivery, and its missing sum must
    // count as zero for the balance to be the whole quantity instead of empty.
    EXPECT_EQ(Saldos, Saldo);
    EXPECT_EQ(Notas, "1000");
  }
}

// Consolidated: the group's companies, the first column's hint naming the
// row's company; "&Nota" opens the delivering invoice, "&Pedido" the order.
TEST_F(CarteiraPedidosVenda, ConsolidadoDicaDaEmpresaEBotoes) {
  // Declared before the screens open, since it has to be in place when the buttons call the
  // routines it records.
  TRotinasGravadas Rotinas;
  std::string Pedidos, Dica;
  Consulta<TSelConCarteiraPedidosSaida, TConCarteiraPedidoSaida>(
      AbreSelConCarteiraPedidosSaida,
      [](TSelConCarteiraPedidosSaida& S) { TDriverSemJanela::Clica(*S.CKConsolidado); },
      [&](TConCarteiraPedidoSaida& R) {
        Pedidos = Mostrados(R.cdsCarteiraPedidosSaida, "NUMEROPEDIDOVENDA");
        TDriverSemJanela::Clica(*R.GrdPedidos);
        // One row down is order 3, the one of company 2 in the sequence 1, 3, 2. The hint is read
        // after a further click on the grid with that row current.
        TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
        TDriverSemJanela::Clica(*R.GrdPedidos);
        Dica = R.GrdPedidos->Hint();
        // Back to order 1, because both buttons act on the current row and the invoice and order
        // expected below are those of this order.
        TDriverSemJanela::Pressiona(Teclas::VK_UP);
        TDriverSemJanela::Clica(*R.BtnNota);
        TDriverSemJanela::Clica(*R.BtnPedido);
      });
  // The sequence matches the issue dates of 10, 11 and 15 March, not the order numbers.
  EXPECT_EQ(Pedidos, "1 3 2");
  EXPECT_EQ(Dica, "SEGUNDA");
  // The routines receive keys, not visible numbers: order number 1 is opened as 600.
  EXPECT_EQ(Rotinas.Abertas,
            (std::vector<std::string>{"AbreCadNotaFiscalSaida 1000 0 0", "AbreCadPedidoVenda 600 0 0"}));
}

// Opened by name as the stock position opens it: no keys nor dates, the
// row's grid product and the consolidation flag.
TEST_F(CarteiraPedidosVenda, CarteiraPeloNomeComOProduto) {
  std::string Pedidos, Itens;
  // No selection screen appears on this path, so Consulta can't be used and only the waiting and
  // result windows are prepared.
  Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& R = dynamic_cast<TConCarteiraPedidoSaida&>(F);
    Pedidos = Mostrados(R.cdsCarteiraPedidosSaida, "NUMEROPEDIDOVENDA");
    Itens = Mostrados(R.cdsCarteiraPedidosItens, "CODIGOPRODUTO");
  });
  // 21 is the key of the grid product P2 and "S" asks for the consolidated book. P2 is in all
  // three orders, so the product leaves none of them out.
  AbreRotinaNomeada("AbreConCarteiraPedidoSaida", nullptr, {0, 0, "", "", 0, 0, 21, "S", ""});
  EXPECT_EQ(Pedidos, "1 3 2");
  // Here the product also filters the items: order 1 holds P1 too, yet only its P2 row is shown.
  // The items-to-invoice screen behaves differently and keeps the other items of the order.
  EXPECT_EQ(Itens, "P2");
}

// Every qualifying item of an order holding the product, never-delivered ones
// whole; open orders only when orders need no approval; a nature not
// invoiced never listed; the company column only when consolidated.
TEST_F(CarteiraPedidosVenda, ItensAFaturarETotal) {
  // The totals use the unrounded quantities: 6 x 8 + 4.126 x 5 = 48 + 20.63 = 68,63, where the
  // displayed 4,13 would give 68,65. Without approval the open order adds 2 x 31, giving 130,63.
  // The consolidated case lists the same rows because the only item of company 2 has nature 2, so
  // just the column changes.
  const struct {
    const char* Caso;
    const char* Aprovacao;
    std::function<void(TSelConItensPedidoFaturar&)> Acoes;
    std::string Itens, Quantidades, Total;
    bool Empresa;
  } Casos[] = {
      {"sem filtro", "S", SemAcao, "6001 6002", "6,00 4,13", "68,63", false},
      {"sem aprovação", "N", SemAcao, "6001 6002 6011", "6,00 4,13 2,00", "130,63", false},
      {"produto P1", "N",
       [](TSelConItensPedidoFaturar& S) {
         // This case runs without approval so that order 2 would qualify; it drops out because it
         // holds only P2. Item 6002 stays, being in the same order as P1. Tab leaves the field
         // after typing.
         TDriverSemJanela::Clica(*S.DBLCProduto);
         TDriverSemJanela::Digita("P1");
         TDriverSemJanela::Pressiona(Teclas::VK_TAB);
       },
       "6001 6002", "6,00 4,13", "68,63", false},
      {"consolidado", "S", [](TSelConItensPedidoFaturar& S) { TDriverSemJanela::Clica(*S.CKConsolidado); },
       "6001 6002", "6,00 4,13", "68,63", true},
      {"vazio", "S",
       [](TSelConItensPedidoFaturar& S) {
         // A description no item has: the dataset must be open with no rows, and the total must
         // read 0,00 rather than blank.
         TDriverSemJanela::Clica(*S.EdDescricaoProduto);
         TDriverSemJanela::Digita("NENHUM");
       },
       "", "", "0,00", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa({std::string("update CONFIGURACAOLOJA set APROVACAOPEDIDOVENDA = '") + C.Aprovacao + "'"});
    std::string Itens, Quantidades, Total;
    bool Empresa = false;
    Consulta<TSelConItensPedidoFaturar, TConItensPedidoFaturar>(
        AbreSelConItensPedidoFaturar, C.Acoes, [&](TConItensPedidoFaturar& R) {
          Itens = Mostrados(R.cdsConItensPedidoFaturar, "PK");
          Quantidades = Mostrados(R.cdsConItensPedidoFaturar, "QUANTIDADE");
          Total = R.LbTotalFaturar->Caption();
          // The company column is the last one of the grid, so a column added after it would make
          // this read the wrong one.
          Empresa = R.GrdItens->Columns().back()->Visible;
        });
    EXPECT_EQ(Itens, C.Itens);
    EXPECT_EQ(Quantidades, C.Quantidades);
    EXPECT_EQ(Total, C.Total);
    EXPECT_EQ(Empresa, C.Empresa);
  }
}

// A thousand more items of 0,50 still to invoice: the total covers every row read.
TEST_F(CarteiraPedidosVenda, ItensAFaturarTotalDeMilLinhas) {
  Sessao.Executa({"insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
                  " FK_NATUREZAFISCAL, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO)"
                  " with recursive N (I) as (select 0 from RDB$DATABASE union all select I + 1 from N where I < 999)"
                  " select 10000 + I, 600, 10 + I, 21, 1, 1, 'SEGUNDO', 1, 0.5 from N"});
  int Linhas = 0;
  std::string Total;
  Consulta<TSelConItensPedidoFaturar, TConItensPedidoFaturar>(
      AbreSelConItensPedidoFaturar, SemAcao, [&](TConItensPedidoFaturar& R) {
        // The total is taken before the loop walks the rows, so it is the one the screen computed
        // by itself on opening.
        Total = R.LbTotalFaturar->Caption();
        for (R.cdsConItensPedidoFaturar.First(); !R.cdsConItensPedidoFaturar.Eof(); R.cdsConItensPedidoFaturar.Next())
          ++Linhas;
      });
  // The thousand new items plus 6001 and 6002, which add 1000 x 0,50 to the 68,63 of the plain
  // query.
  EXPECT_EQ(Linhas, 1002);
  EXPECT_EQ(Total, "568,63");
}

// Enter on a row of the grid opens the order of that item, 600 for the first row, and not the item
// itself.
TEST_F(CarteiraPedidosVenda, ItensAFaturarAbremOPedido) {
  TRotinasGravadas Rotinas;
  Consulta<TSelConItensPedidoFaturar, TConItensPedidoFaturar>(
      AbreSelConItensPedidoFaturar, SemAcao, [](TConItensPedidoFaturar& R) {
        // The click puts the focus on the grid, so that the key pressed next goes to it.
        TDriverSemJanela::Clica(*R.GrdItens);
        TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
      });
  EXPECT_EQ(Rotinas.Abertas, std::vector<std::string>{"AbreCadPedidoVenda 600 0 0"});
}

// Two dates: two rows with the item's whole delivered quantity; two equal
// schedule rows: one row counting the item's delivery once; an item without
// grid product not shown; the required period left empty restricts nothing.
TEST_F(CarteiraPedidosVenda, ProgramacaoDeEntrega) {
  // Gives item 6002, which has two equal schedule rows, a delivery of 1.5, and adds item 6003 with
  // no grid product. The schedule of 6003 falls on 21 March, so if it were listed its date would
  // turn up among the others.
  Sessao.Executa({"insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSPEDIDOVENDA, FK_ITENSNOTAFISCALSAIDA, DATAENTREGA,"
                  " QUANTIDADEENTREGUE) values (2, 6002, 1, '2026-03-12', 1.5)",
                  "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
                  " values (6003, 600, 3, 'SEM PRODUTO', 1)",
                  "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
                  " values (5, 6003, 1, '2026-03-21', 1)"});
  std::string Pedidos, Datas, Previstas, Entregues;
  Consulta<TSelConProgEntregaPedidoSaida, TConProgEntregaPedidoSaida>(
      AbreSelConProgEntregaPedidoSaida, SemAcao, [&](TConProgEntregaPedidoSaida& R) {
        Pedidos = Mostrados(R.cdsConsultaEntregaPedidoVenda, "NUMEROPEDIDOVENDA");
        Datas = Mostrados(R.cdsConsultaEntregaPedidoVendaItens, "DATAPREVISTA");
        Previstas = Mostrados(R.cdsConsultaEntregaPedidoVendaItens, "QUANTIDADEPREVISTA");
        Entregues = Mostrados(R.cdsConsultaEntregaPedidoVendaItens, "QUANTIDADEENTREGUE");
      });
  EXPECT_EQ(Pedidos, "1 2");
  // Four schedule rows of items with a product become three: the two of 6002 for 30 March share
  // date and quantity and show as one, with 2,00 and not the sum 4,00.
  EXPECT_EQ(Datas, "20/03/2026 25/03/2026 30/03/2026");
  EXPECT_EQ(Previstas, "5,00 5,00 2,00");
  // The 4 delivered of item 6001 is repeated on both of its dates, not split between them. The 1.5
  // of item 6002 appears once and is not doubled to 3,00 by its two schedule rows.
  EXPECT_EQ(Entregues, "4,00 4,00 1,50");
  std::string SemProgramacao;
  Consulta<TSelConProgEntregaPedidoSaida, TConProgEntregaPedidoSaida>(
      AbreSelConProgEntregaPedidoSaida, SemAcao, [&](TConProgEntregaPedidoSaida& R) {
        TDriverSemJanela::Clica(*R.GrdPedidos);
        // Moves to order 2, whose item has no schedule. Only the items are read afterwards:
        // calling Mostrados on the orders here would return the cursor to the first one.
        TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
        SemProgramacao = Mostrados(R.cdsConsultaEntregaPedidoVendaItens, "CODIGOPRODUTO") + "|" +
                         Mostrados(R.cdsConsultaEntregaPedidoVendaItens, "DATAPREVISTA");
      });
  // An item without a schedule is still listed, with its product and an empty date.
  EXPECT_EQ(SemProgramacao, "P2|-");
}

}  // namespace
