// The purchase order through the Qt window on the demonstration data as the
// database tool loads it: a new order of the demonstration's supplier typed
// by mouse and keys with one item scheduled in two deliveries, numbered by
// the company's numbering and saved, the window within the screen. Its
// picture is kept beside the binary.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/compras/CadPedidoCompra.h"
#include "forms/faturamento/ManPrazosEntrega.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/ui/Forms.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class PedidoCompraXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    Sessao.CarregaDemonstracao();
    // The store schedules each item's deliveries.
    Sessao.Executa({"update CONFIGURACAOLOJA set PRAZOENTREGAENTRADA = 'S' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // The focus moved by a click into the widget of the dialog's control, its text typed over, then Tab.
  static void DigitaNaLinha(QWidget* W, const QString& Texto) {
    ASSERT_NE(W, nullptr);
    UsuarioQt::Clica(W);
    ASSERT_TRUE(UsuarioQt::Espera([W] { return UsuarioQt::Foco() == W; }));
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
  // A click on the control (a lookup's edit), its text selected and typed over, then Tab.
  void DigitaNoPedido(TTelaGenerica& Forma, const std::string& Nome, const QString& Texto) {
    QWidget* W = WidgetDe(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    ASSERT_TRUE(UsuarioQt::Espera([W] { return UsuarioQt::Foco() == W; })) << Nome;
    UsuarioQt::Tecla(Qt::Key_A, Qt::ControlModifier);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

// Operation 2 "Compra para Comercialização", supplier 3, 10 x 2,50 of the
// first screw: an order of 25,00, the demonstration's second. Leaving the
// quantity opens the schedule: 4 in 7 days, the other 6 on the line it makes
// (14 days).
TEST_F(PedidoCompraXvfb, PedidoDigitadoEGravadoPelaJanela) {
  auto Forma = Abre("TCadPedidoCompra", 0);
  auto& Pedido = dynamic_cast<TCadPedidoCompra&>(*Forma);
  QWidget* Janela = Widget(*Forma, "PanelDados")->window();
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().EmEdicao(); }));
  DigitaNoPedido(*Forma, "DbLCBOpNotaFiscal", "2");
  DigitaNoPedido(*Forma, "DbLCBFornecedor", "3");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("FK_ENTIDADES").AsInteger() != 0; }));
  MostraAba(*Forma, "TabItens");
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItensPedido"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Pedido.cdsItensPedidoCompra().State() == TDataSetState::dsInsert; }));
  DigitaNoPedido(*Forma, "DbLCBProduto", "01.001.0001");
  ASSERT_TRUE(UsuarioQt::Espera(
      [&] { return Pedido.cdsItensPedidoCompra().FieldByName("CODIGOPRODUTO").AsString() == "01.001.0001"; }));
  bool Programou = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == QString::fromUtf8("Definição dos Prazos de Entrega"); },
                            [&](QWidget&) {
                              auto* Prazos = dynamic_cast<TManPrazosEntrega*>(Screen().ActiveForm());
                              ASSERT_NE(Prazos, nullptr);
                              ASSERT_EQ(Prazos->Linhas(), 1u);
                              auto Controle = [&](const char* Nome) {
                                auto* C = dynamic_cast<TControl*>(Prazos->FindComponent(Nome));
                                return C ? Widget(*C) : nullptr;
                              };
                              DigitaNaLinha(Controle("ENDias1"), "7");
                              DigitaNaLinha(Controle("ENQuantidade1"), "4");
                              ASSERT_TRUE(UsuarioQt::Espera([&] { return Prazos->Linhas() == 2; }));
                              UsuarioQt::Clica(Widget(*Prazos->BtnConfirma));
                              Programou = UsuarioQt::Espera([&] { return Prazos->ModalResult() != mrNone; });
                            });
  DigitaNoPedido(*Forma, "DBEDQuantidade", "10");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Programou; }));
  DigitaNoPedido(*Forma, "DBEDValorUnitarioBruto", "2,50");
  ASSERT_TRUE(
      UsuarioQt::Espera([&] { return Pedido.cdsItensPedidoCompra().FieldByName("VALORTOTAL").AsString() == "25"; }));
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItensPedido"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Pedido.cdsItensPedidoCompra().RecordCount() == 1; }));
  if (Pedido.cdsItensPedidoCompra().State() == TDataSetState::dsInsert) UsuarioQt::Tecla(Qt::Key_Escape);
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->DataSet().EmEdicao(); }));
  EXPECT_EQ(Forma->DataSet().FieldByName("CODIGOPEDIDO").AsString(), "3");
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadPedidoCompra.png");
  EXPECT_EQ(Sessao.Linhas("select P.CODIGOPEDIDO, E.CODIGO, P.FK_SITUACAOPEDIDO, P.TOTALLIQUIDO, count(I.PK)"
                          " from PEDIDOCOMPRA P join ENTIDADES E on E.PK = P.FK_ENTIDADES"
                          " join ITENSPEDIDOCOMPRA I on I.FK_PEDIDOCOMPRA = P.PK"
                          " where P.FK_EMPRESAS = 1 and P.CODIGOPEDIDO = 3"
                          " group by P.CODIGOPEDIDO, E.CODIGO, P.FK_SITUACAOPEDIDO, P.TOTALLIQUIDO"),
            (TLinhas{{"3", "3", "1", "25.00", "1"}}));
  const TDateTime Hoje = Date();
  EXPECT_EQ(Sessao.Linhas("select E.CODIGOENTREGA, E.QUANTIDADEPREVISTA, E.DATAPREVISTA from ENTREGAPEDIDOCOMPRA E"
                          " join ITENSPEDIDOCOMPRA I on I.PK = E.FK_ITENSPEDIDOCOMPRA"
                          " join PEDIDOCOMPRA P on P.PK = I.FK_PEDIDOCOMPRA"
                          " where P.FK_EMPRESAS = 1 and P.CODIGOPEDIDO = 3 order by E.CODIGOENTREGA"),
            (TLinhas{{"1", "4.000000", FormatDateTime("dd/mm/yyyy", Hoje + 7)},
                     {"2", "6.000000", FormatDateTime("dd/mm/yyyy", Hoje + 14)}}));
  Forma->Close();
}

}  // namespace
