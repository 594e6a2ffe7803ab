#include <stdexcept>

#include "platform/data/Delta.h"
#include "server/modules/Modulos.h"

namespace {

// The status change never creates an order: an inserted row refuses the delta.
void SemInclusaoPedidoCompra(const TDelta& Delta, TKvDataBase&) {
  for (const TLinhaDelta& L : Delta.Linhas)
    if (L.Status == TUpdateStatus::usInserted)
      throw std::runtime_error("A mudança de situação não inclui pedidos de compra.");
}

}  // namespace

// The situation of one purchase order, with its issue date and net total
// shown beside it. The modify writes the situation alone, by the row's key;
// a delete removes the order.
extern const DefinicaoModulo DMMudaStatusPedidoCompra{
    .Classe = "TRDMMudaStatusPedidoCompra",
    .Transacoes = {{"TrMudaStatusPedidoCompra"}},
    .Atualizacoes = {{.Nome = "updMudaStatusPedidoCompra",
                      .Tabela = "PEDIDOCOMPRA",
                      .Altera = "update PEDIDOCOMPRA set FK_SITUACAOPEDIDO = :FK_SITUACAOPEDIDO where PK = :OLD_PK",
                      .Apaga = "delete from PEDIDOCOMPRA where PK = :OLD_PK"}},
    .Queries = {{.Nome = "QMudaStatusPedidoCompra",
                 .Sql = "select P.Pk, P.TotalLiquido, P.DataEmissao, P.FK_SituacaoPedido, S.Descricao as SituacaoPedido\n"
                        "from PedidoCompra P\n"
                        "  left outer join SituacaoPedido S on S.Pk = P.FK_SituacaoPedido\n"
                        "where P.Pk = :FK_PEDIDOCOMPRA",
                 .Transacao = "TrMudaStatusPedidoCompra",
                 .Atualizacao = "updMudaStatusPedidoCompra"}},
    .Provedores = {{.Nome = "dspMudaStatusPedidoCompra",
                    .DataSet = "QMudaStatusPedidoCompra",
                    .ConfereDelta = SemInclusaoPedidoCompra,
                    .ChavesMestre = {{"FK_PEDIDOCOMPRA", "PEDIDOCOMPRA"}}}},
};
