#include "Lib/controls/CLibCustomDbComboBox.h"

KV_DEFINE_CLASSE(TKvCustomDbComboBox, TKvCustomComboBox1)

TKvCustomDbComboBox::TKvCustomDbComboBox(TComponent* AOwner)
    : TKvCustomComboBox1(AOwner), FBotao(new TSpeedButton(this)) {
  SetBounds(Left(), Top(), 190, 24);
  FBotao->SetParent(this);
  // The list's button at the right, the edit in the rest.
  FBotao->SetWidth(22);
  FBotao->SetAlign(alRight);
  Edit()->SetAlign(alClient);
  AtribuiImagemPadrao(FBotao, 14);
  FBotao->SetNumGlyphs(2);
  FBotao->SetCursor(crHandPoint);
  FBotao->SetHint("Pesquisa Rápida");
  FBotao->OnClick = [this](TComponent*) { AbreListaItens(); };
}

TKvCustomDbComboBox::~TKvCustomDbComboBox() { AtribuiEditAssociado(nullptr); }

void TKvCustomDbComboBox::AtribuiEditAssociado(TEdit* Valor) {
  if (FEditAssociado == Valor) return;
  TrocaEditAssociado(*this, FEditAssociado, Valor);
  FEditAssociado = Valor;
}

void TKvCustomDbComboBox::SetEnabled(bool Valor) {
  TKvCustomComboBox1::SetEnabled(Valor);
  FBotao->SetEnabled(Valor);
}

void TKvCustomDbComboBox::Notification(TComponent* Componente, TOperacao Operacao) {
  TKvCustomComboBox1::Notification(Componente, Operacao);
  if (Operacao == TOperacao::opRemove && Componente == FEditAssociado) FEditAssociado = nullptr;
}
