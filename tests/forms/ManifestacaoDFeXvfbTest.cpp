// The manifestation of a typed key through the Qt windows: 43 digits typed
// are refused with "Erro na Chave do DF-e." and the focus stays in the key;
// 44 digits typed over them pass; "C&ancela" closes the dialog.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "forms/fiscal/ManifestacaoDFe.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class ManifestacaoDFeXvfb : public TTelasXvfb {};

TEST_F(ManifestacaoDFeXvfb, ChaveDe43DigitosRecusada) {
  int Recusas = 0;
  bool FocoNaChave = false, Aceita44 = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Manifestação de Documento Fiscal Eletrônico (DF-e)"); },
      [&](QWidget&) {
        auto* Form = dynamic_cast<TManifestacaoDFe*>(Screen().ActiveForm());
        ASSERT_NE(Form, nullptr);
        QWidget* Chave = Widget(*Form->EdChaveDFe);
        UsuarioQt::QuandoAparecer([](const QString& T) { return T == QString::fromUtf8("Erro na Chave do DF-e."); },
                                  [&](QWidget& M) {
                                    ++Recusas;
                                    EXPECT_TRUE(UsuarioQt::Responde(M, "Ok"));
                                  });
        UsuarioQt::Clica(Chave);
        UsuarioQt::Digita(QString(43, '7'));
        UsuarioQt::Tecla(Qt::Key_Tab);
        UsuarioQt::Espera([&] { return Recusas == 1; });
        FocoNaChave = UsuarioQt::Espera([&] { return Chave->hasFocus(); });
        // The refused text comes back selected: typed over with 44 digits.
        UsuarioQt::Digita(QString(44, '7'));
        UsuarioQt::Tecla(Qt::Key_Tab);
        Aceita44 = UsuarioQt::Espera([&] { return !Chave->hasFocus(); });
        UsuarioQt::Clica(Widget(*Form->BtnCancela));
      });
  AbreManifestacaoDFe(nullptr);
  EXPECT_EQ(Recusas, 1);
  EXPECT_TRUE(FocoNaChave);
  EXPECT_TRUE(Aceita44);
}

TEST(ManifestacaoDFeItens, TiposNaOrdemDoGrupo) {
  EXPECT_EQ(TipoManifestacaoDoItem(0), 4);
  EXPECT_EQ(TipoManifestacaoDoItem(1), 3);
  EXPECT_EQ(TipoManifestacaoDoItem(2), 5);
  EXPECT_EQ(TipoManifestacaoDoItem(3), 6);
}

}  // namespace
