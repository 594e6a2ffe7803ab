#include "Lib/controls/CLibCustomDbComboBox1.h"

#include <algorithm>

#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TKvCustomDbComboBox1, TKvCustomDbComboBox,
                 Texto("DataField", &TKvCustomDbComboBox1::DataField, &TKvCustomDbComboBox1::AtribuiDataField))
KV_DEFINE_CLASSE(TKvDbComboBox, TKvCustomDbComboBox1, Objeto("Kovra", &TKvDbComboBox::Kovra))

namespace {
// Width of the list's vertical scroll bar.
constexpr int LarguraBarraRolagemCombo = 17;

bool SoDigitosCombo(const std::string& Texto) {
  return !Texto.empty() && std::all_of(Texto.begin(), Texto.end(), [](char C) { return C >= '0' && C <= '9'; });
}

// Equal texts, or digit strings of the same value ("1" and "001").
bool Coincide(const std::string& A, const std::string& B) {
  if (A == B) return true;
  if (!SoDigitosCombo(A) || !SoDigitosCombo(B)) return false;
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
    if (Key == Teclas::VK_DOWN && (Shift == ssCtrl || Shift == ssAlt)) {
      AbreListaItens();
      return;
    }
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

void TKvCustomDbComboBox1::AbreListaItens() {
  if (!CanFocus() || ReadOnly() || FItems.empty()) return;
  Edit()->SetFocus();
  if (!FLista) CriaLista();
  if (OnDropDown) OnDropDown(this);
  PosicionaLista();
  FListaItens->SetItemIndex(0);
  if (!Utf8::Apara(LeText()).empty()) {
    if (const int I = ProcuraItem(LeText(), false); I >= 0) FListaItens->SetItemIndex(I);
  }
  FLista->Show();
}

void TKvCustomDbComboBox1::CriaLista() {
  FLista = new TForm(this);
  FLista->SetBorderStyle(bsNone);
  FLista->OnDeactivate = [this](TComponent*) { FechaLista(false); };
  FListaItens = new TListBox(FLista);
  FListaItens->SetParent(FLista);
  FListaItens->SetAlign(alClient);
  FListaItens->Font()->SetName("Courier New");
  FListaItens->Font()->SetSize(8);
  FListaItens->Items() = FItems;
  FListaItens->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_ESCAPE) FechaLista(false);
    else if (Key == Teclas::VK_RETURN) FechaLista(true);
    else if (Key >= 33 && Key <= 40) FRotulo->SetCaption("");
    else return;
    PesquisaIncremental();
  };
  FListaItens->OnKeyPress = [this](TComponent*, char32_t& Key) { TeclaLista(Key); };
  FListaItens->OnDblClick = [this](TComponent*) { FechaLista(true); };
  FRotulo = new TLabel(this);
  FRotulo->SetParent(FListaItens);
  FRotulo->SetVisible(false);
  FRotulo->SetColor(clBtnFace);
  FRotulo->Font()->SetName("Courier New");
  FRotulo->Font()->SetSize(8);
  FRotulo->Font()->SetColor(clBlue);
}

void TKvCustomDbComboBox1::PosicionaLista() {
  int L = 0, T = Height();
  PontoNaTela(*this, L, T);
  int Largura = 0;
  for (const std::string& Item : FItems) {
    int W = 0, H = 0;
    Exibidor().MedeTexto(*FListaItens->Font(), Item, 0, W, H);
    Largura = std::max(Largura, W);
  }
  const int Contagem = FDropDownCount > 0 ? FDropDownCount : static_cast<int>(FItems.size());
  Largura += static_cast<int>(FItems.size()) > Contagem ? LarguraBarraRolagemCombo + 11 : 10;
  const int W = std::max(Width(), Largura);
  const int Hl = std::min(static_cast<int>(FItems.size()), Contagem) * (FItemHeight + 1);
  if (Screen().Width() < L + W) L = L + Width() - W;
  if (Screen().Height() < T + Hl) T = T - Height() - Hl + 4;
  FLista->SetBounds(L, T, W, Hl);
}

void TKvCustomDbComboBox1::FechaLista(bool Escolhe) {
  if (Escolhe) {
    FItemIndex = FListaItens->ItemIndex();
    ExibeItem();
  }
  FLista->Close();
  if (OnCloseUp) OnCloseUp(this);
}

void TKvCustomDbComboBox1::TeclaLista(char32_t& Key) {
  std::string Texto = FRotulo->Caption();
  if (Key >= 32 && Key <= 122) Utf8::Acrescenta(Texto, Key);
  else if (Key == Teclas::VK_BACK) Texto = Utf8::Copia(Texto, 0, std::max<size_t>(Utf8::Tamanho(Texto), 1) - 1);
  else Texto.clear();
  Key = 0;
  FRotulo->SetCaption(Texto);
  PesquisaIncremental();
}

void TKvCustomDbComboBox1::PesquisaIncremental() {
  const std::string Texto = FRotulo->Caption();
  FRotulo->SetVisible(!Texto.empty());
  if (Texto.empty()) return;
  if (const int I = ProcuraItem(Texto, true); I >= 0) FListaItens->SetItemIndex(I);
  else FRotulo->SetCaption(Utf8::Copia(Texto, 0, Utf8::Tamanho(Texto) - 1));
  FRotulo->SetBounds(2, FListaItens->ItemIndex() * FItemHeight, FRotulo->Width(), FItemHeight);
}

TKvDbComboBox::TKvDbComboBox(TComponent* AOwner) : TKvControle<TKvCustomDbComboBox1>(AOwner) {}

void TKvDbComboBox::AtribuiObrigatio(bool Valor) {
  TKvCustomDbComboBox1::AtribuiObrigatio(Valor);
  Kovra()->SetObrigatorio(Valor);
}
