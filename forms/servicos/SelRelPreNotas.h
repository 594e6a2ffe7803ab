#pragma once
// The pre-invoice report selection (report group 26): the customer, the
// pre-invoice code range, the product, the group of rental objects and the
// emission period handed to the report generator with the layout chosen.
#include <string>
#include <vector>

#include "forms/estoque/SelecaoRelatorioTela.h"

class TKvEditDate;

class TSelRelPreNotas : public TSelecaoRelatorioTela {
public:
  explicit TSelRelPreNotas(TComponent* Dono);

  TKvDbLookupComboBox *DBLCBCliente, *DBLCBPreNotaInicial, *DBLCBPreNotaFinal, *DbLCBProduto, *DBLCBGrupoObjetos;
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal;

  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

void AbreSelRelPreNotas(TComponent* Dono);
