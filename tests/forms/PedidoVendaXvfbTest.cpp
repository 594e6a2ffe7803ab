// The order form on an X server of its own, worked through the Qt windows:
// its pictures in the grid view and in the panel, and the refusal to change
// an invoiced order answered in its message window.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <memory>

#include "Lib/controls/CLibToolBar.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class PedidoVendaXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
                    "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_SITUACAOPEDIDO,"
                    " DATAEMISSAO, TOTALLIQUIDO) values (901, 500, 1, 10, 5, current_date, 1234.56)"});
  }
  // The screen once its windows have painted.
  static void Retrata(const char* Nome) {
    UsuarioQt::Espera([] { return false; }, 300);
    const QString Arquivo = QString(PASTA_SAIDA "/") + Nome + ".png";
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(Arquivo, "PNG"));
  }
};

TEST_F(PedidoVendaXvfb, GradeEPainel) {
  auto Forma = Abre("TCadPedidoVenda", 901);
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  UsuarioQt::Clica(Widget(*Forma, "BtnGrid"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().VisaoGrid(); }));
  Retrata("PedidoVendaGrade");
  UsuarioQt::Clica(Widget(*Forma, "BtnEdit"));
  QWidget* Painel = Widget(*Forma, "PanelDados");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->Barra().VisaoGrid() && Painel && Painel->isVisible(); }));
  Retrata("PedidoVendaPainel");
  Forma->Close();
}

TEST_F(PedidoVendaXvfb, PedidoFaturadoNaoSeAltera) {
  auto Forma = Abre("TCadPedidoVenda", 901);
  QString Texto;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Pedido não pode ser alterado"); },
                            [&Texto](QWidget& J) {
                              Texto = J.windowTitle();
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  EXPECT_EQ(Forma->Barra().Modo(), 0);
  EXPECT_EQ(Forma->DataSet().FieldByName("FK_SITUACAOPEDIDO").AsInteger(), 5);
  EXPECT_EQ(Texto, QString::fromUtf8("Atenção"));
  Forma->Close();
}

}  // namespace
