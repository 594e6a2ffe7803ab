#pragma once
// The incoming invoice query: the selection of the filters and the query
// form of the invoices with their items; and the purchase order query form
// of the orders with their items, each item's planned deliveries and the
// invoices that delivered it.
#include <string>
#include <vector>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;
class TKvSeguranca;

// The keys (0 any), the periods (the empty date leaves a side open), the
// supplier's order (empty any), the consolidation flag "S"/"N" and the part
// of the description (empty any).
struct TFiltrosNotasEntrada {
  int Nota = 0, Fornecedor = 0;
  TDateTime EmissaoInicial = 0, EmissaoFinal = 0, EntradaInicial = 0, EntradaFinal = 0;
  int Operacao = 0, CentroCusto = 0, OrdemProducao = 0;
  std::string PedidoFornecedor, Consolidado = "N";
  int Produto = 0;
  std::string DescricaoProduto;
};

struct TFiltrosPedidosEntrada {
  int Pedido = 0, Fornecedor = 0;
  TDateTime EmissaoInicial = 0, EmissaoFinal = 0;
  int Situacao = 0, Operacao = 0, CentroCusto = 0, OrdemProducao = 0, Produto = 0;
  std::string PedidoFornecedor, Consolidado = "N", DescricaoProduto;
};

class TSelConNotasEntrada : public TForm {
  KV_CLASSE
public:
  explicit TSelConNotasEntrada(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox *DBLCTipoNota, *DBLCFornecedor, *DBLCNota, *DBLCCentroCusto, *DBLCProduto, *DBLCOrdemProducao;
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal, *EDEntradaInicial, *EDEntradaFinal;
  TKvEditChar *EdPedidoFornecedor, *EdDescricaoProduto;
  TKvCheckBox* CKConsolidado;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  // The user's component rights, "Consolidado" only for a company of a
  // group, the cost centre and the production order editable as the store
  // appropriates by them.
  void AplicaDireitos();
  TFiltrosNotasEntrada Filtros();
  void Consulta();
};

class TConNotasEntrada : public TForm {
  KV_CLASSE
public:
  explicit TConNotasEntrada(TComponent* AOwner);

  TKvSharedConnection ShCConNotaEntrada;
  // The invoices read PacoteConsulta at a time as the grid moves on, each
  // with the totals of them all, summed by the server.
  TKvClientDataSet cdsConNotaEntrada, cdsConNotaEntradaItens;
  TDataSource dsNotas{&cdsConNotaEntrada}, dsItens{&cdsConNotaEntradaItens};
  TKvDbGrid* GrdNotas;
  TKvDbGrid* GrdItens;
  TLabel *LbTotalMercadorias, *LbTotalIpi, *LbTotalIcms, *LbTotalNota;
  TButton* BtnNota;
  TButton* BtnSair;
  TFiltrosNotasEntrada Filtros;

  // The first packet of the filters' invoices, their totals and the items of
  // the first one.
  void Carrega();
  void CarregaItens();
  void AbreNota();
};

class TSelConsultaPedidosEntrada : public TForm {
  KV_CLASSE
public:
  explicit TSelConsultaPedidosEntrada(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox *DBLCPedido, *DBLCFornecedor, *DBLCProduto, *DBLCOrdemProducao, *DBLCCentroCusto,
      *DBLCTipoPedido, *DBLCSituacao;
  TKvEditChar *EdDescricaoProduto, *EdPedidoFornecedor;
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal;
  TKvCheckBox* CKConsolidado;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  void AplicaDireitos();
  TFiltrosPedidosEntrada Filtros();
  void Consulta();
};

class TConPedidosEntrada : public TForm {
  KV_CLASSE
public:
  explicit TConPedidosEntrada(TComponent* AOwner);

  TKvSharedConnection ShCConPedidoCompra;
  // The orders read PacoteConsulta at a time as the grid moves on, each with
  // the totals of them all, summed by the server.
  TKvClientDataSet cdsConPedidoCompra, cdsConPedidoItens, cdsConPedidoEntrega, cdsConPedidoEntregaDoc;
  TDataSource dsPedidos{&cdsConPedidoCompra}, dsItens{&cdsConPedidoItens}, dsEntregas{&cdsConPedidoEntrega},
      dsDocumentos{&cdsConPedidoEntregaDoc};
  TKvDbGrid* GrdPedidos;
  TKvDbGrid* GrdItens;
  TKvDbGrid* GrdEntregas;
  TKvDbGrid* GrdDocumentos;
  TLabel *LbTotalBruto, *LbTotalDescontos, *LbTotalLiquido;
  TButton* BtnPedido;
  TButton* BtnNota;
  TButton* BtnSair;
  TFiltrosPedidosEntrada Filtros;

  // The first packet of the filters' orders, their totals and the items of
  // the first one.
  void Carrega();
  void CarregaItens();
  void AbrePedido();
  void AbreNota();
};

// "Rotulo: " and the value with two decimals.
std::string TextoTotal(const char* Rotulo, const Currency& Valor);
TLabel* RotuloTotal(TForm& Form, const char* Nome);

// The store appropriates purchases by production order.
bool ApropriaCompraPorOP();

// A supplier's order typed, as the queries take it: a single blank for
// none (no filter).
std::string PedidoFornecedorDaConsulta(const std::string& Digitado);

void AbreSelConNotasEntrada(TComponent* Dono);
void AbreConNotasEntrada(TComponent* Dono, const TFiltrosNotasEntrada& Filtros);
void AbreSelConsultaPedidosEntrada(TComponent* Dono);
void AbreConPedidosEntrada(TComponent* Dono, const TFiltrosPedidosEntrada& Filtros);
// The orders of the supplier in the whole company group, no other filter.
void AbreConPedidosEntradaFornecedor(TComponent* Dono, int Fornecedor);
