#pragma once
// The selection of the product listings (report group 22) and of the
// product export: products, registration dates, group, grid type, brand,
// supplier, customer, product type and the active and inactive flags handed
// to the layout chosen.
#include <string>
#include <vector>

#include "forms/faturamento/SelRelatoriosNotas.h"

class TSelRelProdutos : public TSelRelatorioNotas {
  KV_CLASSE
public:
  TSelRelProdutos(TComponent* AOwner, bool Exporta);

  TKvDbLookupComboBox *DBLCProdutoInicial, *DBLCProdutoFinal, *DBLCGrupoProduto, *DBLCTipoGrade, *DBLCMarca,
      *DBLCFornecedor, *DBLCCliente, *DBLCTipoProduto;
  TKvEditDate *EDCadastroInicial, *EDCadastroFinal;
  TKvCheckBox *CKAtivos, *CKInativos;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

// Export 1 from the main menu's product export, 0 from the print buttons.
void AbreSelRelProdutos(TComponent* Dono, int Exporta);
