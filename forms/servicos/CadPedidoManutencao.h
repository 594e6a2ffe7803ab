#pragma once
// The maintenance order form "Pedido de Manutenção" (CadPedidoManutencao.cpp):
// the customer's product under repair, the parts and services used on it
// with their lots and serial numbers, the amounts, the invoices it received,
// and the first status row written in the save's transaction; what it shares
// with the maintenance quotation is TCadManutencao's.
#include "forms/servicos/CadManutencao.h"

class TCadPedidoManutencao : public TCadManutencao {
public:
  explicit TCadPedidoManutencao(TComponent* Dono);
  // Another form over the order built from the register's definition.
  TCadPedidoManutencao(TComponent* Dono, const DefinicaoTela& Definicao);

  TKvClientDataSet& Lotes();
  TKvClientDataSet& Series();

  // Status 2 or 3: lots and serial numbers are demanded.
  virtual bool SituacaoExigeLotes();
  // The item's product controls lots (or serial numbers) and its stock, and
  // the store has an outgoing stock place.
  bool ControlaLote();
  bool ControlaSerie();
  // The quantity decimals of the store's exits, and a value rounded to them.
  static TDecimal ArredondaQuantidade(const TDecimal& Valor);
  TDecimal TotalLotes();
  int TotalSeries();

  void AjustaBotoesLoteSerie();
  void AbreLotes();
  void AbreSeries();
  // The item's save: false stops it.
  bool ConfereItem();
  // The order's save: false stops it.
  bool ConfereGravacao();

protected:
  void AjustaBotoesItem() override { AjustaBotoesLoteSerie(); }
  void ProdutoItemLido(const TClientDataSet& Grade) override;
  void ProdutoItemTrocado() override;
  void QuantidadeItemDeixada() override;

private:
  // The item's flag, its stock control and the store's outgoing stock place.
  bool Controla(const char* Campo);
};

void AbreCadPedidoManutencao(TComponent* Dono, int Chave);
// The register's definition, for the forms built on it.
DefinicaoTela DefinicaoCadPedidoManutencao();
