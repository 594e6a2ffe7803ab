#pragma once
// The report selections of quotations, printed by the report generator with
// the layout chosen: the quotations (report group 17, also exported), the
// approved quotations (report SQL 10) and the quotation items' costs (report
// SQL 153).
#include <string>
#include <vector>

#include "forms/faturamento/SelRelatoriosNotas.h"

class TSelRelOrcamento : public TSelRelatorioNotas {
  KV_CLASSE
public:
  TSelRelOrcamento(TComponent* AOwner, bool Exporta);

  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal, *EDValidadeInicial, *EDValidadeFinal;
  TKvCheckBox *CKEmAberto, *CKCancelado, *CKComPedidoParcial, *CKComPedido;
  TKvDbLookupComboBox *DBLCOrcamento, *DBLCOperacao, *DBLCCondicaoPagamento, *DBLCTipoPagamento, *DBLCCliente,
      *DBLCVendedor, *DBLCTipoOrcamento, *DBLCProduto, *DBLCGrupoCliente, *DBLCMarca, *DBLCGrupoProduto;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelOrcamentosAprovados : public TSelRelatorioNotas {
  KV_CLASSE
public:
  explicit TSelRelOrcamentosAprovados(TComponent* AOwner);

  TKvEditDate *EDInicial, *EDFinal;
  TKvDbLookupComboBox *DBLCCliente, *DBLCVendedor, *DBLCGrupoCliente, *DBLCConceito, *DBLCGrupoProduto,
      *DBLCTipoOrcamento, *DBLCProduto;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

// The item lookup only while a quotation is chosen; only the layout is
// required, the quotation and the item accept "all".
class TSelRelCustoItemOrcamento : public TSelRelatorioNotas {
  KV_CLASSE
public:
  explicit TSelRelCustoItemOrcamento(TComponent* AOwner);

  TKvEditDate *EDInicial, *EDFinal;
  TKvDbLookupComboBox *DBLCOrcamento, *DBLCItemOrcamento, *DBLCCliente;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

void AbreSelRelOrcamento(TComponent* Dono, bool Exporta);
void AbreSelRelOrcamentosAprovados(TComponent* Dono);
// With the quotation and its item chosen by their keys (0: none; an item
// only with its quotation).
void AbreSelRelCustoItemOrcamento(TComponent* Dono, int PkOrcamento, int PkItemOrcamento);
