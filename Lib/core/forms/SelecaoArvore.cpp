/*
 * Base window for choosing a node of a tree, with a search panel below it. A derived form fills
 * Arvore after construction and follows the selection through ArvoreMudou; the base handles
 * searching, confirming and the Enter key. FPesquisaAlterada separates a new search from a
 * repeated one, and FConfirmado tells a confirmed choice from a closed window.
 */
#include "Lib/core/forms/SelecaoArvore.h"

#include "Lib/core/LibFuncoes.h"
#include "platform/ui/LibImagens.h"

KV_DEFINE_CLASSE(TSelecaoArvore, TForm, )

namespace {

// The form owns the new control while Pai hosts it visually, so the two differ for what sits
// inside the search panel.
template <class T>
T* Cria(TForm& Form, TWinControl* Pai, const char* Nome, int Left, int Top, int Width, int Height) {
  auto* C = new T(&Form);
  C->SetName(Nome);
  C->SetParent(Pai);
  C->SetBounds(Left, Top, Width, Height);
  return C;
}

TSpeedButton* CriaBotaoFigura(TForm& Form, TWinControl* Pai, const char* Nome, const char* Figura,
                              int Left) {
  auto* Botao = Cria<TSpeedButton>(Form, Pai, Nome, Left, 7, 23, 22);
  // The glyph bitmap is split into two images side by side.
  Botao->SetNumGlyphs(2);
  *Botao->Glyph() = *ImagemPadrao(IndiceImagemPadrao(Figura)).Imagem;
  return Botao;
}

}  // namespace

TSelecaoArvore::TSelecaoArvore(TComponent* AOwner, const char* Nome, const char* Titulo,
                               const char* NomeArvore, int Largura)
    : TForm(AOwner) {
  SetName(Nome);
  SetCaption(Titulo);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(Largura);
  SetClientHeight(420);

  Arvore = Cria<TTreeView>(*this, this, NomeArvore, 8, 8, Largura - 16, 320);
  // ArvoreMudou is pure virtual at this level and the derived part does not exist yet, so the tree
  // must not change selection inside this constructor.
  Arvore->OnChange = [this](TComponent*, TTreeNode* No) { ArvoreMudou(No); };
  Arvore->OnDblClick = [this](TComponent* Sender) { BtnConfirmaClick(Sender); };

  PPesquisa = Cria<TPanel>(*this, this, "PPesquisa", 8, 334, Largura - 16, 36);
  LbPesquisa = Cria<TLabel>(*this, PPesquisa, "LbPesquisa", 8, 11, 50, 13);
  LbPesquisa->SetCaption("Pesquisa");
  ECPesquisa = Cria<TKvEditChar>(*this, PPesquisa, "ECPesquisa", 64, 7, Largura - 152, 21);
  // Marks the text as new, which makes the next search count as a first one.
  ECPesquisa->OnChange = [this](TComponent*) { FPesquisaAlterada = true; };
  LbPesquisa->SetFocusControl(ECPesquisa);
  ECPesquisa->Kovra()->AtribuiLabelAssociado(LbPesquisa);
  BtnPesquisa = CriaBotaoFigura(*this, PPesquisa, "BtnPesquisa", "PESQUISA", Largura - 80);
  BtnPesquisa->OnClick = [this](TComponent* Sender) { BtnPesquisaClick(Sender); };
  BtnLimpa = CriaBotaoFigura(*this, PPesquisa, "BtnLimpa", "CANCELA", Largura - 52);
  BtnLimpa->OnClick = [this](TComponent* Sender) { BtnLimpaClick(Sender); };

  BtnConfirma = Cria<TButton>(*this, this, "BtnConfirma", Largura / 2 - 86, 382, 80, 25);
  BtnConfirma->SetCaption("Confirma");
  BtnConfirma->OnClick = [this](TComponent* Sender) { BtnConfirmaClick(Sender); };
  BtnCancela = Cria<TButton>(*this, this, "BtnCancela", Largura / 2 + 6, 382, 80, 25);
  BtnCancela->SetCaption("Cancela");
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent* Sender) { BtnCancelaClick(Sender); };
  SetActiveControl(Arvore);
}

void TSelecaoArvore::BtnPesquisaClick(TComponent*) {
  // The last argument is true when the text is the same as in the previous search. Typing "norte"
  // and searching twice passes false, then true.
  ProcuraNoArvore(*Arvore, ECPesquisa->Text(), !FPesquisaAlterada);
  FPesquisaAlterada = false;
  // With the focus back in the tree, the next Enter confirms the node found instead of searching
  // again.
  if (Arvore->CanFocus()) Arvore->SetFocus();
}

void TSelecaoArvore::BtnLimpaClick(TComponent*) { ECPesquisa->SetText(""); }

void TSelecaoArvore::BtnConfirmaClick(TComponent*) {
  FConfirmado = true;
  SetModalResult(mrOk);
}

// FConfirmado remains false, so derived forms report no choice.
void TSelecaoArvore::BtnCancelaClick(TComponent*) { Close(); }

// Relies on the KeyPreview set in the constructor to see keys before the focused control. The base
// runs first and may change Key, which is why it is tested afterwards.
void TSelecaoArvore::KeyDown(uint16_t& Key, TShiftState Shift) {
  TForm::KeyDown(Key, Shift);
  // Enter combined with Shift, Ctrl or Alt is left alone.
  if (Key != Teclas::VK_RETURN || Shift != 0) return;
  if (ActiveControl() == Arvore) {
    // A zero key marks Enter as handled, so the focused control does not act on it as well.
    Key = 0;
    BtnConfirmaClick(this);
  } else if (ActiveControl() == ECPesquisa) {
    Key = 0;
    BtnPesquisaClick(this);
  }
}

std::string CodigoNivelMostrado(const std::string& Codigo) {
  const size_t Inicio = Codigo.find_first_not_of(" \t\r\n");
  // A blank code ends here, so Mostrado below has at least one character and back() is valid.
  if (Inicio == std::string::npos) return "";
  // For " 01.02. X" the code starts at 1 and the blank is at 7, so six characters, "01.02.", are
  // taken and the final point is then dropped, giving "01.02".
  const size_t Fim = Codigo.find_first_of(" \t\r\n", Inicio);
  std::string Mostrado = Codigo.substr(Inicio, Fim == std::string::npos ? std::string::npos : Fim - Inicio);
  if (Mostrado.back() == '.') Mostrado.pop_back();
  return Mostrado;
}
