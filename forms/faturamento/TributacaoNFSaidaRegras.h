#pragma once
// The taxation dialog's values moved between the caller's item fields, the
// model's item and the dialog's controls.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "regras/faturamento/TributacaoDialogo.h"

class TField;
class TWinControl;

// The caller's current item fields, read on opening and written when the
// dialog ends with a result.
struct TCamposTributacaoNFSaida {
#define CAMPO(Nome) TField& Nome;
#include "forms/faturamento/CamposTributacaoNFSaida.def"
#undef CAMPO
  TField* ValorAFRMM;  // null: the caller has none, the AFRMM is neither shown nor written
};

// A column's value into the item's: a decimal column's exactly, a float
// column's through its double (instantiated for 2, 4 and 6 decimals).
template <int N>
void LeValorColuna(TValorColuna<N>& Valor, const TField& Campo);

// The dialog's controls in the order of TControleTributacao.
using TControlesTributacao = std::array<TWinControl*, QuantidadeControlesTributacao>;

// The item's columns found once for reading many rows: the tax fields and
// the caller's others; the decimal and integer ones are read together in one
// pass over each row, straight into their members, the float ones each by itself.
class TLeituraItemNFSaida {
public:
  explicit TLeituraItemNFSaida(const TCamposTributacaoNFSaida& Campos);
  // Another column read with them (nullptr: the caller has none).
  void Acrescenta(const TField* Campo, TValor2 TValoresTributosItem::*Membro);
  void Acrescenta(const TField* Campo, TValor4 TValoresTributosItem::*Membro);
  void Acrescenta(const TField* Campo, TQuantidade TValoresTributosItem::*Membro);
  void Acrescenta(const TField* Campo, int TValoresTributosItem::*Membro);
  // The current row of the fields' dataset.
  TValoresTributosItem Le() const;

private:
  // The members of one type: the columns read in the pass, then the float ones.
  template <class T>
  struct TMembros {
    std::vector<const TField*> Campos, Reais;
    std::vector<T TValoresTributosItem::*> Membros, MembrosReais;
  };
  template <class T>
  static void AcrescentaEm(TMembros<T>& Lista, const TField* Campo, T TValoresTributosItem::*Membro);
  template <class T>
  static size_t Atribui(const TMembros<T>& Lista, const TDecimal* Valores, TValoresTributosItem& Item);

  TMembros<TValor2> F2;
  TMembros<TValor4> F4;
  TMembros<TQuantidade> F6;
  TMembros<int> FInteiros;
  // The four lists' columns side by side, checked on the first read, and their values.
  mutable const TClientDataSet* FDataSet = nullptr;
  mutable TClientDataSet::TLeituraDecimais FTodos;
  mutable std::vector<TDecimal> FValores;
};

TValoresTributosItem LeItemTributacao(const TCamposTributacaoNFSaida& Campos);
// Whether the model changed a field's value since Lido.
bool MudouTributacao(const TValoresTributosItem& Lido, const TValoresTributosItem& Item);
// The fields whose value the model changed since Lido, as the model's
// immediate writes on opening.
void EscreveMudancasTributacao(const TCamposTributacaoNFSaida& Campos, const TValoresTributosItem& Lido,
                               const TValoresTributosItem& Item);
// The named fields in that order, the items dataset put into edit first.
void EscreveItemTributacao(const TCamposTributacaoNFSaida& Campos, const TValoresTributosItem& Item,
                           const std::vector<std::string>& Nomes);
// The model's values in the edits, with their enabled and editable states;
// a combo's key in the field of its name in Chaves (0 empty).
void MostraTributacao(const TTributacaoDialogo& Modelo, const TControlesTributacao& Controles, TClientDataSet& Chaves);
