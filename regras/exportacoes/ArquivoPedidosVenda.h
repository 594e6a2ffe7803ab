#pragma once
// The ";"-separated file of one seller's sales orders for two receiving
// firms: line 1 once (the firms' CNPJ and the day), then per order its line
// 2 and one line 3 per item. Every field is followed by ";"; a ";" or a line
// break inside a text is written as one blank, so no text shifts the fields.
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

struct TItemPedidoExportado {
  std::string CodigoProduto;
  TDecimal Quantidade;
};

struct TPedidoExportado {
  std::string CodigoOrcamentoVendedor;  // empty: the order came from no quotation
  std::string NotasFiscais;             // the invoice numbers; empty: none
  int NumeroPedidoVenda = 0;
  TDateTime DataEmissao = 0;
  std::string NomeCliente, CNPJ, CPF;
  std::vector<TItemPedidoExportado> Itens;
};

// "Pedidos_Vend_" + the seller's code in 4 digits ("####" when longer) + "_" + yyyymmdd + ".txt".
std::string NomeArquivoPedidosVenda(long long CodigoVendedor, TDateTime Hoje);

// The firms' CNPJ punctuated (18 characters) when given as 14 digits.
std::string LinhaCabecalhoPedidos(const std::string& CnpjEmpresa1, const std::string& CnpjEmpresa2, TDateTime Hoje);
std::string LinhaPedidoExportado(const TPedidoExportado& Pedido);
std::string LinhaItemPedidoExportado(const TPedidoExportado& Pedido, const TItemPedidoExportado& Item);

// The file's lines (UTF-8, without line ends): line 1, then each order's.
std::vector<std::string> LinhasPedidosVenda(const std::string& CnpjEmpresa1, const std::string& CnpjEmpresa2,
                                            TDateTime Hoje, const std::vector<TPedidoExportado>& Pedidos);
