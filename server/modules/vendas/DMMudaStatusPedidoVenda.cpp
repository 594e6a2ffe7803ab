#include "server/modules/Modulos.h"

// The situation of one order, with its cancellation reason, the issue date
// and the net total shown beside it. The update writes the columns the
// dialog changes (the situation and the reason) and finds the row by its key
// and their values as read: another user's change of the situation in
// between comes back as a conflict, and the date and total are not written.
extern const DefinicaoModulo DMMudaStatusPedidoVenda{
    .Classe = "TRDMMudaStatusPedidoVenda",
    .Transacoes = {{"TrMudaStatusPedidoVenda"}},
    .Atualizacoes = {{.Nome = "updMudaStatusPedidoVenda", .Tabela = "PEDIDOVENDA"}},
    .Queries = {{.Nome = "QMudaStatusPedidoVenda",
                 .Sql = "select P.Pk, P.DataEmissao, P.FK_SituacaoPedido, S.Descricao as SituacaoPedido,\n"
                        "  P.TotalLiquido, P.FK_MotivoCancelamentoVenda\n"
                        "from PedidoVenda P\n"
                        "  left outer join SituacaoPedido S on S.Pk = P.FK_SituacaoPedido\n"
                        "where P.Pk = :FK_PedidoVenda",
                 .Transacao = "TrMudaStatusPedidoVenda",
                 .Atualizacao = "updMudaStatusPedidoVenda"}},
    .Provedores = {{.Nome = "dspMudaStatusPedidoVenda", .DataSet = "QMudaStatusPedidoVenda"}},
};
