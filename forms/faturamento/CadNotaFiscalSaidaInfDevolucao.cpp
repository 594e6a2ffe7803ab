// The invoice that gives goods back to a customer from the return
// information recorded on quotations and sales orders, built as the
// generation from orders builds it.
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/GeraNFSaidaInfNFDevolucao.h"
#include "regras/faturamento/TransferePedidoNota.h"

void TCadNotaFiscalSaida::imPorInformaecosDevolucaoClick() {
  GeraNotaPelosDadosPedidos([this](DadosGeracaoPedido::TDadosGeracao& Dados, bool& Agrupa) {
    return AbreGeraNFSaidaInfNFDevolucao(this, Agrupa, dynamic_cast<TKvClientDataSet&>(Dados.Pedido),
                                         dynamic_cast<TKvClientDataSet&>(Dados.Itens));
  });
}
