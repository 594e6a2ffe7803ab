/*
 * Checks how focus, validation and colours follow the keyboard, then how the combo, status bar and
 * stock images behave. Small concrete classes join the shared Kovra behaviour to an edit, a check
 * box and a radio group, and helpers place them on a form. In the navigation tests a handler
 * queued with QuandoAbrir runs inside ShowModal, presses keys and reads the focused control's name
 * after each move. Controls must therefore be created, configured and closed with FinalizaCarga
 * before the form is shown. Messages raised by refusals are collected by TRoteiroInteracao, so
 * their number shows which moves were checked.
 */
#include "Lib/controls/AddMessages.h"

#include <gtest/gtest.h>

#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibCustomRadioGroup.h"
#include "Lib/controls/CLibCustomToolBar.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibStatusBar.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/LibImagens.h"
#include "platform/ui/SemJanela.h"
#include "tests/Lib/controls/Teclado.h"

namespace {

// A character edit as the concrete controls place it.
class TKvEditTeste : public TKvControle<TEdit> {
  KV_CLASSE
public:
  using TKvControle::TKvControle;
  // Lets the shared validation select the text of a refused edit, ready to be typed over; the test
  // with "xx" relies on it.
  bool SelecionaTodoTexto() override {
    SelectAll();
    return true;
  }
};
// Publishing Kovra as an object property is what lets paths such as "Kovra.UsaCorFoco" reach the
// settings by name.
KV_DEFINE_CLASSE(TKvEditTeste, TEdit, Objeto("Kovra", &TKvEditTeste::Kovra))

class TKvCheckTeste : public TKvControle<TCheckBox> {
  KV_CLASSE
public:
  using TKvControle::TKvControle;
};
KV_DEFINE_CLASSE(TKvCheckTeste, TCheckBox, Objeto("Kovra", &TKvCheckTeste::Kovra))

class TKvRadioGroupTeste : public TKvControle<TKvCustomRadioGroup> {
  KV_CLASSE
public:
  using TKvControle::TKvControle;
};
KV_DEFINE_CLASSE(TKvRadioGroupTeste, TKvCustomRadioGroup, Objeto("Kovra", &TKvRadioGroupTeste::Kovra))

template <class T>
T* Cria(TComponent* Dono, TWinControl* Pai, const std::string& Nome) {
  // Owner and parent are separate here: the form owns everything, while the parent may be a tab
  // sheet, a frame or a toolbar, and that nesting is what navigation follows.
  auto* C = new T(Dono);
  C->SetName(Nome);
  C->SetParent(Pai);
  return C;
}

// TabEnter makes Enter advance like Tab. The two colours differ from the normal ones, so the tests
// can tell a focused edit from one that has been left.
TKvEditTeste* Edit(TForm& Form, TWinControl* Pai, const std::string& Nome) {
  auto* E = Cria<TKvEditTeste>(&Form, Pai, Nome);
  E->Kovra()->SetTabEnter(true);
  E->Kovra()->SetUsaCorFoco(true);
  E->Kovra()->SetCorFoco(clInfoBk);
  E->Kovra()->SetCorLabel(clBlue);
  return E;
}

}  // namespace

TEST(Navegacao, EnterComoTabObrigatorioEValidacao) {
  TDriverSemJanela Driver;
  TRoteiroInteracao Roteiro;
  TForm Form(nullptr);
  auto* Rotulo = Cria<TLabel>(&Form, &Form, "LblCodigo");
  auto* Codigo = Edit(Form, &Form, "EdtCodigo");
  Codigo->Kovra()->AtribuiLabelAssociado(Rotulo);
  auto* Nome = Edit(Form, &Form, "EdtNome");
  Nome->Kovra()->SetObrigatorio(true);
  auto* Cidade = Edit(Form, &Form, "EdtCidade");
  // Refuses just the text "xx", so an empty Cidade would pass.
  Cidade->SetOnValida([](TComponent* Sender, bool& lValido) {
    lValido = static_cast<TKvEditTeste*>(Sender)->Text() != "xx";
  });
  Form.FinalizaCarga();
  // Nothing in this handler runs until ShowModal below, and the locals it captures by reference
  // are still alive then.
  Driver.QuandoAbrir([&](TCustomForm&) {
    using D = TDriverSemJanela;
    EXPECT_EQ(Focado(Form), "EdtCodigo");
    EXPECT_EQ(Codigo->Color(), clInfoBk);
    EXPECT_EQ(Rotulo->Font()->Color(), clBlue);
    D::Pressiona(Teclas::VK_RETURN);
    EXPECT_EQ(Focado(Form), "EdtNome");
    EXPECT_EQ(Codigo->Color(), clWindow);
    EXPECT_EQ(Rotulo->Font()->Color(), clWindowText);
    // Each forward key is refused once on the empty field, which gives the three messages counted
    // after the loop.
    for (const uint16_t Tecla : {Teclas::VK_RETURN, Teclas::VK_TAB, Teclas::VK_DOWN}) {
      SCOPED_TRACE(Tecla);
      D::Pressiona(Tecla);  // empty and required: refused
      EXPECT_EQ(Focado(Form), "EdtNome");
    }
    EXPECT_EQ(Roteiro.Textos().size(), 3u);
    D::Pressiona(Teclas::VK_TAB, ssShift);  // backward without a check
    EXPECT_EQ(Focado(Form), "EdtCodigo");
    // Down passes the unrequired Codigo and returns to Nome; with "Ana" typed, the same Tab that
    // was refused before now goes through.
    D::Pressiona(Teclas::VK_DOWN);
    D::Digita("Ana");
    D::Pressiona(Teclas::VK_TAB);
    EXPECT_EQ(Focado(Form), "EdtCidade");
    D::Digita("xx");
    D::Pressiona(Teclas::VK_RETURN);  // OnValida refuses: the focus stays, the text selected
    EXPECT_EQ(Focado(Form), "EdtCidade");
    EXPECT_EQ(Cidade->SelText(), "xx");
    D::Pressiona(Teclas::VK_TAB, ssCtrl);  // left to the platform, which moves nothing
    EXPECT_EQ(Focado(Form), "EdtCidade");
    D::Pressiona(Teclas::VK_UP);  // backward without a check
    EXPECT_EQ(Focado(Form), "EdtNome");
    Form.SetModalResult(mrOk);
  });
  EXPECT_EQ(Form.ShowModal(), mrOk);
  // Still three at the end: neither the backward moves nor the refusal by OnValida added a
  // message.
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>(3, "Campo de preenchimento Obrigatório."));
  EXPECT_EQ(Roteiro.Mostradas()[0].Titulo, "Erro");
}

TEST(Navegacao, ControleDesabilitadoOuInvisivelSempreValido) {
  TRoteiroInteracao Roteiro;
  TForm Form(nullptr);
  auto* Nome = Edit(Form, &Form, "EdtNome");
  Nome->Kovra()->SetObrigatorio(true);
  Nome->SetEnabled(false);
  // Nome is required and empty, yet a user cannot fill a disabled or hidden field, so it must not
  // block the form.
  EXPECT_TRUE(Nome->Kovra()->Valida(Nome));
  Nome->SetEnabled(true);
  Nome->SetVisible(false);
  EXPECT_TRUE(Nome->Kovra()->Valida(Nome));
  Nome->SetVisible(true);
  bool Interna = false;
  // With the field enabled and visible again, the required check fails first and the internal
  // validation is skipped.
  Nome->Kovra()->ValidacaoInterna = [&](TComponent*, bool&) { Interna = true; };
  EXPECT_FALSE(Nome->Kovra()->Valida(Nome));
  EXPECT_FALSE(Interna);  // not called after a refusal
  auto* Grupo = Cria<TKvRadioGroupTeste>(&Form, &Form, "RgTipo");
  Grupo->Kovra()->SetObrigatorio(true);
  EXPECT_FALSE(Grupo->Kovra()->Valida(Grupo));
  // Index 0 is a real choice, so the first item satisfies a required group; before it, nothing was
  // selected.
  Grupo->AtribuiItemIndex(0);
  EXPECT_TRUE(Grupo->Kovra()->Valida(Grupo));
  EXPECT_EQ(Roteiro.Textos().size(), 2u);
}

TEST(Navegacao, RotuloAssociadoEPropriedadesPorCaminho) {
  TRoteiroInteracao Roteiro;
  TForm Form(nullptr);
  auto* Rotulo = Cria<TLabel>(&Form, &Form, "LblAtivo");
  auto* Check = Cria<TKvCheckTeste>(&Form, &Form, "ChkAtivo");
  // A check box refuses an associated label: the pointer stays null and a message says so.
  Check->Kovra()->AtribuiLabelAssociado(Rotulo);
  EXPECT_EQ(Check->Kovra()->LabelAssociado(), nullptr);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"LabelAssociado desativado para este componente"});
  auto* Edt = Edit(Form, &Form, "EdtNome");
  Edt->Kovra()->AtribuiLabelAssociado(Rotulo);
  // The association detaches the label from its parent's font, since its colour is changed on its
  // own when focus comes and goes.
  EXPECT_FALSE(Rotulo->ParentFont());
  // Freeing the label must clear the edit's pointer, or the next focus change would colour a dead
  // object.
  delete Rotulo;
  EXPECT_EQ(Edt->Kovra()->LabelAssociado(), nullptr);

  EXPECT_TRUE(GravaPropriedadeOrdinal(Edt, "Kovra.UsaCorFoco", 0));
  EXPECT_FALSE(Edt->Kovra()->UsaCorFoco());
  // The path ignores case, and the colour may be given by its name as text.
  EXPECT_TRUE(GravaPropriedadeVariante(Edt, "kovra.corfoco", std::string("clAqua")));
  EXPECT_EQ(Edt->Kovra()->CorFoco(), clAqua);
  EXPECT_EQ(LePropriedadeOrdinal(Edt, "Kovra.TabEnter"), 1);
  // UsaCorFoco was switched off through the path above, so this shows that enabling turns it back
  // on. Disabling makes the edit read-only and grey and turns it off again.
  HabilitaEdicao(Edt, true);
  EXPECT_TRUE(Edt->Kovra()->UsaCorFoco());
  HabilitaEdicao(Edt, false);
  EXPECT_TRUE(Edt->ReadOnly());
  EXPECT_EQ(Edt->Color(), clBtnFace);
  EXPECT_FALSE(Edt->Kovra()->UsaCorFoco());
  // A read-only edit keeps its colour on entry.
  Edt->Kovra()->SetUsaCorFoco(true);
  Edt->DoEnter();
  EXPECT_EQ(Edt->Color(), clBtnFace);
}

TEST(Navegacao, PaginasPulamAbaEscondida) {
  TDriverSemJanela Driver;
  TForm Form(nullptr);
  auto* Paginas = Cria<TPageControl>(&Form, &Form, "Paginas");
  auto* P1 = Cria<TTabSheet>(&Form, Paginas, "P1");
  auto* P2 = Cria<TTabSheet>(&Form, Paginas, "P2");
  auto* P3 = Cria<TTabSheet>(&Form, Paginas, "P3");
  // Sets the starting focus inside the first page.
  Form.SetActiveControl(Edit(Form, P1, "E1"));
  Edit(Form, P2, "E2");
  Edit(Form, P3, "E3");
  Edit(Form, &Form, "EFim");
  // With P2 hidden, E2 must be skipped both ways: Tab goes from E1 to E3, and Up goes from E3 to
  // E1, changing the active page each time.
  P2->SetTabVisible(false);
  Form.FinalizaCarga();
  Driver.QuandoAbrir([&](TCustomForm&) {
    using D = TDriverSemJanela;
    EXPECT_EQ(Focado(Form), "E1");
    D::Pressiona(Teclas::VK_TAB);
    EXPECT_EQ(Paginas->ActivePage(), P3);
    EXPECT_EQ(Focado(Form), "E3");
    D::Pressiona(Teclas::VK_RETURN);  // from the last page it leaves the page control
    EXPECT_EQ(Focado(Form), "EFim");
    D::Pressiona(Teclas::VK_TAB, ssShift);
    EXPECT_EQ(Focado(Form), "E3");
    D::Pressiona(Teclas::VK_UP);
    EXPECT_EQ(Paginas->ActivePage(), P1);
    EXPECT_EQ(Focado(Form), "E1");
  });
  Form.ShowModal();
}

TEST(Navegacao, QuadroDeDetalheEBarra) {
  TDriverSemJanela Driver;
  TForm Form(nullptr);
  // The order of creation sets the expected path: the master edit, then the frame with its toolbar
  // and two edits, then EdtObs after the frame.
  Edit(Form, &Form, "EdtMestre");
  auto* Quadro = Cria<TKvGroupBoxDetalhe>(&Form, &Form, "GbItens");
  auto* Barra = Cria<TKvCustomToolBar>(&Form, Quadro, "BarraItens");
  auto* Grava = Cria<TKvCustomButtonDetalhe>(&Form, Barra, "BtnGravaItem");
  Cria<TKvButtonNavegaDetalhe>(&Form, Barra, "BtnProximoItem");
  Edit(Form, Quadro, "EdtProduto");
  Edit(Form, Quadro, "EdtQuantidade");
  Edit(Form, &Form, "EdtObs");
  Grava->SetCaption("Grava");
  Form.FinalizaCarga();
  // The caption given above is gone once loading ends. The sizes and the bold font were not set
  // here, so they are the controls' own defaults.
  EXPECT_EQ(Grava->Caption(), "");
  EXPECT_EQ(Quadro->Width(), 250);
  EXPECT_EQ(Quadro->Height(), 140);
  EXPECT_TRUE(Barra->Font()->Bold());
  int Cliques = 0;
  // Only the first click interrupts; the second shows that a new click starts with the flag
  // cleared.
  Grava->OnClick = [&](TComponent*) {
    if (++Cliques == 1) Grava->InterrompeProcesso();
  };
  Driver.QuandoAbrir([&](TCustomForm&) {
    using D = TDriverSemJanela;
    Form.FocusControl(TDriverSemJanela::Procura<TWinControl>(Form, "EdtQuantidade"));
    D::Pressiona(Teclas::VK_TAB);  // the last control of the frame goes to its toolbar
    EXPECT_EQ(Focado(Form), "BtnGravaItem");
    // Down leaves the toolbar altogether, passing over BtnProximoItem, and enters the first edit
    // of the frame. Up leaves backward, to the control before the frame.
    D::Pressiona(Teclas::VK_DOWN);  // out of the toolbar, forward
    EXPECT_EQ(Focado(Form), "EdtProduto");
    Form.FocusControl(Grava);
    D::Pressiona(Teclas::VK_UP);
    EXPECT_EQ(Focado(Form), "EdtMestre");
    D::Clica(*Grava);
    EXPECT_TRUE(Grava->ProcessoInterrompido());
    D::Clica(*Grava);
    EXPECT_FALSE(Grava->ProcessoInterrompido());
  });
  Form.ShowModal();
}

TEST(Combo, TextoEdicaoEHabilitacao) {
  TForm Form(nullptr);
  auto* Combo = Cria<TKvCustomComboBox1>(&Form, &Form, "DBLCBCliente");
  // Disabling acts on the inner edit while the combo itself still reports enabled, so Enabled()
  // alone does not tell whether it can be used; CanFocus does.
  Combo->SetEnabled(false);
  EXPECT_TRUE(Combo->Enabled());
  EXPECT_FALSE(Combo->Edit()->Enabled());
  EXPECT_FALSE(Combo->CanFocus());
  Combo->SetEnabled(true);
  // Surrounding blanks are ignored, and empty or blank text reads as 0 instead of failing.
  const struct { const char* Texto; int64_t Valor; } Casos[] = {{" 42 ", 42}, {"", 0}, {"   ", 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    Combo->AtribuiText(C.Texto);
    EXPECT_EQ(Combo->LeTextoComoInteiro(), C.Valor);
  }
  // Text that is not wholly a number throws, and the message carries the control's name.
  // ADD_FAILURE is reached only if nothing was thrown.
  Combo->AtribuiText("4a");
  try {
    Combo->LeTextoComoInteiro();
    ADD_FAILURE();
  } catch (const std::runtime_error& E) {
    EXPECT_STREQ(E.what(), "Erro na conversão para Integer em DBLCBCliente");
  }
  int Mudancas = 0;
  // The sender must be the combo and not its inner edit, and one assignment must give exactly one
  // notification.
  Combo->OnChange = [&](TComponent* Sender) {
    EXPECT_EQ(Sender, Combo);
    ++Mudancas;
  };
  Combo->AtribuiText("7");
  EXPECT_EQ(Mudancas, 1);
  Combo->AtribuiTabStopLeitura(false);
  EXPECT_FALSE(TemParadaTab(Combo));
  EXPECT_FALSE(PodeReceberFoco(Combo));
  // Registration is made and removed through the combo, but it is the inner edit that ends up
  // registered.
  AddMensagem().Registra(Combo, false);
  EXPECT_TRUE(AddMensagem().Registrado(Combo->Edit()));
  AddMensagem().Remove(Combo);
  EXPECT_FALSE(AddMensagem().Registrado(Combo->Edit()));
}

TEST(BarraDeStatus, PaineisPilhaEProgresso) {
  TForm Primeiro(nullptr), Segundo(nullptr);
  auto* Barra1 = new TKvStatusBar(&Primeiro);
  Barra1->SetControleFoco(true);
  Barra1->SetWidth(600);
  Barra1->Paint();
  EXPECT_EQ(Barra1->PnlUsuario->Left(), 405);
  EXPECT_EQ(Barra1->PnlMensagem->Width(), 600);  // no period shown
  EXPECT_FALSE(Barra1->PnlPeriodo->Visible());
  // The period takes its width from the right: 600 - 100 puts it at 500, and the message panel
  // shrinks from 600 to 500.
  Barra1->AtribuiLarguraPeriodo(100);
  EXPECT_EQ(Barra1->PnlPeriodo->Left(), 500);
  EXPECT_TRUE(Barra1->PnlPeriodo->Visible());
  EXPECT_EQ(Barra1->PnlMensagem->Width(), 500);
  EXPECT_EQ(Barra1->LblTituloUsuario->Caption(), "Usuário:");
  // The company at 51, or after its caption where the font makes it wider.
  EXPECT_GE(Barra1->LblEmpresa->Left(), 51);
  EXPECT_GT(Barra1->LblEmpresa->Left(), Barra1->LblTituloEmpresa->Left() + Barra1->LblTituloEmpresa->Width());
  Barra1->SetEmpresa("0007-Exemplo");
  Barra1->SetMensagem("ajuda");
  EXPECT_EQ(Barra1->Empresa(), "0007-Exemplo");
  EXPECT_TRUE(Barra1->LblEmpresa->Enabled());
  // Bars with ControleFoco behave like a stack: painting the second greys the first, and deleting
  // the second gives the first its active look back.
  auto* Barra2 = new TKvStatusBar(&Segundo);
  Barra2->SetControleFoco(true);
  Barra2->Paint();
  EXPECT_FALSE(Barra1->LblEmpresa->Enabled());
  EXPECT_TRUE(Barra2->LblEmpresa->Enabled());
  delete Barra2;
  EXPECT_TRUE(Barra1->LblEmpresa->Enabled());
  Barra1->AtribuiMaximoProgresso(50);
  Barra1->MostraProgresso();
  EXPECT_FALSE(Barra1->LblMensagem->Visible());
  // Progress beyond the maximum is held at it: 80 becomes 50. While the gauge is shown the message
  // label is hidden, and it returns afterwards.
  Barra1->AtualizaProgresso(80);
  EXPECT_EQ(Barra1->Progresso->Progress(), 50);
  Barra1->EscondeProgresso();
  EXPECT_TRUE(Barra1->LblMensagem->Visible());
}

TEST(ImagensPadrao, TamanhosEAtribuicao) {
  const struct { const char* Nome; int Largura, Altura; } Casos[] = {
      {"GRAVA", 32, 16}, {"WARNING", 35, 35}, {"EXECUTA", 16, 16}, {"RETORNAREGISTRO", 46, 23}, {"FILTRO_OFF", 38, 23}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const auto Imagem = ImagemPadrao(IndiceImagemPadrao(C.Nome));
    ASSERT_TRUE(Imagem.Imagem);
    EXPECT_EQ(Imagem.Imagem->Width(), C.Largura);
    EXPECT_EQ(Imagem.Imagem->Height(), C.Altura);
  }
  EXPECT_EQ(IndiceImagemPadrao("FILTRO_OFF"), 28);
  TForm Form(nullptr);
  auto* Imagem = Cria<TImage>(&Form, &Form, "Img");
  // An index gives the same image to different kinds of control: a TImage receives it as its
  // picture, a TBitBtn as its glyph.
  AtribuiImagemPadrao(Imagem, 16);
  EXPECT_EQ(Imagem->Picture()->Width(), 35);
  auto* Botao = Cria<TBitBtn>(&Form, &Form, "Btn");
  AtribuiImagemPadrao(Botao, 0);
  EXPECT_EQ(Botao->Glyph()->Width(), 32);
  auto* Rotulo = Cria<TLabel>(&Form, &Form, "Lbl");
  EXPECT_NO_THROW(AtribuiImagemPadrao(Rotulo, 0));  // nothing to give a label
}

TEST(BarraDeStatus, LinhaDeAjudaDoControleComFoco) {
  TForm Form(nullptr);
  auto* Barra = new TKvStatusBar(&Form);
  Barra->SetParent(&Form);
  auto* Codigo = Edit(Form, &Form, "edtCodigo");
  Codigo->SetHint("Código do cliente");
  auto* Nome = Edit(Form, &Form, "edtNome");
  // Shown without ShowModal, so the test goes on running and moves the focus itself.
  Form.Show();
  Codigo->SetFocus();
  EXPECT_EQ(Barra->Mensagem(), "Código do cliente");
  Nome->SetFocus();
  // Nome has no hint, so the line must be emptied and not keep the text of the previous control.
  EXPECT_EQ(Barra->Mensagem(), "");
}
