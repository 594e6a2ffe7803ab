#pragma once
// "Relatório de Situação Financeira dos Contratos": the customer, the base
// date, the contracts' codes, the rental objects' group, the titles'
// emission and due periods, overdue and due installments and eleven
// statuses preset by "Status", handed to the layout chosen.
#include <string>
#include <vector>

#include "forms/estoque/SelecaoRelatorioTela.h"

class TKvCheckBox;
class TKvEditDate;
class TKvRadioGroup;

class TSelRelSituacaoFinanContratos : public TSelecaoRelatorioTela {
public:
  explicit TSelRelSituacaoFinanContratos(TComponent* Dono);

  TKvDbLookupComboBox *DBLCCliente, *DBLCContratoInicial, *DBLCContratoFinal, *DBLCGrupoObjetos;
  TKvEditDate *EDDataBase, *EDEmissaoInicial, *EDEmissaoFinal, *EDVencimentoInicial, *EDVencimentoFinal;
  TKvCheckBox *CKVencidos, *CKAVencer;
  std::vector<TKvCheckBox*> Status;  // in the order of the parameter lines
  TKvRadioGroup* RGStatus;

  // The eleven boxes as the choice (0 "Em Aberto", 1 "Liquidado", 2 "Todas") presets them.
  void AplicaStatus();
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

void AbreSelRelSituacaoFinanContratos(TComponent* Dono);
