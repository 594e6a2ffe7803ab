#pragma once
// The purchase order form "Pedido de Compra" (CadPedidoCompraTela.cpp): the
// screen of its definition over the order record, its nested datasets and
// its open routine.
#include <memory>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/net/SocketConnection.h"

class TCadPedidoCompra : public TTelaGenerica {
public:
  explicit TCadPedidoCompra(TComponent* Dono);

  // The nested datasets of the order.
  TKvClientDataSet& cdsItensPedidoCompra();
  TKvClientDataSet cdsPrazoEntregaItens;
  TKvClientDataSet& cdsDefTituloPedido();
  TKvClientDataSet& cdsDefParcelasPedido();
  // The order's advance payable title, run in the save's transaction.
  TKvClientDataSet cdsFinanceiroPeloPedido;
  // The pending requisitions, open while an order made from some is edited:
  // their links to its items are applied in the save's transaction.
  TKvClientDataSet cdsRequisicao;
  // The product's purchase data, of DMProcedures.
  TKvSharedConnection ShCProcedures;
  TKvClientDataSet cdsInformacoesProdutoCompra;
  // While the save completes the items' delivery rows, the totals are not redone.
  bool TotaisSuspensos = false;
  // Set by the save of a new order: the print dialog follows it.
  bool NovoPedidoGravado = false;

  // A column of the order's operation; empty without one.
  std::string ColunaOperacao(const std::string& Coluna);
  // A column of the order's supplier; empty without one.
  std::string ColunaFornecedor(const std::string& Coluna);
  // Freight and insurance typed only with a freight type of code "1"; any
  // other zeroes them.
  void AplicaTipoFrete();
  // The header ICMS-ST base and value typed only with "S.Trib. por Totais".
  void AplicaSubstTribPorTotais();
  // The items (CadPedidoCompraItens.cpp): the order's totals from them, the
  // expenses shared when Forca or any is not 0, while the order is edited.
  void CalculaTotais(bool Forca);
  // Every item's defaults again from its product, and the totals.
  void RecalculaItensDoProduto();
  // With the per-item schedule, an item is saved only with its deliveries making its quantity.
  void ConfereGravacaoItem();
  // "Tributação": the current item's taxes in the tax dialog.
  void TributacaoItem();
  // "Seleção Grade": the items' quantities per variant in the grid dialog.
  void SelecaoGrade();
  // "Requisição de Compra": a new order of the requisitions picked, one
  // item each, each requisition linked to its item.
  void GeraPorRequisicao();
  // "Orçamento": a new order of the bought inputs of quoted items picked,
  // one item each, linked to its composition row.
  void GeraPorComposicao();
  // "Cotação": a new order of the approved quotation rows picked for one
  // supplier, one item each, linked to its row; the supplier then locked.
  void GeraPorCotacao();
  // The requisitions' links applied, in the save's transaction.
  void GravaRequisicoes();
  // "Progamação de Entrega": the current item's delivery rows in the schedule dialog.
  void ProgramacaoEntrega();
  // The payment plan (CadPedidoCompraPagamento.cpp): the operation's
  // generating and defining the installments.
  bool GeraPlano();
  // The definition kept with the operation: made when it defines the plan
  // (the order keyed), removed when it does not.
  void AplicaOperacaoPagamento();
  // The installments built again for the order's total, or the definition
  // removed when there is nothing to plan.
  void AtualizaDefinicaoPagamento();
  // Another condition chosen: the definition takes its payment type and the
  // plan is built again.
  void TrocaCondicaoPagamento();
  // Another supplier: its payment condition, when it has one, goes into the
  // definition being edited.
  void AplicaCondicaoFornecedor();
  // The installments after Inicio (0: all) from the payment condition.
  void GeraParcelasPedidoCompra(int Inicio);
  // Every due date again from the base date and its days.
  void RecalculaVencimentos();
  // The total changed: a definition made when the operation plans and none
  // exists, the plan built again; a total of 0 or less removes it.
  void SegueTotalPagamento();
  // "&Parcelamento": the installments in the payment dialog.
  void Parcelamento();
  // The save's checks of the plan; the refusal's text, or empty.
  std::string ConfereGravacaoPagamento();

private:
  void LigaAninhados();
  void LigaCabecalho();
  void LigaItens();
  void LigaPagamento();
  std::shared_ptr<void> FItens;
};

int AbreCadPedidoCompra(TComponent* Dono, int PkPedido);
