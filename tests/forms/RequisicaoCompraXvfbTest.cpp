// The purchase requisition through the Qt windows on the demonstration data
// as the database tool loads it: a new requisition of the first screw typed
// by mouse and keys, its description from the product, saved numbered after
// the demonstration's pending one, the window within the screen (its
// picture kept beside the binary); and the pending one made a purchase order
// from the order form's "Gera Pedido", linked to its item by the save.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/compras/CadPedidoCompra.h"
#include "forms/compras/SelGeraPedidoCompraPorNecessidade.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class RequisicaoCompraXvfb : public TTelasXvfb {
protected:
  void SetUp() override { Sessao.CarregaDemonstracao(); }
  // A click on the control (a lookup's edit), its text selected and typed over, then Tab.
  void DigitaNaRequisicao(TTelaGenerica& Forma, const std::string& Nome, const QString& Texto) {
    QWidget* W = WidgetDe(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    ASSERT_TRUE(UsuarioQt::Espera([W] { return UsuarioQt::Foco() == W; })) << Nome;
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

// 50 of "01.001.0001" for cost centre 1, needed in 20 days.
TEST_F(RequisicaoCompraXvfb, RequisicaoDigitadaEGravadaPelaJanela) {
  auto Forma = Abre("TCadRequisicaoCompra", 0);
  QWidget* Janela = Widget(*Forma, "DBEDCodigo")->window();
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().EmEdicao(); }));
  DigitaNaRequisicao(*Forma, "DbLCBProduto", "01.001.0001");
  ASSERT_TRUE(UsuarioQt::Espera(
      [&] { return Forma->DataSet().FieldByName("DescricaoProduto").AsString() == "Parafuso sextavado 1/4 x 2 pol"; }));
  DigitaNaRequisicao(*Forma, "DBEDQuantidade", "50");
  DigitaNaRequisicao(*Forma, "DbLCBCentroCusto", "1");
  DigitaNaRequisicao(*Forma, "DBEDDataLimite", QString::fromStdString(FormatDateTime("ddmmyyyy", Date() + 20)));
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  // Saved, the next requisition is begun at once.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("DescricaoProduto").AsString().empty(); }));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadRequisicaoCompra.png");
  EXPECT_EQ(Sessao.Linhas("select R.CODIGO, G.CODIGOPRODUTO, R.QUANTIDADE, C.CODIGOCENTROCUSTO, R.DATALIMITE - R.DATA"
                          " from REQUISICAOCOMPRA R join GRADEPRODUTO G on G.PK = R.FK_GRADEPRODUTO"
                          " join CENTROCUSTO C on C.PK = R.FK_CENTROCUSTO"
                          " where R.FK_EMPRESAS = 1 order by R.CODIGO"),
            (TLinhas{{"1", "01.001.0002", "200.000000", "1", "15"}, {"2", "01.001.0001", "50.000000", "1", "20"}}));
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == QString::fromUtf8("Deseja Cancelar a Operação ?"); },
                            [](QWidget& Questao) { EXPECT_TRUE(UsuarioQt::Responde(Questao, "Sim")); });
  UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->DataSet().EmEdicao(); }));
  Forma->Close();
}

// While the next step runs: the entry of that text of the popup menu that
// opens, clicked.
void QuandoMenuRequisicao(const QString& Entrada) {
  auto* Relogio = new QTimer(QApplication::instance());
  Relogio->setInterval(20);
  QObject::connect(Relogio, &QTimer::timeout, Relogio, [Relogio, Entrada] {
    auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!Menu || !Menu->isVisible()) return;
    for (QAction* A : Menu->actions()) {
      if (A->text().remove('&') != Entrada) continue;
      Relogio->stop();
      Relogio->deleteLater();
      QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(A).center());
      return;
    }
  });
  Relogio->start();
}

// Supplier 3 and operation 2 chosen, the requisition marked with Space and
// confirmed: a new order with its 200 of the second screw, saved.
TEST_F(RequisicaoCompraXvfb, PedidoPelaRequisicaoPendente) {
  auto Forma = Abre("TCadPedidoCompra", 0);
  auto& Pedido = dynamic_cast<TCadPedidoCompra&>(*Forma);
  bool Escolheu = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Gera Pedido de Compra por Requisição de Compra"); },
      [&](QWidget& Janela) {
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela.frameGeometry()));
        auto* S = dynamic_cast<TSelGeraPedidoCompraPorNecessidade*>(Screen().ActiveForm());
        ASSERT_NE(S, nullptr);
        for (const auto& [Controle, Texto] : {std::pair{S->DbLCBFornecedor, "3"}, {S->DbLCBOpNotaFiscal, "2"}}) {
          QWidget* W = Widget(*Controle->Edit());
          UsuarioQt::Clica(W);
          ASSERT_TRUE(UsuarioQt::Espera([W] { return UsuarioQt::Foco() == W; }));
          UsuarioQt::Digita(Texto);
          UsuarioQt::Tecla(Qt::Key_Tab);
        }
        UsuarioQt::Clica(Widget(*S->BtnPesquisa));
        ASSERT_TRUE(
            UsuarioQt::Espera([&] { return S->cdsRequisicao.Active() && S->cdsRequisicao.RecordCount() == 1; }));
        UsuarioQt::Clica(Widget(*S->DBGRequisicoes));
        UsuarioQt::Tecla(Qt::Key_Space);
        ASSERT_TRUE(UsuarioQt::Espera([&] { return S->cdsRequisicao.FieldByName("CalcMarcado").AsString() == "X"; }));
        UsuarioQt::Clica(Widget(*S->BtnConfirma));
        Escolheu = UsuarioQt::Espera([&] { return S->ModalResult() == mrOk; });
      });
  QuandoMenuRequisicao(QString::fromUtf8("Requisição de Compra"));
  UsuarioQt::Clica(Widget(*Forma, "BtnGeraPedido"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Escolheu; }));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Pedido.cdsItensPedidoCompra().RecordCount() == 1; }));
  EXPECT_EQ(Pedido.cdsItensPedidoCompra().FieldByName("CODIGOPRODUTO").AsString(), "01.001.0002");
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->DataSet().EmEdicao(); }));
  EXPECT_EQ(Sessao.Linhas("select P.CODIGOPEDIDO, E.CODIGO, I.QUANTIDADE from REQUISICAOCOMPRA R"
                          " join ITENSPEDIDOCOMPRA I on I.PK = R.FK_ITENSPEDIDOCOMPRA"
                          " join PEDIDOCOMPRA P on P.PK = I.FK_PEDIDOCOMPRA join ENTIDADES E on E.PK = P.FK_ENTIDADES"
                          " where R.FK_EMPRESAS = 1 and R.CODIGO = 1"),
            (TLinhas{{"3", "3", "200.000000"}}));
  Forma->Close();
}

}  // namespace
