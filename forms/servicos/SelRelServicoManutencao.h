#pragma once
// The report selection of maintenance quotations (kind 0, report SQL 152) or
// orders (kind 1, report SQL 148): dates, customer, product, the kind's
// status, serial number, asset tag and warranty handed to the report
// generator with the layout chosen.
#include <string>
#include <vector>

#include "forms/estoque/SelecaoRelatorioTela.h"

class TKvEditDate;
class TKvRadioGroup;

class TSelRelServicoManutencao : public TSelecaoRelatorioTela {
public:
  // The kind's caption, status box and layouts.
  explicit TSelRelServicoManutencao(TComponent* Dono, int Tipo = 0);

  TKvEditDate *EDInicial, *EDFinal;
  TKvDbLookupComboBox *DBLCCliente, *DBLCProduto, *DBLCSituacao;
  TEdit *EdNumeroDeSerie, *EdControlePatrimonial;
  TKvRadioGroup* RGGarantia;

  std::vector<std::string> Linhas() override;
  std::string Titulo() override;

private:
  int FTipo;
};

void AbreSelRelServicoManutencao(TComponent* Dono, int Tipo);
