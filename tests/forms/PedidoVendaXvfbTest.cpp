// The order form on an X server of its own, worked through the Qt windows:
// its pictures in the grid view and in the panel, the refusal to change an
// invoiced order answered in its message window, and the order number
// checked as its edit is left.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <memory>
#include <string>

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

// Typed and left with Tab: the number of another order of the company is
// refused in its message window with the focus kept in the edit; the number
// of another company's order goes on to the next control.
TEST_F(PedidoVendaXvfb, NumeroDeOutroPedidoRecusadoAoSair) {
  Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA')",
                  "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_SITUACAOPEDIDO,"
                  " DATAEMISSAO) values (902, 600, 2, 10, 1, current_date)"});
  auto Forma = Abre("TCadPedidoVenda", 901);
  UsuarioQt::Clica(Widget(*Forma, "BtnInclue"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 1; }));
  QWidget* Numero = Widget(*Forma->ControleDoCampo("NumeroPedidoVenda"));
  ASSERT_NE(Numero, nullptr);
  const struct {
    const char* Numero;
    bool Recusado;
  } Casos[] = {{"500", true}, {"600", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Numero);
    // Kept by the watch, which outlives a case whose window never shows.
    auto Avisos = std::make_shared<int>(0);
    UsuarioQt::QuandoAparecer([](const QString& T) { return T == QString::fromUtf8("Código já existe"); },
                              [Avisos](QWidget& J) {
                                ++*Avisos;
                                EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                              });
    // The number before it erased, all of its nine digits.
    UsuarioQt::Clica(Numero);
    UsuarioQt::Tecla(Qt::Key_End);
    for (int I = 0; I < 9; ++I) UsuarioQt::Tecla(Qt::Key_Backspace);
    UsuarioQt::Digita(C.Numero);
    UsuarioQt::Tecla(Qt::Key_Tab);
    UsuarioQt::Espera([] { return false; }, 500);
    EXPECT_EQ(*Avisos, C.Recusado ? 1 : 0);
    EXPECT_EQ(UsuarioQt::Foco() == Numero, C.Recusado);
    EXPECT_EQ(Forma->DataSet().FieldByName("NUMEROPEDIDOVENDA").AsString(), C.Numero);
  }
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  Forma->Close();
}

}  // namespace
