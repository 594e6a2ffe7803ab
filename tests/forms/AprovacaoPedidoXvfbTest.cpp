// The order approvals through the Qt windows on the demonstration data as
// the database tool loads it: the open sales order (operation 1) and
// purchase order 2 (operation 2), each listed by its payment definition for
// the preset new situation 2, marked with Space and approved by
// "&Confirma"; the window within the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "Lib/controls/CLibDbGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/TelasXvfb.h"

namespace {

struct TCasoAprovacaoXvfb {
  const char* Classe;
  const char* Operacao;
  const char* Situacao;  // the order's situation read back
};

class AprovacaoPedidoXvfb : public TTelasXvfb, public ::testing::WithParamInterface<TCasoAprovacaoXvfb> {
protected:
  void SetUp() override { Sessao.CarregaDemonstracao(); }
};

TEST_P(AprovacaoPedidoXvfb, PedidoDaDemonstracaoAprovadoPelaJanela) {
  const TCasoAprovacaoXvfb& C = GetParam();
  auto Forma = Abre(C.Classe);
  QWidget* Janela = Widget(*Forma, "DbLCBOperacaoNota")->window();
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  QWidget* Operacao = WidgetDe(*Forma, "DbLCBOperacaoNota");
  UsuarioQt::Clica(Operacao);
  ASSERT_TRUE(UsuarioQt::Espera([Operacao] { return UsuarioQt::Foco() == Operacao; }));
  UsuarioQt::Digita(C.Operacao);
  UsuarioQt::Tecla(Qt::Key_Tab);
  UsuarioQt::Clica(Widget(*Forma, "BtnPesquisa"));
  auto* Grade = TDriverSemJanela::Procura<TKvDbGrid>(*Forma, "DBGAprovacaoPedido");
  ASSERT_NE(Grade, nullptr);
  TClientDataSet& Lista = *Grade->DataSource()->DataSet();
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Lista.Active() && Lista.RecordCount() == 1; }));
  UsuarioQt::Clica(Widget(*Grade));
  UsuarioQt::Tecla(Qt::Key_Space);
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Lista.Active(); }));
  EXPECT_EQ(Sessao.Valor(C.Situacao), "2");
  Forma->Close();
}

INSTANTIATE_TEST_SUITE_P(
    Aprovacoes, AprovacaoPedidoXvfb,
    ::testing::Values(TCasoAprovacaoXvfb{"TAprovaPedidoVenda", "1",
                                         "select FK_SITUACAOPEDIDO from PEDIDOVENDA where FK_EMPRESAS = 1"
                                         " and REFERENCIA = 'Reforma da loja'"},
                      TCasoAprovacaoXvfb{"TAprovaPedidoCompra", "2",
                                         "select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where FK_EMPRESAS = 1"
                                         " and CODIGOPEDIDO = 2"}),
    [](const ::testing::TestParamInfo<TCasoAprovacaoXvfb>& Info) { return std::string(Info.param.Classe + 1); });

}  // namespace
