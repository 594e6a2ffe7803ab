#pragma once
// The purchase order form "Pedido de Compra" (CadPedidoCompraTela.cpp): the
// screen of its definition over the order record, its nested datasets and
// its open routine.
#include <memory>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"

class TCadPedidoCompra : public TTelaGenerica {
public:
  explicit TCadPedidoCompra(TComponent* Dono);

  // The nested datasets of the order.
  TKvClientDataSet& cdsItensPedidoCompra();
  TKvClientDataSet cdsPrazoEntregaItens;
  TKvClientDataSet cdsDefTituloPedido;
  TKvClientDataSet cdsDefParcelasPedido;
  // The order's advance payable title, run in the save's transaction.
  TKvClientDataSet cdsFinanceiroPeloPedido;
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

private:
  void LigaAninhados();
  void LigaCabecalho();
};

int AbreCadPedidoCompra(TComponent* Dono, int PkPedido);
