#pragma once
// What is left of the sales orders: the order book with each item's
// delivered quantity and balance, the items still to invoice with their
// total, and the delivery schedule of the orders' items; each a selection
// of the filters and a query form.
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

// The keys (0 any), the issue period (the empty date leaves a side open),
// the consolidation flag "S"/"N" and the part of the description.
struct TFiltrosCarteiraPedidos {
  int Pedido = 0, Cliente = 0;
  TDateTime EmissaoInicial = 0, EmissaoFinal = 0;
  int Situacao = 0, TipoPedido = 0, Produto = 0;
  std::string Consolidado = "N", DescricaoProduto;
};

struct TFiltrosItensFaturar {
  int Pedido = 0, Cliente = 0;
  TDateTime EmissaoInicial = 0, EmissaoFinal = 0;
  int Vendedor = 0, Produto = 0;
  std::string Consolidado = "N", DescricaoProduto;
};

// The selection of the order book and of the delivery schedule: order,
// period, customer, situation, order type, product, description part and
// "Consolidado".
class TSelPedidosPorSituacao : public TForm {
  KV_CLASSE
public:
  TSelPedidosPorSituacao(TComponent* AOwner, const char* Nome, const char* Caption, const char* Periodo,
                         const char* SemSituacao, const char* SemTipo);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox* DBLCPedido;
  TKvDbLookupComboBox* DBLCCliente;
  TKvDbLookupComboBox* DBLCSituacao;
  TKvDbLookupComboBox* DBLCTipoPedido;
  TKvDbLookupComboBox* DBLCProduto;
  TKvEditDate* EDEmissaoInicial;
  TKvEditDate* EDEmissaoFinal;
  TKvEditChar* EdDescricaoProduto;
  TKvCheckBox* CKConsolidado;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  // The user's component rights and "Consolidado" only for a company of a group.
  void AplicaDireitos();
  TFiltrosCarteiraPedidos Filtros();

protected:
  virtual void Consulta() = 0;
};

class TSelConCarteiraPedidosSaida : public TSelPedidosPorSituacao {
  KV_CLASSE
public:
  explicit TSelConCarteiraPedidosSaida(TComponent* AOwner);

protected:
  void Consulta() override;
};

class TConCarteiraPedidoSaida : public TForm {
  KV_CLASSE
public:
  explicit TConCarteiraPedidoSaida(TComponent* AOwner);

  TKvSharedConnection ShCCarteiraPedidosSaida;
  // The orders read PacoteConsulta at a time as the grid moves on, each with
  // the net total of them all, summed by the server.
  TKvClientDataSet cdsCarteiraPedidosSaida, cdsCarteiraPedidosItens, cdsCarteitaPedidosEntrega;
  TDataSource dsPedidos{&cdsCarteiraPedidosSaida}, dsItens{&cdsCarteiraPedidosItens},
      dsEntregas{&cdsCarteitaPedidosEntrega};
  TKvDbGrid* GrdPedidos;
  TKvDbGrid* GrdItens;
  TDBMemo* MemoDescricao;
  TKvDbGrid* GrdEntregas;
  TLabel* LbTotalPedidos;
  TButton* BtnPedido;
  TButton* BtnNota;
  TButton* BtnSair;
  TFiltrosCarteiraPedidos Filtros;

  // The first packet of orders, the sum of all their totals and the items of the first one.
  void Carrega();
  void CarregaItens();
  void AbrePedido();
  void AbreNota();
};

class TSelConProgEntregaPedidoSaida : public TSelPedidosPorSituacao {
  KV_CLASSE
public:
  explicit TSelConProgEntregaPedidoSaida(TComponent* AOwner);

protected:
  void Consulta() override;
};

class TConProgEntregaPedidoSaida : public TForm {
  KV_CLASSE
public:
  explicit TConProgEntregaPedidoSaida(TComponent* AOwner);

  TKvSharedConnection ShCProgramacaoPedSaisa;
  TKvClientDataSet cdsConsultaEntregaPedidoVenda, cdsConsultaEntregaPedidoVendaItens;
  TDataSource dsPedidos{&cdsConsultaEntregaPedidoVenda}, dsItens{&cdsConsultaEntregaPedidoVendaItens};
  TKvDbGrid* GrdPedidos;
  TKvDbGrid* GrdItens;
  TButton* BtnPedido;
  TButton* BtnSair;
  TFiltrosCarteiraPedidos Filtros;

  // The orders read, the schedule of the first one.
  void Carrega();
  void CarregaItens();
  void AbrePedido();
};

class TSelConItensPedidoFaturar : public TForm {
  KV_CLASSE
public:
  explicit TSelConItensPedidoFaturar(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox* DBLCPedido;
  TKvDbLookupComboBox* DBLCCliente;
  TKvDbLookupComboBox* DBLCVendedor;
  TKvDbLookupComboBox* DBLCProduto;
  TKvEditChar* EdDescricaoProduto;
  TKvEditDate* EDEmissaoInicial;
  TKvEditDate* EDEmissaoFinal;
  TKvCheckBox* CKConsolidado;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  void AplicaDireitos();
  TFiltrosItensFaturar Filtros();
  void Consulta();
};

class TConItensPedidoFaturar : public TForm {
  KV_CLASSE
public:
  explicit TConItensPedidoFaturar(TComponent* AOwner);

  TKvSharedConnection ShCConPedidosSaida;
  TKvClientDataSet cdsConItensPedidoFaturar;
  TDataSource dsItens{&cdsConItensPedidoFaturar};
  TKvDbGrid* GrdItens;
  TDBMemo* MemoDescricao;
  TLabel* LbTotalFaturar;
  TButton* BtnPedido;
  TButton* BtnSair;
  TFiltrosItensFaturar Filtros;

  // Reads every item still to invoice and shows the sum of their values.
  void AbreETotaliza();
  void AbrePedido();
};

void AbreSelConCarteiraPedidosSaida(TComponent* Dono);
void AbreConCarteiraPedidoSaida(TComponent* Dono, const TFiltrosCarteiraPedidos& Filtros);
void AbreSelConProgEntregaPedidoSaida(TComponent* Dono);
void AbreConProgEntregaPedidoSaida(TComponent* Dono, const TFiltrosCarteiraPedidos& Filtros);
void AbreSelConItensPedidoFaturar(TComponent* Dono);
void AbreConItensPedidoFaturar(TComponent* Dono, const TFiltrosItensFaturar& Filtros);
