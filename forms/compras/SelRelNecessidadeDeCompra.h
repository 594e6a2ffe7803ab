#pragma once
// "Seleção Relatório de Necessidade de Compra": the purchase needs'
// filters (the grid's hidden without grids), the kinds of document counted,
// own manufacture or not, and a layout of the needs' report family, printed
// with the needs procedure's arguments as the parameter lines.
#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "forms/estoque/SelecaoRelatorioTela.h"

class TSelRelNecessidadeDeCompra : public TSelecaoRelatorioTela {
public:
  explicit TSelRelNecessidadeDeCompra(TComponent* Dono);

  TKvDbLookupComboBox *DBLCProduto, *DBLCGrupoProduto, *DBLCTipoGrade, *DBLCAtributoGrade, *DBLCFornecedor,
      *DBLCEstoque, *DBLCMarca, *DBLCTipoProduto;
  TKvEditDate* EDDataLimite;
  TKvEditNum* EDPercentual;
  TKvCheckBox *CKAbaixoMinimo, *CKPedidoCompra, *CKPedidoVenda, *CKRequisicao, *CKReservaOP, *CKCotacao,
      *CKOrdemProducao;
  TKvRadioGroup* RGFabricacaoPropria;

  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

// "Necessidade de Compras - Data Limite: " and the limit's text, then, for
// a percentage not 0, " ", its text and "% de Acréscimo ao Estoque Mínimo".
std::string TituloNecessidadeCompra(const std::string& Limite, const std::string& Percentual, bool ComAcrescimo);
