#pragma once
// The sales order record on the client, shared by the full and the reduced
// order forms: the order's twelve nested datasets with their client orders
// and aggregates, the keys of the rows the client numbers, the working
// datasets on the order module and on the procedures module, and the save's
// follow-ups inside the module's transaction.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"

class TRegistroPedidoVenda {
public:
  // Pedido: cdsPedidoVenda of the form, on the order module Modulo (ShCPedidoVenda).
  TRegistroPedidoVenda(TKvClientDataSet& Pedido, TKvSharedConnection& Modulo);
  TRegistroPedidoVenda(const TRegistroPedidoVenda&) = delete;
  TRegistroPedidoVenda& operator=(const TRegistroPedidoVenda&) = delete;

  // The nested datasets linked to their fields; called once the order is open.
  void LigaAninhados();
  // The follow-ups of a save, after the packet's apply and before the commit,
  // in this order: the receivable titles (when the order has a payment
  // definition and FinanceiroPeloPedido or GeraTituloAntecipacaoPedido is
  // "S"), the seller-item rows' items, the quotation's situation (when the
  // order came from one). A failure raises, and the save rolls back.
  void ExecutaPosGravacao(bool Antecipacao = true);
  // The quotation's situation once its order is deleted (0: none).
  void RecalculaOrcamento(int Orcamento);

  TKvClientDataSet& cdsPedidoVenda;
  TKvClientDataSet cdsItensPedidoVenda;
  TKvClientDataSet cdsPrazoEntregaItens;
  TKvClientDataSet cdsItensPorGrade;
  TKvClientDataSet cdsItensOrcamento;
  TKvClientDataSet cdsMovtoNumeroSerie;
  TKvClientDataSet cdsMD_ItensPedidoVenda;
  TKvClientDataSet cdsDesmembroItens;
  TKvClientDataSet cdsVendedores;
  TKvClientDataSet cdsItensPorVendedor;
  TKvClientDataSet cdsDefTituloPedido;
  TKvClientDataSet cdsDefParcelasPedido;
  // The order's extra data: the form's one-row detail when it has one, else this.
  TKvClientDataSet* cdsMD_PedidoVenda;

  // The procedures module (ShCPrcedures) and its datasets.
  TKvSharedConnection ShCPrcedures;
  TKvClientDataSet cdsPrecoVendaProduto;
  TKvClientDataSet cdsSaldoEstoqueProduto;
  TKvClientDataSet cdsInformacoesProdutoNF;
  TKvClientDataSet cdsConverteUnidadeMedida;
  TKvClientDataSet cdsLeEnderecosEntidade;
  // The save's follow-ups on the order module.
  TKvClientDataSet cdsMudaSitOrcamento;
  TKvClientDataSet cdsFinanceiroPeloPedido;
  TKvClientDataSet cdsAjustaItensVendedorPedido;

private:
  TKvClientDataSet FMD_PedidoVenda;
};

// The seller-item rows' "Pk|Item;" pairs of an order's sellers, which the
// module's seller-item adjustment links after the apply.
std::string ListaItensVendedorPedido(TKvClientDataSet& Vendedores, TKvClientDataSet& ItensPorVendedor);

// The installment definition's payment type changed from Anterior: its
// description, and the installments of no type or of Anterior take it.
void TrocaTipoPagamentoParcelasPedido(TClientDataSet& Definicao, TClientDataSet& Parcelas, const std::string& Anterior);
