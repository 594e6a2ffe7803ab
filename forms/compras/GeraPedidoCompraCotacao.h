#pragma once
// "Gera Pedido Compra em Função das Cotações" (TGeraPedidoCompraCotacao):
// the approved price rows of one supplier in the company's quotations,
// marked and handed with an operation to the purchase order form.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibMemo.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TGeraPedidoCompraCotacao : public TForm {
  KV_CLASSE
public:
  explicit TGeraPedidoCompraCotacao(TComponent* AOwner);
  ~TGeraPedidoCompraCotacao() override;

  TKvSharedConnection ShCGeraPedidoCotacao;
  TKvClientDataSet cdsCotacoes;
  TDataSource dsCotacoes;
  TPanel *PSelecao = nullptr, *PCotacoes = nullptr;
  TKvDbLookupComboBox *DbLCBFornecedor = nullptr, *DbLCBOpNotaFiscal = nullptr;
  TKvDbGrid* DBGCotacoes = nullptr;
  TKvDbMemo* DBMMDescricao = nullptr;

  void Pesquisa();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  void Cancela();
  // The marked rows appended to Dados in grid order; the count appended.
  int CopiaMarcadas(TClientDataSet& Dados);

private:
  void Tecla(uint16_t& Key, TShiftState Shift);
  bool Marcada() const;
};

// The order data's columns: CalcFK_OpNotaFiscal, CalcFK_Entidades,
// CalcFK_CondicaoPagamento, CalcCodigoCotacao, CalcFK_ItensFornecedorCotacao,
// CalcAliquotaIpi, CalcValorUnitario, CalcQuantidade, CalcFK_GradeProdutos,
// CalcDescricaoProduto (500), CalcFK_EntidadesContato, CalcContato.
void CriaDadosPedidoCotacao(TClientDataSet& Dados);
// True when confirmed with rows marked, Dados then filled.
bool AbreGeraPedidoCompraCotacao(TComponent* Dono, TClientDataSet& Dados);
