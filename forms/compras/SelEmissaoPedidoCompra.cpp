/*
 * Configures the shared sales-document dialog for purchase orders through a constant descriptor
 * filled by position; the dialog's behaviour stays in the base class. Field names and column
 * titles pair up in order, so CODIGOPEDIDO is titled Pedido and NOME Fornecedor, and a column
 * added to one list needs its title at the same place in the other. The last entry is the message
 * about selected orders of different suppliers.
 */
#include "forms/compras/SelEmissaoPedidoCompra.h"

#include <memory>

#include "Lib/core/LibFuncoes.h"

KV_DEFINE_CLASSE(TSelEmissaoPedidoCompra, TSelEmissaoDocumentoVenda, )

const TEmissaoDocumentoVenda EmissaoPedidoCompra{"TSelEmissaoPedidoCompra",
                                                 "Emissão de Pedidos de Compras",
                                                 "Pedido Compra Inicial",
                                                 "Pedido Compra Final",
                                                 "Configuração do Pedido de Compra",
                                                 "PedidosCompraSituacao",
                                                 "CODIGOPEDIDO;DATAEMISSAO;CODIGO;NOME;",
                                                 "Pedido;Emissão;Código;Fornecedor;",
                                                 "dspPedEntradaSelecionados",
                                                 1,
                                                 0,
                                                 nullptr,
                                                 "Pedido de Compra ",
                                                 true,
                                                 nullptr,
                                                 "BtnImprime",
                                                 "BtnEMail",
                                                 "BtnSair",
                                                 0,
                                                 0,
                                                 "Os pedidos selecionados pertencem a fornecedores diferentes."};

// Takes a single key and no list, as the constructor gives the base class an empty one.
void AbreSelEmissaoPedidoCompra(TComponent* Dono, int Pk) {
  auto Form = std::make_unique<TSelEmissaoPedidoCompra>(Dono, Pk);
  ExibeModal(*Form);
}
