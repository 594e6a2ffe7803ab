// The order selection on the Qt windows over the demonstration data as it
// is made: from a new schedule's "Seleção", the open order "Reforma da loja"
// marked by Space and confirmed makes a stop of customer 1 with both its
// deliveries whole (40 screws, 60 nuts), saved with no message box.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/SelPedidosParaEntrega.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Drives the real schedule form with synthetic clicks and keys and then reads the result back from
// the database. Each window handler is registered before the click that opens its window, and each
// step that depends on the form's reaction polls for a state instead of assuming it has been
// reached.
class SelPedidosParaEntregaXvfb : public TTelasXvfb {
protected:
  // An empty display name stops the test here, before any form is opened. The configuration is
  // reloaded after the demonstration data, so it reflects the rows just loaded.
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
  }
};

TEST_F(SelPedidosParaEntregaXvfb, PedidoDaDemonstracaoNaProgramacao) {
  const std::string Pedido =
      Sessao.Valor("select NUMEROPEDIDOVENDA from PEDIDOVENDA where FK_EMPRESAS = 1 and REFERENCIA = 'Reforma da loja'");
  auto Forma = Abre("TCadProgramacaoEntrega");
  // Registered before the first click so that it covers the whole run: a message box becomes a
  // failure carrying its text, and the "Ok" lets the test go on.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
                            [](QWidget& J) {
                              ADD_FAILURE() << "mensagem na tela: " << UsuarioQt::Textos(J);
                              UsuarioQt::Responde(J, "Ok");
                            });
  TKvClientDataSet& D = Forma->DataSet();
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return D.State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DbLCBVeiculo", "BRA2E19");
  MostraAba(*Forma, "TabEntregas");
  bool Vista = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Seleção de Pedidos para Entrega"; },
                            [&](QWidget& J) {
                              auto* S = TDriverSemJanela::Procura<TSelPedidosParaEntrega>(*Forma,
                                                                                          "SelPedidosParaEntrega");
                              ASSERT_NE(S, nullptr);
                              EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(
                                  J.frameGeometry()));
                              // Moves by keys, as a user would, until the current row is the
                              // wanted order. The limit of 20 ends the loop even when the order is
                              // not listed.
                              for (int I = 0; I < 20 && S->cdsSelecaoPedidos.FieldByName("NUMEROPEDIDOVENDA")
                                                                .AsString() != Pedido; ++I)
                                UsuarioQt::Tecla(Qt::Key_Down);
                              UsuarioQt::Tecla(Qt::Key_Space);
                              // Space marks the order; the "X" is awaited on its items, so the
                              // mark has reached them before "Confirma".
                              Vista = UsuarioQt::Espera(
                                  [&] { return S->cdsItensPedido.FieldByName("CalcMarcado").AsString() == "X"; });
                              // The picture only: the window repainted before it is taken.
                              UsuarioQt::Espera([] { return false; }, 300);
                              UsuarioQt::Fotografa(PASTA_SAIDA "/SelPedidosParaEntrega.png");
                              UsuarioQt::Responde(J, "Confirma");
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnSelecaoEntregas"));
  TKvClientDataSet& I = Forma->Detalhe("ItensEntrega")->DataSet;
  ASSERT_TRUE(UsuarioQt::Espera([&] { return I.RecordCount() == 2; }));
  EXPECT_TRUE(Vista);
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  // Counts the whole table, so 2 also relies on the demonstration data having no delivery items of
  // its own.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Sessao.Valor("select count(*) from ITENSENTREGA") == "2"; }));
  // Sorted by quantity, 40 comes before 60; a balance of zero on both shows nothing left to
  // deliver.
  EXPECT_EQ(Sessao.Linhas("select C.CODIGO, I.QUANTIDADE, EP.SALDOAENTREGAR from ENTREGAS E"
                          " join ENTIDADES C on C.PK = E.FK_ENTIDADES join ITENSENTREGA I on I.FK_ENTREGAS = E.PK"
                          " join ENTREGAPEDIDOVENDA EP on EP.PK = I.FK_ENTREGAPEDIDOVENDA order by I.QUANTIDADE"),
            (TLinhas{{"1", "40.0000", "0.000000"}, {"1", "60.0000", "0.000000"}}));
}

}  // namespace
