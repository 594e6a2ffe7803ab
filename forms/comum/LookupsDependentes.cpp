/*
 * Feeds a combo's search parameters from fields of the edited row or of its master. Values are
 * read at the last moment, in the combo's OnBeforeAtivaSelect, while watchers on the datasets drop
 * the records already fetched as soon as they may no longer match. Both halves are needed: without
 * the watchers a list read for the old values would stay in the combo.
 */
#include "forms/comum/LookupsDependentes.h"

#include <set>
#include <stdexcept>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataLink.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"

namespace {

// An empty Campo means that the field has the parameter's own name.
const std::string& CampoDoParametro(const DefinicaoParametroLookup& P) {
  return P.Campo.empty() ? P.Parametro : P.Campo;
}

// A field without a value is no filter: 0, an empty text, or the empty date.
TValor ValorDoCampo(const TField& Campo) {
  if (!Campo.IsNull()) return Campo.Value();
  if (Campo.DataType() == TFieldType::ftDate) return TValor::Data(0);
  const bool Texto = Campo.DataType() == TFieldType::ftString || Campo.DataType() == TFieldType::ftMemo;
  return Texto ? TValor::Texto("") : TValor::Inteiro32(0);
}

}  // namespace

// Forgets the combo's records when a watched field changes or the dataset
// shows another row.
class TParametrosLookup::TVigia : public TDataLink {
public:
  TVigia(TClientDataSet& DataSet, TKvDbLookupComboBox& Combo) : FDataSet(DataSet), FCombo(Combo) {
    // The dataset now refers to this object, so the destructor must unregister it and copying is
    // forbidden.
    FDataSet.AdicionaDataLink(*this);
  }
  ~TVigia() override { FDataSet.RemoveDataLink(*this); }
  TVigia(const TVigia&) = delete;
  TVigia& operator=(const TVigia&) = delete;

  // Upper-cased here and again in DataEvent, so letter case does not matter in the match.
  void Vigia(const std::string& Campo) { FCampos.insert(Utf8::Maiusculas(Campo)); }
  void DataEvent(TDataEvent Evento, TField* Campo) override {
    switch (Evento) {
      case TDataEvent::deFieldChange:
        if (Campo && FCampos.count(Utf8::Maiusculas(Campo->FieldName()))) FCombo.EsqueceBusca();
        break;
      case TDataEvent::deDataSetChange:
      case TDataEvent::deDataSetScroll:
      // Another row may change all the values at once, so the watched names are not consulted.
      case TDataEvent::deParentScroll: FCombo.EsqueceBusca(); break;
      default: break;
    }
  }

private:
  TClientDataSet& FDataSet;
  TKvDbLookupComboBox& FCombo;
  std::set<std::string> FCampos;
};

TParametrosLookup::TParametrosLookup(TKvDbLookupComboBox& Combo,
                                     const std::vector<DefinicaoParametroLookup>& Parametros, TClientDataSet& Linha,
                                     TClientDataSet* Mestre)
    : FCombo(Combo), FParametros(Parametros), FLinha(Linha), FMestre(Mestre) {
  TVigia* DaLinha = nullptr;
  TVigia* DoMestre = nullptr;
  for (const DefinicaoParametroLookup& P : Parametros) {
    if (P.DoMestre && !Mestre) throw std::logic_error(Combo.Name() + ": parâmetro " + P.Parametro + " sem mestre");
    // A reference to the pointer, so the first parameter of each side creates its watcher and
    // later ones only add a field: two from the row and one from the master make two watchers.
    TVigia*& Vigia = P.DoMestre ? DoMestre : DaLinha;
    if (!Vigia) Vigia = FVigias.emplace_back(std::make_unique<TVigia>(P.DoMestre ? *Mestre : Linha, Combo)).get();
    Vigia->Vigia(CampoDoParametro(P));
  }
  const auto Anterior = Combo.OnBeforeAtivaSelect;
  Combo.OnBeforeAtivaSelect = [this, Anterior](TComponent* Sender) {
    // The earlier handler runs first, so the values set from the fields are the ones that stand.
    if (Anterior) Anterior(Sender);
    AtribuiParametros();
  };
}

// Defined here because destroying the unique_ptrs needs the complete TVigia, which only this
// source has.
TParametrosLookup::~TParametrosLookup() = default;

void TParametrosLookup::AtribuiParametros() {
  for (const DefinicaoParametroLookup& P : FParametros) {
    TClientDataSet& DataSet = P.DoMestre ? *FMestre : FLinha;
    TParam* Param = FCombo.Params.FindParam(P.Parametro);
    if (!Param) throw std::logic_error(FCombo.Name() + ": o lookup não tem o parâmetro " + P.Parametro);
    // A closed dataset has no row to read and gives an empty value, unlike a null field in an open
    // one, which gives 0, empty text or the empty date.
    Param->Value = DataSet.Active() ? ValorDoCampo(DataSet.FieldByName(CampoDoParametro(P))) : TValor();
  }
}
