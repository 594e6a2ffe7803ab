/*
 * Keeps the field's text, FValor and the checked button in step. Data comes in through
 * OnDataChange, DadosAlterados and AtribuiValor, which checks the matching button; a click goes
 * the other way through Click, which sets FValor and marks the link as modified. The field is
 * written later, when GravaRegistro runs on leaving a button or the group and OnUpdateData copies
 * FValor into it.
 */
#include "Lib/controls/CLibDbRadioGroup.h"

#include <algorithm>

#include "Lib/controls/LibMarca.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

KV_DEFINE_CLASSE(TKvCustomDbRadioGroup, TKvCustomRadioGroup1,
                 Texto("DataField", &TKvCustomDbRadioGroup::DataField, &TKvCustomDbRadioGroup::AtribuiDataField),
                 Logico("ReadOnly", &TKvCustomDbRadioGroup::LeReadOnly, &TKvCustomDbRadioGroup::AtribuiReadOnly))
KV_DEFINE_CLASSE(TKvDbRadioGroup, TKvCustomDbRadioGroup, Objeto("Kovra", &TKvDbRadioGroup::Kovra))

TKvCustomDbRadioGroup::TKvCustomDbRadioGroup(TComponent* AOwner) : TKvCustomRadioGroup1(AOwner) {
  FDataLink.OnDataChange = [this] { DadosAlterados(); };
  FDataLink.OnUpdateData = [this] { FDataLink.Field()->SetText(FValor); };
}

void TKvCustomDbRadioGroup::SetValues(const std::vector<std::string>& Valor) {
  FValues = Valor;
  DadosAlterados();
}

void TKvCustomDbRadioGroup::SetItems(const std::vector<std::string>& Valor) {
  TKvCustomRadioGroup1::SetItems(Valor);
  DadosAlterados();
}

std::string TKvCustomDbRadioGroup::ValorDoBotao(int Indice) const {
  if (Indice >= 0 && Indice < static_cast<int>(FValues.size()) && !FValues[Indice].empty()) return FValues[Indice];
  if (Indice >= 0 && Indice < static_cast<int>(Items().size())) return Items()[Indice];
  return {};
}

void TKvCustomDbRadioGroup::AtribuiValor(const std::string& Valor) {
  if (Valor == FValor) return;
  {
    // Checking a button may raise Click; while the mark is set Click returns at once, so a value
    // read from the record is not taken for the user's choice.
    TMarcaTemporaria Marca(FAtribuindo);
    int Indice = -1;
    for (int I = 0; I < ContaBotoes() && Indice < 0; ++I)
      if (ValorDoBotao(I) == Valor) Indice = I;
    AtribuiItemIndex(Indice);
  }
  // A value that no button stands for leaves the index at -1, but FValor still keeps it.
  FValor = Valor;
  Change();
}

void TKvCustomDbRadioGroup::DadosAlterados() {
  const TField* Campo = Field();
  AtribuiValor(Campo ? Campo->Text() : std::string());
}

bool TKvCustomDbRadioGroup::CanModify() { return FDataLink.Edit(); }

void TKvCustomDbRadioGroup::Click() {
  if (FAtribuindo) return;
  TKvCustomRadioGroup1::Click();
  if (ItemIndex() >= 0) AtribuiValor(ValorDoBotao(ItemIndex()));
  if (FDataLink.Editing()) FDataLink.Modified();
}

void TKvCustomDbRadioGroup::Change() {
  if (OnChange) OnChange(this);
}

void TKvCustomDbRadioGroup::KeyPress(char32_t& Key) {
  TKvCustomRadioGroup1::KeyPress(Key);
  if (Key == Teclas::VK_BACK || Key == Teclas::VK_SPACE) {
    FDataLink.Edit();
  } else if (Key == Teclas::VK_ESCAPE) {
    FDataLink.Reset();
    Key = 0;
  }
}

bool TKvCustomDbRadioGroup::QuerTecla(uint16_t Key) const {
  // Escape is claimed only while there is a change to undo.
  return (Key == Teclas::VK_ESCAPE && FDataLink.IsModified()) || TKvCustomRadioGroup1::QuerTecla(Key);
}

void TKvCustomDbRadioGroup::GravaRegistro() {
  try {
    FDataLink.UpdateRecord();
  } catch (const std::exception&) {
    // The focus moves before the rethrow, which leaves the method.
    if (ContaBotoes() > 0) Botao(ItemIndex() >= 0 ? ItemIndex() : 0)->SetFocus();
    throw;
  }
}

void TKvCustomDbRadioGroup::DoExit() {
  GravaRegistro();
  TKvCustomRadioGroup1::DoExit();
}

TKvDbRadioGroup::TKvDbRadioGroup(TComponent* AOwner) : TKvControleGrupo(AOwner) { Kovra()->SetUsaCorFoco(true); }

void TKvDbRadioGroup::PreparaBotoes() {
  for (int I = 0; I < ContaBotoes(); ++I) Botao(I)->SetParentFont(false);
}

// Looks in Values only, not in the items. With Values A, B, C and a record holding C the result is
// 2; with just two buttons it is clamped to 1. An unknown value gives 0.
int TKvDbRadioGroup::BotaoDoFoco() const {
  const TField* Campo = Field();
  if (DataField().empty() || !DataSource() || !DataSource()->DataSet() || !Campo) return 0;
  const auto It = std::find(Values().begin(), Values().end(), Campo->Text());
  return It == Values().end() ? 0 : static_cast<int>(std::min<long>(It - Values().begin(), ContaBotoes() - 1));
}
