/*
 * Exercises components, controls and forms without a real screen: names and ownership, property
 * paths, colour texts, focus, keys, modal results, message boxes and field layout. Where a window
 * has to open, a TDriverSemJanela is created first and QuandoAbrir is given a callback; ShowModal
 * or the message function then runs that callback on the open form. The callback presses keys,
 * clicks or sets a modal result, and a form it leaves open is ended as by its close box. Tests of
 * message boxes also keep a TInteracaoJanelas alive while they ask. Controls are mostly built
 * through Cria, with the form as owner.
 */
#include "platform/ui/Forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Disposicao.h"
#include "platform/ui/JanelasMensagem.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/interacao/LibMsgBox.h"
#include "platform/ui/SemJanela.h"

namespace {
// Builds a control with its owner, name and parent, in that order. SetName throws on a name the
// owner already has; the control then belongs to Dono but has neither name nor parent, and the
// owner still frees it.
template <class T>
T* Cria(TComponent* Dono, TWinControl* Pai, const std::string& Nome) {
  auto* C = new T(Dono);
  C->SetName(Nome);
  C->SetParent(Pai);
  return C;
}
}  // namespace

TEST(Componentes, NomesDonosENotificacao) {
  auto* Form = new TForm(nullptr);
  auto* Edit = Cria<TEdit>(Form, Form, "EdtNome");
  auto* Rotulo = Cria<TLabel>(Form, Form, "LblNome");
  // Gives the label a pointer to the edit, so that deleting the edit below shows that such
  // references are cleared and not left dangling.
  Rotulo->SetFocusControl(Edit);
  EXPECT_EQ(Form->FindComponent("edtnome"), Edit);
  EXPECT_THROW(Cria<TEdit>(Form, Form, "EDTNOME"), EComponentError);
  EXPECT_EQ(Form->ComponentCount(), 3);  // the refused one stays, without a name
  // Deleting a component directly also takes it out of its owner, so the later delete of the form
  // does not meet it again.
  delete Edit;
  EXPECT_EQ(Rotulo->FocusControl(), nullptr);
  EXPECT_EQ(Form->FindComponent("EdtNome"), nullptr);
  EXPECT_TRUE(Rotulo->InheritsFrom("TControl"));
  // By name without case, or by the class's entry.
  EXPECT_TRUE(Rotulo->InheritsFrom("tlabel"));
  EXPECT_TRUE(Rotulo->InheritsFrom("TPERSISTENT"));
  // The whole class name has to match; a known name with an extra letter is no ancestor.
  EXPECT_FALSE(Rotulo->InheritsFrom("TControlX"));
  EXPECT_FALSE(Rotulo->InheritsFrom("TWinControl"));
  EXPECT_FALSE(Rotulo->InheritsFrom("TLabél"));
  // DerivaDe compares class entries where InheritsFrom takes a text. A label is a TControl but not
  // a TWinControl, while a form is both.
  EXPECT_TRUE(Rotulo->Classe().DerivaDe(TControl::ClasseEstatica()));
  EXPECT_FALSE(Rotulo->Classe().DerivaDe(TWinControl::ClasseEstatica()));
  EXPECT_TRUE(Form->Classe().DerivaDe(TWinControl::ClasseEstatica()));
  EXPECT_EQ(Rotulo->ClassName(), "TLabel");
  delete Form;
}

TEST(Componentes, PropriedadesPorCaminho) {
  TForm Form(nullptr);
  auto* Edit = Cria<TEdit>(&Form, &Form, "EdtNome");
  // The result pairs the property with the object that holds it. For a dotted path that object is
  // not the edit itself, so Grava must be given Cor.Objeto.
  auto Cor = ProcuraCaminhoPropriedade(*Edit, "Font.Color");
  // ASSERT and not EXPECT, because the next line dereferences the property.
  ASSERT_TRUE(Cor.Propriedade);
  Cor.Propriedade->Grava(*Cor.Objeto, int64_t{clRed});
  EXPECT_EQ(Edit->Font()->Color(), clRed);
  // Writing a colour of its own to the font detaches the edit from its parent's font.
  EXPECT_FALSE(Edit->ParentFont());
  EXPECT_FALSE(ProcuraCaminhoPropriedade(*Edit, "Font.Inexistente").Propriedade);
  // Text holds a plain value and no object, so a path cannot go on beyond it.
  EXPECT_FALSE(ProcuraCaminhoPropriedade(*Edit, "Text.Algo").Propriedade);
  auto Texto = ProcuraCaminhoPropriedade(*Edit, "text");
  Texto.Propriedade->Grava(*Texto.Objeto, std::string("abc"));
  EXPECT_EQ(Edit->Text(), "abc");
}

TEST(Cores, NomesENumerosIdaEVolta) {
  // Volta is the text expected from the number, which may differ from the text read: 255 is
  // 0x0000FF, so it comes back as clRed, and names regain their usual case. The negative entry is
  // a system colour written as a signed number: -16777211 is 0xFF000005 in 32 bits.
  const struct { const char* Texto; TColor Cor; const char* Volta; } Casos[] = {
      {"clBlack", clBlack, "clBlack"}, {"clInfoBk", clInfoBk, "clInfoBk"}, {"CLBLUE", clBlue, "clBlue"},
      {"$00123456", 0x123456, "$00123456"}, {"255", clRed, "clRed"}, {"-16777211", clWindow, "clWindow"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(StringToColor(C.Texto), C.Cor);
    EXPECT_EQ(ColorToString(C.Cor), C.Volta);
  }
  // TextoParaCor trims spaces and takes blank text as 0, but throws on a name it does not know.
  EXPECT_EQ(TextoParaCor("   "), 0);
  EXPECT_EQ(TextoParaCor(" clAqua "), clAqua);
  EXPECT_THROW(TextoParaCor("azul"), std::runtime_error);
  EXPECT_EQ(ColorToRGB(clInfoBk), 0xE1FFFF);
  // A number that is neither a plain 24-bit colour nor a known system colour resolves to 0.
  EXPECT_EQ(ColorToRGB(0x12345678), 0);
  EXPECT_EQ(ColorToRGB(0x123456), 0x123456);
}

TEST(Formularios, TabEFocoDaPlataforma) {
  TDriverSemJanela Driver;
  TForm Form(nullptr);
  auto* A = Cria<TEdit>(&Form, &Form, "A");
  auto* Painel = Cria<TPanel>(&Form, &Form, "Painel");
  auto* B = Cria<TEdit>(&Form, Painel, "B");
  auto* C = Cria<TEdit>(&Form, &Form, "C");
  std::vector<std::string> Eventos;
  for (TEdit* E : {A, B, C}) {
    E->OnEnter = [&Eventos](TComponent* S) { Eventos.push_back("+" + S->Name()); };
    E->OnExit = [&Eventos](TComponent* S) { Eventos.push_back("-" + S->Name()); };
  }
  // The controls were created as A, Painel, C; the new order differs from that, so the moves below
  // cannot pass by following creation order.
  C->SetTabOrder(0);
  Painel->SetTabOrder(1);  // C, Painel (B), A
  Driver.QuandoAbrir([&](TCustomForm&) {
    EXPECT_EQ(Form.ActiveControl(), C);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
    // Tab goes through the panel to the edit inside it; the panel itself takes no focus.
    EXPECT_EQ(Form.ActiveControl(), B);
    TDriverSemJanela::Digita("xy");
    TDriverSemJanela::Pressiona(Teclas::VK_BACK);
    // Disabled while it has the focus, B must still serve as the starting point for the next
    // Shift+Tab.
    B->SetEnabled(false);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB, ssShift);
    EXPECT_EQ(Form.ActiveControl(), C);
    // C is the first in the order, so going back from it wraps round to the end, where A is.
    TDriverSemJanela::Pressiona(Teclas::VK_TAB, ssShift);
    EXPECT_EQ(Form.ActiveControl(), A);  // B disabled is skipped
    Form.SetModalResult(mrOk);
  });
  EXPECT_EQ(Form.ShowModal(), mrOk);
  EXPECT_EQ(B->Text(), "x");
  // There is no "-A" at the end: closing the form does not run the exit handler of the control
  // that has the focus.
  EXPECT_EQ(Eventos, (std::vector<std::string>{"+C", "-C", "+B", "-B", "+C", "-C", "+A"}));
}

// An edit entered from the keyboard or by the program selects its text, one
// entered by a click keeps the caret; Ctrl+A and Shift+Home/End select, and
// typing replaces the selection.
TEST(Formularios, EditSelecionaComoAPlataforma) {
  struct TPasso {
    uint16_t Tecla;
    TShiftState Shift;
  };
  // Each row enters the edit by Tab or by a click, presses its keys and gives the selection
  // expected before and the text after typing "x". For Left and Shift+Home the caret goes to 6,
  // then 5, and back to 0 with "abcde" selected, so "x" leaves "xf". With nothing selected, the
  // caret at the start gives "xabcdef".
  const struct {
    const char* Caso;
    bool PorClique;
    std::vector<TPasso> Passos;
    const char* Selecao;
    const char* Depois;  // after typing "x"
  } Casos[] = {
      {"Tab", false, {}, "abcdef", "x"},
      {"clique", true, {}, "", "xabcdef"},
      {"clique e Ctrl+A", true, {{'A', ssCtrl}}, "abcdef", "x"},
      {"Home, Right, Right, Shift+End", true, {{Teclas::VK_HOME, 0}, {Teclas::VK_RIGHT, 0}, {Teclas::VK_RIGHT, 0},
                                              {Teclas::VK_END, ssShift}}, "cdef", "abx"},
      {"Left, Shift+Home", true, {{Teclas::VK_END, 0}, {Teclas::VK_LEFT, 0}, {Teclas::VK_HOME, ssShift}}, "abcde",
       "xf"},
      {"Tab em memo", false, {}, "", "xabcdef"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TDriverSemJanela Driver;
    TForm Form(nullptr);
    auto* Primeiro = Cria<TEdit>(&Form, &Form, "Primeiro");
    // The case's name picks the control: one ending in "memo" gets a TMemo, which Tab enters
    // without selecting. Renaming that case would silently test a TEdit instead.
    TCustomEdit* Edit = std::string(C.Caso).ends_with("memo") ? static_cast<TCustomEdit*>(Cria<TMemo>(&Form, &Form, "E"))
                                                               : Cria<TEdit>(&Form, &Form, "E");
    Edit->SetText("abcdef");
    std::string Selecao, Depois;
    Driver.QuandoAbrir([&](TCustomForm&) {
      // The focus has to start elsewhere, or the Tab or click would not be an entry into the edit.
      // A failed ASSERT leaves the callback only, not the whole test.
      ASSERT_EQ(Form.ActiveControl(), Primeiro);
      if (C.PorClique) TDriverSemJanela::Clica(*Edit);
      else TDriverSemJanela::Pressiona(Teclas::VK_TAB);
      for (const TPasso& P : C.Passos) TDriverSemJanela::Pressiona(P.Tecla, P.Shift);
      // Read before typing, which replaces the selection.
      Selecao = Edit->SelText();
      TDriverSemJanela::Digita("x");
      Depois = Edit->Text();
      Form.SetModalResult(mrOk);
    });
    Form.ShowModal();
    EXPECT_EQ(Selecao, C.Selecao);
    EXPECT_EQ(Depois, C.Depois);
  }
}

TEST(Formularios, ModalFechaComAcaoEBotoes) {
  TDriverSemJanela Driver;
  TForm Form(nullptr);
  auto* Ok = Cria<TButton>(&Form, &Form, "BtnOk");
  Ok->SetModalResult(mrOk);
  Ok->SetDefault(true);
  auto* Cancela = Cria<TButton>(&Form, &Form, "BtnCancela");
  Cancela->SetModalResult(mrCancel);
  Cancela->SetCancel(true);
  // First in the tab order, so the edit has the focus on opening and Enter must find the default
  // button from there.
  Cria<TEdit>(&Form, &Form, "Edt")->SetTabOrder(0);
  bool Recusa = true;
  // Answering caNone vetoes the closing: the form stays open and its modal result goes back to
  // mrNone. The flag is captured by reference, so the callback can lift the veto halfway.
  Form.OnClose = [&](TComponent*, TCloseAction& Acao) { if (Recusa) Acao = caNone; };
  Driver.QuandoAbrir([&](TCustomForm&) {
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);  // Cancela, refused by OnClose
    EXPECT_EQ(Form.ModalResult(), mrNone);
    Recusa = false;
    TDriverSemJanela::Pressiona(Teclas::VK_RETURN);  // the default button from the edit
  });
  EXPECT_EQ(Form.ShowModal(), mrOk);
  // The same form is shown a second time. Recusa is false by now, so the closing is accepted, and
  // it answers mrCancel.
  Driver.QuandoAbrir([](TCustomForm&) {});  // left open: the close box
  EXPECT_EQ(Form.ShowModal(), mrCancel);
  EXPECT_FALSE(Form.Visible());
}

TEST(Formularios, PaginasMenusETimers) {
  TDriverSemJanela Driver;
  TForm Form(nullptr);
  auto* Paginas = Cria<TPageControl>(&Form, &Form, "Paginas");
  auto* P1 = Cria<TTabSheet>(&Form, Paginas, "P1");
  auto* P2 = Cria<TTabSheet>(&Form, Paginas, "P2");
  auto* E2 = Cria<TEdit>(&Form, P2, "E2");
  // The first sheet added becomes the active one without being asked for.
  EXPECT_EQ(Paginas->ActivePage(), P1);
  // An edit on a page that is not showing cannot take the focus; making its page active is enough
  // to change that.
  EXPECT_FALSE(E2->CanFocus());
  Paginas->SetActivePage(P2);
  EXPECT_TRUE(E2->CanFocus());
  // Deleting the active page hands its place to the one that remains.
  delete P2;
  EXPECT_EQ(Paginas->ActivePage(), P1);

  auto* Menu = new TMainMenu(&Form);
  auto* Arquivo = new TMenuItem(&Form);
  Arquivo->SetName("MnuArquivo");
  auto* Sair = new TMenuItem(&Form);
  Sair->SetName("MnuSair");
  Menu->Items()->Add(Arquivo);
  Arquivo->Add(Sair);
  int Cliques = 0;
  Sair->OnClick = [&](TComponent*) { ++Cliques; };
  EXPECT_TRUE(TDriverSemJanela::EscolheMenu(Form, "mnusair"));
  // Disabling the parent item is enough to block Sair, though Sair itself stays enabled.
  // EscolheMenu answers false both for that and for a name it cannot find.
  Arquivo->SetEnabled(false);
  EXPECT_FALSE(TDriverSemJanela::EscolheMenu(Form, "MnuSair"));
  EXPECT_FALSE(TDriverSemJanela::EscolheMenu(Form, "MnuNenhum"));
  EXPECT_EQ(Cliques, 1);

  auto* Timer = new TTimer(&Form);
  Timer->OnTimer = [&](TComponent*) { ++Cliques; };
  // Dispara runs the handler at once, with no waiting, and does nothing on a disabled timer. One
  // menu click and one firing make the 2 expected.
  Timer->Dispara();
  Timer->SetEnabled(false);
  Timer->Dispara();
  EXPECT_EQ(Cliques, 2);
}

TEST(JanelasMensagem, PerguntaRespondidaNaoPorEsc) {
  TDriverSemJanela Driver;
  TInteracaoJanelas Janelas;
  // Kind 3 asks yes or no. Esc and the close box both count as "no", so leaving the question never
  // confirms it, while Enter takes the default button, here bmSim.
  const struct { std::function<void(TCustomForm&)> Acao; int Resposta; } Casos[] = {
      {[](TCustomForm&) { TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE); }, mrNo},
      {[](TCustomForm& F) { F.Close(); }, mrNo},  // the close box
      {[](TCustomForm&) { TDriverSemJanela::Pressiona(Teclas::VK_RETURN); }, mrYes},
      {[](TCustomForm& F) { TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TButton>(F, "BtnNao")); }, mrNo},
  };
  for (const auto& C : Casos) {
    Driver.QuandoAbrir(C.Acao);
    EXPECT_EQ(Mensagem("Confirma?", 3, bmSim), C.Resposta);
  }
  // The driver keeps a record of each window shown, which can be read after the window has closed.
  const auto& Ultimo = Driver.Mostrados().back();
  EXPECT_EQ(Ultimo.Classe, "TLibMensagem");
  EXPECT_EQ(Ultimo.Caption, "Atenção");
  EXPECT_EQ(Ultimo.Textos, std::vector<std::string>{"Confirma?"});
}

TEST(JanelasMensagem, LayoutEFocoDoPadrao) {
  TDriverSemJanela Driver;
  TInteracaoJanelas Janelas;
  Driver.QuandoAbrir([](TCustomForm& F) {
    auto& M = dynamic_cast<TLibMensagem&>(F);
    // The caller asks for bmOk as the default, but a question has no such button, so the focus
    // falls on the first one shown.
    EXPECT_EQ(F.ActiveControl(), M.BtnSim);  // Ok is not shown
    EXPECT_TRUE(M.BtnNao->Visible());
    EXPECT_FALSE(M.BtnOk->Visible());
    // Two buttons: width from 155 + 2 x 25 + frame, at least half the screen.
    EXPECT_EQ(M.LblMsg->Left(), 35 + 32);
    // Vertical places are given relative to the label's height, so these checks hold however tall
    // the text turns out.
    EXPECT_EQ(M.BtnSim->Top(), 2 * 25 + M.LblMsg->Height());
    EXPECT_EQ(M.BtnNao->Left() - M.BtnSim->Left(), 80);
    EXPECT_EQ(F.ClientHeight(), 3 * 25 + M.LblMsg->Height() + 12);
    EXPECT_EQ(F.Left(), (Screen().Width() - F.Width()) / 2);
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
  });
  EXPECT_EQ(Mensagem("Pergunta", 3, bmOk), mrNo);
  // Kinds 0 to 2: Esc does nothing, the close box answers 2.
  Driver.QuandoAbrir([](TCustomForm& F) {
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_EQ(F.ModalResult(), mrNone);
  });
  EXPECT_EQ(Mensagem("Falhou.", 1, bmOk), mrCancel);
  // Help keeps the box open.
  Driver.QuandoAbrir([](TCustomForm& F) {
    auto& M = dynamic_cast<TLibMensagem&>(F);
    // If help ended the box, the click on BtnIgnora could no longer give the answer, and the call
    // would not return mrIgnore.
    TDriverSemJanela::Clica(*M.BtnAjuda);
    EXPECT_EQ(F.ModalResult(), mrNone);
    TDriverSemJanela::Clica(*M.BtnIgnora);
  });
  EXPECT_EQ(MostraMensagem("Copiar", "Existe.", {bmSim, bmNao, bmIgnora, bmAjuda}, 3, bmSim), mrIgnore);
}

TEST(JanelasMensagem, OpcoesComCaptionsDoChamador) {
  TDriverSemJanela Driver;
  TInteracaoJanelas Janelas;
  Driver.Responde("Não");
  // The answer is the position in the list, counted from 0. The driver is given the caption
  // without its "&".
  EXPECT_EQ(MensagemOpcoes("Salvar?", 3, {"&Sim", "&Não", "&Cancela"}), 1);
  Driver.QuandoAbrir([](TCustomForm&) { TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE); });
  // Esc gives -1, which no option can have, so a caller can tell it from the first choice.
  EXPECT_EQ(MensagemOpcoes("Salvar?", 3, {"&Sim", "&Não"}), -1);
  Driver.Responde("Fechar");
  // With no options the box still offers a "Fechar" button, and that one answers 0.
  EXPECT_EQ(MensagemOpcoes("Nada", 1, {}), 0);
  // Equal captions answer the first; a long caption widens every button.
  const std::string Longa(40, 'W');
  Driver.QuandoAbrir([&](TCustomForm& F) {
    std::vector<TButton*> Botoes;
    for (TControl* C : F.Controls())
      if (auto* B = dynamic_cast<TButton*>(C)) Botoes.push_back(B);
    // The callback indexes the buttons up to 2, so it must stop here when their number differs.
    ASSERT_EQ(Botoes.size(), 3u);
    // The 40 letters at 7 each plus 12 make 292, and the short buttons take that width too. The
    // form has to hold three of them with their spacing: 3 x 297 = 891.
    EXPECT_EQ(Botoes[0]->Width(), 40 * 7 + 12);
    EXPECT_EQ(Botoes[1]->Width(), Botoes[0]->Width());
    EXPECT_GE(F.ClientWidth(), 3 * (40 * 7 + 17));
    TDriverSemJanela::Clica(*Botoes[2]);
  });
  // The third button is clicked, yet the answer is 0 and not 2, as its caption is also that of the
  // first.
  EXPECT_EQ(MensagemOpcoes("Qual?", 0, {"B", Longa, "B"}), 0);
  // A box taller than the screen is placed at its top edge.
  Screen().DefineTamanho(1024, 100);
  Driver.QuandoAbrir([](TCustomForm& F) { EXPECT_EQ(F.Top(), 0); });
  MensagemOpcoes(std::string(3000, 'x'), 2, {"Ok"});
  // Screen() is shared and outlives this test, so the small size must not be left for the tests
  // that follow.
  Screen().DefineTamanho(1024, 768);
}

TEST(Disposicao, CamposEmLinhasGruposEPaginas) {
  TForm Form(nullptr);
  // The fields start without a parent; Campo gives them the container of the layout that places
  // them.
  auto* Codigo = new TEdit(&Form);
  auto* Nome = new TEdit(&Form);
  auto* Ativo = new TCheckBox(&Form);
  auto* Grupo = new TGroupBox(&Form);
  auto* Cidade = new TEdit(&Form);
  // The 80 is the width kept for each label: after a margin of 8, the first field starts at 88.
  TDisposicao Tela(Form, 80);
  TLabel* RotuloCodigo = Tela.Campo("Código:", *Codigo, 60);
  Tela.Campo("Nome:", *Nome, 200);
  // Linha starts a new row. An empty label takes no room, so the check box begins at the margin,
  // 8, and not at 88.
  Tela.Linha().Campo("", *Ativo);
  Tela.Linha().Campo("", *Grupo, 300);
  TDisposicao NoGrupo(*Grupo, 60);
  NoGrupo.Campo("Cidade:", *Cidade);
  EXPECT_EQ(RotuloCodigo->FocusControl(), Codigo);
  EXPECT_EQ(RotuloCodigo->Left(), 8);
  EXPECT_EQ(Codigo->Left(), 88);
  EXPECT_EQ(Codigo->Width(), 60);
  // On the same row the next field comes after the first one, a gap of 6 and its own label: 88 +
  // 60 + 6 + 80 = 234.
  EXPECT_EQ(Nome->Left(), 88 + 60 + 6 + 80);
  EXPECT_EQ(Nome->Top(), Codigo->Top());
  EXPECT_EQ(Ativo->Left(), 8);
  // Margin 8, the row's height of 21 and a gap of 6 put the second row at 35; the check box is 17
  // high, so the group comes at 58.
  EXPECT_EQ(Ativo->Top(), 8 + 21 + 6);
  EXPECT_EQ(Grupo->Top(), Ativo->Top() + 17 + 6);
  EXPECT_EQ(Cidade->Parent(), Grupo);
  EXPECT_EQ(Cidade->Top(), 18);  // under the group's caption
  EXPECT_EQ(Tela.Altura(), Grupo->Top() + Grupo->Height() + 8);
  // Placing order is the tab order.
  EXPECT_EQ(Form.FindNextControl(Codigo, true, true, false), Nome);
  // A row continued after a control placed earlier.
  auto* Uf = Cria<TEdit>(&Form, &Form, "EdtUf");
  // A temporary layout is enough, since it only places controls and the form owns them. The row
  // goes on after Codigo, with a label width of 30: 88 + 60 + 6 + 30 = 184.
  TDisposicao(Form, 30).AoLadoDe(*Codigo).Campo("UF:", *Uf, 30);
  EXPECT_EQ(Uf->Top(), Codigo->Top());
  EXPECT_EQ(Uf->Left(), 88 + 60 + 6 + 30);
  // A row of buttons from a point given, each after the one before.
  auto* Primeiro = Cria<TButton>(&Form, &Form, "BtnPrimeiro");
  auto* Segundo = Cria<TButton>(&Form, &Form, "BtnSegundo");
  TDisposicao Botoes(Form, 0, 8, 4);
  Botoes.Em(20, 200).Campo("", *Primeiro, 50);
  Botoes.Campo("", *Segundo, 70);
  EXPECT_EQ(std::vector<int>({Primeiro->Left(), Primeiro->Top(), Segundo->Left(), Segundo->Top()}),
            std::vector<int>({20, 200, 20 + 50 + 4, 200}));
  // Esquerda tells where the next control would go, with the gap of 4 already added: 148.
  EXPECT_EQ(Botoes.Esquerda(), 20 + 50 + 4 + 70 + 4);
}

TEST(Formularios, KeyPreviewVeAntesDoControle) {
  TDriverSemJanela Driver;
  TForm Form(nullptr);
  auto* Edit = Cria<TEdit>(&Form, &Form, "EdtNome");
  std::vector<std::string> Vistas;
  Form.SetKeyPreview(true);
  // Key comes by reference, and setting it to 0 uses the key up: the edit's own handler is then
  // not called.
  Form.OnKeyDown = [&](TComponent*, uint16_t& Key, TShiftState) {
    Vistas.push_back("form");
    if (Key == Teclas::VK_F1 + 1) Key = 0;  // F2 is the form's
  };
  Edit->OnKeyDown = [&](TComponent*, uint16_t&, TShiftState) { Vistas.push_back("edit"); };
  Driver.QuandoAbrir([](TCustomForm& F) {
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 1);
    TDriverSemJanela::Pressiona(Teclas::VK_HOME);
    F.SetModalResult(mrOk);
  });
  Form.ShowModal();
  // F2 stops at the form and gives one "form"; Home passes on and gives "form" and then "edit".
  EXPECT_EQ(Vistas, (std::vector<std::string>{"form", "form", "edit"}));
}

// Alt with a letter: the form's own keys first (a toolbar's Alt+P), then the
// button whose caption has that letter after "&", which takes the focus.
TEST(Formularios, AltComLetraDoFormAntesDoBotao) {
  // P belongs to a button too, but the form uses it up first. B finds nothing because "&&" is a
  // literal ampersand and marks no letter, and S finds "&sair" in spite of the case.
  const struct {
    char Letra;
    const char* Clicado;  // empty: no button
  } Casos[] = {{'P', ""}, {'E', "BtnLimite"}, {'B', ""}, {'S', "BtnSair"}, {'X', ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(1, C.Letra));
    TDriverSemJanela Driver;
    TForm Form(nullptr);
    // Created first so that it has the focus on opening; still having it after the key shows that
    // no button took it.
    Cria<TEdit>(&Form, &Form, "EdtNome");
    std::string Clicado;
    for (const auto& [Nome, Caption] : {std::pair{"BtnPedidos", "&Pedidos"}, std::pair{"BtnLimite", "Limit&e"},
                                        std::pair{"BtnAB", "A&&B"}, std::pair{"BtnSair", "&sair"}}) {
      auto* B = Cria<TButton>(&Form, &Form, Nome);
      B->SetCaption(Caption);
      // B is captured by value, since the loop variable is gone by the time the handler runs.
      B->OnClick = [&Clicado, B](TComponent*) { Clicado = B->Name(); };
    }
    Form.SetKeyPreview(true);
    Form.OnKeyDown = [](TComponent*, uint16_t& Key, TShiftState Shift) {
      if (Key == 'P' && Shift == ssAlt) Key = 0;
    };
    Driver.QuandoAbrir([&](TCustomForm& F) {
      TDriverSemJanela::Pressiona(static_cast<uint16_t>(C.Letra), ssAlt);
      if (*C.Clicado)
        EXPECT_EQ(F.ActiveControl()->Name(), C.Clicado);
      else
        EXPECT_EQ(F.ActiveControl()->Name(), "EdtNome");
      F.SetModalResult(mrOk);
    });
    Form.ShowModal();
    EXPECT_EQ(Clicado, C.Clicado);
  }
}

// A window of fixed size shown grows to hold its controls with their margin;
// a sizeable one and an aligned control are left as they are.
TEST(Formularios, DialogoCabeOsControles) {
  // The form starts at 300 by 200 and the edit ends at 420 by 300, so with a margin of 8 a fixed
  // window must grow to 428 by 308.
  const struct {
    TBorderStyle Borda;
    TAlign Alinhamento;
    int Largura, Altura;
  } Casos[] = {{bsDialog, alNone, 428, 308}, {bsSingle, alNone, 428, 308}, {bsSizeable, alNone, 300, 200},
               {bsDialog, alRight, 300, 200}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Borda) + " " + std::to_string(C.Alinhamento));
    TDriverSemJanela Driver;
    TForm Form(nullptr);
    Form.SetBorderStyle(C.Borda);
    Form.SetClientWidth(300);
    Form.SetClientHeight(200);
    auto* Edit = Cria<TEdit>(&Form, &Form, "EdtNumero");
    Edit->SetBounds(320, 280, 100, 20);
    Edit->SetAlign(C.Alinhamento);
    Cria<TEdit>(&Form, &Form, "EdtSerie")->SetBounds(8, 8, 100, 20);
    Driver.QuandoAbrir([](TCustomForm& F) { F.SetModalResult(mrOk); });
    Form.ShowModal();
    EXPECT_EQ(Form.ClientWidth(), C.Largura);
    EXPECT_EQ(Form.ClientHeight(), C.Altura);
  }
}

// An exit handler that refuses keeps the focus on its control, once: the next
// move goes through when the handler lets it.
TEST(Componentes, SaidaRecusadaMantemOFoco) {
  TForm Form(nullptr);
  auto* Codigo = Cria<TEdit>(&Form, &Form, "EdtCodigo");
  auto* Nome = Cria<TEdit>(&Form, &Form, "EdtNome");
  bool Recusa = true;
  int Entradas = 0;
  Codigo->OnExit = [&](TComponent*) {
    // Called while the exit is under way, this cancels the move: Codigo stays active and the enter
    // handler of Nome does not run.
    if (Recusa) Form.MantemFoco();
  };
  Nome->OnEnter = [&](TComponent*) { ++Entradas; };
  Form.FocusControl(Codigo);
  Form.FocusControl(Nome);
  EXPECT_EQ(Form.ActiveControl(), Codigo);
  EXPECT_EQ(Entradas, 0);
  Recusa = false;
  Form.FocusControl(Nome);
  EXPECT_EQ(Form.ActiveControl(), Nome);
  EXPECT_EQ(Entradas, 1);
}

// A click or the space bar on a radio button checks it and unchecks its
// siblings; on a checked one it changes nothing. A check box toggles.
TEST(Componentes, RadioMarcadoContinuaMarcado) {
  TForm Form(nullptr);
  auto* Linhas = Cria<TRadioButton>(&Form, &Form, "RBLinhas");
  auto* Colunas = Cria<TRadioButton>(&Form, &Form, "RBColunas");
  auto* Marca = Cria<TCheckBox>(&Form, &Form, "CBMarca");
  int Cliques = 0;
  Linhas->OnClick = [&](TComponent*) { ++Cliques; };
  Linhas->SetChecked(true);
  Linhas->Click();
  char32_t Espaco = Teclas::VK_SPACE;
  Linhas->KeyPress(Espaco);
  EXPECT_TRUE(Linhas->Checked());
  EXPECT_FALSE(Colunas->Checked());
  // The button goes from unchecked to checked just once, in SetChecked, and so the handler has run
  // once; neither the click nor the space bar adds to it.
  EXPECT_EQ(Cliques, 1);
  Colunas->Click();
  EXPECT_TRUE(Colunas->Checked());
  EXPECT_FALSE(Linhas->Checked());
  Marca->Click();
  EXPECT_TRUE(Marca->Checked());
  Marca->Click();
  EXPECT_FALSE(Marca->Checked());
}

TEST(JanelasMensagem, PerguntaDeTextoPeloTeclado) {
  TDriverSemJanela Driver;
  TInteracaoJanelas Janelas;
  const struct {
    const char* Caso;
    std::function<void(TCustomForm&)> Acao;
    // An optional keeps a cancelled question apart from a text that was confirmed, even an empty
    // one.
    std::optional<std::string> Resposta;
  } Casos[] = {
      {"digitado e Enter",
       [](TCustomForm& F) {
         auto& P = dynamic_cast<TLibPerguntaTexto&>(F);
         EXPECT_EQ(F.ActiveControl(), P.EdtTexto);
         EXPECT_EQ(P.EdtTexto->SelText(), "Servidor fora.");  // selected: typing replaces it
         TDriverSemJanela::Digita("Sem internet");
         TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
       },
       "Sem internet"},
      {"acrescentado e OK",
       [](TCustomForm& F) {
         // End drops the initial selection and puts the caret after the text, so typing adds to it
         // and does not replace it.
         TDriverSemJanela::Pressiona(Teclas::VK_END);
         TDriverSemJanela::Digita(" Hoje.");
         TDriverSemJanela::Clica(*dynamic_cast<TLibPerguntaTexto&>(F).BtnOk);
       },
       "Servidor fora. Hoje."},
      {"Esc", [](TCustomForm&) { TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE); }, std::nullopt},
      {"Cancelar",
       [](TCustomForm& F) {
         // Text typed before cancelling is thrown away: the answer is nullopt, not "outro".
         TDriverSemJanela::Digita("outro");
         TDriverSemJanela::Clica(*dynamic_cast<TLibPerguntaTexto&>(F).BtnCancela);
       },
       std::nullopt},
      {"fechada", [](TCustomForm& F) { F.Close(); }, std::nullopt},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Driver.QuandoAbrir(C.Acao);
    EXPECT_EQ(PerguntaTexto("Contingência", "Justificativa", "Servidor fora."), C.Resposta);
  }
  const auto& Ultimo = Driver.Mostrados().back();
  EXPECT_EQ(Ultimo.Classe, "TLibPerguntaTexto");
  EXPECT_EQ(Ultimo.Caption, "Contingência");
  // Only the label's text is recorded here; the contents of the edit are not among them.
  EXPECT_EQ(Ultimo.Textos, std::vector<std::string>{"Justificativa"});
}
