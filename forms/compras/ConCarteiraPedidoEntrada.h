#pragma once
// What is left of the purchase orders: the order book with each item's
// received quantity and balance, and the delivery schedule of the orders'
// items; each a selection of the filters and a query form.
#include <string>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;
class TKvSeguranca;
class TDBMemo;

// The keys (0 any): a product (its every grid item) or one grid item; the
// issue period (the empty date leaves a side open), the supplier's order
// (empty any), the consolidation flag "S"/"N" and the part of the description.
struct TFiltrosCarteiraCompras {
  int Pedido = 0, Fornecedor = 0;
  TDateTime EmissaoInicial = 0, EmissaoFinal = 0;
  int Situacao = 0, Operacao = 0, CentroCusto = 0, Produto = 0, GradeProduto = 0;
  std::string PedidoFornecedor, Consolidado = "N", DescricaoProduto;
};

// The selection of the order book and of the delivery schedule.
class TSelPedidosCompraPorSituacao : public TForm {
  KV_CLASSE
public:
  TSelPedidosCompraPorSituacao(TComponent* AOwner, const char* Nome, const char* Caption, const char* SemProduto);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox *DBLCPedido, *DBLCFornecedor, *DBLCTipoPedido, *DBLCCentroCusto, *DBLCSituacao, *DBLCProduto;
  TKvEditChar *EdPedidoFornecedor, *EdDescricaoProduto;
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal;
  TKvCheckBox* CKConsolidado;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  // The user's component rights, "Consolidado" only for a company of a
  // group, the cost centre editable as the store appropriates by it.
  void AplicaDireitos();
  TFiltrosCarteiraCompras Filtros();

protected:
  virtual void Consulta() = 0;
};

class TSelConCarteiraPedidosEntrada : public TSelPedidosCompraPorSituacao {
  KV_CLASSE
public:
  explicit TSelConCarteiraPedidosEntrada(TComponent* AOwner);

protected:
  void Consulta() override;
};

class TConCarteiraPedidoEntrada : public TForm {
  KV_CLASSE
public:
  explicit TConCarteiraPedidoEntrada(TComponent* AOwner);

  TKvSharedConnection ShCCarteiraPedidosEntrada;
  TKvClientDataSet cdsCarteiraPedidosEntrada, cdsCarteiraPedidosItens, cdsCarteitaPedidosEntrega;
  TDataSource dsPedidos{&cdsCarteiraPedidosEntrada}, dsItens{&cdsCarteiraPedidosItens},
      dsEntregas{&cdsCarteitaPedidosEntrega};
  TKvDbGrid* GrdPedidos;
  TKvDbGrid* GrdItens;
  TDBMemo* MemoDescricao;
  TKvDbGrid* GrdEntregas;
  TLabel* LbTotalPedidos;
  TButton* BtnPedido;
  TButton* BtnNota;
  TButton* BtnSair;
  TFiltrosCarteiraCompras Filtros;

  // The orders, the sum of their totals and the items of the first one.
  void Carrega();
  void CarregaItens();
  void AbrePedido();
  void AbreNota();
};

class TSelConProgEntregaPedidoEntrada : public TSelPedidosCompraPorSituacao {
  KV_CLASSE
public:
  explicit TSelConProgEntregaPedidoEntrada(TComponent* AOwner);

protected:
  void Consulta() override;
};

class TConProgEntregaPedidoEntrada : public TForm {
  KV_CLASSE
public:
  explicit TConProgEntregaPedidoEntrada(TComponent* AOwner);

  TKvSharedConnection ShCProgramacaoPedEntrada;
  TKvClientDataSet cdsConsultaEntregaPedidoCompra, cdsConsultaEntregaPedidoCompraItens;
  TDataSource dsPedidos{&cdsConsultaEntregaPedidoCompra}, dsItens{&cdsConsultaEntregaPedidoCompraItens};
  TKvDbGrid* GrdPedidos;
  TKvDbGrid* GrdItens;
  TDBMemo* MemoCentroCusto;
  TButton* BtnPedido;
  TButton* BtnSair;
  TFiltrosCarteiraCompras Filtros;

  void Carrega();
  void CarregaItens();
  void AbrePedido();
};

// The parameters of the order selection the book and the schedule share.
void AtribuiFiltrosCarteiraCompras(TKvClientDataSet& Pedidos, const TFiltrosCarteiraCompras& Filtros);
// The item parameters of the order Pedido.
void AtribuiFiltrosItensCarteira(TKvClientDataSet& Itens, const char* ParametroPedido, int Pedido,
                                 const TFiltrosCarteiraCompras& Filtros);

void AbreSelConCarteiraPedidosEntrada(TComponent* Dono);
void AbreConCarteiraPedidoEntrada(TComponent* Dono, const TFiltrosCarteiraCompras& Filtros);
void AbreSelConProgEntregaPedidoEntrada(TComponent* Dono);
void AbreConProgEntregaPedidoEntrada(TComponent* Dono, const TFiltrosCarteiraCompras& Filtros);
