#pragma once
// The behaviour of TCadProdutos (CadProdutos.cpp).
class TTelaGenerica;

namespace RegrasCadProdutos {
// The product query's parameters: the company and its group, and the price
// table whose price the list shows.
void AtribuiParametros(TTelaGenerica& Tela);
}  // namespace RegrasCadProdutos
