// The font and colour dialogs driven headless: the window starts with the
// font or colour given, a confirmed choice comes back and a cancelled one
// changes nothing.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/Dialogos.h"
#include "platform/ui/SemJanela.h"

namespace {

// Runs each dialog through a table of cases on one dialog object, so what one case leaves behind
// is where the next one starts and the order of the rows matters. A callback given to QuandoAbrir
// before Execute gets the open form, notes what its controls show, makes the case's choice and
// clicks a button found by name. After Execute returns, the checks read the dialog object and no
// longer the form.
TEST(Dialogos, FonteEscolhidaOuCancelada) {
  TDriverSemJanela Janelas;
  TFontDialog Dialogo(nullptr);
  Dialogo.Font()->SetName("Arial");
  Dialogo.Font()->SetSize(9);
  Dialogo.Font()->SetColor(clBlack);
  Dialogo.Font()->SetStyle(fsItalic);
  const struct {
    const char* Nome;
    std::function<void(TFormFonte&)> Escolhe;
    const char* Botao;
    bool Confirmado;
    const char* Fonte;  // name, size, colour and styles afterwards
  } Casos[] = {
      {"escolhida",
       [](TFormFonte& F) {
         F.CBNome->SetText("Courier New");
         F.EDTamanho->SetText("12");
         F.CBCor->SetText("Vermelho");
         // Italic was on when the window opened, so this click clears it. Bold and underline start
         // off and go on, which leaves the style value 5.
         F.CKItalico->Click();
         F.CKNegrito->Click();
         F.CKSublinhado->Click();
       },
       "BtnOk", true, "Courier New 12 255 5"},
      {"cancelada", [](TFormFonte& F) { F.CBNome->SetText("Verdana"); }, "BtnCancela", false,
       "Courier New 12 255 5"},
      {"tamanho inválido ignorado", [](TFormFonte& F) { F.EDTamanho->SetText("x"); }, "BtnOk", true,
       "Courier New 12 255 5"},
  };
  // Flattens a font into one string, so that a single comparison covers name, size, colour and
  // styles, as in "Courier New 12 255 5".
  const auto Descreve = [](const TFont& F) {
    return F.Name() + " " + std::to_string(F.Size()) + " " + std::to_string(F.Color()) + " " +
           std::to_string(F.Style());
  };
  std::vector<std::string> Iniciais, Exemplos;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TFormFonte&>(Form);
      // Taken before Escolhe touches the controls; later it would show the choice and not the
      // starting values.
      Iniciais.push_back(F.CBNome->Text() + " " + F.EDTamanho->Text() + " " + F.CBCor->Text() + " " +
                         (F.CKItalico->Checked() ? "I" : "-"));
      C.Escolhe(F);
      // The sample is read while the window is still open, before any button could copy the choice
      // to the dialog.
      Exemplos.push_back(Descreve(*F.LbExemplo->Font()));
      TDriverSemJanela::Procura<TButton>(F, C.Botao)->Click();
    });
    EXPECT_EQ(Dialogo.Execute(), C.Confirmado);
    EXPECT_EQ(Descreve(*Dialogo.Font()), C.Fonte);
  }
  // The third window opens just like the second: the cancelled "Verdana" left no trace.
  EXPECT_EQ(Iniciais, (std::vector<std::string>{"Arial 9 Preto I", "Courier New 12 Vermelho -",
                                                 "Courier New 12 Vermelho -"}));
  EXPECT_EQ(Exemplos[0], "Courier New 12 255 5") << "the sample follows the choice";
}

TEST(Dialogos, CorPorNomeOuPorPartes) {
  TDriverSemJanela Janelas;
  TColorDialog Dialogo(nullptr);
  Dialogo.SetColor(clRed);
  const struct {
    const char* Nome;
    std::function<void(TFormCor&)> Escolhe;
    const char* Botao;
    // Blue is the high byte and red the low one: red 255 with green 128 is 0x0080FF.
    TColor Cor;
    const char* Texto;
  } Casos[] = {
      {"partes", [](TFormCor& F) { F.EDVerde->SetText("128"); }, "BtnOk", 0x0080FF, "$000080FF"},
      {"nome", [](TFormCor& F) { F.CBCor->SetText("Azul"); }, "BtnOk", clBlue, "clBlue"},
      {"cancelada", [](TFormCor& F) { F.CBCor->SetText("Branco"); }, "BtnCancela", clBlue, "clBlue"},
  };
  std::vector<std::string> Vistos;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TFormCor&>(Form);
      Vistos.push_back(F.CBCor->Text() + " " + F.EDVermelho->Text() + "," + F.EDVerde->Text() + "," +
                       F.EDAzul->Text());
      C.Escolhe(F);
      // The preview panel must already show the colour the form would give, before a button is
      // clicked.
      EXPECT_EQ(F.PnCor->Color(), F.Cor());
      TDriverSemJanela::Procura<TButton>(F, C.Botao)->Click();
    });
    Dialogo.Execute();
    EXPECT_EQ(Dialogo.Color(), C.Cor);
    EXPECT_EQ(ColorToString(Dialogo.Color()), C.Texto);
  }
  // The second window opens with 255,128,0, which has no name in the list, so its name field is
  // empty.
  EXPECT_EQ(Vistos, (std::vector<std::string>{"Vermelho 255,0,0", " 255,128,0", "Azul 0,0,255"}));
  Dialogo.SetColor(clBtnFace);
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    Vistos.push_back(dynamic_cast<TFormCor&>(Form).EDAzul->Text());
    TDriverSemJanela::Procura<TButton>(Form, "BtnOk")->Click();
  });
  Dialogo.Execute();
  EXPECT_EQ(Vistos.back(), "240") << "a system colour starts as its value";
}

}  // namespace
