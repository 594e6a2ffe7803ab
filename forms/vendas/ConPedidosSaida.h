#pragma once
// The sales order query: the selection of the filters and the query form of
// the orders with their items, each item's delivery schedule and the
// documents that delivered it.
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

// The keys (0 any), the periods (the empty date leaves a side open), the
// flags "S"/"N" of the consolidation and of the seven situations, and the
// part of the description (empty any).
struct TFiltrosPedidosSaida {
  int Pedido = 0, Cliente = 0;
  TDateTime EmissaoInicial = 0, EmissaoFinal = 0, EntregaInicial = 0, EntregaFinal = 0;
  int TipoPedido = 0, Vendedor = 0, Produto = 0;
  std::string Consolidado = "N", EmAberto = "S", AExpedir = "S", Cancelado = "S", Reservado = "S", Faturado = "S",
              FaturadoParcial = "S", Recebido = "S";
  std::string DescricaoProduto;
};

class TSelConsultaPedidosSaida : public TForm {
  KV_CLASSE
public:
  explicit TSelConsultaPedidosSaida(TComponent* AOwner);

  TKvSeguranca* Seguranca;
  TKvDbLookupComboBox* DBLCPedido;
  TKvDbLookupComboBox* DBLCCliente;
  TKvDbLookupComboBox* DBLCTipoPedido;
  TKvDbLookupComboBox* DBLCVendedor;
  TKvDbLookupComboBox* DBLCProduto;
  TKvEditDate* EDEmissaoInicial;
  TKvEditDate* EDEmissaoFinal;
  TKvEditDate* EDEntregaInicial;
  TKvEditDate* EDEntregaFinal;
  TKvEditChar* EdDescricaoProduto;
  TKvCheckBox* CKConsolidado;
  TKvCheckBox* CKEmAberto;
  TKvCheckBox* CKAExpedir;
  TKvCheckBox* CKCancelado;
  TKvCheckBox* CKReservado;
  TKvCheckBox* CKFaturado;
  TKvCheckBox* CKFaturadoParcial;
  TKvCheckBox* CKRecebido;
  TButton* BtnConsulta;
  TButton* BtnCancela;

  // The user's component rights, "Consolidado" only for a company of a
  // group, and the user's seller when the sales are filtered by seller.
  void AplicaDireitos();
  TFiltrosPedidosSaida Filtros();
  void Consulta();
};

class TConPedidosSaida : public TForm {
  KV_CLASSE
public:
  explicit TConPedidosSaida(TComponent* AOwner);

  TKvSharedConnection ShCConPedidosSaida;
  // The orders read PacoteConsulta at a time as the grid moves on, each with
  // the net total of them all, summed by the server.
  TKvClientDataSet cdsConPedidoVenda, cdsConPedidoItens, cdsConPedidoEntrega, cdsConPedidoEntregaDoc;
  TDataSource dsPedidos{&cdsConPedidoVenda}, dsItens{&cdsConPedidoItens}, dsEntregas{&cdsConPedidoEntrega},
      dsDocumentos{&cdsConPedidoEntregaDoc};
  TKvDbGrid* GrdPedidos;
  TKvDbGrid* GrdItens;
  TDBMemo* MemoDescricao;
  TKvDbGrid* GrdEntregas;
  TKvDbGrid* GrdDocumentos;
  TLabel* LbTotalLiquido;
  TButton* BtnPedido;
  TButton* BtnNota;
  TButton* BtnSair;
  TFiltrosPedidosSaida Filtros;

  // The first packet of orders, their net total and the items of the first one.
  void Carrega();
  void CarregaItens();
  void AbrePedido();
  void AbreDocumento();
};

// The seller the sales queries take: the user's (0 when he has none) when
// the sales are filtered by seller, else the one chosen.
int VendedorDaConsulta(int Escolhido);
// With the sales filtered by seller, the box shows the user's seller and
// is read-only; it stays editable (and empty) for a user without one.
void FixaVendedorDoUsuario(TKvDbLookupComboBox& Caixa);

// The column's key on the current row; 0 on an empty or closed list.
int ChaveAtual(TClientDataSet& D, const char* Campo);
// "S" when the box is ticked, else "N".
const char* MarcadaSN(const TKvCheckBox& Caixa);
// "S" when the box is shown and ticked.
std::string ConsolidadoMarcado(const TKvCheckBox& Caixa);
// A delivering document by its kind: "C" the coupon query, "S" the service
// invoice form, else the outgoing invoice form.
void AbreDocumentoEntrega(TComponent* Dono, int Chave, const std::string& Tipo);

void AbreSelConsultaPedidosSaida(TComponent* Dono);
void AbreConPedidosSaida(TComponent* Dono, const TFiltrosPedidosSaida& Filtros);
