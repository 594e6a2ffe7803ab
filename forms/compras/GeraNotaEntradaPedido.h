#pragma once
// "Gerar Nota de Entrada através dos Pedidos de Compra": the operation, one
// supplier's purchase orders (or one order chosen) with the items still to
// receive; the orders and items marked with their quantities, credit, lots
// and serial numbers, then copied into the caller's five datasets
// (regras/compras/GeracaoNotaEntrada). Nothing here writes to the database.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/Decimal.h"
#include "forms/faturamento/MarcasPedidosNota.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"
#include "regras/compras/GeracaoNotaEntrada.h"

// The five datasets of a generation from purchase orders, each open and
// empty with their columns.
struct TDadosGeracaoEntrada {
  TKvClientDataSet cdsDadosPedido, cdsItensPedido, cdsDadosLotesItemPedido, cdsDadosNuneroSerieItemPedido,
      cdsDadosDefParcelas;
  TDadosGeracaoEntrada();
  GeracaoNotaEntrada::TDados Dados();
};

class TGeraNotaEntradaPedido : public TForm {
  KV_CLASSE
public:
  TGeraNotaEntradaPedido(TComponent* AOwner, GeracaoNotaEntrada::TDados& Dados);
  ~TGeraNotaEntradaPedido() override;

  TKvSharedConnection ShCGeraNotaPedidoCompra;
  TKvClientDataSet cdsPedidos, cdsItensPedido, cdsDefParcelas, cdsLotesItem, cdsNuneroSerieItem;
  TDataSource dsPedidos, dsItensPedido;
  TPanel *PSelecao, *PGeraNota;
  TKvDbLookupComboBox *DbLCBOperacaoNota, *DBLCBEntidade, *DBLCBPedidoCompra;
  TKvDbGrid *DBGPedidos, *DBGItensPedido;
  TButton *BtnPesquisa, *BtnSair, *BtnMarcaPedido, *BtnMarcaTodosPedidos, *BtnDesmarcaTodosPedidos,
      *BtnCreditoUtilizado, *BtnMarcaItem, *BtnMarcaTodosItens, *BtnDesmarcaTodosItens, *BtnAlteraQtde, *BtnLotes,
      *BtnNumeroSerie, *BtnConfirma, *BtnCancela;
  bool Confirmado = false;

  void Pesquisa();
  void AlteraQuantidade();
  void LotesDoProduto();
  void NumerosSerieDoProduto();
  void Confirma();
  void Cancela();
  bool ControlaLote() const;
  bool ControlaNumeroSerie() const;
  // Lots or serial numbers that do not make the quantity to receive.
  bool ItemRiscado();

private:
  void CriaSelecao();
  void CriaGeracao();
  void PedidoEscolhido();
  void Tecla(uint16_t& Key, TShiftState Shift);
  void ItemMarcadoMudou();
  void FiltraItem();
  void ApagaLotesESeries();
  // The current item's lot quantities, or its serial numbers' count.
  TDecimal TotalDoItem(TKvClientDataSet& D, bool Quantidades);
  bool Controla(const char* Coluna) const;
  GeracaoNotaEntrada::TDados& FDados;
  int FDecimaisQtde = 0, FDecimaisValores = 2, FDecimaisEntrada = 3;
  bool FPesquisando = false;
  TMarcasPedidosNota FMarcas;
};

// The dialog over the caller's five datasets (empty, of their columns).
// True when confirmed with an order copied into them. False without showing
// the dialog when the user lacks the right.
bool AbreGeraNotaEntradaPedido(TComponent* Dono, GeracaoNotaEntrada::TDados& Dados);
