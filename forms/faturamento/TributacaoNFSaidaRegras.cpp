/*
 * Carries an item's tax values from the caller's dataset fields to the model's item and back, and
 * from the model to the dialog's controls. The table Ligacoes pairs a field with the item member
 * of the same name, so that reading, comparing and writing all walk the same list.
 * TLeituraItemNFSaida sorts the columns by the type of their member and reads a row in one pass.
 * The item it returns is kept as the starting point against which later changes are found and
 * written.
 */
#include "forms/faturamento/TributacaoNFSaidaRegras.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <iterator>
#include <type_traits>

#include "Lib/controls/CLibCustomEditNum.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

namespace {

using TC = TControleTributacao;

// These overloads and the AtribuiDecimalItem pair let the template Atribui treat decimal members
// and int keys with one body.
template <int N>
void LeValorItem(TValorColuna<N>& Valor, const TField& Campo) {
  LeValorColuna(Valor, Campo);
}
void LeValorItem(int& Chave, const TField& Campo) { Chave = Campo.AsInteger(); }
template <int N>
void AtribuiDecimalItem(TValorColuna<N>& Valor, const TDecimal& Decimal) {
  Valor = Decimal;
}
// With the scale brought to 0 the units are the whole number itself: a key read as 12.00 gives 12,
// not 1200.
void AtribuiDecimalItem(int& Chave, const TDecimal& Decimal) {
  Chave = static_cast<int>(Decimal.ComEscala(0).Unidades());
}

// The caller's fields are references except ValorAFRMM, a pointer; the two overloads let one macro
// take both.
TField* Ponteiro(TField& Campo) { return &Campo; }
TField* Ponteiro(TField* Campo) { return Campo; }

// A caller's field and the model item's value of the same name; a key of 0
// is an empty field.
struct TLigacaoCampo {
  // True when the item's member is an int; it decides whether 0 is written as a number or as an
  // empty field.
  bool Chave;
  const char* Nome;
  TField* (*Campo)(const TCamposTributacaoNFSaida&);
  long double (*Le)(const TValoresTributosItem&);
  void (*Acrescenta)(TLeituraItemNFSaida&, const TField*);
  // The two items' values differ, compared as Le answers them.
  bool (*Difere)(const TValoresTributosItem&, const TValoresTributosItem&);
};

// The lambdas capture nothing, so they convert to the plain function pointers of TLigacaoCampo.
// The member's type picks the overload of Acrescenta, and thereby the list the column goes into.
#define KV_LIGA(Nome)                                                               \
  {                                                                                 \
    std::is_same_v<decltype(TValoresTributosItem::Nome), int>, #Nome,               \
        [](const TCamposTributacaoNFSaida& C) { return Ponteiro(C.Nome); },         \
        [](const TValoresTributosItem& I) -> long double { return I.Nome; },        \
        [](TLeituraItemNFSaida& L, const TField* F) { L.Acrescenta(F, &TValoresTributosItem::Nome); }, \
        [](const TValoresTributosItem& A, const TValoresTributosItem& B) {                             \
          return static_cast<long double>(A.Nome) != static_cast<long double>(B.Nome);                 \
        }                                                                                              \
  }
#define CAMPO(Nome) KV_LIGA(Nome),
// ValorAFRMM is added by hand because the struct declares it apart from the .def list, as the one
// field that may be null.
const TLigacaoCampo Ligacoes[] = {
#include "forms/faturamento/CamposTributacaoNFSaida.def"
    KV_LIGA(ValorAFRMM),
};
#undef CAMPO
#undef KV_LIGA

// Nome has to be spelled exactly as a name in the table, which covers the .def list and
// ValorAFRMM.
const TLigacaoCampo& LigacaoDoCampo(const std::string& Nome) {
  const auto L =
      std::find_if(std::begin(Ligacoes), std::end(Ligacoes), [&](const TLigacaoCampo& L) { return Nome == L.Nome; });
  assert(L != std::end(Ligacoes));
  return *L;
}

// FreteProporcional, being a reference, is there for any caller, so it serves to reach the dataset
// the fields share. A row already in edit or insert is left as it is.
void ItensEmEdicao(const TCamposTributacaoNFSaida& Campos) {
  TClientDataSet& Itens = Campos.FreteProporcional.DataSet();
  if (Itens.State() != TDataSetState::dsEdit && Itens.State() != TDataSetState::dsInsert) Itens.Edit();
}

// A null field is skipped. A decimal of 0 is written as 0, while a key of 0 clears the field.
void EscreveNoCampo(const TCamposTributacaoNFSaida& Campos, const TLigacaoCampo& L, const TValoresTributosItem& Item) {
  TField* Campo = L.Campo(Campos);
  if (!Campo) return;
  const long double Valor = L.Le(Item);
  if (!L.Chave)
    Campo->SetAsFloat(static_cast<double>(Valor));
  else if (Valor == 0)
    Campo->Clear();
  else
    Campo->SetAsInteger(static_cast<int>(Valor));
}

}  // namespace

template <int N>
void LeValorColuna(TValorColuna<N>& Valor, const TField& Campo) {
  if (Campo.DataType() == TFieldType::ftFloat)
    Valor = Campo.AsFloat();
  else
    Valor = Campo.AsBCD();
}
// The template's body is in this file alone, so a type used from another file needs its
// instantiation here.
template void LeValorColuna(TValor2&, const TField&);
template void LeValorColuna(TValor4&, const TField&);
template void LeValorColuna(TQuantidade&, const TField&);

TLeituraItemNFSaida::TLeituraItemNFSaida(const TCamposTributacaoNFSaida& Campos) {
  for (const TLigacaoCampo& L : Ligacoes) L.Acrescenta(*this, L.Campo(Campos));
}

// Columns and members go into parallel vectors: index K in one belongs to index K in the other.
// Float columns get their own pair because they stay out of the decimal pass.
template <class T>
void TLeituraItemNFSaida::AcrescentaEm(TMembros<T>& Lista, const TField* Campo, T TValoresTributosItem::*Membro) {
  if (!Campo) return;
  const bool Real = Campo->DataType() == TFieldType::ftFloat;
  (Real ? Lista.Reais : Lista.Campos).push_back(Campo);
  (Real ? Lista.MembrosReais : Lista.Membros).push_back(Membro);
}

void TLeituraItemNFSaida::Acrescenta(const TField* Campo, TValor2 TValoresTributosItem::*Membro) {
  AcrescentaEm(F2, Campo, Membro);
}
void TLeituraItemNFSaida::Acrescenta(const TField* Campo, TValor4 TValoresTributosItem::*Membro) {
  AcrescentaEm(F4, Campo, Membro);
}
void TLeituraItemNFSaida::Acrescenta(const TField* Campo, TQuantidade TValoresTributosItem::*Membro) {
  AcrescentaEm(F6, Campo, Membro);
}
void TLeituraItemNFSaida::Acrescenta(const TField* Campo, int TValoresTributosItem::*Membro) {
  AcrescentaEm(FInteiros, Campo, Membro);
}

// Returns how many values of the pass this list used, so that Le can move on to the next list;
// float columns take none and are not counted.
template <class T>
size_t TLeituraItemNFSaida::Atribui(const TMembros<T>& Lista, const TDecimal* Valores, TValoresTributosItem& Item) {
  for (size_t K = 0; K < Lista.Membros.size(); ++K) AtribuiDecimalItem(Item.*Lista.Membros[K], Valores[K]);
  for (size_t K = 0; K < Lista.Reais.size(); ++K) LeValorItem(Item.*Lista.MembrosReais[K], *Lista.Reais[K]);
  return Lista.Membros.size();
}

TValoresTributosItem TLeituraItemNFSaida::Le() const {
  TValoresTributosItem Item;
  // The column list is built once, on the first read, so every Acrescenta has to come before it.
  // The order F2, F4, F6, FInteiros must match the Atribui calls below: with 3 columns in F2 and 2
  // in F4, F4 takes values 3 and 4 and F6 starts at 5.
  if (!FDataSet) {
    std::vector<const TField*> Todos;
    for (const auto* Campos : {&F2.Campos, &F4.Campos, &F6.Campos, &FInteiros.Campos})
      Todos.insert(Todos.end(), Campos->begin(), Campos->end());
    if (!Todos.empty()) {
      FDataSet = &Todos.front()->DataSet();
      FTodos = FDataSet->LeituraDecimais(Todos.data(), Todos.size());
    }
    FValores.resize(Todos.size());
  }
  if (FDataSet) FDataSet->LeDecimais(FTodos, FValores.data());
  const TDecimal* V = FValores.data();
  V += Atribui(F2, V, Item);
  V += Atribui(F4, V, Item);
  V += Atribui(F6, V, Item);
  Atribui(FInteiros, V, Item);
  return Item;
}

TValoresTributosItem LeItemTributacao(const TCamposTributacaoNFSaida& Campos) {
  return TLeituraItemNFSaida(Campos).Le();
}

bool MudouTributacao(const TValoresTributosItem& Lido, const TValoresTributosItem& Item) {
  return std::any_of(std::begin(Ligacoes), std::end(Ligacoes),
                     [&](const TLigacaoCampo& L) { return L.Difere(Lido, Item); });
}

void EscreveMudancasTributacao(const TCamposTributacaoNFSaida& Campos, const TValoresTributosItem& Lido,
                               const TValoresTributosItem& Item) {
  for (const TLigacaoCampo& L : Ligacoes) {
    // The row is put in edit at the first difference found, so an item without changes leaves the
    // dataset's state alone.
    if (!L.Difere(Lido, Item)) continue;
    ItensEmEdicao(Campos);
    EscreveNoCampo(Campos, L, Item);
  }
}

void EscreveItemTributacao(const TCamposTributacaoNFSaida& Campos, const TValoresTributosItem& Item,
                           const std::vector<std::string>& Nomes) {
  ItensEmEdicao(Campos);
  for (const std::string& Nome : Nomes) EscreveNoCampo(Campos, LigacaoDoCampo(Nome), Item);
}

void MostraTributacao(const TTributacaoDialogo& Modelo, const TControlesTributacao& Controles, TClientDataSet& Chaves) {
  for (int I = 0; I < QuantidadeControlesTributacao; ++I) {
    const auto C = static_cast<TC>(I);
    const long double Valor = Modelo.Valor(C);
    // Edits take the value directly, while a combo follows its key's field in Chaves, which is
    // written just when the key differs from the one there.
    if (auto* Edit = dynamic_cast<TKvEditNum*>(Controles[I])) {
      Edit->AtribuiAsFloat(Valor);
      Edit->SetReadOnly(!Modelo.Editavel(C));
    } else if (TField& Chave = Chaves.FieldByName(Controles[I]->Name()); Chave.AsInteger() != Valor) {
      if (Valor == 0)
        Chave.Clear();
      else
        Chave.SetAsInteger(static_cast<int>(Valor));
    }
    Controles[I]->SetEnabled(Modelo.Habilitado(C));
  }
}
