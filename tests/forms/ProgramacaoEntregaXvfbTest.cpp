// A delivery schedule typed on the Qt window over the demonstration data as
// it is made: the company's truck, a stop for customer 1, the open order's
// first item taking its whole balance (40 screws) and a volume of the
// "Palete" packing type; saved with no message box on the way.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "Lib/core/LibFuncoesLoja.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Fixture for a run over the demonstration data. The store settings are reloaded after that data
// is loaded, so the form works with the settings of this database and not with ones read earlier.
class ProgramacaoEntregaXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no window is opened when
    // this check fails.
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
  }
};

TEST_F(ProgramacaoEntregaXvfb, ProgramacaoDoPedidoDaDemonstracao) {
  // The number is looked up by the order's reference, so the test does not depend on how the
  // demonstration data numbers its orders.
  const std::string Pedido =
      Sessao.Valor("select NUMEROPEDIDOVENDA from PEDIDOVENDA where FK_EMPRESAS = 1 and REFERENCIA = 'Reforma da loja'");
  auto Forma = Abre("TCadProgramacaoEntrega");
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  // frameGeometry includes the title bar and borders, so the whole window has to fit in the usable
  // screen area, not just its contents.
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  // Registered before the first click. A box with one of these titles records a failure and is
  // answered "Ok", so the run goes on to the later checks.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
                            [](QWidget& J) {
                              ADD_FAILURE() << "mensagem na tela: " << UsuarioQt::Textos(J);
                              UsuarioQt::Responde(J, "Ok");
                            });
  TKvClientDataSet& D = Forma->DataSet();
  TKvClientDataSet& E = Forma->Detalhe("Entregas")->DataSet;
  TKvClientDataSet& I = Forma->Detalhe("ItensEntrega")->DataSet;
  TKvClientDataSet& V = Forma->Detalhe("Volumes")->DataSet;
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return D.State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DbLCBVeiculo", "BRA2E19");
  Preenche(*Forma, "DBEDMotorista", "JOAO");
  MostraAba(*Forma, "TabEntregas");
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueEntregas"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return E.State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DbLCBCliente", "1");
  // The customer must be in place before an item is included, since a stop without one refuses
  // items with "Cliente não definido".
  ASSERT_TRUE(UsuarioQt::Espera([&] { return E.FieldByName("NOMECLIENTE").AsString() == "Construtora Horizonte Ltda"; }));
  MostraAba(*Forma, "TabItensEntrega");
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItensEntrega"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return I.State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DBLCBPedidoVenda", QString::fromStdString(Pedido));
  Preenche(*Forma, "DbLCBItensPedido", "1");
  // The quantity is never typed: choosing delivery 1 proposes its whole balance, 40.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return I.FieldByName("QUANTIDADE").AsString() == "40"; }));
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItensEntrega"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return I.State() != TDataSetState::dsEdit && I.RecordCount() >= 1; }));
  // Saving an item can leave the next one already started. It is cancelled so that no blank row
  // stays in the schedule; the volume and the stop below get the same treatment.
  if (I.State() == TDataSetState::dsInsert) UsuarioQt::Clica(Widget(*Forma, "BtnCancelaItensEntrega"));
  MostraAba(*Forma, "TabVolumes");
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueVolumes"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return V.State() == TDataSetState::dsInsert; }));
  Preenche(*Forma, "DbLCBTipoEmbalagem", "2");
  Preenche(*Forma, "DBEDPesoBruto", "35,5");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return V.FieldByName("DESCRICAOEMBALAGEM").AsString() == "Palete"; }));
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaVolumes"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return V.State() != TDataSetState::dsEdit && V.RecordCount() >= 1; }));
  if (V.State() == TDataSetState::dsInsert) UsuarioQt::Clica(Widget(*Forma, "BtnCancelaVolumes"));
  MostraAba(*Forma, "TabEntregas");
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaEntregas"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return E.State() != TDataSetState::dsEdit; }));
  if (E.State() == TDataSetState::dsInsert) UsuarioQt::Clica(Widget(*Forma, "BtnCancelaEntregas"));
  UsuarioQt::Fotografa(PASTA_SAIDA "/ProgramacaoEntrega.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  // The detail buttons only post to the form's datasets; the rows reach the database with this
  // last save, so the table is polled until the item appears.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Sessao.Valor("select count(*) from ITENSENTREGA") == "1"; }));
  // With inner joins, a missing vehicle, stop, item or volume would return no row at all. Code 1
  // was proposed by the form, "35,5" typed reads back as 35.500, and the balance is 40 - 40 = 0.
  EXPECT_EQ(Sessao.Linhas("select P.CODIGO, V.PLACA, P.MOTORISTA, C.CODIGO, I.QUANTIDADE, T.DESCRICAO, VE.PESOBRUTO,"
                          " EP.SALDOAENTREGAR from PROGRAMACAOENTREGA P join VEICULOS V on V.PK = P.FK_VEICULOS"
                          " join ENTREGAS E on E.FK_PROGRAMACAOENTREGA = P.PK join ENTIDADES C on C.PK = E.FK_ENTIDADES"
                          " join ITENSENTREGA I on I.FK_ENTREGAS = E.PK join ENTREGAPEDIDOVENDA EP on"
                          " EP.PK = I.FK_ENTREGAPEDIDOVENDA join VOLUMESENTREGA VE on VE.FK_ENTREGAS = E.PK"
                          " join TIPOEMBALAGEM T on T.PK = VE.FK_TIPOEMBALAGEM"),
            (TLinhas{{"1", "BRA2E19", "JOAO", "1", "40.0000", "Palete", "35.500", "0.000000"}}));
}

}  // namespace
