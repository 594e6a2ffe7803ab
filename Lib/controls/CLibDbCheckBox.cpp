#include "Lib/controls/CLibDbCheckBox.h"

#include "platform/base/Texto.h"
#include "platform/data/Field.h"

KV_DEFINE_CLASSE(TDBCheckBox, TCustomCheckBox, Texto("DataField", &TDBCheckBox::DataField, &TDBCheckBox::AtribuiDataField),
                 Logico("ReadOnly", &TDBCheckBox::LeReadOnly, &TDBCheckBox::AtribuiReadOnly),
                 Texto("ValueChecked", &TDBCheckBox::ValueChecked, &TDBCheckBox::SetValueChecked),
                 Texto("ValueUnchecked", &TDBCheckBox::ValueUnchecked, &TDBCheckBox::SetValueUnchecked))
KV_DEFINE_CLASSE(TKvCustomDbCheckBox, TDBCheckBox, )
KV_DEFINE_CLASSE(TKvDbCheckBox, TKvCustomDbCheckBox, Objeto("Kovra", &TKvDbCheckBox::Kovra),
                 Logico("WordWrap", &TKvDbCheckBox::WordWrap, &TKvDbCheckBox::SetWordWrap))

namespace {
std::string Primeiro(const std::string& Valores) { return Valores.substr(0, Valores.find(';')); }

bool ContemValor(const std::string& Valores, const std::string& Texto) {
  size_t Inicio = 0;
  while (true) {
    const size_t Fim = Valores.find(';', Inicio);
    if (Utf8::IguaisSemCaixa(Valores.substr(Inicio, Fim - Inicio), Texto)) return true;
    if (Fim == std::string::npos) return false;
    Inicio = Fim + 1;
  }
}
}  // namespace

TDBCheckBox::TDBCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {
  FDataLink.OnDataChange = [this] { DadosAlterados(); };
  FDataLink.OnUpdateData = [this] {
    FDataLink.Field()->SetText(Primeiro(Checked() ? FValueChecked : FValueUnchecked));
  };
}

void TDBCheckBox::SetValueChecked(const std::string& Valor) {
  FValueChecked = Valor;
  DadosAlterados();
}

void TDBCheckBox::SetValueUnchecked(const std::string& Valor) {
  FValueUnchecked = Valor;
  DadosAlterados();
}

void TDBCheckBox::DadosAlterados() {
  const TField* Campo = Field();
  TCustomCheckBox::SetChecked(Campo && ContemValor(FValueChecked, Campo->Text()));
}

void TDBCheckBox::AtribuiMarcado(bool Valor) {
  if (!Field() || !FDataLink.Edit()) return;
  Field()->SetText(Primeiro(Valor ? FValueChecked : FValueUnchecked));
}

void TDBCheckBox::Click() {
  if (!FDataLink.Edit()) return;
  TCustomCheckBox::Click();
  FDataLink.Modified();
}

void TDBCheckBox::KeyPress(char32_t& Key) {
  if (Key == Teclas::VK_ESCAPE) {
    FDataLink.Reset();
    Key = 0;
    return;
  }
  TCustomCheckBox::KeyPress(Key);
}

bool TDBCheckBox::QuerTecla(uint16_t Key) const {
  return (Key == Teclas::VK_ESCAPE && FDataLink.IsModified()) || TCustomCheckBox::QuerTecla(Key);
}

void TDBCheckBox::DoExit() {
  FDataLink.UpdateRecord();
  TCustomCheckBox::DoExit();
}

// Yes/no columns hold "S" and "N".
TKvDbCheckBox::TKvDbCheckBox(TComponent* AOwner) : TKvControleCaixa(AOwner, false) {
  SetValueChecked("S");
  SetValueUnchecked("N");
}
