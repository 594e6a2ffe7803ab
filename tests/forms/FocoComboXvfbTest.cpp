// A lookup combo given the focus by code on an X server of its own, as a
// toolbar's include does: what the user types next goes into it, and Tab
// leaves it through its own exit with the key of the code typed; its list
// opens under its box wherever the window manager placed the window.
#include <gtest/gtest.h>

#include <QWidget>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/comum/Lookups.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Forms.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class FocoComboXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"insert into FORMACONHECIMENTO (PK, CODIGO, DESCRICAO) values (901, 7, 'INDICAÇÃO')"});
    Vinculado.FieldDefs = {{.Name = "FK_FormaConhecimento", .DataType = TFieldType::ftInteger}};
    Vinculado.CreateDataSet();
    Vinculado.Append();
    Fonte.SetDataSet(&Vinculado);
    Form.SetBounds(0, 0, 400, 160);
    Form.SetPosition(poScreenCenter);
    Inclui = CriaEm<TButton>(Form, Form, "BtnInclui");
    Inclui->SetBounds(8, 8, 90, 25);
    Combo = CriaLookup(&Form, "DBLCFormaConhecimento", "FormaConhecimento", Fonte, "FK_FormaConhecimento");
    Combo->SetParent(&Form);
    Combo->SetBounds(8, 48, 120, 21);
    Seguinte = CriaEm<TEdit>(Form, Form, "EdtSeguinte");
    Seguinte->SetBounds(8, 88, 120, 21);
    Inclui->OnClick = [this](TComponent*) { Combo->SetFocus(); };
    Combo->OnExit = [this](TComponent*) { ++Saidas; };
    Form.FinalizaCarga();
    Form.Show();
    ASSERT_TRUE(UsuarioQt::Espera([] { return UsuarioQt::Foco() != nullptr; }));
    UsuarioQt::Clica(Widget(*Inclui));
  }
  void TearDown() override { Form.Close(); }
  ~FocoComboXvfb() override { Fonte.SetDataSet(nullptr); }

  TClientDataSet Vinculado;
  TDataSource Fonte{nullptr};
  TForm Form{nullptr};
  TButton* Inclui = nullptr;
  TKvDbLookupComboBox* Combo = nullptr;
  TEdit* Seguinte = nullptr;
  int Saidas = 0;
};

TEST_F(FocoComboXvfb, CodigoDigitadoAposOFocoDoBotaoESaidaPeloTab) {
  QWidget* Edit = Widget(*Combo->Edit());
  EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Edit; }));
  UsuarioQt::Digita("7");
  EXPECT_TRUE(UsuarioQt::Espera([&] { return TextoDoEdit(Edit) == "7"; })) << TextoDoEdit(Edit).toStdString();
  EXPECT_EQ(Saidas, 0);
  UsuarioQt::Tecla(Qt::Key_Tab);
  EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Widget(*Seguinte); }));
  EXPECT_EQ(Saidas, 1);
  EXPECT_EQ(Vinculado.FieldByName("FK_FormaConhecimento").AsInteger(), 901);
}

// Back from the next control, the combo is left once more, not stuck on itself.
TEST_F(FocoComboXvfb, ShiftTabVoltaAoComboEOutroShiftTabSaiDele) {
  UsuarioQt::Tecla(Qt::Key_Tab);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Widget(*Seguinte); }));
  ASSERT_EQ(Saidas, 1);
  UsuarioQt::Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Widget(*Combo->Edit()); }));
  UsuarioQt::Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Widget(*Inclui); }));
  EXPECT_EQ(Saidas, 2);
}

TEST_F(FocoComboXvfb, ListaSobACaixa) {
  UsuarioQt::Clica(Widget(*Combo->BotaoConsulta()));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Combo->Lista() && Combo->Lista()->Visible(); }));
  QWidget* Lista = Widget(*Combo->Lista());
  ASSERT_NE(Lista, nullptr);
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Lista->isVisible(); }));
  QWidget* Caixa = Widget(*Combo);
  const QPoint Esperado = Caixa->mapToGlobal(QPoint(0, Caixa->height()));
  EXPECT_LE((Lista->geometry().topLeft() - Esperado).manhattanLength(), 4)
      << Lista->geometry().x() << "," << Lista->geometry().y() << " longe de " << Esperado.x() << "," << Esperado.y();
  UsuarioQt::Tecla(Qt::Key_Escape);
  EXPECT_TRUE(UsuarioQt::Espera([&] { return !Combo->Lista()->Visible(); }));
}

}  // namespace
