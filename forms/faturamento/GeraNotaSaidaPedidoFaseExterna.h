#pragma once
// "Gera Nota Fiscal Saída pelos Pedidos de Fase Externa"
// (GeraNotaSaidaPedidoFaseExterna.cpp): the external-phase orders still on
// no invoice item, of one order or party, marked (each with its additional
// information) and handed to the invoice form's work data when confirmed.
#include <memory>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"

class TKvDbGrid;
class TKvDbLookupComboBox;
class TDBMemo;

class TGeraNotaSaidaPedidoFaseExterna : public TTelaGenerica {
public:
  explicit TGeraNotaSaidaPedidoFaseExterna(TComponent* Dono);
  ~TGeraNotaSaidaPedidoFaseExterna() override;

  TKvSharedConnection ShCPedidoFaseExterna;
  TKvClientDataSet cdsPedidos;
  TDataSource dsPedidos{&cdsPedidos};
  TKvDbLookupComboBox *DbLCBOperacaoNota = nullptr, *DBLCBEntidade = nullptr, *DBLCBPedido = nullptr;
  TPanel* PGeracao = nullptr;
  TKvDbGrid* DBGPedidos = nullptr;
  TDBMemo *DBMMDescricaoProduto = nullptr, *DBMMInfAdicionais = nullptr;
  TButton *BtnPesquisa = nullptr, *BtnMarcaDesmarca = nullptr, *BtnMarcaTodos = nullptr, *BtnDesmarcaTodos = nullptr,
          *BtnAlteraDescricao = nullptr, *BtnAlteraInfAdicionais = nullptr, *BtnConfirma = nullptr,
          *BtnCancela = nullptr, *BtnSair = nullptr;
  // The work data filled when confirmed (none: only the mark answered).
  TKvClientDataSet* PedidoFaseExterna = nullptr;

  void Pesquisa();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  void AlteraMemo(TDBMemo& Memo);
  void ConfirmaPedidos();
  void CancelaPedidos();
  bool Confirmado() const { return FConfirmado; }
  bool Marcado() const;

private:
  void CriaGeracao();
  void PedidoEscolhido();
  void Tecla(uint16_t& Key, TShiftState Shift);
  void SaiDoMemo(TDBMemo& Memo);
  bool FConfirmado = false;
};

// The external-phase work data of the invoice form, emptied with its columns.
void RecriaPedidoFaseExterna(TKvClientDataSet& Dados);

// The dialog over the work data, after its access right; true when the user
// confirmed, the work data then holding the marked orders in code order.
bool AbreGeraNotaSaidaPedidoFaseExterna(TComponent* Dono, TKvClientDataSet& PedidoFaseExterna);
