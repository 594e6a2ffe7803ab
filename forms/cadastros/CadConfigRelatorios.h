#pragma once
// The report layout editor (CadConfigRelatorios.cpp): the screen of its
// definition with the working lists it keeps while open and the datasets of
// its save, deletion and copy.
#include <string>
#include <utility>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"

class TEdit;

class TCadConfigRelatorios : public TTelaGenerica {
public:
  explicit TCadConfigRelatorios(TComponent* Dono);
  // The copy, export and import buttons, usable only while browsing.
  void HabilitaBotoesConsulta(bool Habilitados);

  // The names of the report type's select, and "MD_" + the name of each
  // active user field of its purpose; upper case.
  std::vector<std::string> CamposSelect;
  // The layout's accumulators (key, name), whatever area holds them.
  std::vector<std::pair<int, std::string>> Acumuladores;
  // The page width that the orientation and compression give; read only.
  TEdit* EDColunas = nullptr;
  // The areas' break links, written in the save's transaction.
  TKvClientDataSet cdsAreasRelatorioAuxiliar;
  // The layout's areas, whose break links are cleared before its deletion.
  TKvClientDataSet cdsAreasRelatorioAuxDelecao;
  TKvClientDataSet cdsCopiaConfigRelatorios;
  // While a layout is imported its restart areas wait until its areas
  // exist: a built-in layout's (accumulator and area keys) are written
  // afterwards. A user layout's links name rows of the exported layout, so
  // they are cleared, and the areas (by code) and accumulators (by name)
  // that had them are kept to be told.
  bool Importando = false, ImportandoDoUsuario = false;
  std::vector<std::pair<int, int>> ReiniciosImportados;
  std::vector<std::string> AreasSemQuebra, AcumuladoresSemReinicio;
};
