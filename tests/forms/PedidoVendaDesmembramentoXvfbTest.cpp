// The order form's broken-down item on an X server of its own, worked
// through the Qt windows: the items tab with the item in edit (its picture
// beside the program), the tab "Desmembramento" inside the window with its
// controls whole, another input typed on the input's row and stored, the
// item's user field whose formula names the input following it, the
// item's description typed copied to its own product's row.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Order 903 with item 930 of product 080 (broken down at 30 %: its own row
// and the input 081's), 082 another input of it.
class PedidoVendaDesmembramentoXvfb : public TTelasXvfb {
protected:
  // The item's 2 units at 100,00 make 200,00, split as the two stored rows say: 70 % is 70,00 a
  // unit and 140,00 in all, 30 % is 30,00 and 60,00. Field 703 has the formula
  // DESCRICAOPRODUTODESMEMBRO, so its edit can show which input the breakdown holds.
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, USADESMEMBRAMENTOPRODUTO) values (901, 1, 'S')"
        " matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL) values (60, '5102', 'VENDA', 'S')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, PERCENTUALDESMEMBRO,"
        " USAMODELAGEMDINAMICA) values (80, '080', 'TUBO', 'S', 1, 1, 30, 'S')",
        "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, DESCRICAO, CAMPO, NOMECAMPO, FK_TIPOCAMPO, FORMULA,"
        " CRIA, TABORDER, LABEL, TOPO, ESQUERDA, TAMANHO) values (703, 7, 72, 'Componente', 'MODELAGEMDINAMICA',"
        " 'Componente', 1, 'DESCRICAOPRODUTODESMEMBRO', 'S', 1, 'Componente', 10, 100, 200)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values"
        " (81, '081', 'QUEIJO', 'S', 1, 1)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values"
        " (82, '082', 'TAMPA', 'S', 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (800, 80, '080', 'TUBO', 'TUBO', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (810, 81, '081', 'QUEIJO', 'QUEIJO', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (820, 82, '082', 'TAMPA', 'TAMPA', 'S')",
        "insert into INSUMOSPOSSIVEISBENEFICIAMENTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO) values (1, 80, 810)",
        "insert into INSUMOSPOSSIVEISBENEFICIAMENTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO) values (2, 80, 820)",
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SITUACAOPEDIDO,"
        " DATAEMISSAO, TOTALBRUTO, TOTALLIQUIDO) values (903, 700, 1, 10, 20, 1, current_date, 200, 200)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL, QUANTIDADE,"
        " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL, DESCRICAOPRODUTO) values (930, 903, 1, 800, 60, 2, 100, 100,"
        " 200, 'TUBO')",
        "insert into DESMEMBROITENSPEDVENDA (PK, FK_ITENSPEDIDOVENDA, FK_GRADEPRODUTO, DESCRICAO, PERCENTUAL,"
        " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (1, 930, 800, 'TUBO', 70, 70, 70, 140)",
        "insert into DESMEMBROITENSPEDVENDA (PK, FK_ITENSPEDIDOVENDA, FK_GRADEPRODUTO, DESCRICAO, PERCENTUAL,"
        " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (2, 930, 810, 'QUEIJO', 30, 30, 30, 60)",
    });
    RecarregaConfiguracaoLoja();
  }
  // The tab of that name clicked in the tab bar, once its page shows.
  void MostraAba(TTelaGenerica& Forma, const char* Nome) {
    auto* Paginas = dynamic_cast<TPageControl*>(Forma.FindComponent("PageControl"));
    auto* Pagina = dynamic_cast<TTabSheet*>(Forma.FindComponent(Nome));
    ASSERT_NE(Pagina, nullptr);
    // A page whose tab is hidden is reported here by its name, before its caption is looked for in
    // the bar.
    ASSERT_TRUE(Pagina->TabVisible()) << Nome;
    QTabBar* Barra = qobject_cast<QTabWidget*>(Widget(*Paginas))->tabBar();
    int Indice = -1;
    // The tab is found by its caption, not by the sheet's place among the pages. Indice stays -1
    // when no caption matches, and the check after the loop stops there instead of clicking an
    // empty rectangle.
    for (int I = 0; I < Barra->count(); ++I)
      if (Barra->tabText(I) == QString::fromStdString(Pagina->Caption())) Indice = I;
    ASSERT_GE(Indice, 0) << Nome;
    QTest::mouseClick(Barra, Qt::LeftButton, {}, Barra->tabRect(Indice).center());
    QWidget* Folha = Widget(*Pagina);
    // The click is done only when the page control names the sheet as active and the sheet's
    // widget is really visible; callers go on to click controls on it at once.
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Paginas->ActivePage() == Pagina && Folha && Folha->isVisible(); }));
  }
  // The condition waited for is false by design, so the wait simply runs out its 300 and gives the
  // windows time to paint. Window 0 is the whole screen, and the picture goes to PASTA_SAIDA under
  // the given name.
  static void Retrata(const char* Nome) {
    UsuarioQt::Espera([] { return false; }, 300);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(QString(PASTA_SAIDA "/") + Nome + ".png", "PNG"));
  }
};

TEST_F(PedidoVendaDesmembramentoXvfb, AbaDoItemNaJanelaEInsumoDigitadoGravado) {
  auto Forma = Abre("TCadPedidoVenda", 903);
  auto& Pedido = dynamic_cast<TCadPedidoVenda&>(*Forma);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 2; }));
  MostraAba(*Forma, "TabItens");
  UsuarioQt::Clica(Widget(*Forma, "BtnAlteraItensPedido"));
  // The item has its own edit state inside the order's. The picture is taken only once the item's
  // dataset is in edit.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Pedido.Registro.cdsItensPedidoVenda.EmEdicao(); }));
  Retrata("PedidoVendaItemEmEdicao");
  MostraAba(*Forma, "TabDesmembramento");
  auto* Paginas = dynamic_cast<TPageControl*>(Forma->FindComponent("PageControl"));
  QWidget* Abas = Widget(*Paginas);
  // The frame's geometry includes the title bar and borders, so the whole window, not just its
  // client area, must fit the part of the screen left to programs.
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Widget(*Forma)->frameGeometry()));
  // Each visible control of the tab has its rectangle mapped into the page control's coordinates
  // and must lie inside it; a control cut off at an edge fails with its name. Controls without a
  // widget or hidden at the moment are passed over.
  for (TControl* Controle : dynamic_cast<TWinControl*>(Forma->FindComponent("TabDesmembramento"))->Controls()) {
    QWidget* W = Widget(*Controle);
    if (!W || !W->isVisible()) continue;
    EXPECT_TRUE(Abas->rect().contains(QRect(W->mapTo(Abas, QPoint(0, 0)), W->size()))) << Controle->Name();
  }
  UsuarioQt::Clica(Widget(*Pedido.GrdDesmembroItens));
  // End goes to the last row, the input's. The wait for code 081 makes sure the typing below
  // changes that row and not the product's own.
  UsuarioQt::Tecla(Qt::Key_End);
  ASSERT_TRUE(UsuarioQt::Espera(
      [&] { return Pedido.Registro.cdsDesmembroItens.FieldByName("CODIGOPRODUTO").AsString() == "081"; }));
  QWidget* Insumo = Widget(*Pedido.DBLCFK_GradeProdutoDesmembro->Edit());
  UsuarioQt::Clica(Insumo);
  UsuarioQt::Tecla(Qt::Key_End);
  for (int I = 0; I < 8; ++I) UsuarioQt::Tecla(Qt::Key_Backspace);
  UsuarioQt::Digita("082");
  UsuarioQt::Tecla(Qt::Key_Tab);
  // Only the code was typed; the description TAMPA comes from grid product 820, which shows that
  // the choice was taken and its data brought along.
  ASSERT_TRUE(UsuarioQt::Espera(
      [&] { return Pedido.Registro.cdsDesmembroItens.FieldByName("DESCRICAO").AsString() == "TAMPA"; }));
  Retrata("PedidoVendaDesmembramento");
  MostraAba(*Forma, "TabCaracteristicas");
  QWidget* Componente = Widget(*Forma, "EditComponente");
  ASSERT_NE(Componente, nullptr);
  EXPECT_TRUE(Componente->isVisible());
  // The field was never typed: its formula follows the breakdown row, so it must have gone from
  // QUEIJO to TAMPA when the input changed.
  EXPECT_EQ(TextoDoEdit(Componente), "TAMPA");
  MostraAba(*Forma, "TabItens");
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItensPedido"));
  // The item is saved first and the order after it; the order's "Grava" is clicked only when the
  // item's dataset has left its edit state.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Pedido.Registro.cdsItensPedidoVenda.EmEdicao(); }));
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; }));
  // Changing the input swaps the product and the description of the 30 % row and leaves both
  // percentages as they were.
  EXPECT_EQ(Sessao.Linhas("select G.CODIGOPRODUTO, D.DESCRICAO, D.PERCENTUAL from DESMEMBROITENSPEDVENDA D join"
                          " GRADEPRODUTO G on G.PK = D.FK_GRADEPRODUTO where D.FK_ITENSPEDIDOVENDA = 930 order by 1"),
            (TLinhas{{"080", "TUBO", "70.00"}, {"082", "TAMPA", "30.00"}}));
  Forma->Close();
}

// With EditaDescricaoItem the item's description typed in its edit is
// copied to the own product's row; the input's row keeps its own.
TEST_F(PedidoVendaDesmembramentoXvfb, DescricaoDigitadaVaiParaALinhaDoProprioProduto) {
  // The setting has to be in the table and loaded again before the form opens, since the
  // description's edit depends on it.
  Sessao.Executa({"update CONFIGURACAOLOJA set EDITADESCRICAOITEM = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  auto Forma = Abre("TCadPedidoVenda", 903);
  auto& Pedido = dynamic_cast<TCadPedidoVenda&>(*Forma);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 2; }));
  MostraAba(*Forma, "TabItens");
  UsuarioQt::Clica(Widget(*Forma, "BtnAlteraItensPedido"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Pedido.Registro.cdsItensPedidoVenda.EmEdicao(); }));
  UsuarioQt::Clica(Widget(*Forma, "DBEDDescricaoItem"));
  // End without clearing, so that the text is appended: "TUBO" and " CORTADO" give "TUBO CORTADO".
  UsuarioQt::Tecla(Qt::Key_End);
  UsuarioQt::Digita(" CORTADO");
  UsuarioQt::Tecla(Qt::Key_Tab);
  TKvClientDataSet& Desmembro = Pedido.Registro.cdsDesmembroItens;
  ASSERT_TRUE(UsuarioQt::Espera([&] {
    // Locate moves the breakdown's cursor to the row of grid product 800, the item's own, before
    // its description is read. Both are repeated on each poll, so a cursor moved meanwhile does no
    // harm.
    return Desmembro.Locate("FK_GRADEPRODUTO", {TValor::Inteiro32(800)}, 0) &&
           Desmembro.FieldByName("DESCRICAO").AsString() == "TUBO CORTADO";
  }));
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItensPedido"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Pedido.Registro.cdsItensPedidoVenda.EmEdicao(); }));
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; }));
  // The join repeats the item's description beside both rows: it equals the own product's row 800,
  // while row 810 still says QUEIJO.
  EXPECT_EQ(Sessao.Linhas("select D.FK_GRADEPRODUTO, D.DESCRICAO, I.DESCRICAOPRODUTO from DESMEMBROITENSPEDVENDA D join"
                          " ITENSPEDIDOVENDA I on I.PK = D.FK_ITENSPEDIDOVENDA where I.PK = 930 order by 1"),
            (TLinhas{{"800", "TUBO CORTADO", "TUBO CORTADO"}, {"810", "QUEIJO", "TUBO CORTADO"}}));
  Forma->Close();
}

}  // namespace
