#pragma once
// "Custo dos Ítens de Orçamento" (TGeraPedCompraPorComposOrcam): the bought
// inputs of quoted items that became sales order items of the company and
// that no purchase order item holds, marked with the quantity to buy and
// handed with a supplier and an operation to the purchase order form.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibMemo.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TGeraPedCompraPorComposOrcam : public TForm {
  KV_CLASSE
public:
  explicit TGeraPedCompraPorComposOrcam(TComponent* AOwner);
  ~TGeraPedCompraPorComposOrcam() override;

  TKvSharedConnection ShCPedidoCompra;
  TKvClientDataSet cdsComposicaoItemOrcamento;
  TDataSource dsComposicaoItemOrcamento;
  TPanel *PSelecao = nullptr, *PDados = nullptr;
  TKvDbLookupComboBox *DbLCBPedidoVenda = nullptr, *DbLCBInsumo = nullptr, *DbLCBFornecedor = nullptr,
                      *DbLCBOpNotaFiscal = nullptr;
  TKvDbGrid* DBGInsumos = nullptr;
  TKvDbMemo* DBMMDescricao = nullptr;

  void Pesquisa();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  // The quantity to buy of a marked input, in the value dialog.
  void AlteraQuantidade();
  // The description of a marked input, typed in the memo.
  void AlteraDescricao();
  void Confirma(TClientDataSet& Dados);
  void Cancela();

private:
  void Tecla(uint16_t& Key, TShiftState Shift);
  bool Marcada() const;
  int FDecimais = 3;
  TClientDataSet* FDados = nullptr;
  friend bool AbreGeraPedCompraPorComposOrcam(TComponent* Dono, TClientDataSet& Dados);
};

// The result's columns: CalcFK_Entidades, CalcFK_OpNotaFiscal, CalcPk,
// CalcFK_GradeProduto, CalcFK_UnidadeMedida, CalcCodigoProduto,
// CalcCodigoUnidade, CalcDescricaoProduto, CalcQtdeComprar,
// CalcValorCustoUnitario.
void CriaDadosComposicao(TClientDataSet& Dados);
// True when closed by "&Confirma", Dados then holding the marked inputs.
bool AbreGeraPedCompraPorComposOrcam(TComponent* Dono, TClientDataSet& Dados);
