#pragma once
// Products by customer and customers by product over the company's
// outgoing invoices: the selection of the filters (mode 0 products by
// customer, 1 customers by product) and the two consultations of three
// linked grids each.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;

// The keys of the filters (0 all) and the issue period (the empty date leaves a side open).
struct TFiltrosProdutosCliente {
  int Cliente = 0, Conceito = 0, TipoProduto = 0, Marca = 0, Fornecedor = 0, GrupoProduto = 0, Produto = 0,
      GrupoCliente = 0;
  TDateTime Inicial = 0, Final = 0;
};

class TSelConProdutosPorCliente : public TForm {
  KV_CLASSE
public:
  TSelConProdutosPorCliente(TComponent* AOwner, int Modo);

  int Modo;
  TKvEditDate* EDInicial;
  TKvEditDate* EDFinal;
  TKvDbLookupComboBox* DBLCCliente;
  TKvDbLookupComboBox* DBLCProduto;
  TKvDbLookupComboBox* DBLCMarca;
  TKvDbLookupComboBox* DBLCGrupoProduto;
  TKvDbLookupComboBox* DBLCFornecedor;
  TKvDbLookupComboBox* DBLCConceito;
  TKvDbLookupComboBox* DBLCGrupoCliente;
  TKvDbLookupComboBox* DBLCTipoProduto;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  void Consulta();
};

// The three grids of either consultation: the master, the grid of the
// master's row and the invoices of the customer and product of both.
class TConClientesProdutos : public TForm {
  KV_CLASSE
public:
  TKvSharedConnection ShCConsulta;
  TKvClientDataSet cdsClientes, cdsProdutos, cdsNotas;
  TDataSource dsClientes{&cdsClientes}, dsProdutos{&cdsProdutos}, dsNotas{&cdsNotas};
  TKvDbGrid* GrdClientes;
  TKvDbGrid* GrdProdutos;
  TKvDbGrid* GrdNotas;
  TButton* BtnCliente;
  TButton* BtnProduto;
  TButton* BtnNota;
  TButton* BtnSair;
  TFiltrosProdutosCliente Filtros;

  // The master read, each grid below reopened on its master's current row.
  void Carrega();
  void AbreCliente();
  void AbreProduto();
  void AbreNota();

protected:
  // PorCliente: customers above their products; else products above their customers.
  TConClientesProdutos(TComponent* AOwner, bool PorCliente);

private:
  void AtribuiFiltros(TKvClientDataSet& DataSet);
  void CarregaMeio();
  void CarregaNotas();
  bool FPorCliente;
  TKvClientDataSet& FMestre;
  TKvClientDataSet& FMeio;
};

class TConProdutosPorCliente : public TConClientesProdutos {
  KV_CLASSE
public:
  explicit TConProdutosPorCliente(TComponent* AOwner);
};

class TConClientesPorProdutos : public TConClientesProdutos {
  KV_CLASSE
public:
  explicit TConClientesPorProdutos(TComponent* AOwner);
};

void AbreSelConProdutosPorCliente(TComponent* Dono, int Modo);
void AbreConProdutosPorCliente(TComponent* Dono, const TFiltrosProdutosCliente& Filtros);
void AbreConClientesPorProdutos(TComponent* Dono, const TFiltrosProdutosCliente& Filtros);
