#pragma once
// The quotation record on the client: the header in the order of its
// number, its nested datasets (items, payment plan, and under each item its
// serial numbers, user-field values and breakdown) in their client orders,
// the serial numbers' count, the payment type's description the plan copies
// the key a new item takes, and the procedures module's price and product
// data that the items read.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"

class TRegistroOrcamento {
public:
  // Orcamento: cdsOrcamento of the form, not yet open.
  explicit TRegistroOrcamento(TKvClientDataSet& Orcamento);
  TRegistroOrcamento(const TRegistroOrcamento&) = delete;
  TRegistroOrcamento& operator=(const TRegistroOrcamento&) = delete;

  // The nested datasets linked to their fields; called once the quotation is open.
  void LigaAninhados();
  // CalcTipoPagamento: the description of the header's payment type (empty: none).
  void DescreveTipoPagamento();
  // Every payment plan row deleted.
  void ApagaPlano();

  TKvClientDataSet& cdsOrcamento;
  TKvClientDataSet cdsItensOrcamento;
  TKvClientDataSet cdsDefinicaoPagamento;
  TKvClientDataSet cdsMovtoNumeroSerie;
  TKvClientDataSet cdsMD_ItensOrcamento;
  TKvClientDataSet cdsDesmembroItens;

  // The procedures module (ShCPrcedures) and its datasets.
  TKvSharedConnection ShCPrcedures;
  TKvClientDataSet cdsPrecoVendaProduto;
  TKvClientDataSet cdsInformacoesProdutoNF;
  TKvClientDataSet cdsNaturezaFiscalProduto;
  TKvClientDataSet cdsSaldoEstoqueProduto;
};

// The header's payment type changed from Anterior: the plan rows of no type
// or of Anterior take the new one and its description (CalcTipoPagamento);
// nothing when there was none before.
void TrocaTipoPagamentoPlano(TClientDataSet& Orcamento, TClientDataSet& Plano, const std::string& Anterior);
