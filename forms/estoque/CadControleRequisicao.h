#pragma once
// "Controle de Requisição": what happened to each item of one material
// requisition, a history of control lines per item whose pending line
// (situation key 1) keeps the quantity not yet dealt with; nothing reaches
// the database before "&Confirma", which applies every line in one server
// transaction.
#include <map>
#include <optional>

#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Controles.h"

class TCadControleRequisicao : public TTelaGenerica {
public:
  explicit TCadControleRequisicao(TComponent* Dono);
  ~TCadControleRequisicao() override;

  TKvSharedConnection ShControleRequisicao, ShProcedures;
  TKvClientDataSet cdsItensRequisicao, cdsControleRequisicao, cdsSaldoEstoqueProduto;
  TDataSource dsItensRequisicao, dsControleRequisicao;
  TPanel *PSelecao = nullptr, *PControleRequisicao = nullptr;
  TKvDbLookupComboBox *DbLCBRequisicao = nullptr, *DbLCBSituacao = nullptr, *DBLCBOpFiscaEstoque = nullptr;
  TEdit* EDDataEmissao = nullptr;
  TKvEditNum* EDQtdePendente = nullptr;
  TKvDbEditNum* DbENQuantidade = nullptr;
  TKvDbEditDate* DbEDData = nullptr;
  TKvToolBarDetalhe* TBarDControleRequisicao = nullptr;
  TKvDbGrid *DBGItens = nullptr, *DBGControle = nullptr;

  // The requisition's items with their lines, each item's pending worked out.
  void CarregaRequisicao();
  // The current item's pending quantity from its lines.
  void CalculaPendente();
  void CalculaPendenteItens();
  // The pending line of the current item made to hold its pending quantity.
  void AjustaLinhaPendente();
  TDecimal Pendente() const;
  void Confirma();
  void Cancela();
  bool ItensAbertos() const { return cdsItensRequisicao.Active(); }

private:
  void VoltaASelecao();
  void MostraPendente();
  void SituacaoEscolhida();
  // The code of the situation chosen; 0 for none.
  int CodigoSituacao();
  void AposGravarLinha();
  void AntesDeExcluir();
  void Tecla(uint16_t& Key, TShiftState Shift);
  int FEmissao = 0;                    // the requisition's issue date, days since the epoch
  std::map<int, TDecimal> FPendentes;  // by the item's key
  TDecimal FQuantidadeAoEntrar;
  bool FLinhaPendenteEditada = false;  // the line edited was the pending one
};
