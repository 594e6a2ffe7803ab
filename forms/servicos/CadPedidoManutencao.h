#pragma once
// The maintenance order form "Pedido de Manutenção" (CadPedidoManutencao.cpp):
// the customer's product under repair, the parts and services used on it
// with their lots and serial numbers, the amounts, the invoices it received,
// and the first status row written in the save's transaction.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Decimal.h"
#include "platform/net/SocketConnection.h"

class TCadPedidoManutencao : public TTelaGenerica {
public:
  explicit TCadPedidoManutencao(TComponent* Dono);

  TKvClientDataSet& Produto();
  TKvClientDataSet& Itens();
  TKvClientDataSet& Lotes();
  TKvClientDataSet& Series();
  // The status history (dspHistoricoPedido), applied before the save commits.
  TKvClientDataSet cdsHistoricoPedido;

  // Status 2 or 3: lots and serial numbers are demanded.
  bool SituacaoExigeLotes();
  // The item's product controls lots (or serial numbers) and its stock, and
  // the store has an outgoing stock place.
  bool ControlaLote();
  bool ControlaSerie();
  // The quantity decimals of the store's exits, and a value rounded to them.
  static TDecimal ArredondaQuantidade(const TDecimal& Valor);
  TDecimal TotalLotes();
  int TotalSeries();

  void Prepara();
  void AjustaEdicaoItens();
  void AjustaBotoesLoteSerie();
  void NovoPedido();
  void NovoProduto();
  void NovoHistorico();
  // The customer typed: false refuses it (blocked or inactive).
  bool ConfereCliente();
  void ClienteMostrado();
  void ClienteDeixado();
  void ContatoDeixado();
  void ProdutoManutencaoDeixado();
  // The serial number of the product under maintenance is typed while the
  // order is edited, but for a product controlling serial numbers and stock
  // that came in by an entry invoice, whose serial stands.
  void AjustaNumeroSerieProduto();
  // The item's product typed: false refuses it (no price).
  bool ConfereProdutoItem();
  void ProdutoItemMostrado();
  void ProdutoItemDeixado();
  void BuscaPrecoProduto();
  void QuantidadeDeixada();
  void TotalizaItem();
  void TotalizaPedido();
  void AbreLotes();
  void AbreSeries();
  // The item's save: false stops it.
  bool ConfereItem();
  // The order's save: false stops it.
  bool ConfereGravacao();
  // In the save's transaction: the history row of status 1 dated with the order's date.
  void GravaHistorico();
  // A repeated variant merged into its line: the entry's quantity (1 when not above 1) added.
  void AgrupaItem(const TDecimal& Quantidade);
  // The invoice of the product row's field opened by its routine (none when 0).
  void AbreNota(const char* Campo, const char* Rotina);

private:
  bool EmEdicaoItem();
  // The item's flag, its stock control and the store's outgoing stock place.
  bool Controla(const char* Campo);
  int VendedorDoUsuario();
  TKvSharedConnection ShCProcedures;
  TKvClientDataSet cdsDadosProduto, cdsPrecoVendaProduto;
  std::string FClienteAoEntrar, FContatoAoEntrar, FProdutoManutencaoAoEntrar, FProdutoItemAoEntrar;
  // F11 in the item's product: its quantity typed once, and what leaving the product does after it skipped.
  bool FQuantidadePorF11 = false, FPulaAposProduto = false;
};

void AbreCadPedidoManutencao(TComponent* Dono, int Chave);
