#pragma once
// The order work data: the six in-memory datasets in which the invoice
// generation from sales orders hands the chosen orders to the invoice form
// (and to the service invoice form), described once, and the value rules
// of the copy that are not about windows.
#include <string>

#include "platform/base/Decimal.h"

class TClientDataSet;

namespace DadosGeracaoPedido {

enum class TDado { Pedido, Itens, Vendedores, DefParcelas, Lotes, NumerosSerie };

// The dataset's component name ("cdsDadosPedido", ...).
const char* NomeDado(TDado Dado);
// Gives the dataset its columns, index and aggregates (kept across
// RecriaCdsMemoria, which its owner calls before each generation). The
// dataset must be closed.
void Define(TClientDataSet& DataSet, TDado Dado);

// The part of a value given for QuantidadeTotal that Quantidade carries,
// exact and rounded once half-up to the cent; 0 when the total is 0.
TDecimal ValorProporcional(const TDecimal& Valor, const TDecimal& QuantidadeTotal, const TDecimal& Quantidade);
// A per-unit value for the quantity, exact and rounded once half-up to the cent.
TDecimal ValorDaQuantidade(const TDecimal& ValorUnitario, const TDecimal& Quantidade);
// The item code of the return row of an order item.
int CodigoItemRetorno(int CodigoItemPedido);
// The volumes an item's quantity counts (at six decimals): the nearest whole
// number, a half to the even neighbour (2.5 counts 2, 3.5 counts 4).
int VolumesDaQuantidade(const TDecimal& Quantidade);
// The order's species as the invoice takes it: trimmed.
std::string EspecieDoPedido(const std::string& Especie);
// The customer's order number on an invoice item: its first 15 characters.
std::string NumeroPedidoClienteDoItem(const std::string& NumeroPedidoCliente);

}  // namespace DadosGeracaoPedido
