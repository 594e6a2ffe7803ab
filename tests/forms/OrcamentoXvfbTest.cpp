// The quotation form on an X server of its own, worked through the Qt
// windows: it fits the screen on each of its tabs, and a cancelled quotation
// refuses a change in its message window.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "Lib/controls/CLibToolBar.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Adds to the Xvfb screen fixture the one quotation that both tests open by its key 801.
class OrcamentoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    // The customer goes in first because the quotation's FK_ENTIDADES points to its key 10.
    // Situation 3 is the value that CanceladoNaoSeAltera expects to find untouched.
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
                    "insert into ORCAMENTO (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_SITUACAOORCAMENTO, DATAEMISSAO,"
                    " TOTALPAGAR) values (801, 70, 1, 10, 3, current_date, 1234.56)"});
  }
};

TEST_F(OrcamentoXvfb, CabeNaTelaEmCadaAba) {
  auto Forma = Abre("TCadOrcamento", 801);
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  const QRect Tela = QGuiApplication::primaryScreen()->availableGeometry();
  auto* Paginas = dynamic_cast<TPageControl*>(Forma->FindComponent("PageControl"));
  ASSERT_NE(Paginas, nullptr);
  for (const char* Aba : {"TabProdutos", "TabDadosAdicionais", "TabObservacoes"}) {
    SCOPED_TRACE(Aba);
    Paginas->SetActivePage(dynamic_cast<TTabSheet*>(Forma->FindComponent(Aba)));
    // The condition never holds, so the wait runs to its limit of 100. The geometry is read only
    // after that, once the window has had time to lay out the new tab.
    UsuarioQt::Espera([] { return false; }, 100);
    EXPECT_TRUE(Tela.contains(Janela->frameGeometry()));
    QWidget* Totais = Widget(*Forma, "GrpTotais");
    ASSERT_NE(Totais, nullptr);
    EXPECT_TRUE(Totais->isVisible());
    // The corner is mapped to the window's coordinates because a child's rect starts at its own
    // 0,0. A visible group could still reach past the window's right or bottom edge.
    EXPECT_TRUE(Janela->rect().contains(Totais->mapTo(Janela, Totais->rect().bottomRight())));
  }
  Forma->Close();
}

TEST_F(OrcamentoXvfb, CanceladoNaoSeAltera) {
  auto Forma = Abre("TCadOrcamento", 801);
  QString Texto;
  // Registered before the click, since the message comes up as a result of it. The title is copied
  // out while the window exists; if no window matched, Texto would stay empty and the last
  // comparison would fail.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains(QString::fromUtf8("Orçamento não pode ser alterado")); },
                            [&Texto](QWidget& J) {
                              Texto = J.windowTitle();
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  EXPECT_EQ(Forma->Barra().Modo(), 0);
  EXPECT_EQ(Forma->DataSet().FieldByName("FK_SITUACAOORCAMENTO").AsInteger(), 3);
  EXPECT_EQ(Texto, QString::fromUtf8("Atenção"));
  Forma->Close();
}

}  // namespace
