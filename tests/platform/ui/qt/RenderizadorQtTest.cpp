/*
 * Builds small forms out of model controls, has the Qt renderer show or draw them offscreen, and
 * checks both directions: what the widgets show of the model, and what keys, clicks and menus sent
 * to the widgets do to it. The suite shares one renderer, and the tests find their widgets by
 * searching the visible top-level windows, so a form has to be closed or hidden when its test
 * ends. ShowModal does not return until the form closes, so the steps that act on a modal form are
 * queued on a timer beforehand and finish by closing it. Forms shown without a modal loop are
 * driven directly, with the events processed by the test.
 */
#include "platform/ui/qt/RenderizadorQt.h"

#include <gtest/gtest.h>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibInsertMode.h"
#include "Lib/controls/CLibCustomToolBar.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibStatusBar.h"
#include "platform/ui/LibImagens.h"
#include "platform/ui/RichEdit.h"
#include "tests/comum/RenderizadorQtTeste.h"

namespace {

// A plain edit given the Kovra properties, for tests that need the focus colour, the label link or
// Enter acting as Tab without the rest of a concrete edit class.
class TKvEditTeste : public TKvControle<TEdit> {
  KV_CLASSE
public:
  using TKvControle::TKvControle;
};
KV_DEFINE_CLASSE(TKvEditTeste, TEdit, Objeto("Kovra", &TKvEditTeste::Kovra))

template <class T>
T* Cria(TComponent* Dono, TWinControl* Pai, const std::string& Nome) {
  // Owner and parent are separate arguments because they often differ: a toolbar's button is owned
  // by the form but sits on the bar, and its bounds count from there.
  auto* C = new T(Dono);
  C->SetName(Nome);
  C->SetParent(Pai);
  return C;
}

// One Qt application for the program, ended before main returns.
class RenderizadorQt : public testing::Test {
protected:
  static void SetUpTestSuite() {
    // This has to come before the renderer, since Qt reads the variable when its application
    // object is built.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Renderizador = new TRenderizadorQtTeste;
  }
  static void TearDownTestSuite() {
    delete Renderizador;
    // Cleared so that nothing can use the deleted renderer through the shared pointer.
    Renderizador = nullptr;
  }
  static TRenderizadorQt* Renderizador;
};
TRenderizadorQt* RenderizadorQt::Renderizador = nullptr;

// Only the top varies; the left edge at 90 leaves room for a label. Two settings matter to the
// tests: TabEnter lets Enter move to the next edit, and the focus colour is what the pixel check
// of the drawn form looks for.
TKvEditTeste* Edit(TForm& Form, const std::string& Nome, int Top) {
  auto* E = Cria<TKvEditTeste>(&Form, &Form, Nome);
  E->SetBounds(90, Top, 200, 21);
  E->Kovra()->SetTabEnter(true);
  E->Kovra()->SetUsaCorFoco(true);
  E->Kovra()->SetCorFoco(clInfoBk);
  E->Kovra()->SetCorLabel(clBlue);
  E->Font()->SetName("Courier New");
  E->Font()->SetSize(10);
  E->Font()->SetBold(true);
  return E;
}

}  // namespace

TEST_F(RenderizadorQt, FormularioPequenoEmPng) {
  auto& R = *Renderizador;
  TForm Form(nullptr);
  Form.SetName("CadExemplo");
  Form.SetCaption("Cadastro de Exemplo");
  Form.SetClientWidth(360);
  Form.SetClientHeight(200);
  auto* Barra = Cria<TKvCustomToolBar>(&Form, &Form, "BarraDetalhe");
  const int Figuras[] = {IndiceImagemPadrao("INCLUE"), IndiceImagemPadrao("ALTERA"), IndiceImagemPadrao("GRAVADETALHE"),
                         IndiceImagemPadrao("CANCELA")};
  int Esquerda = 2;
  for (const int Figura : Figuras) {
    // The buttons are 26 wide with a gap of 2, hence the step of 28: they start at 2, 30, 58 and
    // 86.
    auto* B = Cria<TKvCustomButtonDetalhe>(&Form, Barra, ImagemPadrao(Figura).Nome);
    B->SetBounds(Esquerda, 2, 26, 24);
    // The picture holds two glyphs side by side, so the button must show only one half of it at a
    // time.
    B->SetNumGlyphs(2);
    *B->Glyph() = *ImagemPadrao(Figura).Imagem;
    Esquerda += 28;
  }
  auto* Rotulo = Cria<TLabel>(&Form, &Form, "LblNome");
  Rotulo->SetCaption("Nome:");
  Rotulo->SetBounds(16, 45, 60, 16);
  auto* Nome = Edit(Form, "EdtNome", 42);
  Nome->Kovra()->AtribuiLabelAssociado(Rotulo);
  Nome->SetText("Cliente Exemplo");
  auto* RotuloCidade = Cria<TLabel>(&Form, &Form, "LblCidade");
  RotuloCidade->SetCaption("Cidade:");
  RotuloCidade->SetBounds(16, 75, 60, 16);
  auto* Combo = Cria<TKvCustomComboBox1>(&Form, &Form, "DBLCBCidade");
  Combo->SetBounds(90, 72, 200, 22);
  // The combo is made of parts: an edit of 178 and an arrow button of 22 fill its width of 200.
  // The arrow's parent is the combo, so its left edge of 178 counts from the combo and not from
  // the form.
  Combo->Edit()->SetBounds(0, 0, 178, 22);
  Combo->AtribuiText("Curitiba");
  auto* Seta = Cria<TSpeedButton>(&Form, Combo, "BtnSeta");
  Seta->SetBounds(178, 0, 22, 22);
  Seta->SetNumGlyphs(2);
  *Seta->Glyph() = *ImagemPadrao(IndiceImagemPadrao("SETAPARABAIXO")).Imagem;
  auto* Ativo = Cria<TCheckBox>(&Form, &Form, "ChkAtivo");
  Ativo->SetCaption("Ativo");
  Ativo->SetBounds(90, 104, 120, 17);
  Ativo->SetChecked(true);
  auto* Status = new TKvStatusBar(&Form);
  Status->SetName("StatusBar");
  // No bounds are set for the status bar. Its place comes from the alignment alone, which the
  // check on its top relies on.
  Status->SetAlign(alBottom);
  Status->SetControleFoco(true);
  Status->SetEmpresa("0007-Exemplo");
  Status->SetUsuario("ANA");
  Status->SetMensagem("Informe o nome do cliente");
  Form.FinalizaCarga();
  // The focus has to be set before drawing, because the picture is checked for the focus colour.
  Form.FocusControl(Nome);  // as shown with the focus in the name

  const std::string Arquivo = std::string(PASTA_SAIDA) + "/FormularioQt.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(R.GravaImagem(Form, Arquivo));
  QImage Imagem(QString::fromStdString(Arquivo));
  ASSERT_FALSE(Imagem.isNull());
  EXPECT_EQ(Imagem.width(), 360);
  EXPECT_EQ(Imagem.height(), 200);
  // The bar is 41 high, so in a form 200 high it starts at 159.
  EXPECT_EQ(Status->Top(), 200 - 41);  // aligned to the bottom
  // The user's panel is placed from the right edge: 360 - 195 = 165.
  EXPECT_EQ(Status->PnlUsuario->Left(), 360 - 195);
  // The focused edit shows its focus colour.
  const QColor Fundo = Imagem.pixelColor(Nome->Left() + Nome->Width() - 6, Nome->Top() + 4);
  // The pixel read is at x = 90 + 200 - 6 = 284 and y = 42 + 4 = 46, inside the right end of the
  // edit and past its short text, so it shows the background and not a letter.
  EXPECT_EQ(Fundo, QColor(255, 255, 225));
}

TEST_F(RenderizadorQt, TeclasPassamPeloModelo) {
  TForm Form(nullptr);
  Form.SetName("Dados");
  Form.SetClientWidth(300);
  Form.SetClientHeight(120);
  auto* Primeiro = Edit(Form, "EdtPrimeiro", 10);
  auto* Segundo = Edit(Form, "EdtSegundo", 40);
  auto* Cancela = Cria<TButton>(&Form, &Form, "BtnCancela");
  Cancela->SetCaption("&Cancela");
  Cancela->SetBounds(100, 80, 75, 25);
  Cancela->SetModalResult(mrCancel);
  // Makes Escape act as a click on this button, whose modal result then ends ShowModal. Without it
  // the modal loop below would not end.
  Cancela->SetCancel(true);
  Form.FinalizaCarga();
  // Keys go to the first line edit found, not to the one with the focus. That "b" still ends up in
  // the second edit shows that the model's active control, moved on by Enter, decides who receives
  // the text.
  const auto Tecla = [](int Codigo, const QString& Texto = {}) {
    for (QWidget* W : QApplication::topLevelWidgets())
      if (W->isVisible())
        if (auto* E = W->findChild<QLineEdit*>()) {
          QKeyEvent Evento(QEvent::KeyPress, Codigo, Qt::NoModifier, Texto);
          QApplication::sendEvent(E, &Evento);
          return;
        }
  };
  // Queued before ShowModal and run by its event loop, when the window is already visible.
  QTimer::singleShot(0, [&] {
    Tecla(Qt::Key_A, "a");
    Tecla(Qt::Key_Return);  // Enter as Tab
    Tecla(Qt::Key_B, "b");
    Tecla(Qt::Key_Escape);
  });
  EXPECT_EQ(Form.ShowModal(), mrCancel);
  EXPECT_EQ(Primeiro->Text(), "a");
  EXPECT_EQ(Segundo->Text(), "b");
}

// The keypad's + and - reach the window's key handler as their own keys (a
// list marks or unmarks all with them) and type their character in an edit
// when the handler leaves them.
TEST_F(RenderizadorQt, MaisEMenosDoTecladoNumerico) {
  TForm Form(nullptr);
  Form.SetName("Marcas");
  Form.SetClientWidth(300);
  Form.SetClientHeight(120);
  // Lets the form's OnKeyDown see a key before the focused edit does.
  Form.SetKeyPreview(true);
  auto* Valor = Edit(Form, "EdtValor", 10);
  auto* Cancela = Cria<TButton>(&Form, &Form, "BtnCancela");
  Cancela->SetCaption("&Cancela");
  Cancela->SetBounds(100, 80, 75, 25);
  Cancela->SetModalResult(mrCancel);
  Cancela->SetCancel(true);
  std::vector<uint16_t> Vistas;
  bool TomaMais = false;
  Form.OnKeyDown = [&](TComponent*, uint16_t& Key, TShiftState) {
    // Recorded before the key may be zeroed, so the plus that is taken still appears in the list.
    Vistas.push_back(Key);
    // Key is passed by reference, and setting it to 0 consumes it: the edit then types nothing.
    if (TomaMais && Key == Teclas::VK_ADD) Key = 0;
  };
  Form.FinalizaCarga();
  // The modifier is a parameter because the keypad's keys have the same Qt code as those of the
  // main keyboard; only KeypadModifier tells them apart.
  const auto Tecla = [](int Codigo, Qt::KeyboardModifiers Modificadores, const QString& Texto) {
    for (QWidget* W : QApplication::topLevelWidgets())
      if (W->isVisible())
        if (auto* E = W->findChild<QLineEdit*>()) {
          QKeyEvent Evento(QEvent::KeyPress, Codigo, Modificadores, Texto);
          QApplication::sendEvent(E, &Evento);
          return;
        }
  };
  QTimer::singleShot(0, [&] {
    Tecla(Qt::Key_Minus, Qt::KeypadModifier, "-");
    Tecla(Qt::Key_1, Qt::KeypadModifier, "1");
    Tecla(Qt::Key_Plus, Qt::KeypadModifier, "+");
    // The same key is sent twice, first left alone and then taken, to compare the two outcomes.
    TomaMais = true;
    Tecla(Qt::Key_Plus, Qt::KeypadModifier, "+");
    Tecla(Qt::Key_Minus, Qt::NoModifier, "-");
    Tecla(Qt::Key_Escape, Qt::NoModifier, {});
  });
  EXPECT_EQ(Form.ShowModal(), mrCancel);
  // The characters come from the keypad's minus, the 1, the first plus and the main keyboard's
  // minus. The second plus is missing because the handler took it.
  EXPECT_EQ(Valor->Text(), "-1+-");
  // One subtract and two adds: the main keyboard's minus must not be reported as the keypad's, or
  // a second VK_SUBTRACT would show up here.
  const std::vector<uint16_t> Teclado{Teclas::VK_SUBTRACT, Teclas::VK_ADD, Teclas::VK_ADD};
  std::vector<uint16_t> DoTeclado;
  for (uint16_t K : Vistas)
    if (K == Teclas::VK_ADD || K == Teclas::VK_SUBTRACT) DoTeclado.push_back(K);
  EXPECT_EQ(DoTeclado, Teclado);
}

TEST_F(RenderizadorQt, MenuPrincipalNaBarraDaJanela) {
  TForm Form(nullptr);
  Form.SetName("Principal");
  Form.SetClientWidth(300);
  Form.SetClientHeight(100);
  auto* Menu = new TMainMenu(&Form);
  Form.SetMenu(Menu);
  // The form owns the items, while Pai decides the menu they appear in and the order of the calls
  // decides their position.
  const auto Item = [&Form](TMenuItem* Pai, const std::string& Caption) {
    auto* I = new TMenuItem(&Form);
    I->SetCaption(Caption);
    Pai->Add(I);
    return I;
  };
  TMenuItem* Arquivo = Item(Menu->Items(), "&Arquivo");
  TMenuItem* Abre = Item(Arquivo, "A&bre");
  // A caption of a single hyphen becomes a separator, which still takes a position: Fecha is
  // therefore action 2 below.
  Item(Arquivo, "-");
  TMenuItem* Fecha = Item(Arquivo, "&Fecha");
  Fecha->SetEnabled(false);
  // This is the only thing that ends the modal loop with mrOk, so that result proves that
  // triggering the Qt action reached the model's item.
  Abre->OnClick = [&Form](TComponent*) { Form.SetModalResult(mrOk); };
  Form.FinalizaCarga();
  QStringList Vistos;
  // Starts as true so that the final check fails if the menu is never found.
  bool FechaHabilitado = true;
  QTimer::singleShot(0, [&] {
    for (QWidget* W : QApplication::topLevelWidgets())
      if (auto* Barra = W->isVisible() ? W->findChild<QMenuBar*>() : nullptr) {
        QMenu* Sub = Barra->actions().at(0)->menu();
        // The captions and the disabled state are read before the trigger, which closes the form.
        for (QAction* A : Sub->actions()) Vistos << (A->isSeparator() ? "-" : A->text());
        FechaHabilitado = Sub->actions().at(2)->isEnabled();
        Sub->actions().at(0)->trigger();
        return;
      }
  });
  EXPECT_EQ(Form.ShowModal(), mrOk);
  EXPECT_EQ(Vistos, (QStringList{"A&bre", "-", "&Fecha"}));
  EXPECT_FALSE(FechaHabilitado);
}

TEST_F(RenderizadorQt, ColagemEInsertNoEditComPicture) {
  TForm Form(nullptr);
  Form.SetName("Cep");
  Form.SetClientWidth(200);
  Form.SetClientHeight(60);
  auto* Cep = Cria<TKvEditChar>(&Form, &Form, "EdtCep");
  Cep->SetBounds(10, 10, 120, 21);
  // The picture puts the hyphen in by itself: the eight digits pasted, 12345678, become 12345-678.
  Cep->AtribuiPicture("99999-999");
  Form.FinalizaCarga();
  QApplication::clipboard()->setText("12345678");
  // Starts as true, the opposite of what is expected, so the check fails if the steps never run.
  bool Insere = true;
  QTimer::singleShot(0, [&] {
    for (QWidget* W : QApplication::topLevelWidgets()) {
      auto* E = W->isVisible() ? W->findChild<QLineEdit*>() : nullptr;
      if (!E) continue;
      // The event carries the text a real Ctrl+V has, control character 22, V being the 22nd
      // letter. The edit must paste and not type that character.
      QKeyEvent Cola(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
      QApplication::sendEvent(E, &Cola);
      QKeyEvent Insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
      QApplication::sendEvent(E, &Insert);
      Insere = ModoInsercao().Insere();
      // The insert mode is shared by the program and not kept by the edit, so it is put back for
      // the tests that follow.
      ModoInsercao().AtribuiModo(true);
      Form.SetModalResult(mrOk);
      break;
    }
  });
  EXPECT_EQ(Form.ShowModal(), mrOk);
  EXPECT_EQ(Cep->Text(), "12345-678");
  EXPECT_FALSE(Insere);
}

namespace {

// Runs Depois once Pronto holds, looking again every 10 ms for up to 10 s (a
// busy machine may take a while to place and size the windows); runs it
// anyway when the time is up, so that the checks fail instead of hanging.
void QuandoPronto(std::function<bool()> Pronto, std::function<void()> Depois, int Tentativas = 1000) {
  // Waits without blocking: each try that fails queues the next and returns, so an event loop must
  // be running for it to go on. The default is 1000 tries of 10 ms. Both functions are copied from
  // try to try, but what they capture by reference has to live until Depois has run.
  if (Pronto() || Tentativas == 0) return Depois();
  QTimer::singleShot(10, [=] { QuandoPronto(Pronto, Depois, Tentativas - 1); });
}

// The button a user sees: a window's children include the windows over it,
// and those closed live on hidden until the events are over.
void ClicaBotao(const QString& Texto) {
  // Stops at the first match and does nothing when there is none. The text is compared exactly as
  // Qt holds it, accelerator mark included.
  for (QWidget* W : QApplication::topLevelWidgets())
    if (W->isVisible())
      for (QPushButton* B : W->findChildren<QPushButton*>())
        if (B->isVisible() && B->text() == Texto) return B->click();
}

}  // namespace

// A maximised form takes the screen's work area and the form follows it; a
// form owned by it is a window of its own, over it, centred as it asks; rich
// text keeps its paragraphs whatever ends its lines.
TEST_F(RenderizadorQt, JanelasComoOsFormulariosPedem) {
  TForm Principal(nullptr);
  Principal.SetCaption("Principal");
  Principal.SetClientWidth(300);
  Principal.SetClientHeight(200);
  Principal.SetWindowState(wsMaximized);
  auto* Painel = Cria<TPanel>(&Principal, &Principal, "Painel");
  // The panel fills the form, so its width tells when the model has taken the window's new size;
  // the wait below uses it for that.
  Painel->SetAlign(alClient);
  auto* Fecha = Cria<TButton>(&Principal, Painel, "Fecha");
  Fecha->SetCaption("Fecha");
  Fecha->SetModalResult(mrOk);
  Principal.FinalizaCarga();
  auto* Dialogo = new TForm(&Principal);
  Dialogo->SetCaption("Diálogo");
  Dialogo->SetBorderStyle(bsDialog);
  Dialogo->SetClientWidth(200);
  Dialogo->SetClientHeight(100);
  auto* Rico = Cria<TRichEdit>(Dialogo, Dialogo, "Rico");
  Rico->SetBounds(0, 0, 200, 100);
  // One line ends in \n, one in \r\n and one in \r. Three breaks make four paragraphs; a \r\n
  // counted twice would make five.
  Rico->SetText("Nome: X\nVersão: 1\r\nLocal: Y\rFim");
  auto* Ok = Cria<TButton>(Dialogo, Dialogo, "Ok");
  Ok->SetCaption("Ok");
  Ok->SetBounds(0, 75, 75, 25);
  Ok->SetModalResult(mrOk);
  Dialogo->FinalizaCarga();
  // poMainFormCenter needs a main form to refer to. It is the dialog's owner as well, so that
  // position and poOwnerFormCenter share the same centre here.
  Application().SetMainForm(&Principal);

  const QRect Tela = QGuiApplication::primaryScreen()->availableGeometry();
  QRect JanelaPrincipal, Cliente, Modelo;
  std::vector<std::string> Vistos;
  // Waits for both sides: the window must have reached the screen's size and the model must have
  // followed it, or the sizes noted below would be those of a moment in between.
  const auto PrincipalPronta = [&] {
    QWidget* J = JanelaVisivel("Principal");
    return J && J->frameGeometry().size() == Tela.size() && Painel->Width() == J->geometry().width();
  };
  // No window is visible yet, so the first look fails and the rest runs inside the ShowModal
  // called further down.
  QuandoPronto(PrincipalPronta, [&] {
    QWidget* J = JanelaVisivel("Principal");
    // The window may be missing if the wait ran out. The rectangles then stay empty and the
    // comparisons at the end fail.
    if (J) {
      JanelaPrincipal = J->frameGeometry();
      Cliente = J->geometry();
    }
    Modelo = QRect(0, 0, Principal.ClientWidth(), Principal.ClientHeight());
    Vistos.push_back("painel " + std::to_string(Painel->Width()) + "x" + std::to_string(Painel->Height()));
    for (const TPosition Posicao : {poScreenCenter, poOwnerFormCenter, poMainFormCenter, poDesigned}) {
      Dialogo->SetPosition(Posicao);
      // Set again for each position, though only poDesigned should use them: a dialog that ends up
      // at 7, 9 under another position is reported as out of place.
      Dialogo->SetLeft(7);
      Dialogo->SetTop(9);
      const QRect Centro = Posicao == poScreenCenter || !J ? Tela : J->frameGeometry();
      // Within the frame's width, which the window has only once shown.
      const auto Centrada = [Centro](const QWidget& D) {
        return (D.geometry().center() - Centro.center()).manhattanLength() <= 8;
      };
      // The dialog is accepted once it is where the position asks; until then it may be visible
      // but not yet moved.
      const auto Colocada = [=] {
        QWidget* D = JanelaVisivel("Diálogo");
        return D && (Posicao == poDesigned ? D->pos() == QPoint(7, 9) : Centrada(*D));
      };
      // Queued before the dialog's ShowModal, as with the main window. That call blocks until Ok
      // is clicked, so one dialog is finished before the loop goes on to the next position.
      QuandoPronto(Colocada, [&, J, Posicao, Centrada] {
        QWidget* D = JanelaVisivel("Diálogo");
        if (!D) {
          Vistos.push_back("sem janela");
        } else {
          const bool Desenhada = D->pos() == QPoint(7, 9);
          // Sums up the dialog in words, so that a failure reads clearly: a window of its own or a
          // child, over the main window or loose, modal or not, and in place or not. A centred one
          // gives "janela sobre modal centro".
          Vistos.push_back(std::string(D->isWindow() ? "janela" : "filho") + (D->parentWidget() == J ? " sobre" : " solta") +
                           (D->isModal() ? " modal" : "") + (Posicao == poDesigned ? (Desenhada ? " onde" : " fora")
                                                                                    : (Centrada(*D) ? " centro" : " fora")));
          if (auto* T = D->findChild<QTextEdit*>()) Vistos.push_back(std::to_string(T->document()->blockCount()));
        }
        // Clicked even when the dialog's checks found nothing, so that the loop can go on if the
        // button is there.
        ClicaBotao("Ok");
      });
      Dialogo->ShowModal();
    }
    ClicaBotao("Fecha");
  });
  Principal.ShowModal();
  // The application object outlives this test, while the main form is a local that is about to be
  // destroyed.
  Application().SetMainForm(nullptr);
  // The window with its frame fills the screen; the form is its inside.
  EXPECT_EQ(JanelaPrincipal.size(), Tela.size());
  EXPECT_EQ(Modelo.size(), Cliente.size());
  // The paragraphs expected in the rich text, noted once for each of the four positions.
  const std::string Linhas = "4";
  EXPECT_EQ(Vistos, (std::vector<std::string>{"painel " + std::to_string(Cliente.width()) + "x" + std::to_string(Cliente.height()),
                                              "janela sobre modal centro", Linhas, "janela sobre modal centro", Linhas,
                                              "janela sobre modal centro", Linhas, "janela sobre modal onde", Linhas}));
}

// Pictures come from the icon theme by their names, stock ones included; the
// caption shows only when the theme lacks the icon.
TEST_F(RenderizadorQt, FigurasDoTemaDeIcones) {
  auto& R = *Renderizador;
  TForm Form(nullptr);
  Form.SetCaption("Figuras");
  Form.SetClientWidth(300);
  Form.SetClientHeight(120);
  auto* Grava = Cria<TBitBtn>(&Form, &Form, "BtnGrava");
  Grava->SetCaption("Grava");
  Grava->SetBounds(4, 4, 90, 25);
  Grava->SetNumGlyphs(2);
  *Grava->Glyph() = *ImagemPadrao(IndiceImagemPadrao("GRAVA")).Imagem;
  auto* Proximo = Cria<TSpeedButton>(&Form, &Form, "SBProximo");
  Proximo->SetCaption("Próximo");
  Proximo->SetHint("Vai ao próximo");
  Proximo->SetShowHint(true);
  Proximo->SetBounds(100, 4, 50, 50);
  // The name is one from the icon theme, so no picture has to be loaded.
  Proximo->Glyph()->SetNomeIcone("go-next");
  auto* Ausente = Cria<TSpeedButton>(&Form, &Form, "SBAusente");
  Ausente->SetCaption("Ausente");
  Ausente->SetBounds(150, 4, 50, 50);
  // A name that the theme does not have, for the case in which the button is left with its caption
  // alone.
  Ausente->Glyph()->SetNomeIcone("kovra-icone-ausente");
  auto* Alerta = Cria<TImage>(&Form, &Form, "ImgAlerta");
  Alerta->SetBounds(210, 4, 35, 35);
  *Alerta->Picture() = *ImagemPadrao(IndiceImagemPadrao("WARNING")).Imagem;
  Form.FinalizaCarga();

  R.Mostra(Form);
  QWidget* J = JanelaVisivel("Figuras");
  ASSERT_TRUE(J);
  std::vector<std::string> Vistos;
  for (QAbstractButton* B : J->findChildren<QAbstractButton*>())
    Vistos.push_back(B->text().toStdString() + "|" + B->icon().name().toStdString() + "|" +
                     (B->icon().isNull() ? "sem" : "com") + "|" + B->toolTip().toStdString());
  // Sorted because the order in which Qt lists the child widgets is not what is being tested.
  std::sort(Vistos.begin(), Vistos.end());
  // The fields are text, icon name, whether there is a picture, and tooltip. The stock picture
  // GRAVA arrives as the theme's document-save, and only the button with a hint has a tooltip.
  EXPECT_EQ(Vistos, (std::vector<std::string>{"Ausente||sem|", "Grava|document-save|com|",
                                              "Próximo|go-next|com|Vai ao próximo"}));
  const auto Rotulos = J->findChildren<QLabel*>();
  // The form has no text label, so the single QLabel is the one that shows the image.
  ASSERT_EQ(Rotulos.size(), 1);
  EXPECT_FALSE(Rotulos[0]->pixmap().isNull());
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/FigurasDoTema.png";
  EXPECT_TRUE(R.GravaImagem(Form, Arquivo));
  // Takes the window away before the form is destroyed and keeps later tests from finding it.
  R.Esconde(Form);
}

TEST_F(RenderizadorQt, RotuloSublinhaALetraDoAtalho) {
  // Each caption and the text shown, marked " (rico)" when in rich text.
  const struct {
    // A single & underlines the letter after it, and && stands for one real ampersand. A caption
    // with either goes out as rich text, so its own <, > and & are escaped and a line break
    // becomes <br>. A caption without & stays plain text.
    const char *Caption, *Visto;
  } Casos[] = {
      {"Nome:", "Nome:"},
      {"Campos &Disponíveis", "Campos <u>D</u>isponíveis (rico)"},
      {"Peças && <Serviços>", "Peças &amp; &lt;Serviços&gt; (rico)"},
      {"&Linha 1\nLinha 2", "<u>L</u>inha 1<br>Linha 2 (rico)"},
  };
  auto& R = *Renderizador;
  TForm Form(nullptr);
  Form.SetCaption("Rotulos");
  int Topo = 4;
  for (const auto& C : Casos) {
    // The tops are 4, 44, 84 and 124, and whole division by 40 turns them into 0 to 3, so the
    // names are distinct.
    auto* Rotulo = Cria<TLabel>(&Form, &Form, "Lbl" + std::to_string(Topo / 40));
    Rotulo->SetCaption(C.Caption);
    Rotulo->SetTop(Topo);
    Topo += 40;
  }
  Form.FinalizaCarga();
  R.Mostra(Form);
  QWidget* J = JanelaVisivel("Rotulos");
  ASSERT_TRUE(J);
  std::vector<std::string> Esperados, Vistos;
  for (const auto& C : Casos) Esperados.push_back(C.Visto);
  for (QLabel* L : J->findChildren<QLabel*>())
    Vistos.push_back(L->text().toStdString() + (L->textFormat() == Qt::RichText ? " (rico)" : ""));
  // Both lists are sorted, so captions are matched whatever the order of the widgets.
  std::sort(Esperados.begin(), Esperados.end());
  std::sort(Vistos.begin(), Vistos.end());
  EXPECT_EQ(Vistos, Esperados);
  R.Esconde(Form);
}

// A modal window that closes itself from its timer (the wait window) ends
// its loop; the watchdog only keeps a fault from hanging the program.
TEST_F(RenderizadorQt, JanelaModalFechadaPeloProprioTimer) {
  TForm Form(nullptr);
  Form.SetCaption("Aguarde");
  Form.SetClientWidth(200);
  Form.SetClientHeight(80);
  auto* Timer = new TTimer(&Form);
  Timer->SetInterval(10);
  int Disparos = 0;
  Timer->OnTimer = [&](TComponent*) {
    ++Disparos;
    // Stopped before closing, so that it cannot fire again; the count of exactly one depends on
    // it.
    Timer->SetEnabled(false);
    Form.Close();
  };
  bool Vencido = false;
  QTimer Vigia;
  Vigia.setSingleShot(true);
  QObject::connect(&Vigia, &QTimer::timeout, [&] {
    Vencido = true;
    // Ends the event loops that are running, so that ShowModal returns and the test can report the
    // failure.
    QCoreApplication::exit(0);
  });
  Vigia.start(20000);
  Form.ShowModal();
  // Stopped as soon as the form closes, so it cannot end the loop of something that runs later.
  Vigia.stop();
  EXPECT_FALSE(Vencido);
  EXPECT_EQ(Disparos, 1);
  // The timer sets no result of its own: a modal form closed with Close answers mrCancel.
  EXPECT_EQ(Form.ModalResult(), mrCancel);
}

// A right click opens the control's pop-up menu where it was clicked, with
// its check marks; the item chosen is clicked in the model.
TEST_F(RenderizadorQt, MenuDeContextoDoControle) {
  TForm Form(nullptr);
  Form.SetName("ComMenu");
  Form.SetClientWidth(200);
  Form.SetClientHeight(60);
  auto* Menu = new TPopupMenu(&Form);
  std::string Clicado;
  for (const char* Caption : {"Salva", "-", "Coluna"}) {
    auto* Item = new TMenuItem(Menu);
    Item->SetCaption(Caption);
    Item->SetChecked(std::string(Caption) == "Coluna");
    // Caption is captured by value because the loop variable is gone when the item is clicked; the
    // text it points to is a literal and stays valid.
    Item->OnClick = [&Clicado, Caption](TComponent*) { Clicado = Caption; };
    Menu->Items()->Add(Item);
  }
  auto* Edit = Cria<TKvEditChar>(&Form, &Form, "EdtMenu");
  Edit->SetBounds(10, 10, 120, 21);
  Edit->SetPopupMenu(Menu);
  Form.FinalizaCarga();
  std::vector<std::string> Vistos;
  QTimer::singleShot(0, [&] {
    QLineEdit* E = nullptr;
    for (QWidget* W : QApplication::topLevelWidgets())
      if (W->isVisible() && !E) E = W->findChild<QLineEdit*>();
    ASSERT_TRUE(E);
    // Queued before the right click is sent, so that it is already waiting when the menu opens and
    // can act on it from the event loop.
    QTimer::singleShot(0, [&] {
      auto* Aberto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_TRUE(Aberto);
      for (QAction* A : Aberto->actions())
        Vistos.push_back(A->isSeparator() ? "-" : A->text().toStdString() + (A->isChecked() ? "+" : ""));
      // The last item is Coluna. Triggering an action from code does not close the menu, so it is
      // closed by hand.
      Aberto->actions().back()->trigger();
      Aberto->close();
    });
    // The local point is 5, 6, while the global one is merely where the cursor happens to be. The
    // menu's position must come from the local point, as the two checks below show.
    QContextMenuEvent Clique(QContextMenuEvent::Mouse, QPoint(5, 6), QCursor::pos());
    QApplication::sendEvent(E, &Clique);
    const QPoint Tela = E->mapToGlobal(QPoint(5, 6));
    EXPECT_EQ(Menu->PopupX(), Tela.x());
    EXPECT_EQ(Menu->PopupY(), Tela.y());
    Form.SetModalResult(mrOk);
  });
  EXPECT_EQ(Form.ShowModal(), mrOk);
  EXPECT_EQ(Vistos, (std::vector<std::string>{"Salva", "-", "Coluna+"}));
  EXPECT_EQ(Clicado, "Coluna");
}

namespace {

// A left click in the middle of the widget, queued as the window system queues it.
void EnfileiraClique(QWidget* W) {
  const QPointF Meio = QRectF(W->rect()).center();
  const QPointF Tela = W->mapToGlobal(Meio);
  // postEvent takes ownership of the event, so it has to be created with new and is not deleted
  // here. The buttons held are those after the event: the left one for the press, none for the
  // release.
  QCoreApplication::postEvent(W, new QMouseEvent(QEvent::MouseButtonPress, Meio, Tela, Qt::LeftButton, Qt::LeftButton,
                                                 Qt::NoModifier));
  QCoreApplication::postEvent(W, new QMouseEvent(QEvent::MouseButtonRelease, Meio, Tela, Qt::LeftButton, Qt::NoButton,
                                                 Qt::NoModifier));
}

}  // namespace

// Two clicks queued on a button whose click closes its window and opens it
// again: the second reaches the closed window's button, which lives until
// the events are over, and is lost; the new window's button answers.
TEST_F(RenderizadorQt, CliqueNaJanelaJaFechadaSePerde) {
  TForm Form(nullptr);
  Form.SetCaption("Reabre");
  Form.SetClientWidth(200);
  Form.SetClientHeight(60);
  auto* Reabre = Cria<TButton>(&Form, &Form, "BtnReabre");
  Reabre->SetCaption("Reabre");
  Reabre->SetBounds(10, 10, 75, 25);
  int Cliques = 0;
  // The button's window is closed while its own click is still being handled, so the widget cannot
  // be destroyed at that point.
  Reabre->OnClick = [&](TComponent*) {
    ++Cliques;
    Form.Close();
    Form.Show();
  };
  Form.FinalizaCarga();
  Form.Show();
  QWidget* Primeira = JanelaVisivel("Reabre");
  ASSERT_TRUE(Primeira);
  // A QPointer turns null if the button is destroyed, so the comparison made later never uses a
  // dangling address.
  QPointer<QPushButton> Botao = Primeira->findChild<QPushButton*>();
  ASSERT_TRUE(Botao);
  EnfileiraClique(Botao);
  // Both clicks are in the queue before either is handled, so the second is already addressed to
  // the first window's button when that window closes.
  EnfileiraClique(Botao);
  QApplication::processEvents();
  EXPECT_EQ(Cliques, 1);
  QWidget* Segunda = JanelaVisivel("Reabre");
  ASSERT_TRUE(Segunda);
  // Makes sure the reopened form has new widgets; otherwise the next click would prove nothing
  // about the new window.
  ASSERT_NE(Segunda->findChild<QPushButton*>(), Botao.data());
  EnfileiraClique(Segunda->findChild<QPushButton*>());
  QApplication::processEvents();
  // The new button's click is counted, and its handler has closed and opened the form once more,
  // so a window is still there to close.
  EXPECT_EQ(Cliques, 2);
  Form.Close();
  // processEvents does not carry out deferred deletions, so the closed windows are destroyed here,
  // while the form still exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A control made while its window is shown (a dialog's new line) gets its
// widget with the window's next event.
TEST_F(RenderizadorQt, ControleCriadoComAJanelaAberta) {
  TForm Form(nullptr);
  Form.SetName("Linhas");
  Form.SetClientWidth(300);
  Form.SetClientHeight(120);
  auto* Primeiro = Edit(Form, "EdtPrimeiro", 10);
  auto* Cancela = Cria<TButton>(&Form, &Form, "BtnCancela");
  Cancela->SetBounds(100, 80, 75, 25);
  Cancela->SetModalResult(mrCancel);
  Cancela->SetCancel(true);
  Form.FinalizaCarga();
  // Runs when the focus leaves the first edit, so the new control is created in the middle of
  // handling a key, with the window already on screen.
  Primeiro->OnExit = [&](TComponent*) {
    auto* Novo = Edit(Form, "EdtNovo", 40);
    Novo->SetText("novo");
  };
  // Searched again at each use, because the set of line edits changes during the test.
  const auto Edits = [] {
    QList<QLineEdit*> R;
    for (QWidget* W : QApplication::topLevelWidgets())
      if (W->isVisible()) R << W->findChildren<QLineEdit*>();
    return R;
  };
  const auto Envia = [&](int Codigo) {
    QKeyEvent Evento(QEvent::KeyPress, Codigo, Qt::NoModifier);
    QApplication::sendEvent(Edits().value(0), &Evento);
  };
  QStringList Textos;
  QTimer::singleShot(0, [&] {
    // Tab leaves the first edit and so creates the second. The texts are read without going back
    // to the event loop, so the new widget must exist by the time this call returns.
    Envia(Qt::Key_Tab);
    for (QLineEdit* E : Edits())
      if (E->isVisible()) Textos << E->text();
    Envia(Qt::Key_Escape);
  });
  EXPECT_EQ(Form.ShowModal(), mrCancel);
  // Sorted so that the order of the widgets does not matter: the first edit is still empty and
  // comes before "novo".
  Textos.sort();
  EXPECT_EQ(Textos, (QStringList{"", "novo"}));
}
