// The stock forecast walked on the Qt windows on the demonstration data: the
// selection opened from its routine, the paint typed and "Consulta"
// clicked; the result's "Entradas" and "Saídas" tabs clicked, Esc closing
// the result and "Cancela" the selection, the process going on.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "client/RotinasAbertura.h"
#include "forms/estoque/ConPrevisaoEstoque.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class PrevisaoEstoqueCaminhoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.CarregaDemonstracao();
  }
  // A click on the tab of that page, waited for.
  void ClicaAba(TTabSheet& Aba) {
    TPageControl& Paginas = *Aba.PageControl();
    auto* Abas = qobject_cast<QTabWidget*>(Widget(Paginas));
    ASSERT_NE(Abas, nullptr);
    for (int I = 0; I < Paginas.PageCount(); ++I)
      if (Paginas.Pages(I) == &Aba)
        QTest::mouseClick(Abas->tabBar(), Qt::LeftButton, {}, Abas->tabBar()->tabRect(I).center());
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Paginas.ActivePage() == &Aba; })) << Aba.Name();
  }
};

TEST_F(PrevisaoEstoqueCaminhoXvfb, ConsultaAbasEEscFechaSemQuebrar) {
  bool Lido = false, ResultadoFechou = false, SelecaoFechou = false;
  int LeiturasEntradas = 0, LeiturasSaidas = 0;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Seleção Consulta de Movimento de Estoque"); },
      [&](QWidget&) {
        auto* Selecao = dynamic_cast<TSelConPrevisaoEstoque*>(Screen().ActiveForm());
        ASSERT_NE(Selecao, nullptr);
        UsuarioQt::Clica(Widget(*Selecao->DbLCBProduto->Edit()));
        UsuarioQt::Digita("01.003.0001");
        UsuarioQt::Tecla(Qt::Key_Tab);
        UsuarioQt::QuandoAparecer(
            [](const QString& T) { return T == QString::fromUtf8("Consulta de Movimento de Estoque"); },
            [&](QWidget&) {
              auto* Resultado = dynamic_cast<TConPrevisaoEstoque*>(Screen().ActiveForm());
              ASSERT_NE(Resultado, nullptr);
              ClicaAba(*Resultado->TabEntradas);
              LeiturasEntradas = Resultado->Leituras["dspPedidoCompra"];
              ClicaAba(*Resultado->TabSaidas);
              LeiturasSaidas = Resultado->Leituras["dspPedidoVenda"];
              Lido = true;
              UsuarioQt::Tecla(Qt::Key_Escape);
              ResultadoFechou = UsuarioQt::Espera([&] { return Resultado->ModalResult() != mrNone; });
            });
        UsuarioQt::Clica(Widget(*Selecao->BtnConsulta));
        UsuarioQt::Espera([&] { return Widget(*Selecao)->isActiveWindow(); }, 30000);
        UsuarioQt::Clica(Widget(*Selecao->BtnCancela));
        SelecaoFechou = UsuarioQt::Espera([&] { return Selecao->ModalResult() != mrNone; });
      });
  AbreRotina("AbreSelConPrevisaoEstoque", nullptr, {0});
  EXPECT_TRUE(Lido);
  EXPECT_EQ(LeiturasEntradas, 1);
  EXPECT_EQ(LeiturasSaidas, 1);
  EXPECT_TRUE(ResultadoFechou);
  EXPECT_TRUE(SelecaoFechou);
}

}  // namespace
