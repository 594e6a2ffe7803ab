// The order form's header entry and save on an X server of its own, worked
// through the Qt windows: a discount above the goods refused in its message
// window with the focus kept, an order without items refused by "Grava", and
// an item confirmed through the save's question stored with the order.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Each test runs on a fixture object of its own, so SetUp runs again before every one. The tests
// open order 903 and either change it or start a new order from its form.
class PedidoVendaEntradaXvfb : public TTelasXvfb {
protected:
  // The base SetUp comes first because the inserts go through Sessao. Rows that others refer to
  // are written before them: customer 10, order type 20 and nature 60, then order 903, then its
  // item. The one item is 10 × 10 = 100, which agrees with the order's totals and sets the limit
  // for the discount test.
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL) values (60, '5102', 'VENDA', 'S')",
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SITUACAOPEDIDO,"
        " DATAEMISSAO, TOTALBRUTO, TOTALLIQUIDO) values (903, 700, 1, 10, 20, 1, current_date, 100, 100)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO,"
        " VALORTOTAL) values (930, 903, 1, 60, 10, 10, 100)",
    });
  }
  // Product 080 at 25,00 in the customer's price table 30, on the order type's nature.
  void ProdutoComPreco() {
    // The settings rows use "update or insert ... matching" on the company, so the statement works
    // whether or not the row is already there. The price is reached through the customer: entity
    // 10 points to table 30, which holds 25 for product 80. Variant 800 of that product is what an
    // item refers to.
    Sessao.Executa({
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20 where FK_EMPRESAS = 1",
        "update OPNOTAFISCAL set FK_NATUREZACONSUMIDOR = 60, FK_NATUREZAESTADUALSTRIB = 60, FK_NATUREZAINTERESTADUAL = 60,"
        " FK_NATUREZAINTERESTADUALSTRIB = 60, FK_NATUREZAINTERNACIONAL = 60, FK_NATUREZALOCAL = 60, FK_NATUREZAZFM = 60"
        " where PK = 20",
        "update NATUREZAFISCAL set FK_GRUPOEMPRESAS = 1 where PK = 60",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "update ENTIDADES set FK_TABELAPRECOVENDA = 30, FK_PAISES = 1 where PK = 10",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values"
        " (80, '080', 'TUBO', 'S', 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (800, 80, '080', 'TUBO', 'TUBO', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (1, 80, 30, 25, 5)",
    });
    // The settings were changed by SQL behind the program's back, so they are loaded again before
    // a form works with them. Tests call this method before opening the form.
    RecarregaConfiguracaoLoja();
  }
  // A control of another class records a failure with its name and gives null, instead of being
  // dereferenced.
  QWidget* EditDoLookup(TWinControl& Lookup) {
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(&Lookup);
    EXPECT_NE(L, nullptr) << Lookup.Name();
    return L ? Widget(*L->Edit()) : nullptr;
  }
  // The text typed over the edit's, then Tab.
  static void Substitui(QWidget* Edit, const char* Texto) {
    // Works by keys alone, so that the edit's own key and exit handling runs. The old text goes by
    // End and 16 Backspaces, which clears at most 16 characters; a longer text would keep its
    // beginning.
    UsuarioQt::Clica(Edit);
    UsuarioQt::Tecla(Qt::Key_End);
    for (int I = 0; I < 16; ++I) UsuarioQt::Tecla(Qt::Key_Backspace);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
    // The condition never holds, so this waits out its whole limit and lets whatever the Tab set
    // off finish. The result means nothing and is dropped.
    UsuarioQt::Espera([] { return false; }, 500);
  }
};

TEST_F(PedidoVendaEntradaXvfb, DescontoAcimaDasMercadoriasRecusado) {
  auto Forma = Abre("TCadPedidoVenda", 903);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  // The mode read from the bar is what the tests wait on: 2 after "BtnAltera", 1 after "BtnInclue"
  // and 0 once the order is saved.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 2; }));
  QWidget* Desconto = Widget(*Forma->ControleDoCampo("DescontoValor"));
  ASSERT_NE(Desconto, nullptr);
  // The handler holds its own share of the counter, so the count stays valid for as long as the
  // handler is kept, even if an ASSERT leaves the test early.
  auto Avisos = std::make_shared<int>(0);
  // Set up before the keys that raise the window, since the answer has to be given while it is
  // open.
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T.contains("O valor do desconto não pode ser maior que o total das mercadorias"); },
      [Avisos](QWidget& J) {
        ++*Avisos;
        EXPECT_EQ(J.windowTitle(), QString::fromUtf8("Erro"));
        EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
      });
  // One cent above the goods: 100,01 against 10 × 10,00 = 100,00.
  Substitui(Desconto, "100,01");
  EXPECT_EQ(*Avisos, 1);
  EXPECT_EQ(UsuarioQt::Foco(), Desconto);
  // The refused value must not have reached the record, whatever the edit still shows.
  EXPECT_EQ(Forma->DataSet().FieldByName("DESCONTOVALOR").AsFloat(), 0);
  Substitui(Desconto, "40,00");
  // Still 1: the accepted 40,00 raised no second warning.
  EXPECT_EQ(*Avisos, 1);
  EXPECT_DOUBLE_EQ(Forma->DataSet().FieldByName("DESCONTOVALOR").AsFloat(), 40);
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; }));
  // Read back from the table, so it proves the save and not just the form's data set. The comma
  // typed is stored as a decimal: 40,00 becomes 40.00.
  EXPECT_EQ(Sessao.Valor("select DESCONTOVALOR from PEDIDOVENDA where PK = 903"), "40.00");
  Forma->Close();
}

// A new item, from the items' page, takes the keys typed at once in its product.
TEST_F(PedidoVendaEntradaXvfb, NovoItemRecebeAsTeclasNoProduto) {
  auto Forma = Abre("TCadPedidoVenda", 903);
  UsuarioQt::Tecla(Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 2; }));
  MostraAba(*Forma, "TabItens");
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItensPedido"));
  auto* Produto = dynamic_cast<TKvDbLookupComboBox*>(Forma->FindComponent("DBLCFK_GradeProdutos"));
  ASSERT_NE(Produto, nullptr);
  EXPECT_EQ(dynamic_cast<TCadPedidoVenda&>(*Forma).Registro.cdsItensPedidoVenda.State(), TDataSetState::dsInsert);
  // Focus is checked twice, here as the form sees it and below as Qt sees it; the two could
  // differ, and typed keys follow Qt's.
  EXPECT_EQ(Forma->ControleFocado(), Produto->Edit()) << Forma->ControleFocado()->Name();
  // No click and no wait come before these keys, so they arrive only if the button itself moved
  // the focus to the product.
  UsuarioQt::Digita("12");
  EXPECT_EQ(TextoDoEdit(Widget(*Produto->Edit())).trimmed(), "12");
  EXPECT_EQ(UsuarioQt::Foco(), Widget(*Produto->Edit()));
  // Closing with the item still in insert asks for confirmation, so the answer is in place before
  // Close.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

TEST_F(PedidoVendaEntradaXvfb, PedidoSemItensNaoSeGrava) {
  auto Forma = Abre("TCadPedidoVenda", 903);
  // Order 903 has an item, so the refusal needs a new order, which starts with none.
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 1; }));
  auto Avisos = std::make_shared<int>(0);
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Não existem itens para o Pedido."); },
                            [Avisos](QWidget& J) {
                              ++*Avisos;
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  // The wait is on the warning's count, because a refused save leaves the mode at 1 and gives no
  // change to wait for.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return *Avisos == 1; }));
  EXPECT_EQ(Forma->Barra().Modo(), 1);
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

// With the store's settings of a new database (the quantity not typed) the
// item typed and left in insert; Alt+G asks about it in its window, Enter
// answers "Sim", and the order is stored with the item and no other; a
// second Alt+G finds it saved.
TEST_F(PedidoVendaEntradaXvfb, ItemConfirmadoNaGravacaoFicaNoPedido) {
  ProdutoComPreco();
  auto Forma = Abre("TCadPedidoVenda", 903);
  auto& Pedido = dynamic_cast<TCadPedidoVenda&>(*Forma);
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 1; }));
  // The new order has its key before it is saved. It is kept now to find the order's rows in the
  // database afterwards.
  const int Novo = Forma->DataSet().FieldByName("PK").AsInteger();
  Substitui(EditDoLookup(*Forma->ControleDoCampo("FK_Entidades")), "10");
  MostraAba(*Forma, "TabItens");
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItensPedido"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Pedido.TBarDItensPedido->EditandoItem(); }));
  Substitui(EditDoLookup(*Pedido.DBLCFK_GradeProdutos), "080");
  // The code typed, 080, must have resolved to variant 800; without it the later checks on the
  // stored item would have no meaning.
  ASSERT_EQ(Pedido.Registro.cdsItensPedidoVenda.FieldByName("FK_GRADEPRODUTOS").AsInteger(), 800);
  auto Perguntas = std::make_shared<int>(0);
  UsuarioQt::QuandoAparecer(
      [](const QString& T) {
        // The whole text is compared, so a change in the question's wording leaves it unanswered
        // and the test fails.
        return T == QString::fromUtf8("As informações de Itens não foram salvas. Deseja salvá-las ?");
      },
      [Perguntas](QWidget&) {
        ++*Perguntas;
        // The key is sent to whatever has the focus, not to a named button, so the save goes on
        // only if the question has the keyboard and Enter means "Sim".
        UsuarioQt::Tecla(Qt::Key_Return);
      });
  UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; }));
  EXPECT_EQ(*Perguntas, 1);
  EXPECT_FALSE(Pedido.TBarDItensPedido->EditandoItem());
  // Back to the order's window, through its item grid.
  UsuarioQt::Clica(Widget(*Pedido.GrdItensPedido));
  UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
  // Nothing is expected to change, so there is no condition to wait for; a fixed pause gives a
  // wrong reaction time to show.
  UsuarioQt::Espera([] { return false; }, 300);
  EXPECT_EQ(Forma->Barra().Modo(), 0);
  // The full list of rows is compared, so a duplicated item would fail too. The quantity was never
  // typed and comes out as 1, giving 1 × 25,00 = 25,00.
  EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORTOTAL from ITENSPEDIDOVENDA"
                          " where FK_PEDIDOVENDA = " +
                          std::to_string(Novo)),
            (TLinhas{{"1", "800", "1.000000", "25.00"}}));
  Forma->Close();
}

// The quantity typeable: "10" typed and Alt+G pressed in its box, the
// question answered with Enter; the item is stored with its total (10 ×
// 25,00 = 250,00), and the order's window, not the main one that owns the
// question, has the focus back, so that the next key (Alt+A) reaches it
// without a click.
TEST_F(PedidoVendaEntradaXvfb, QuantidadeNaCaixaEntraNoTotalEOFocoVolta) {
  ProdutoComPreco();
  // ProdutoComPreco has already reloaded the settings, but before this update, so they must be
  // loaded once more.
  Sessao.Executa({"update CONFIGURACAOLOJA set EDITAQUANTIDADEITEM = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  // The client's main window, which owns the message boxes.
  TForm Principal(nullptr);
  Principal.SetCaption("Principal");
  Principal.SetClientWidth(300);
  Principal.SetClientHeight(200);
  Principal.FinalizaCarga();
  Principal.Show();
  Application().SetMainForm(&Principal);
  // Clears the main form on every way out, including a failed ASSERT. Locals are destroyed in
  // reverse order, so being declared after Principal makes it run while Principal still exists,
  // and no pointer to a dead form is left behind.
  const struct TSemPrincipal {
    ~TSemPrincipal() { Application().SetMainForm(nullptr); }
  } SemPrincipal;
  auto Forma = Abre("TCadPedidoVenda", 903);
  auto& Pedido = dynamic_cast<TCadPedidoVenda&>(*Forma);
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 1; }));
  const int Novo = Forma->DataSet().FieldByName("PK").AsInteger();
  Substitui(EditDoLookup(*Forma->ControleDoCampo("FK_Entidades")), "10");
  MostraAba(*Forma, "TabItens");
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItensPedido"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Pedido.TBarDItensPedido->EditandoItem(); }));
  Substitui(EditDoLookup(*Pedido.DBLCFK_GradeProdutos), "080");
  QWidget* Quantidade = Widget(*Forma, "DBEDQuantidadeItem");
  // The steps of Substitui without its Tab: the focus must still be in the box when Alt+G is
  // pressed, so that the save itself has to take in the typed quantity.
  UsuarioQt::Clica(Quantidade);
  UsuarioQt::Tecla(Qt::Key_End);
  for (int I = 0; I < 16; ++I) UsuarioQt::Tecla(Qt::Key_Backspace);
  UsuarioQt::Digita("10");
  auto Perguntas = std::make_shared<int>(0);
  UsuarioQt::QuandoAparecer(
      [](const QString& T) {
        return T == QString::fromUtf8("As informações de Itens não foram salvas. Deseja salvá-las ?");
      },
      [Perguntas](QWidget&) {
        ++*Perguntas;
        UsuarioQt::Tecla(Qt::Key_Return);
      });
  UsuarioQt::Tecla(Qt::Key_G, Qt::AltModifier);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; }));
  EXPECT_EQ(*Perguntas, 1);
  // The focus can be null while the question closes, so that is tested before its window is
  // compared with the quantity box's.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() && UsuarioQt::Foco()->window() == Quantidade->window(); }));
  UsuarioQt::Tecla(Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 2; }));
  EXPECT_EQ(Sessao.Linhas("select QUANTIDADE, VALORUNITARIO, VALORTOTAL from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = " +
                          std::to_string(Novo)),
            (TLinhas{{"10.000000", "25.000000", "250.00"}}));
  // The item's total must also have reached the order's header, not only the item row.
  EXPECT_EQ(Sessao.Valor("select TOTALLIQUIDO from PEDIDOVENDA where PK = " + std::to_string(Novo)), "250.00");
  // Alt+A left the order in change, so Close asks before giving it up.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

}  // namespace
