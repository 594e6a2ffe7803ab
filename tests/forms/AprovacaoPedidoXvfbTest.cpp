// The order approvals through the Qt windows on the demonstration data as
// the database tool loads it: the open sales order (operation 1) and
// purchase order 2 (operation 2), each listed by its payment definition for
// the preset new situation 2, marked with Space and approved by
// "&Confirma"; the window within the screen. A double click on the list
// marks every order on the sales screen and unmarks every one on the
// purchase screen; the sales screen's credit button shows the listed
// customer's credit window.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <string>

#include "Lib/controls/CLibDbGrid.h"
#include "platform/data/ClientDataSet.h"
#include "forms/vendas/ConLimiteCredito.h"
#include "platform/data/DataSource.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/TelasXvfb.h"

namespace {

struct TCasoAprovacaoXvfb {
  const char* Classe;
  const char* Operacao;
  const char* Situacao;  // the order's situation read back
  bool DuploMarca;       // a double click marks every order, else unmarks
};

class AprovacaoPedidoXvfb : public TTelasXvfb, public ::testing::WithParamInterface<TCasoAprovacaoXvfb> {
protected:
  void SetUp() override { Sessao.CarregaDemonstracao(); }
  // The operation typed and the orders listed; the list's dataset.
  TClientDataSet& ListaPesquisada(TTelaGenerica& Forma) {
    QWidget* Operacao = WidgetDe(Forma, "DbLCBOperacaoNota");
    UsuarioQt::Clica(Operacao);
    EXPECT_TRUE(UsuarioQt::Espera([Operacao] { return UsuarioQt::Foco() == Operacao; }));
    UsuarioQt::Digita(GetParam().Operacao);
    UsuarioQt::Tecla(Qt::Key_Tab);
    UsuarioQt::Clica(Widget(Forma, "BtnPesquisa"));
    auto* Grade = TDriverSemJanela::Procura<TKvDbGrid>(Forma, "DBGAprovacaoPedido");
    EXPECT_NE(Grade, nullptr);
    TClientDataSet& D = *Grade->DataSource()->DataSet();
    EXPECT_TRUE(UsuarioQt::Espera([&] { return D.Active() && D.RecordCount() == 1; }));
    return D;
  }
  // As the window system delivers a double click on the first row: a click,
  // a second press also seen as a double click, and its release.
  void DuploCliqueNaAprovacao(TTelaGenerica& Forma) {
    auto* Vista = qobject_cast<QTableView*>(Widget(Forma, "DBGAprovacaoPedido"));
    ASSERT_NE(Vista, nullptr);
    const QPoint Linha = Vista->visualRect(Vista->model()->index(0, 1)).center();
    QTest::mouseClick(Vista->viewport(), Qt::LeftButton, Qt::NoModifier, Linha);
    QTest::mouseDClick(Vista->viewport(), Qt::LeftButton, Qt::NoModifier, Linha);
    QTest::mouseRelease(Vista->viewport(), Qt::LeftButton, Qt::NoModifier, Linha);
  }
};

TEST_P(AprovacaoPedidoXvfb, PedidoDaDemonstracaoAprovadoPelaJanela) {
  const TCasoAprovacaoXvfb& C = GetParam();
  auto Forma = Abre(C.Classe);
  QWidget* Janela = Widget(*Forma, "DbLCBOperacaoNota")->window();
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  TClientDataSet& Lista = ListaPesquisada(*Forma);
  ASSERT_TRUE(Lista.Active());
  UsuarioQt::Clica(Widget(*Forma, "DBGAprovacaoPedido"));
  UsuarioQt::Tecla(Qt::Key_Space);
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Lista.Active(); }));
  EXPECT_EQ(Sessao.Valor(C.Situacao), "2");
  Forma->Close();
}

TEST_P(AprovacaoPedidoXvfb, DuploCliqueMarcaOuDesmarcaTodosEOLimiteDoCliente) {
  const TCasoAprovacaoXvfb& C = GetParam();
  auto Forma = Abre(C.Classe);
  TClientDataSet& L = ListaPesquisada(*Forma);
  ASSERT_TRUE(L.Active());
  auto Marcado = [&] { return L.FieldByName("CalcMarcado").AsString() == "X"; };
  // The purchase screen's order marked first by Space, for the double click to unmark.
  if (!C.DuploMarca) {
    UsuarioQt::Clica(Widget(*Forma, "DBGAprovacaoPedido"));
    UsuarioQt::Tecla(Qt::Key_Space);
    ASSERT_TRUE(UsuarioQt::Espera(Marcado));
  }
  DuploCliqueNaAprovacao(*Forma);
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Marcado() == C.DuploMarca; }));
  if (std::string(C.Classe) == "TAprovaPedidoVenda") {
    int Cliente = 0;
    UsuarioQt::QuandoAparecer([](const QString& T) { return T == QString::fromUtf8("Limite de Crédito"); },
                              [&](QWidget&) {
                                if (auto* F = dynamic_cast<TConLimiteCredito*>(Screen().ActiveForm())) {
                                  Cliente = F->PkCliente;
                                  UsuarioQt::Tecla(Qt::Key_Escape);
                                }
                              });
    UsuarioQt::Clica(Widget(*Forma, "BtnLimiteCredito"));
    ASSERT_TRUE(UsuarioQt::Espera([&] { return Cliente != 0; }));
    EXPECT_EQ(std::to_string(Cliente), Sessao.Valor("select FK_ENTIDADES from PEDIDOVENDA where FK_EMPRESAS = 1"
                                                    " and REFERENCIA = 'Reforma da loja'"));
  } else {
    EXPECT_EQ(TDriverSemJanela::Procura(*Forma, "BtnLimiteCredito"), nullptr);
  }
  Forma->Close();
}

INSTANTIATE_TEST_SUITE_P(
    Aprovacoes, AprovacaoPedidoXvfb,
    ::testing::Values(TCasoAprovacaoXvfb{"TAprovaPedidoVenda", "1",
                                         "select FK_SITUACAOPEDIDO from PEDIDOVENDA where FK_EMPRESAS = 1"
                                         " and REFERENCIA = 'Reforma da loja'",
                                         true},
                      TCasoAprovacaoXvfb{"TAprovaPedidoCompra", "2",
                                         "select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where FK_EMPRESAS = 1"
                                         " and CODIGOPEDIDO = 2",
                                         false}),
    [](const ::testing::TestParamInfo<TCasoAprovacaoXvfb>& Info) { return std::string(Info.param.Classe + 1); });

}  // namespace
