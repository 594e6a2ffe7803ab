// The payment terms through the Qt windows: the screen's plan grid shown
// inside it; the plan dialog's four rows shown whole, a percentage typed into
// the first sharing the rest among the others, and "&Confirma" answering
// the plan. Their pictures are kept beside the binary.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/cadastros/FDefinicaoParcelamento.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Drives the payment-term dialog and screen with mouse and keyboard and checks what their widgets
// show. The dialog's test registers its steps as a handler before the call that opens the dialog;
// the handler leaves what it saw in locals captured by reference, and these are checked once that
// call has returned. The grid's test inserts its own row and opens the screen on that row's key.
class CondicaoPagamentoXvfb : public TTelasXvfb {};

TEST_F(CondicaoPagamentoXvfb, PercentualDigitadoRepartePeloRestoEConfirma) {
  QString Outros;
  bool Cabe = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Parcelamento dias Fixos"; },
                            [&](QWidget& Janela) {
                              auto* Dialogo = dynamic_cast<TFDefinicaoParcelamento*>(Screen().ActiveForm());
                              ASSERT_NE(Dialogo, nullptr);
                              ASSERT_EQ(Dialogo->Linhas.size(), 4u);
                              Cabe = QGuiApplication::primaryScreen()->availableGeometry().contains(
                                  Janela.frameGeometry());
                              QWidget* Primeiro = Widget(*Dialogo->Linhas[0].EdPercentual);
                              UsuarioQt::Clica(Primeiro);
                              ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Primeiro; }));
                              UsuarioQt::Digita("40");
                              UsuarioQt::Tecla(Qt::Key_Tab);
                              // The condition never holds, so the wait lasts its full 300 and the
                              // Tab's effect on the other rows can settle before they are read.
                              UsuarioQt::Espera([] { return false; }, 300);
                              for (size_t I = 1; I < 4; ++I)
                                Outros += TextoDoEdit(Widget(*Dialogo->Linhas[I].EdPercentual)).trimmed() + " ";
                              UsuarioQt::Fotografa(PASTA_SAIDA "/FDefinicaoParcelamento.png");
                              UsuarioQt::Clica(Widget(*Dialogo->BtnConfirma));
                            });
  std::string Plano = "30-25;60-25;90-25;120-25;";
  AbreFDefinicaoParcelamento(4, Plano);
  EXPECT_TRUE(Cabe);
  // With 40 typed, 100 - 40 = 60 is left for three rows, 60 / 3 = 20 each. The days 30, 60, 90 and
  // 120 stay as they were given.
  EXPECT_EQ(Outros, "20,000000 20,000000 20,000000 ");
  EXPECT_EQ(Plano, "30-40,000000;60-20,000000;90-20,000000;120-20,000000;");
}

TEST_F(CondicaoPagamentoXvfb, GradeDoPlanoNaTela) {
  Sessao.Executa({"insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS,"
                  " PARCELAMENTO) values (1, 1, 1, '30/60', 2, '30-50,000000;60-50,000000;')"});
  auto Forma = Abre("TCadCondicaoPagamento", 1);
  QWidget* Grade = Widget(*Forma, "DBGParcelas");
  ASSERT_NE(Grade, nullptr);
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Grade->isVisible(); }));
  // mapTo answers relative to the window while geometry() is in screen coordinates, so the
  // window's top left is added: a corner at (300, 200) in a window at (100, 50) is tested as (400,
  // 250).
  EXPECT_TRUE(Grade->window()->geometry().contains(Grade->mapTo(Grade->window(), Grade->rect().bottomRight()) +
                                                   Grade->window()->geometry().topLeft()));
  EXPECT_EQ(Forma->DataSetPorNome("cdsParcelas")->RecordCount(), 2);
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadCondicaoPagamento.png");
  Forma->Close();
}

}  // namespace
