// The order form on an X server of its own fits the 1366x768 screen, each
// of its tabs holding its controls, with the sellers shown either way.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <string>

#include "tests/forms/TelasXvfb.h"

namespace {

// Measures the order form as Qt really lays it out, once for each of two store settings on
// sellers. A pass writes the settings to the database, reloads them, opens the form, and compares
// the window and the form with the space the screen leaves free. It then clicks through the
// visible tabs and checks that the controls showing on them lie inside the tab widget. The form is
// closed at the end of a pass, so the next one opens under its own settings.
class PedidoVendaTamanhoXvfb : public TTelasXvfb {};

TEST_F(PedidoVendaTamanhoXvfb, CabeNaTelaComAsAbasInteiras) {
  const struct {
    const char* Caso;
    const char* Configuracao;
  } Casos[] = {{"um vendedor", "VARIOSVENDEDORESNOTAPEDIDO = 'N', CALCULACOMISSAOPORITEM = 'N'"},
               {"vendedores com itens", "VARIOSVENDEDORESNOTAPEDIDO = 'S', CALCULACOMISSAOPORITEM = 'S'"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa({std::string("update CONFIGURACAOLOJA set ") + C.Configuracao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    auto Forma = Abre("TCadPedidoVenda");
    QWidget* Janela = Widget(*Forma);
    ASSERT_NE(Janela, nullptr);
    const QRect Disponivel = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(Disponivel.height(), 768);
    EXPECT_TRUE(Disponivel.contains(Janela->frameGeometry()))
        << Janela->frameGeometry().width() << "x" << Janela->frameGeometry().height();
    auto* Paginas = dynamic_cast<TPageControl*>(Forma->FindComponent("PageControl"));
    ASSERT_NE(Paginas, nullptr);
    QWidget* Abas = Widget(*Paginas);
    ASSERT_NE(Abas, nullptr);
    // The form with the frame a window manager puts around it, and the window showing the whole form.
    EXPECT_LE(Forma->Height(), Disponivel.height());
    EXPECT_LE(Forma->Width(), Disponivel.width());
    EXPECT_GE(Janela->height(), Forma->ClientHeight());
    EXPECT_TRUE(Janela->rect().contains(QRect(Abas->mapTo(Janela, QPoint(0, 0)), Abas->size())));
    for (int I = 0; I < Paginas->PageCount(); ++I) {
      TTabSheet* Pagina = Paginas->Pages(I);
      if (!Pagina->TabVisible()) continue;
      QTabBar* Barra = qobject_cast<QTabWidget*>(Abas)->tabBar();
      QTest::mouseClick(Barra, Qt::LeftButton, {}, Barra->tabRect(I).center());
      QWidget* Folha = Widget(*Pagina);
      // Without this wait the sheet could still be hidden; the loop below would then skip its
      // controls as not visible and pass having measured none.
      ASSERT_TRUE(UsuarioQt::Espera([&] { return Paginas->ActivePage() == Pagina && Folha && Folha->isVisible(); }))
          << Pagina->Name();
      for (TControl* Controle : Pagina->Controls()) {
        QWidget* W = Widget(*Controle);
        if (!W || !W->isVisible()) continue;
        const QRect Area(W->mapTo(Abas, QPoint(0, 0)), W->size());
        EXPECT_TRUE(Abas->rect().contains(Area)) << Pagina->Name() << " " << Controle->Name();
      }
    }
    Forma->Close();
  }
}

}  // namespace
