#include "server/modules/Modulos.h"

// The approved price rows of one supplier in the company's quotations, that
// a purchase order may be made from: status 5 with an approved quantity,
// and not on an item of an order that is not cancelled (situation 3).
extern const DefinicaoModulo DMGeraPedidoCotacao{
    .Classe = "TRDMGeraPedidoCotacao",
    .Transacoes = {{"TrGeraPedidoCotacao"}},
    .Queries = {{.Nome = "QCotacoes",
                 .Sql = "select C.Codigo, C.DataEmissao, F.FK_CondicaoPagamento, F.FK_Cotacao, F.FK_EntidadesContato,\n"
                        "  F.Contato, I.CodigoItem, I.DescricaoProduto, I.FK_GradeProduto, G.CodigoProduto,\n"
                        "  P.QuantidadeAprovada, P.AliquotaIpi, P.Pk, P.ValorUnitario\n"
                        "from Cotacao C\n"
                        "  join FornecedorCotacao F on F.FK_Cotacao = C.Pk\n"
                        "  join ItensCotacao I on I.FK_Cotacao = C.Pk\n"
                        "  join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
                        "  join ItensFornecedorCotacao P on P.FK_ItensCotacao = I.Pk and P.FK_FornecedorCotacao = F.Pk\n"
                        "where C.FK_Empresas = :iFK_Empresas\n"
                        "  and F.FK_Entidades = :iFK_Entidades\n"
                        "  and P.FK_StatusCotacao = 5\n"
                        "  and coalesce(P.QuantidadeAprovada, 0) <> 0\n"
                        "  and not exists(select 1 from ItensPedidoCompra IP\n"
                        "    join PedidoCompra PC on PC.Pk = IP.FK_PedidoCompra\n"
                        "    where IP.FK_ItensFornecedorCotacao = P.Pk and PC.FK_SituacaoPedido is distinct from 3)\n"
                        "order by C.Codigo, I.CodigoItem",
                 .Transacao = "TrGeraPedidoCotacao"}},
    .Provedores = {{.Nome = "dspGeraPedidoCompraCotacao", .DataSet = "QCotacoes", .SomenteLeitura = true}},
};
