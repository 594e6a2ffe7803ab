#pragma once
// "Gera Cotação por Requisição de Compra" (TGeraCotacaoPorRequisicao): the
// company's pending purchase requisitions by product, brand, group and
// limit date, marked and handed to the quotation form.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibMemo.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TGeraCotacaoPorRequisicao : public TForm {
  KV_CLASSE
public:
  explicit TGeraCotacaoPorRequisicao(TComponent* AOwner);
  ~TGeraCotacaoPorRequisicao() override;

  TKvSharedConnection ShCCotacao;
  TKvClientDataSet cdsRequisicao;
  TDataSource dsRequisicao;
  TPanel *PSelecao = nullptr, *PRequisicoes = nullptr;
  TKvDbLookupComboBox *DbLCBProduto = nullptr, *DbLCBMarca = nullptr, *DbLCBGrupoProduto = nullptr;
  TKvEditDate* EDLimite = nullptr;
  TKvDbGrid* DBGRequisicoes = nullptr;
  TKvDbMemo* DBMMObservacao = nullptr;
  TButton *BtnPesquisa = nullptr, *BtnConfirma = nullptr, *BtnCancela = nullptr, *BtnSair = nullptr;

  void Pesquisa();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  void Cancela();
  // The marked requisitions appended to Selecao in grid order.
  void CopiaMarcadas(TClientDataSet& Selecao);

private:
  void Tecla(uint16_t& Key, TShiftState Shift);
  bool Marcada() const;
};

// The selection's columns: CalcPk, CalcFK_GradeProduto, CalcQuantidade,
// CalcDescricaoProduto, CalcObservacao.
void CriaSelecaoRequisicoesCotacao(TClientDataSet& Selecao);
// True when confirmed, the marked requisitions then appended to Selecao.
bool AbreGeraCotacaoPorRequisicao(TComponent* Dono, TClientDataSet& Selecao);
