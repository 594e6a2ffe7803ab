/*
 * Turns screen definitions into live dataset fields and shows the resulting totals. Aggregates are
 * registered with the dataset, while calculated fields are filled by a handler chained onto
 * OnCalcFields. The footer labels and the TTotalGrade link find those fields by name, so the
 * fields must exist before a total is read.
 */
#include "forms/comum/CamposCalculados.h"

#include <algorithm>
#include <utility>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbLabel.h"
#include "Lib/controls/CLibRodapeGrid.h"
#include "forms/comum/DefinicaoTela.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"

void CriaCamposCalculados(TClientDataSet& DataSet, const std::vector<DefinicaoCalculado>& Calculados,
                          const std::vector<DefinicaoAgregado>& Agregados) {
  for (const DefinicaoAgregado& A : Agregados)
    DataSet.CriaAgregado(A.Campo, {A.Funcao, A.Coluna, A.Aninhado}).DisplayFormat = A.Formato;
  if (Calculados.empty()) return;
  std::vector<std::pair<TField*, std::function<TValor(const TClientDataSet&)>>> Campos;
  for (const DefinicaoCalculado& C : Calculados) {
    TField& Campo = DataSet.CriaCampo(C.Campo, C.Tipo, TFieldKind::fkCalculated, C.Tamanho);
    Campo.DisplayFormat = C.Formato;
    Campos.emplace_back(&Campo, C.Calcula);
  }
  // The handler keeps plain TField pointers, so the fields must live as long as it does. Values
  // are set in definition order, and a second call wraps this handler rather than replacing it.
  DataSet.OnCalcFields = [Anterior = DataSet.OnCalcFields, Campos](TClientDataSet& D) {
    if (Anterior) Anterior(D);
    if (D.State() != TDataSetState::dsCalcFields) return;
    for (const auto& [Campo, Calcula] : Campos) Campo->SetValue(Calcula(D));
  };
}

void PreparaMemoria(TClientDataSet& DataSet, const DefinicaoMemoria& Memoria) {
  DataSet.FieldDefs = Memoria.Campos;
  DataSet.SetIndexFieldNames(Memoria.Indice);
  CriaCamposCalculados(DataSet, Memoria.Calculados, Memoria.Agregados);
}

TKvRodapeGrid* CriaRodapeGrid(TComponent& Dono, TKvDbGrid& Grid, const std::vector<DefinicaoColuna>& Colunas,
                              const std::string& Nome) {
  constexpr int AlturaRodape = 20;
  if (std::none_of(Colunas.begin(), Colunas.end(), [](const DefinicaoColuna& C) { return !C.Rodape.empty(); }))
    return nullptr;
  auto* Rodape = CriaEm<TKvRodapeGrid>(Dono, *Grid.Parent(), Nome);
  Rodape->SetGrid(&Grid);
  if (Grid.Align() == alClient) {
    Rodape->SetAlign(alBottom);
    Rodape->SetHeight(AlturaRodape);
  } else {
    // The grid shrinks before its bottom is read: at top 10 and height 120 it becomes 100 high,
    // and the footer runs from 110 to the old bottom, 130.
    Grid.SetHeight(Grid.Height() - AlturaRodape);
    Rodape->SetBounds(Grid.Left(), Grid.Top() + Grid.Height(), Grid.Width(), AlturaRodape);
  }
  for (const DefinicaoColuna& C : Colunas) {
    if (C.Rodape.empty()) continue;
    const auto Coluna = std::find_if(Grid.Columns().begin(), Grid.Columns().end(),
                                     [&](const auto& Col) { return Col->FieldName == C.Campo; });
    // A definition without a matching grid column gets no label, but the footer is still returned.
    if (Coluna == Grid.Columns().end()) continue;
    auto* Total = Cria<TKvDbLabel>(Dono, "Lb" + C.Rodape);
    Total->AtribuiDataField(C.Rodape);
    Rodape->AcrescentaTotal(**Coluna, *Total);
  }
  return Rodape;
}

// The definition is held by reference, so it must outlive this object, as must the dataset, which
// the destructor still uses to unregister.
TTotalGrade::TTotalGrade(const DefinicaoTotal& Definicao, TClientDataSet& DataSet, TCustomEdit& Edit)
    : FDefinicao(Definicao), FDataSet(DataSet), FEdit(Edit) {
  FDataSet.AdicionaDataLink(*this);
  Mostra();
}

TTotalGrade::~TTotalGrade() { FDataSet.RemoveDataLink(*this); }

void TTotalGrade::DataEvent(TDataEvent Evento, TField*) {
  if (Evento != TDataEvent::deFieldChange && Evento != TDataEvent::deDataSetScroll) Mostra();
}

// A row being edited is summed once posted.
void TTotalGrade::Mostra() {
  if (!FDataSet.Active()) return FEdit.SetText("");
  // Outside browse the edit keeps its last text until a later event finds the dataset browsing
  // again.
  if (FDataSet.State() != TDataSetState::dsBrowse) return;
  FEdit.SetText(FormataNumero(FDefinicao.Formato, TValor::Decimal(FDataSet.FieldByName(FDefinicao.Nome).AsBCD())));
}
