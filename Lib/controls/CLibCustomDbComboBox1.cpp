#include "Lib/controls/CLibCustomDbComboBox1.h"

#include <algorithm>

#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/LibMensagem.h"

KV_DEFINE_CLASSE(TKvCustomDbComboBox1, TKvCustomDbComboBox)
KV_DEFINE_CLASSE(TKvDbComboBox, TKvCustomDbComboBox1)

namespace {
bool SoDigitos(const std::string& Texto) {
  return !Texto.empty() && std::all_of(Texto.begin(), Texto.end(), [](char C) { return C >= '0' && C <= '9'; });
}

// Equal texts, or digit strings of the same value ("1" and "001").
bool Coincide(const std::string& A, const std::string& B) {
  if (A == B) return true;
  if (!SoDigitos(A) || !SoDigitos(B)) return false;
  const auto SemZeros = [](const std::string& T) {
    const size_t P = T.find_first_not_of('0');
    return P == std::string::npos ? std::string() : T.substr(P);
  };
  return SemZeros(A) == SemZeros(B);
}
}  // namespace

std::string CodigoItem(const std::string& Item) {
  const size_t P = Item.find('-');
  return Utf8::Apara(P == std::string::npos ? Item : Item.substr(0, P));
}

std::string DescricaoItem(const std::string& Item) {
  const size_t P = Item.find('-');
  return Utf8::Apara(P == std::string::npos ? Item : Item.substr(P + 1));
}

TKvCustomDbComboBox1::TKvCustomDbComboBox1(TComponent* AOwner) : TKvCustomDbComboBox(AOwner) {
  FDataLink.OnDataChange = [this] {
    const TField* Campo = FDataLink.Field();
    SelecionaExato(Campo ? Campo->Text() : std::string());
  };
  Edit()->OnExit = [this](TComponent*) { SelecionaExato(LeText()); };
  Edit()->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (ReadOnly()) return;
    KeyDown(Key, Shift);
  };
  Edit()->OnKeyPress = [this](TComponent*, char32_t& Key) {
    if (OnKeyPress) OnKeyPress(this, Key);
  };
}

void TKvCustomDbComboBox1::AtribuiItems(std::vector<std::string> Valor) {
  FItems = std::move(Valor);
  if (FOrdenado) std::sort(FItems.begin(), FItems.end());
}

void TKvCustomDbComboBox1::AtribuiOrdenacao(bool Valor) {
  FOrdenado = Valor;
  if (Valor) std::sort(FItems.begin(), FItems.end());
}

int TKvCustomDbComboBox1::ProcuraItem(const std::string& Texto, bool Prefixo) const {
  const std::string T = Utf8::Maiusculas(Utf8::Apara(Texto));
  if (T.empty() || FItems.empty()) return -1;
  // The column of the first item's "-" serves every item.
  const size_t Traco = FItems.front().find('-');
  const size_t Tamanho = Utf8::Tamanho(T);
  for (size_t I = 0; I < FItems.size(); ++I) {
    const std::string& Item = FItems[I];
    std::string Candidato;
    if (Prefixo) Candidato = Utf8::Copia(Item, 0, Tamanho);
    else if (Traco != std::string::npos && Traco > 0) Candidato = Utf8::Apara(Item.substr(0, Traco));
    else Candidato = Utf8::Apara(Item);
    if (Coincide(Utf8::Maiusculas(Candidato), T)) return static_cast<int>(I);
  }
  return -1;
}

void TKvCustomDbComboBox1::SelecionaExato(const std::string& Texto) {
  FItemIndex = ProcuraItem(Texto, false);
  ExibeItem();
}

void TKvCustomDbComboBox1::ExibeItem() {
  if (FExibindo) return;
  FExibindo = true;
  const std::string Item = FItemIndex >= 0 ? FItems[static_cast<size_t>(FItemIndex)] : std::string();
  const std::string Codigo = FItemIndex >= 0 ? CodigoItem(Item) : std::string();
  TKvCustomComboBox1::AtribuiText(Codigo);
  if (TField* Campo = FDataLink.Field(); Campo && FDataLink.Editing()) Campo->SetText(Codigo);
  if (EditAssociado()) EditAssociado()->SetText(FItemIndex >= 0 ? DescricaoItem(Item) : std::string());
  if (OnAfterDiplayEdits) OnAfterDiplayEdits(this);
  FExibindo = false;
}

void TKvCustomDbComboBox1::AtribuiText(const std::string& Valor) {
  TKvCustomComboBox1::AtribuiText(Valor);
  SelecionaExato(Valor);
}

bool TKvCustomDbComboBox1::ValidaConteudo() {
  if (!Utf8::Apara(LeText()).empty() && ProcuraItem(LeText(), false) < 0) {
    Mensagem("Valor inválido para o campo . . .", 1, bmOk);
    return false;
  }
  SelecionaExato(LeText());
  return true;
}

TKvDbComboBox::TKvDbComboBox(TComponent* AOwner) : TKvControle<TKvCustomDbComboBox1>(AOwner) {}

void TKvDbComboBox::AtribuiObrigatio(bool Valor) {
  TKvCustomDbComboBox1::AtribuiObrigatio(Valor);
  Kovra()->SetObrigatorio(Valor);
}
