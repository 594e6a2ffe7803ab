/*
 * Builds the font and colour windows in code and runs them modally for TFontDialog and
 * TColorDialog. Each Execute loads its stored value into a new window with Carrega, shows it, and
 * reads the controls back only when the answer is mrOk. While a window is open, its change
 * handlers keep the controls and the sample in step. Both windows fill their colour list from
 * CoresNomeadas, whose order links a list position to a colour.
 */
#include "platform/ui/Dialogos.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/base/Texto.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TFormFonte, TForm, )
KV_DEFINE_CLASSE(TFormCor, TForm, )
KV_DEFINE_CLASSE(TFontDialog, TComponent, )
KV_DEFINE_CLASSE(TColorDialog, TComponent, )

namespace {

// The control has an owner but no parent yet; TDisposicao::Campo gives it one when placing it, and
// the sample label gets its own by hand.
template <class T>
T* Cria(TForm& Form, const char* Nome) {
  auto* C = new T(&Form);
  C->SetName(Nome);
  return C;
}

// The modal result set here is what Execute compares with mrOk after ShowModal.
TButton* Botao(TForm& Form, const char* Nome, const char* Caption, int Resultado) {
  auto* B = Cria<TButton>(Form, Nome);
  B->SetCaption(Caption);
  B->SetModalResult(Resultado);
  return B;
}

// Keeps the order of CoresNomeadas, because the OnChange handlers use the combo's ItemIndex
// directly as an index into that vector.
std::vector<std::string> NomesCores() {
  std::vector<std::string> Nomes;
  for (const auto& [Cor, Nome] : CoresNomeadas()) Nomes.push_back(Nome);
  return Nomes;
}

// The list's entry of the colour; -1 when it has no name there.
int IndiceCor(TColor Cor) {
  // The match is exact: 0x0000FF gives 9, "Vermelho", while a system colour such as clBtnFace
  // gives -1 even if its RGB value equals a listed one.
  const auto& Cores = CoresNomeadas();
  for (size_t I = 0; I < Cores.size(); ++I)
    if (Cores[I].first == Cor) return static_cast<int>(I);
  return -1;
}

// 0 to 255 from the text; what is not a number counts 0.
int Parte(const TEdit& Edit) { return std::clamp(std::atoi(Utf8::Apara(Edit.Text()).c_str()), 0, 255); }

}  // namespace

const std::vector<std::pair<TColor, std::string>>& CoresNomeadas() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const std::vector<std::pair<TColor, std::string>> Cores{
      {clBlack, "Preto"},   {clMaroon, "Marrom"},  {clGreen, "Verde"},        {clOlive, "Oliva"},
      {clNavy, "Marinho"},  {clPurple, "Roxo"},    {clTeal, "Azul-petróleo"}, {clGray, "Cinza"},
      {clSilver, "Prata"},  {clRed, "Vermelho"},   {clLime, "Lima"},          {clYellow, "Amarelo"},
      {clBlue, "Azul"},     {clFuchsia, "Fúcsia"}, {clAqua, "Água"},          {clWhite, "Branco"}};
  return Cores;
}

TFormFonte::TFormFonte(TComponent* AOwner) : TForm(AOwner) {
  SetName("FormFonte");
  SetCaption("Fonte");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(380);
  TDisposicao Disposicao(*this, 70);
  CBNome = Cria<TComboBox>(*this, "CBNome");
  CBNome->Items() = Exibidor().Fontes();
  Disposicao.Campo("Nome", *CBNome, 220)->SetName("LbNome");
  EDTamanho = Cria<TEdit>(*this, "EDTamanho");
  Disposicao.Campo("Tamanho", *EDTamanho, 40)->SetName("LbTamanho");
  CBCor = Cria<TComboBox>(*this, "CBCor");
  CBCor->Items() = NomesCores();
  Disposicao.Linha().Campo("Cor", *CBCor, 140)->SetName("LbCor");
  CKNegrito = Cria<TCheckBox>(*this, "CKNegrito");
  CKNegrito->SetCaption("Negrito");
  CKItalico = Cria<TCheckBox>(*this, "CKItalico");
  CKItalico->SetCaption("Itálico");
  CKSublinhado = Cria<TCheckBox>(*this, "CKSublinhado");
  CKSublinhado->SetCaption("Sublinhado");
  Disposicao.Linha().Campo("", *CKNegrito, 80);
  Disposicao.Campo("", *CKItalico, 80);
  Disposicao.Campo("", *CKSublinhado, 90);
  PnExemplo = Cria<TPanel>(*this, "PnExemplo");
  PnExemplo->SetHeight(50);
  Disposicao.Linha().Campo("Exemplo", *PnExemplo, 290)->SetName("LbTituloExemplo");
  LbExemplo = Cria<TLabel>(*this, "LbExemplo");
  LbExemplo->SetParent(PnExemplo);
  // The label needs a font of its own, since AtualizaExemplo writes the chosen settings straight
  // into it.
  LbExemplo->SetParentFont(false);
  // Taken from the panel after Campo has set its width to 290, which makes the label 282 by 42.
  LbExemplo->SetBounds(4, 4, PnExemplo->Width() - 8, PnExemplo->Height() - 8);
  LbExemplo->SetCaption("AaBbYyZz");
  BtnOk = Botao(*this, "BtnOk", "OK", mrOk);
  BtnOk->SetDefault(true);
  BtnCancela = Botao(*this, "BtnCancela", "Cancelar", mrCancel);
  BtnCancela->SetCancel(true);
  Disposicao.Linha().Campo("", *BtnOk, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  // Read after the last row is placed, as Altura covers only what has been laid out so far.
  SetClientHeight(Disposicao.Altura());
  // Attached once all the controls exist, because AtualizaExemplo reads every input through Le.
  const auto Muda = [this](TComponent*) { AtualizaExemplo(); };
  CBNome->OnChange = Muda;
  EDTamanho->OnChange = Muda;
  CBCor->OnChange = [this](TComponent*) {
    // FCor, not the combo, holds the chosen colour. With no item selected it stays as it was, so a
    // colour without a name in the list is kept.
    if (CBCor->ItemIndex() >= 0) FCor = CoresNomeadas()[static_cast<size_t>(CBCor->ItemIndex())].first;
    AtualizaExemplo();
  };
  for (TCheckBox* C : {CKNegrito, CKItalico, CKSublinhado}) C->OnClick = Muda;
  SetActiveControl(CBNome);
}

void TFormFonte::Carrega(const TFont& Fonte) {
  CBNome->SetText(Fonte.Name());
  EDTamanho->SetText(std::to_string(Fonte.Size()));
  // Stored apart from the combo, which shows no selection for a colour outside the list; Le then
  // returns it unchanged unless another is picked.
  FCor = Fonte.Color();
  CBCor->SetItemIndex(IndiceCor(FCor));
  CKNegrito->SetChecked(Fonte.Bold());
  CKItalico->SetChecked((Fonte.Style() & fsItalic) != 0);
  CKSublinhado->SetChecked((Fonte.Style() & fsUnderline) != 0);
  AtualizaExemplo();
}

// Writes over the font it is given: a blank name or a size that does not read as a positive number
// leaves that property alone. So "12" sets 12, while an empty size box keeps the previous size.
void TFormFonte::Le(TFont& Fonte) const {
  if (!Utf8::Apara(CBNome->Text()).empty()) Fonte.SetName(Utf8::Apara(CBNome->Text()));
  if (const int Tamanho = std::atoi(Utf8::Apara(EDTamanho->Text()).c_str()); Tamanho > 0) Fonte.SetSize(Tamanho);
  Fonte.SetColor(FCor);
  Fonte.SetStyle((CKNegrito->Checked() ? fsBold : 0) | (CKItalico->Checked() ? fsItalic : 0) |
                 (CKSublinhado->Checked() ? fsUnderline : 0));
}

// The sample goes through the same Le as the final result, so both follow the same rules for
// incomplete input.
void TFormFonte::AtualizaExemplo() { Le(*LbExemplo->Font()); }

TFormCor::TFormCor(TComponent* AOwner) : TForm(AOwner) {
  SetName("FormCor");
  SetCaption("Cor");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(300);
  TDisposicao Disposicao(*this, 70);
  CBCor = Cria<TComboBox>(*this, "CBCor");
  CBCor->Items() = NomesCores();
  Disposicao.Campo("Cor", *CBCor, 140)->SetName("LbCor");
  EDVermelho = Cria<TEdit>(*this, "EDVermelho");
  Disposicao.Linha().Campo("Vermelho", *EDVermelho, 40)->SetName("LbVermelho");
  EDVerde = Cria<TEdit>(*this, "EDVerde");
  Disposicao.Linha().Campo("Verde", *EDVerde, 40)->SetName("LbVerde");
  EDAzul = Cria<TEdit>(*this, "EDAzul");
  Disposicao.Linha().Campo("Azul", *EDAzul, 40)->SetName("LbAzul");
  PnCor = Cria<TPanel>(*this, "PnCor");
  PnCor->SetHeight(40);
  Disposicao.Linha().Campo("", *PnCor, 210);
  BtnOk = Botao(*this, "BtnOk", "OK", mrOk);
  BtnOk->SetDefault(true);
  BtnCancela = Botao(*this, "BtnCancela", "Cancelar", mrCancel);
  BtnCancela->SetCancel(true);
  Disposicao.Linha().Campo("", *BtnOk, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  SetClientHeight(Disposicao.Altura());
  CBCor->OnChange = [this](TComponent*) {
    if (CBCor->ItemIndex() < 0) return;
    // A pick from the list flows from the combo to the three boxes and then to the panel, which is
    // coloured from the boxes.
    MostraPartes(CoresNomeadas()[static_cast<size_t>(CBCor->ItemIndex())].first);
    AtualizaCor();
  };
  for (TEdit* E : {EDVermelho, EDVerde, EDAzul})
    E->OnChange = [this](TComponent*) {
      AtualizaCor();
      // Typing flows the other way: 255, 0 and 0 select "Vermelho", and 254, 0 and 0 clear the
      // selection.
      CBCor->SetItemIndex(IndiceCor(Cor()));
    };
  SetActiveControl(CBCor);
}

void TFormCor::Carrega(TColor Cor) {
  // The boxes can hold only red, green and blue, so a system colour is resolved first: clWindow
  // shows as 255, 255, 255, and confirming returns 0xFFFFFF rather than the system value.
  MostraPartes(ColorToRGB(Cor));
  // Looks up the colour rebuilt from the boxes; "this->" is needed because the parameter hides the
  // method.
  CBCor->SetItemIndex(IndiceCor(this->Cor()));
  AtualizaCor();
}

// Red is the lowest byte: 255, 128 and 0 give 0x0080FF. Parte limits each box to 0 to 255, so no
// part spills into the next.
TColor TFormCor::Cor() const { return Parte(*EDVermelho) | Parte(*EDVerde) << 8 | Parte(*EDAzul) << 16; }

// The inverse of Cor(): 0x0080FF fills the boxes with 255, 128 and 0. Bits above the lower 24 are
// dropped.
void TFormCor::MostraPartes(TColor Cor) {
  EDVermelho->SetText(std::to_string(Cor & 0xFF));
  EDVerde->SetText(std::to_string(Cor >> 8 & 0xFF));
  EDAzul->SetText(std::to_string(Cor >> 16 & 0xFF));
}

void TFormCor::AtualizaCor() { PnCor->SetColor(Cor()); }

TFontDialog::TFontDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TFontDialog::Execute() {
  // The window lives only for this call and is destroyed on either return, so its controls must be
  // read before then. Cancelling leaves FFont untouched.
  auto Form = std::make_unique<TFormFonte>(Owner());
  Form->Carrega(FFont);
  if (Form->ShowModal() != mrOk) return false;
  Form->Le(FFont);
  return true;
}

TColorDialog::TColorDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TColorDialog::Execute() {
  auto Form = std::make_unique<TFormCor>(Owner());
  Form->Carrega(FColor);
  if (Form->ShowModal() != mrOk) return false;
  // Reached only on confirmation; otherwise FColor keeps the value set before.
  FColor = Form->Cor();
  return true;
}
