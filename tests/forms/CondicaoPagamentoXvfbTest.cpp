// The plan dialog of payment terms through the Qt windows: four rows shown
// whole, a percentage typed into the first shares the rest among the others,
// and "&Confirma" answers the plan; its picture is kept beside the binary.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "Lib/controls/CLibCustomEditNum.h"
#include "forms/cadastros/FDefinicaoParcelamento.h"
#include "tests/forms/TelasXvfb.h"

namespace {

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
                              UsuarioQt::Espera([] { return false; }, 300);
                              for (size_t I = 1; I < 4; ++I)
                                Outros += TextoDoEdit(Widget(*Dialogo->Linhas[I].EdPercentual)).trimmed() + " ";
                              UsuarioQt::Fotografa(PASTA_SAIDA "/FDefinicaoParcelamento.png");
                              UsuarioQt::Clica(Widget(*Dialogo->BtnConfirma));
                            });
  std::string Plano = "30-25;60-25;90-25;120-25;";
  AbreFDefinicaoParcelamento(4, Plano);
  EXPECT_TRUE(Cabe);
  EXPECT_EQ(Outros, "20,000000 20,000000 20,000000 ");
  EXPECT_EQ(Plano, "30-40,000000;60-20,000000;90-20,000000;120-20,000000;");
}

}  // namespace
