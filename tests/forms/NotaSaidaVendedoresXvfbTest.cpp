// The invoice's tab "Vendedores" on an X server of its own, worked through
// the Qt windows: a seller typed in gets a row per item with its
// commission, and a base above the item's is refused in its message window
// with the focus kept.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <memory>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "platform/data/Field.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Seeds one invoice with two items and one seller, then drives the invoice form as a user would,
// with mouse clicks and keys sent to the Qt widgets. The form's effects are read back from its
// datasets, mostly after a wait for the state the next step needs, so the steps depend on each
// other and must keep their order. The fixture holds the data and two input helpers; the single
// test runs from opening the form to closing it with an edit cancelled.
class NotaSaidaVendedoresXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    // The figures checked later come from here: the items are worth 100 - 0 = 100 and 50 - 10 = 40
    // after their discounts, and the seller earns 3 %.
    Sessao.Executa({
        "update CONFIGURACAOLOJA set CALCULACOMISSAOPORITEM = 'S', VARIOSVENDEDORESNOTAPEDIDO = 'S' where FK_EMPRESAS = 1",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, ATIVO, FK_GRUPOEMPRESAS) values (40, 40, 'ANA', 3, 'S', 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, ATIVO)"
        " values (30, 1, 'SERIE 1', 1, 1, 'S')",
        "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO) values (60, 1, '5.101', 'S')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, CALCULACOMISSAO)"
        " values (50, 1, 'P1', 'PARAFUSO', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (50, 50, 'P1')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO,"
        " STATUSNOTA, NOTASERVICO, FK_FINALIDADEEMISSAONF) values (100, 1, 30, 100, 10, current_date, 'N', 'N', 1)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
        " QUANTIDADEITEM, VALORTOTAL, DESCONTOPROPORCIONAL, FK_NATUREZAFISCAL)"
        " values (201, 100, 1, 50, 'PARAFUSO', 1, 100, 0, 60)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
        " QUANTIDADEITEM, VALORTOTAL, DESCONTOPROPORCIONAL, FK_NATUREZAFISCAL)"
        " values (202, 100, 2, 50, 'PARAFUSO', 1, 50, 10, 60)",
    });
    // The store's settings were changed by SQL above, so they are reloaded before a form is
    // opened.
    RecarregaConfiguracaoLoja();
  }
  static void ClicaAba(QTabBar& Abas, const char* Caption) {
    for (int I = 0; I < Abas.count(); ++I)
      if (Abas.tabText(I).remove('&') == QString::fromUtf8(Caption)) {
        QTest::mouseClick(&Abas, Qt::LeftButton, Qt::NoModifier, Abas.tabRect(I).center());
        return;
      }
    // This marks the test as failed but does not stop it; the caller goes on with the tab
    // unchanged.
    ADD_FAILURE() << "aba não encontrada: " << Caption;
  }
  // The edit's text replaced by what is typed.
  static void Substitui(QWidget* Edit, const QString& Texto) {
    UsuarioQt::Clica(Edit);
    UsuarioQt::Tecla(Qt::Key_End);
    // Deletes backwards from the end, so at most 16 characters are cleared; a longer text would
    // keep its beginning in front of what is typed.
    for (int I = 0; I < 16; ++I) UsuarioQt::Tecla(Qt::Key_Backspace);
    UsuarioQt::Digita(Texto);
  }
};

TEST_F(NotaSaidaVendedoresXvfb, VendedorComAsLinhasDosItensEBaseAcimaRecusada) {
  auto Forma = Abre("TCadNotaFiscalSaida", 100);
  auto& Nota = dynamic_cast<TCadNotaFiscalSaida&>(*Forma);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().EmEdicao(); }));
  auto* Abas = qobject_cast<QTabWidget*>(Widget(*Forma, "PageControl"));
  ASSERT_NE(Abas, nullptr);
  ClicaAba(*Abas->tabBar(), "Vendedores");
  QWidget* Inclui = Widget(*Forma, "BtnInclueVendedores");
  // The button sits on the tab just chosen, so the click must wait until it is shown and enabled.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Inclui->isVisible() && Inclui->isEnabled(); }));
  UsuarioQt::Clica(Inclui);
  auto* Vendedor = dynamic_cast<TKvDbLookupComboBox*>(TDriverSemJanela::Procura(*Forma, "DBLCFK_VENDEDORVendedores"));
  ASSERT_NE(Vendedor, nullptr);
  QWidget* EditVendedor = Widget(*Vendedor->Edit());
  // The include leaves the focus on the seller, typed into at once.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == EditVendedor; }));
  UsuarioQt::Digita("40");
  // Leaving the field completes the choice of the seller; the wait below is for the two item rows
  // that follow from it.
  UsuarioQt::Tecla(Qt::Key_Tab);
  TKvClientDataSet& Linhas = Nota.cdsItensPorVendedor;
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Linhas.RecordCount() == 2; }));
  EXPECT_EQ(Nota.cdsVendedores().FieldByName("NOMEVENDEDOR").AsString(), "ANA");
  // 100 + 40 = 140, and 3 % of it is 4.20, that is 3.00 and 1.20 from the two rows.
  EXPECT_DOUBLE_EQ(Nota.cdsVendedores().FieldByName("BASECOMISSAO").AsFloat(), 140);
  EXPECT_DOUBLE_EQ(Nota.cdsVendedores().FieldByName("VALORCOMISSAO").AsFloat(), 4.2);
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaVendedores"));
  auto* BarraVendedores = dynamic_cast<TKvToolBarDetalhe*>(TDriverSemJanela::Procura(*Forma, "TbVendedores"));
  // The bar may still be editing after the save; cancelling only in that case gets it out of
  // editing before the seller is altered.
  if (BarraVendedores->EditandoItem()) UsuarioQt::Clica(Widget(*Forma, "BtnCancelaVendedores"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !BarraVendedores->EditandoItem(); }));

  // The second item's row: its base is 40,00.
  UsuarioQt::Clica(Widget(*Forma, "BtnAlteraVendedores"));
  // Moves the dataset itself, not the grid, so the alteration that follows opens on the second
  // item.
  Linhas.Last();
  UsuarioQt::Clica(Widget(*Forma, "BtnAlteraItensPorVendedor"));
  QWidget* Base = Widget(*Forma, "DBEDBaseComissaoItem");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Base->isEnabled(); }));
  // One cent above the base of 40,00, the smallest excess.
  Substitui(Base, "40,01");
  QString Mensagem;
  // Registered before the Tab, because leaving the field is what brings up the message. The
  // handler writes to a local of this test, and a title that is no longer empty tells the wait
  // below that it has run.
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T.contains(QString::fromUtf8("não pode ser maior que base de comissão")); },
      [&Mensagem](QWidget& J) {
        Mensagem = J.windowTitle();
        EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
      });
  UsuarioQt::Tecla(Qt::Key_Tab);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Mensagem.isEmpty(); }));
  EXPECT_EQ(Mensagem, QString::fromUtf8("Erro"));
  EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Base; }));
  // The condition is never true, so this simply lets the window run for the full 300 before the
  // picture is taken.
  UsuarioQt::Espera([] { return false; }, 300);
  UsuarioQt::Fotografa(PASTA_SAIDA "/NotaSaidaVendedores.png");
  Substitui(Base, "30,00");
  UsuarioQt::Tecla(Qt::Key_Tab);
  // 3 % of 30,00 is 0,90, read as text without the final zero; the field accepts a valid base
  // after the refusal.
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Linhas.FieldByName("VALORCOMISSAO").AsString() == "0,9"; }))
      << Linhas.FieldByName("VALORCOMISSAO").AsString();
  // The row and the invoice are still being edited, so closing asks for confirmation; the answer
  // has to be ready before Close is called.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

}  // namespace
