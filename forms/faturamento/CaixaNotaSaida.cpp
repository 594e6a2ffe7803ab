/*
 * Builds the selection combo and feeds its query with the current company and series.
 */
#include "forms/faturamento/CaixaNotaSaida.h"

#include <utility>

#include "Lib/core/KvAmbiente.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Params.h"

TKvDbLookupComboBox* CaixaNotaDaSerie(TComponent* Dono, const std::string& Nome, std::function<int()> Serie) {
  TKvDbLookupComboBox* C = CriaCaixaSelecao(Dono, Nome, "NotasDaSerieSelecao");
  C->KeyFieldAssociado = "NOMECLIENTE";
  C->ListFieldPicture = ";dd/mm/yyyy;;;";
  // Serie is asked again before each read, so a series changed in the dialog takes effect without
  // rebuilding the combo.
  C->OnBeforeAtivaSelect = [C, Serie = std::move(Serie)](TComponent*) {
    C->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    C->Params.ParamByName("FK_SERIENOTA").Value = TValor::Inteiro32(Serie());
  };
  return C;
}
