#pragma once
// Report selections of the sales analysis: products without invoices or
// without orders since a date (types 222 and 211), customer coverage by
// product (report group 23), customers by seller (type 112), customers
// without orders since a date (type 169), the product ranking (group 14),
// the cost-versus-price comparison (type 62, 95 or 96 by its mode) and the
// sales statement for commissions (group 18, 19 or 20 by its kind).
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "forms/faturamento/SelRelatoriosNotas.h"

// Products without invoices (type 222) or without orders (type 211) since
// the start date; the two differ in their report type only.
class TSelRelProdutosSemMovimento : public TSelRelatorioNotas {
  KV_CLASSE
public:
  TKvDbLookupComboBox *DBLCMarca, *DBLCGrupoProduto, *DBLCTipoGrupo, *DBLCFornecedor, *DBLCTipoProduto;
  TKvEditDate* EDInicial;

protected:
  TSelRelProdutosSemMovimento(TComponent* AOwner, const std::string& Nome, const std::string& Caption, int Tipo);
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

class TSelRelProdutosSemFaturamentoPeriodo : public TSelRelProdutosSemMovimento {
  KV_CLASSE
public:
  explicit TSelRelProdutosSemFaturamentoPeriodo(TComponent* AOwner);
};

class TSelRelProdutosSemPedidoPeriodo : public TSelRelProdutosSemMovimento {
  KV_CLASSE
public:
  explicit TSelRelProdutosSemPedidoPeriodo(TComponent* AOwner);
};

class TSelRelClientesPorVendedor : public TSelRelatorioNotas {
  KV_CLASSE
public:
  explicit TSelRelClientesPorVendedor(TComponent* AOwner);

  TKvDbLookupComboBox *DBLCVendedorInicial, *DBLCVendedorFinal, *DBLCGrupoCliente, *DBLCRegiao, *DBLCEstado,
      *DBLCSituacao;
  TKvEditChar *EDCidade, *EDCepInicial, *EDCepFinal;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

// The layouts of group 14, and of type 116 when the store keeps product grades.
class TSelRelRankingProdutos : public TSelRelatorioNotas {
  KV_CLASSE
public:
  explicit TSelRelRankingProdutos(TComponent* AOwner);

  TKvDbLookupComboBox *DBLCEstoque, *DBLCOpFisicaEstoque, *DBLCGrupoProduto, *DBLCFornecedor, *DBLCMarca,
      *DBLCTipoProduto;
  TKvEditDate *EDInicial, *EDFinal;
  TKvEditNum* EDPrimeiros;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

// Mode 0 by product (type 62), 1 by supplier range (type 95), 2 by product
// group range (type 96); the inputs of the other modes are hidden.
class TSelConsultaCustoVenda : public TSelRelatorioNotas {
  KV_CLASSE
public:
  TSelConsultaCustoVenda(TComponent* AOwner, int Modo);

  int Modo;
  TKvDbLookupComboBox *DBLCProduto, *DBLCTabelaPreco, *DBLCTipoProduto, *DBLCMarca, *DBLCFornecedorInicial,
      *DBLCFornecedorFinal, *DBLCTipoGrupo, *DBLCGrupoInicial, *DBLCGrupoFinal;
  TKvCheckBox* CKPorMargem;
  TLabel* LbMenorQue;
  TKvEditNum* EDMargem;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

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

void AbreSelRelProdutosSemFaturamentoPeriodo(TComponent* Dono);
void AbreSelRelProdutosSemPedidoPeriodo(TComponent* Dono);
void AbreSelRelClientesPorVendedor(TComponent* Dono);
void AbreSelRelRankingProdutos(TComponent* Dono);
void AbreSelConsultaCustoVenda(TComponent* Dono, int Modo);
void AbreSelRelPositivacaoClientes(TComponent* Dono);
void AbreSelRelClientesSemPedidoPeriodo(TComponent* Dono);
void AbreSelRelDemonstrativoDeVendas(TComponent* Dono, const std::string& Tipo);
