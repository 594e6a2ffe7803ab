#pragma once
// "Gera Pedido de Compra por Requisição de Compra"
// (TSelGeraPedidoCompraPorNecessidade): the company's pending purchase
// requisitions by limit date, product, group, brand and product type,
// marked for one supplier and operation and handed to the purchase order.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TSelGeraPedidoCompraPorNecessidade : public TForm {
  KV_CLASSE
public:
  explicit TSelGeraPedidoCompraPorNecessidade(TComponent* AOwner);
  ~TSelGeraPedidoCompraPorNecessidade() override;

  TKvSharedConnection ShCPedidoCompra;
  TKvClientDataSet cdsRequisicao;
  TDataSource dsRequisicao;
  TPanel *PSelecao = nullptr, *PRequisicoes = nullptr;
  TKvEditDate* EDLimite = nullptr;
  TKvDbLookupComboBox *DbLCBProduto = nullptr, *DbLCBGrupoProduto = nullptr, *DbLCBMarca = nullptr,
                      *DbLCBTipoProduto = nullptr, *DbLCBFornecedor = nullptr, *DbLCBOpNotaFiscal = nullptr;
  TKvDbGrid* DBGRequisicoes = nullptr;
  TButton *BtnPesquisa = nullptr, *BtnMarca = nullptr, *BtnMarcaTodos = nullptr, *BtnDesmarcaTodos = nullptr,
          *BtnConfirma = nullptr, *BtnCancela = nullptr, *BtnFechar = nullptr;

  void Pesquisa();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  void Confirma();
  void Cancela();
  // The marked requisitions appended to Resultado in grid order.
  void CopiaMarcadas(TClientDataSet& Resultado);

private:
  void Tecla(uint16_t& Key, TShiftState Shift);
  bool Marcada() const;
};

// The result's columns: CalcPk, CalcFK_Entidades, CalcFK_OpNotaFiscal,
// CalcFK_GradeProduto, CalcQuantidade, CalcCodigoProduto, CalcDescricaoProduto.
void CriaSelecaoRequisicoes(TClientDataSet& Resultado);
// True when confirmed with requisitions marked, Resultado then filled.
bool AbreSelGeraPedidoCompraPorNecessidade(TComponent* Dono, TClientDataSet& Resultado);
