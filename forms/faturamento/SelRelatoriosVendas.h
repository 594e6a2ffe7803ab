#pragma once
// Report selections of the sales analysis: customer coverage by product
// (report group 23), customers without orders since a date (type 169) and
// the sales statement for commissions (group 18, 19 or 20 by its kind).
#include <string>
#include <vector>

#include "Lib/controls/CLibRadioGroup.h"
#include "forms/faturamento/SelRelatoriosNotas.h"

class TSelRelPositivacaoClientes : public TSelRelatorioNotas {
  KV_CLASSE
public:
  explicit TSelRelPositivacaoClientes(TComponent* AOwner);

  TKvEditDate *EDInicial, *EDFinal;
  TKvDbLookupComboBox *DBLCCliente, *DBLCVendedor, *DBLCTipoPedido, *DBLCProduto, *DBLCGrupoCliente, *DBLCMarca,
      *DBLCGrupoProduto;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelClientesSemPedidoPeriodo : public TSelRelatorioNotas {
  KV_CLASSE
public:
  explicit TSelRelClientesSemPedidoPeriodo(TComponent* AOwner);

  TKvEditDate* EDInicial;
  TKvDbLookupComboBox *DBLCCliente, *DBLCGrupoCliente, *DBLCConceito, *DBLCVendedor;
  TKvRadioGroup* RGSituacao;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

// Kind "O" budgets, "P" orders, "N" invoices.
class TSelRelDemonstrativoDeVendas : public TSelRelatorioNotas {
  KV_CLASSE
public:
  TSelRelDemonstrativoDeVendas(TComponent* AOwner, const std::string& Tipo);

  std::string Tipo;
  TKvDbLookupComboBox *DBLCVendedor, *DBLCTipoComissao;
  TKvEditDate *EDInicial, *EDFinal;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

void AbreSelRelPositivacaoClientes(TComponent* Dono);
void AbreSelRelClientesSemPedidoPeriodo(TComponent* Dono);
void AbreSelRelDemonstrativoDeVendas(TComponent* Dono, const std::string& Tipo);
