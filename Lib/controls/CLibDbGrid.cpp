#include "Lib/controls/CLibDbGrid.h"

#include <algorithm>

#include "Lib/controls/CLibDbLabel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Forms.h"

KV_DEFINE_CLASSE(TDetailRow, TPersistent)
KV_DEFINE_CLASSE(TKvDbGrid, TWinControl)

namespace {
constexpr TColor CorDestaque = 0x001C55FF, CorDestaqueSelecionada = 0x00B7EAFF;
constexpr int LarguraPadraoColuna = 64;

// The characters a field shows by default: a text its size, the others by kind.
int CaracteresExibidos(const TField& Campo) {
  switch (Campo.DataType()) {
    case TFieldType::ftString: return Campo.Size();
    case TFieldType::ftSmallint: return 6;
    case TFieldType::ftInteger: return 11;
    case TFieldType::ftLargeint: return 15;
    case TFieldType::ftBoolean: return 5;
    case TFieldType::ftDateTime: return 18;
    default: return 10;
  }
}
}  // namespace

TKvDbGrid::TKvDbGrid(TComponent* AOwner) : TWinControl(AOwner), FDetailRow(std::make_unique<TDetailRow>()) {
  SetTabStop(true);
}

TKvDbGrid::~TKvDbGrid() = default;

TColumn* TKvDbGrid::AdicionaColuna(const std::string& FieldName) {
  FColumns.push_back(std::make_unique<TColumn>());
  FColumns.back()->FieldName = FieldName;
  return FColumns.back().get();
}

int TKvDbGrid::IndiceDe(const TColumn* Column) const {
  for (size_t I = 0; I < FColumns.size(); ++I)
    if (FColumns[I].get() == Column) return static_cast<int>(I);
  return -1;
}

void TKvDbGrid::RestauraTitulo() {
  if (FColunaOrdenada >= 0 && FColunaOrdenada < static_cast<int>(FColumns.size()))
    FColumns[static_cast<size_t>(FColunaOrdenada)]->CorTitulo = FCorTituloAnterior;
}

void TKvDbGrid::MarcaTitulo(TColumn* Column) {
  FCorTituloAnterior = Column->CorTitulo;
  Column->CorTitulo = clBlue;
}

void TKvDbGrid::OrdenaPorColuna(TColumn* Column) {
  if (DefaultGridOrder == goNone || !FDataSource || !Column) return;
  TClientDataSet* Dados = FDataSource->DataSet();
  TField* Campo = Dados && Dados->Active() ? Dados->FindField(Column->FieldName) : nullptr;
  if (!Campo) return;
  const int Indice = IndiceDe(Column);
  FDescendente = Indice == FColunaOrdenada ? !FDescendente : DefaultGridOrder == goDescending;
  std::string Sql;
  bool Ordena = true;
  if (OnSortColumn) {
    OnSortColumn(this, Column, Sql, Ordena);
    if (!Ordena) return;
  }
  RestauraTitulo();
  if (Campo->FieldKind() != TFieldKind::fkCalculated)
    Dados->SetIndexFieldNames(FDescendente ? Column->FieldName + ":D" : Column->FieldName);
  if (OnSortColumn) {
    Sql.clear();
    OnSortColumn(this, Column, Sql, Ordena);
  }
  FColunaOrdenada = Indice;
  Dados->First();
  MarcaTitulo(Column);
}

void TKvDbGrid::OrdenaPorIndiceColuna(int Index) {
  if (Index >= 0 && Index < static_cast<int>(FColumns.size()))
    OrdenaPorColuna(FColumns[static_cast<size_t>(Index)].get());
}

void TKvDbGrid::OrdenaPelaProximaColuna() {
  if (FColumns.empty()) return;
  const int Proxima = FColunaOrdenada + 1 >= static_cast<int>(FColumns.size()) ? 0 : FColunaOrdenada + 1;
  OrdenaPorIndiceColuna(Proxima);
}

void TKvDbGrid::ClicaTitulo(TColumn* Column) {
  if (FAcabouDeMover) {
    FAcabouDeMover = false;
    return;
  }
  OrdenaPorColuna(Column);
  if (OnTitleClick) OnTitleClick(Column);
}

void TKvDbGrid::MoveColuna(int FromIndex, int ToIndex) {
  const int N = static_cast<int>(FColumns.size());
  if (FromIndex < 0 || FromIndex >= N || ToIndex < 0 || ToIndex >= N) return;
  auto Coluna = std::move(FColumns[static_cast<size_t>(FromIndex)]);
  FColumns.erase(FColumns.begin() + FromIndex);
  FColumns.insert(FColumns.begin() + ToIndex, std::move(Coluna));
  FAcabouDeMover = true;
  FColunaOrdenada = ToIndex;
  if (OnColumnMoved) OnColumnMoved(FromIndex, ToIndex);
}

TFormatoCelula TKvDbGrid::FormataCelula(const TColumn& Column, bool Selecionada) {
  TFormatoCelula Formato{Selecionada ? clHighlight : Color(), Selecionada ? clHighlightText : Font()->Color(), false};
  bool Destaca = false;
  if (OnDestacaLinha) OnDestacaLinha(this, Destaca);
  if (Destaca) Formato.CorFonte = Selecionada ? CorDestaqueSelecionada : CorDestaque;
  TClientDataSet* Dados = FDataSource ? FDataSource->DataSet() : nullptr;
  if (GridZebrado && Dados && Dados->Active()) {
    const TField* Campo = Dados->FindField(Column.FieldName);
    if (!(Campo && Campo->DataType() == TFieldType::ftBlob) && !Selecionada && !Dados->IsEmpty() &&
        Dados->RecNo() % 2 == 0)
      Formato.Fundo = ColorZebrado;
  }
  if (OnRiscaLinha) OnRiscaLinha(this, Formato.Risca);
  if (OnFormataCelula) OnFormataCelula(Column, Selecionada, Formato);
  return Formato;
}

void TKvDbGrid::KeyDown(uint16_t& Key, TShiftState Shift) {
  TWinControl::KeyDown(Key, Shift);
  TClientDataSet* Dados = FDataSource ? FDataSource->DataSet() : nullptr;
  if (!Dados || !Dados->Active()) return;
  const int Pagina = std::max(1, Height() / FRowHeight - 1);
  if (Key == Teclas::VK_LEFT || Key == Teclas::VK_RIGHT) {
    // The next shown column that way, if any.
    const int Passo = Key == Teclas::VK_LEFT ? -1 : 1;
    for (int I = FSelectedIndex + Passo; I >= 0 && I < static_cast<int>(FColumns.size()); I += Passo) {
      if (!FColumns[static_cast<size_t>(I)]->Visible) continue;
      FSelectedIndex = I;
      if (OnColunaSelecionada) OnColunaSelecionada();
      break;
    }
    return;
  }
  switch (Key) {
    case Teclas::VK_UP: Dados->Prior(); break;
    case Teclas::VK_DOWN: Dados->Next(); break;
    case Teclas::VK_PRIOR: Dados->MoveBy(-Pagina); break;
    case Teclas::VK_NEXT: Dados->MoveBy(Pagina); break;
    case Teclas::VK_HOME: Dados->First(); break;
    case Teclas::VK_END: Dados->Last(); break;
    default: return;
  }
  if (Dados->Active() && Dados->FetchOnDemand && Dados->RecordCount() - Dados->RecNo() < Pagina) Dados->GetNextPacket();
}

bool TKvDbGrid::QuerTecla(uint16_t Key) const {
  return Key == Teclas::VK_UP || Key == Teclas::VK_DOWN || Key == Teclas::VK_LEFT || Key == Teclas::VK_RIGHT;
}

std::vector<TColumn*> TKvDbGrid::ColunasVisiveis() const {
  std::vector<TColumn*> Colunas;
  for (const auto& C : FColumns)
    if (C->Visible) Colunas.push_back(C.get());
  return Colunas;
}

// Hidden columns before the selected one are not on screen; a hidden
// selected column leaves the first shown.
int TKvDbGrid::ColunaAtual() const {
  if (FSelectedIndex < 0 || FSelectedIndex >= static_cast<int>(FColumns.size()) ||
      !FColumns[static_cast<size_t>(FSelectedIndex)]->Visible)
    return 0;
  int Visiveis = 0;
  for (int I = 0; I < FSelectedIndex; ++I) Visiveis += FColumns[static_cast<size_t>(I)]->Visible ? 1 : 0;
  return Visiveis;
}

TKvDbGrid::TLinha TKvDbGrid::LeLinha(const std::vector<TColumn*>& Colunas, bool Selecionada) {
  TClientDataSet* Dados = FDataSource->DataSet();
  TLinha Linha;
  for (TColumn* C : Colunas) {
    const TField* Campo = Dados->FindField(C->FieldName);
    Linha.Textos.push_back(Campo ? TextoExibido(*Campo) : std::string());
    Linha.Formatos.push_back(FormataCelula(*C, Selecionada));
  }
  return Linha;
}

void TKvDbGrid::Paint() {
  TClientDataSet* Dados = FDataSource ? FDataSource->DataSet() : nullptr;
  FLinhas.clear();
  if (!Dados || !Dados->Active()) {
    FNumeroLinhas = 0;
    FLinhaAtual = -1;
    return;
  }
  // A record being inserted is none of the rows.
  FLinhaAtual = Dados->IsEmpty() || Dados->RecNo() < 1 ? -1 : Dados->RecNo() - 1;
  FNumeroLinhas = Dados->RecordCount();
}

const TKvDbGrid::TLinha& TKvDbGrid::Linha(int Linha) const {
  static const TLinha Vazia;
  if (const auto It = FLinhas.find(Linha); It != FLinhas.end()) return It->second;
  TClientDataSet* Dados = FDataSource ? FDataSource->DataSet() : nullptr;
  // Nothing is read while the dataset works out a record's values (a handler's message may draw the grid).
  const TDataSetState Estado = Dados ? Dados->State() : TDataSetState::dsInactive;
  if ((Estado != TDataSetState::dsBrowse && Estado != TDataSetState::dsEdit && Estado != TDataSetState::dsInsert) ||
      Linha < 0 || Linha >= Dados->RecordCount())
    return Vazia;
  // Reading a row runs the grid's handlers, which take the grid as their sender.
  TKvDbGrid& Grade = const_cast<TKvDbGrid&>(*this);
  TLinha Lida;
  Dados->LeRegistro(Linha + 1, [&] { Lida = Grade.LeLinha(ColunasVisiveis(), Linha == FLinhaAtual); });
  return FLinhas.emplace(Linha, std::move(Lida)).first->second;
}

int TKvDbGrid::NumeroColunas() const { return static_cast<int>(ColunasVisiveis().size()); }

std::string TKvDbGrid::TituloColuna(int Coluna) const {
  return ColunasVisiveis().at(static_cast<size_t>(Coluna))->Title;
}

// A column without a width of its own takes its field's characters in the
// grid's font, widened to its title.
int TKvDbGrid::LarguraColuna(int Coluna) const {
  const TColumn& C = *ColunasVisiveis().at(static_cast<size_t>(Coluna));
  if (C.Width > 0) return C.Width;
  const TClientDataSet* Dados = FDataSource ? FDataSource->DataSet() : nullptr;
  const TField* Campo = Dados ? Dados->FindField(C.FieldName) : nullptr;
  if (!Campo) return LarguraPadraoColuna;
  int Digito = 0, Titulo = 0, Altura = 0;
  Exibidor().MedeTexto(*Font(), "0", 0, Digito, Altura);
  Exibidor().MedeTexto(*Font(), C.Title, 0, Titulo, Altura);
  return std::max(CaracteresExibidos(*Campo) * Digito, Titulo) + 4;
}

TColor TKvDbGrid::CorTituloColuna(int Coluna) const {
  return ColunasVisiveis().at(static_cast<size_t>(Coluna))->CorTitulo;
}

std::string TKvDbGrid::TextoCelula(int Linha, int Coluna) const {
  const TLinha& L = this->Linha(Linha);
  return static_cast<size_t>(Coluna) < L.Textos.size() ? L.Textos[static_cast<size_t>(Coluna)] : std::string();
}

TFormatoCelula TKvDbGrid::FormatoCelula(int Linha, int Coluna) const {
  const TLinha& L = this->Linha(Linha);
  return static_cast<size_t>(Coluna) < L.Formatos.size() ? L.Formatos[static_cast<size_t>(Coluna)]
                                                         : TFormatoCelula{Color(), Font()->Color(), false};
}

void TKvDbGrid::ClicaTituloColuna(int Coluna) {
  const auto Colunas = ColunasVisiveis();
  if (Coluna >= 0 && Coluna < static_cast<int>(Colunas.size())) ClicaTitulo(Colunas[static_cast<size_t>(Coluna)]);
}

void TKvDbGrid::ClicaColuna(int Coluna) {
  int Visivel = -1;
  for (size_t I = 0; I < FColumns.size(); ++I) {
    if (!FColumns[I]->Visible || ++Visivel != Coluna) continue;
    if (static_cast<int>(I) == FSelectedIndex) return;
    FSelectedIndex = static_cast<int>(I);
    if (OnColunaSelecionada) OnColunaSelecionada();
    return;
  }
}

void TKvDbGrid::ClicaLinha(int Linha, bool Duplo) {
  TClientDataSet* Dados = FDataSource ? FDataSource->DataSet() : nullptr;
  if (!Dados || !Dados->Active() || Linha < 0 || Linha >= Dados->RecordCount()) return;
  Dados->SetRecNo(Linha + 1);
  if (!Duplo)
    Click();
  else if (OnDblClick)
    OnDblClick(this);
}
