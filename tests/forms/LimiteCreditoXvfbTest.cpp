// The credit window and the customer notes through the Qt windows: a double
// click on an open order's row opens that order; Esc closes the notes.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "forms/vendas/ConLimiteCredito.h"
#include "forms/vendas/ConObsCliente.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Customer 10 with a limit of 1.000,00 and order 5 of 400,00 open; orders open on the full form.
class LimiteCreditoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, LIMITECREDITO, OBSERVACAO, FK_GRUPOEMPRESAS)"
                    " values (10, 10, 'CLIENTE', 'S', 1000, 'PAGA EM DIA', 1)",
                    "update CONFIGURACAOLOJA set DATAFATURAMENTO = '2026-03-10'",
                    "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, TIPOTELAPEDIDOVENDA) values (1, 1, 'N')",
                    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SITUACAOPEDIDO, NUMEROPEDIDOVENDA,"
                    " DATAEMISSAO, TOTALLIQUIDO) values (5, 1, 10, 1, 5, '2026-03-01', 400)"});
    RecarregaConfiguracaoLoja();
  }
  // A click on the tab of that caption (without "&").
  static void ClicaAba(QTabBar& Abas, const char* Caption) {
    for (int I = 0; I < Abas.count(); ++I)
      if (Abas.tabText(I).remove('&') == QString::fromUtf8(Caption)) {
        QTest::mouseClick(&Abas, Qt::LeftButton, Qt::NoModifier, Abas.tabRect(I).center());
        return;
      }
    ADD_FAILURE() << "aba não encontrada: " << Caption;
  }
  // As the window system delivers a double click: a click, then a second
  // press, which the widget also gets as a double click, and its release.
  static void DuploClique(QWidget& W, QPoint Ponto) {
    QTest::mouseClick(&W, Qt::LeftButton, Qt::NoModifier, Ponto);
    QTest::mouseDClick(&W, Qt::LeftButton, Qt::NoModifier, Ponto);
    QTest::mouseRelease(&W, Qt::LeftButton, Qt::NoModifier, Ponto);
  }
  // Baixo starts below the bottom of Cima in their window.
  static bool Abaixo(QWidget& Cima, QWidget& Baixo) {
    const QWidget* Janela = Cima.window();
    return Baixo.mapTo(Janela, QPoint(0, 0)).y() >= Cima.mapTo(Janela, QPoint(0, Cima.height())).y();
  }
  // Esc on the window; true when it ends the window (closed once the step returns).
  static bool FechaComEsc(TCustomForm& Form) {
    UsuarioQt::Tecla(Qt::Key_Escape);
    return UsuarioQt::Espera([&] { return Form.ModalResult() != mrNone; });
  }
  // The window left open by a failed step ended by its button, so that the test ends.
  void FechaPeloBotao(TCustomForm& Form, TButton& Botao) {
    if (Form.ModalResult() == mrNone) UsuarioQt::Clica(Widget(Botao));
  }
};

// The list of open orders fills its tab, "Fechar" lies below the tabs, and a
// double click on the order's row opens it; Esc closes the window.
TEST_F(LimiteCreditoXvfb, DuploCliqueNoPedidoAbreOPedido) {
  TRotinasGravadas Rotinas;
  std::vector<std::string> AbertasNoClique;
  bool FecharAbaixo = false, Fechou = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Limite de Crédito"); },
      [&](QWidget&) {
        auto* Form = dynamic_cast<TConLimiteCredito*>(Screen().ActiveForm());
        ASSERT_NE(Form, nullptr);
        auto* Abas = qobject_cast<QTabWidget*>(Widget(*Form->PCLimiteCredito));
        auto* Vista = qobject_cast<QTableView*>(Widget(*Form->DBGPedidos));
        if (Abas && Vista) {
          FecharAbaixo = Abaixo(*Abas, *Widget(*Form->BtnFechar));
          ClicaAba(*Abas->tabBar(), "Pedidos em Aberto");
          EXPECT_TRUE(UsuarioQt::Espera([&] { return Vista->isVisible() && Vista->model()->rowCount() == 1; }));
          const QPoint Linha = Vista->visualRect(Vista->model()->index(0, 0)).center();
          DuploClique(*Vista->viewport(), Linha);
          UsuarioQt::Espera([&] { return !Rotinas.Abertas.empty(); });
          AbertasNoClique = Rotinas.Abertas;
        }
        Fechou = FechaComEsc(*Form);
        FechaPeloBotao(*Form, *Form->BtnFechar);
      });
  EXPECT_EQ(AbreConLimiteCredito(nullptr, 10, true), 600);
  EXPECT_TRUE(FecharAbaixo);
  EXPECT_EQ(AbertasNoClique, std::vector<std::string>{"AbreCadPedidoVenda 5 0 0"});
  EXPECT_TRUE(Fechou);
}

// The buttons lie below the notes; Esc in the notes closes the window.
TEST_F(LimiteCreditoXvfb, EscFechaAsObservacoes) {
  bool BotoesAbaixo = false, Fechou = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Ibservações do Cliente"); },
      [&](QWidget&) {
        auto* Form = dynamic_cast<TConObsCliente*>(Screen().ActiveForm());
        ASSERT_NE(Form, nullptr);
        QWidget* Memo = Widget(*Form->DBMMObservacao);
        BotoesAbaixo = Abaixo(*Memo, *Widget(*Form->BtnFechar)) && Abaixo(*Memo, *Widget(*Form->BtnIrCliente));
        UsuarioQt::Clica(Memo);
        Fechou = FechaComEsc(*Form);
        FechaPeloBotao(*Form, *Form->BtnFechar);
      });
  AbreConObsCliente(nullptr, 10);
  EXPECT_TRUE(BotoesAbaixo);
  EXPECT_TRUE(Fechou);
}

}  // namespace
