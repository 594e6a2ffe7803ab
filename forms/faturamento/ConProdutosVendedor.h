#pragma once
// Products by seller: the selection of the filters, and the consultation of
// the sellers, each one's invoices and that seller's items of an invoice.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;
class TDBMemo;

// The keys of the filters (0 all) and the period (the empty date leaves a side open).
struct TFiltrosProdutosVendedor {
  int Produto = 0, Vendedor = 0, GrupoProduto = 0, TipoComissao = 0, Marca = 0, Cliente = 0, TipoNota = 0,
      Estado = 0;
  TDateTime Inicial = 0, Final = 0;
};

class TSelConsultaProdutosVendedor : public TForm {
  KV_CLASSE
public:
  explicit TSelConsultaProdutosVendedor(TComponent* AOwner);

  TKvDbLookupComboBox* DBLCProduto;
  TKvDbLookupComboBox* DBLCVendedor;
  TKvEditDate* EDInicial;
  TKvEditDate* EDFinal;
  TKvDbLookupComboBox* DBLCGrupoProduto;
  TKvDbLookupComboBox* DBLCTipoComissao;
  TKvDbLookupComboBox* DBLCMarca;
  TKvDbLookupComboBox* DBLCCliente;
  TKvDbLookupComboBox* DBLCTipoNota;
  TKvDbLookupComboBox* DBLCEstado;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  void Consulta();
};

class TConProdutosVendedor : public TForm {
  KV_CLASSE
public:
  explicit TConProdutosVendedor(TComponent* AOwner);

  TKvSharedConnection ShCProdutosVendedor;
  TKvClientDataSet cdsVendedores, cdsNotas, cdsItens;
  TDataSource dsVendedores{&cdsVendedores}, dsNotas{&cdsNotas}, dsItens{&cdsItens};
  TKvDbGrid* GrdVendedores;
  TKvDbGrid* GrdNotas;
  TKvDbGrid* GrdItens;
  TDBMemo* MemoDescricao;
  TButton* BtnVendedor;
  TButton* BtnNota;
  TButton* BtnProduto;
  TButton* BtnSair;
  TFiltrosProdutosVendedor Filtros;

  // The store's decimals on the items, the sellers read, each grid below
  // reopened on its master's current row.
  void Carrega();
  void CarregaNotas();
  void CarregaItens();
  void AbreVendedor();
  void AbreNota();
  void AbreProduto();
};

void AbreSelConsultaProdutosVendedor(TComponent* Dono);
void AbreConProdutosVendedor(TComponent* Dono, const TFiltrosProdutosVendedor& Filtros);
