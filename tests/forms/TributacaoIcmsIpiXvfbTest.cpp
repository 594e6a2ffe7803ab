// The item tax dialog through the Qt windows: shown whole on the screen, a
// rate typed into its edit recomputes the ICMS value it shows, and
// "&Confirma" writes the item; its picture is kept beside the binary.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <memory>

#include "forms/vendas/TributacaoIcmsIpi.h"
#include "platform/data/Field.h"
#include "tests/forms/ItemTributacaoTeste.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class TributacaoIcmsIpiXvfb : public TTelasXvfb {};

TEST_F(TributacaoIcmsIpiXvfb, AliquotaDigitadaRecalculaEConfirma) {
  auto Item = ItemTributacaoTeste(Sessao);
  QString ValorAntes, ValorDepois;
  bool Cabe = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Tributação do Icms e Ipi"); },
      [&](QWidget& Janela) {
        auto* Dialogo = dynamic_cast<TTributacaoIcmsIpi*>(Screen().ActiveForm());
        ASSERT_NE(Dialogo, nullptr);
        Cabe = QGuiApplication::primaryScreen()->availableGeometry().contains(Janela.frameGeometry());
        using Campo = RegrasTributacaoItem::TCampo;
        QWidget* Aliquota = Widget(Dialogo->Edit(Campo::AliquotaIcms));
        ValorAntes = TextoDoEdit(Widget(Dialogo->Edit(Campo::ValorIcms))).trimmed();
        UsuarioQt::Clica(Aliquota);
        ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Aliquota; }));
        UsuarioQt::Digita("12");
        UsuarioQt::Tecla(Qt::Key_Tab);
        UsuarioQt::Espera([] { return false; }, 300);
        ValorDepois = TextoDoEdit(Widget(Dialogo->Edit(Campo::ValorIcms))).trimmed();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(PASTA_SAIDA "/TributacaoIcmsIpi.png", "PNG"));
        UsuarioQt::Clica(Widget(*Dialogo->BtnConfirma));
      });
  AbreTributacaoIcmsIpi(ParametrosTributacaoTeste(*Item, true, false));
  EXPECT_TRUE(Cabe);
  EXPECT_EQ(ValorAntes, "203,04");  // 18 % of 1000 - 20 + 50 + 98
  EXPECT_EQ(ValorDepois, "135,36");
  EXPECT_DOUBLE_EQ(Item->FieldByName("ALIQUOTAICMS").AsFloat(), 12);
  EXPECT_DOUBLE_EQ(Item->FieldByName("VALORICMS").AsFloat(), 135.36);
}

}  // namespace
