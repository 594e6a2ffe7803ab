// The outgoing invoice form on an X server of its own, worked through the
// Qt windows: its main page with a saved invoice, the banner's colour, and a
// cancelled invoice's change refused in its message window.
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

// Seeds one cancelled invoice and drives the real form window over it. The fixture's setup stores
// a client, a series and invoice 901 with status 'C'; the test opens that key, waits for the
// banner, grabs the screen and then clicks the change button. The reply to the message window is
// arranged before that click, and the title it captured is checked afterwards.
class NotaFiscalSaidaXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    // The invoice row points at client 10 and series 30, so both are inserted before it.
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
                    "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, ATIVO)"
                    " values (30, 1, 'SERIE 1', 1, 1, 'S')",
                    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO,"
                    " STATUSNOTA, FK_FINALIDADEEMISSAONF, FORMAEMISSAONFE, TOTALMERCADORIAS, TOTALNOTASAIDA)"
                    " values (901, 1, 30, 1234, 10, current_date, 'C', 1, 1, 1500.5, 1500.5)"});
  }
};

TEST_F(NotaFiscalSaidaXvfb, PaginaPrincipalEAlteracaoRecusada) {
  auto Forma = Abre("TCadNotaFiscalSaida", 901);
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  QWidget* Faixa = Widget(*Forma, "DBECPedidos");
  ASSERT_NE(Faixa, nullptr);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Faixa) == "Nota Cancelada"; }));
  // 8421631: red 255, green 128, blue 128.
  EXPECT_EQ(Faixa->palette().color(Faixa->backgroundRole()), QColor(255, 128, 128));
  // The predicate never holds, so this waits out the whole 300 limit before the screen is grabbed.
  UsuarioQt::Espera([] { return false; }, 300);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(PASTA_SAIDA "/NotaFiscalSaidaPrincipal.png", "PNG"));

  QString Texto;
  // Registered before the click that raises the message; if no matching window appears, Texto
  // stays empty and the title check below fails.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("foi Cancelada"); },
                            [&Texto](QWidget& J) {
                              Texto = J.windowTitle();
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  // Mode 0 is browsing: the refused change must not leave the form in edit.
  EXPECT_EQ(Forma->Barra().Modo(), 0);
  EXPECT_EQ(Texto, QString::fromUtf8("Erro"));
  Forma->Close();
}

}  // namespace
