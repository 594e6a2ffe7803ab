#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosCompras.h"

// The purchase orders by the book's filters with the delivery schedule of
// their items.
extern const DefinicaoModulo DMConEntregaPedidoCompra{
    .Classe = "TRDMConEntregaPedidoCompra",
    .Transacoes = {{"TrConEntregaPedidoCompra"}},
    .Queries =
        {{.Nome = "QConEntregaPedidoCompra",
          .Sql = "select P.CodigoPedido, P.DataEmissao, P.Pk, E.Nome, S.Descricao as SituacaoPedido,\n"
                 "  EM.Nome as NomeEmpresa\n"
                 "from Empresas EM\n"
                 "  join PedidoCompra P on P.FK_Empresas = EM.Pk\n"
                 "  join Entidades E on E.Pk = P.FK_Entidades\n"
                 "  join SituacaoPedido S on S.Pk = P.FK_SituacaoPedido\n"
                 "where 1 = 1\n" + PedidosCompraDaConsulta(ChavesItemCarteiraCompra("IP")) + "\n"
                 "order by P.DataEmissao, P.CodigoPedido, P.Pk",
          .Transacao = "TrConEntregaPedidoCompra"},
         // One row per item of a grid product and planned date and quantity
         // (one with both empty for an item without schedule), each with the
         // item's whole received quantity counted once.
         {.Nome = "QConEntregaPedComItens",
          .Sql = "select G.CodigoProduto, I.DescricaoProduto as Descricao, CC.Descricao as DescricaoCentrocusto,\n"
                 "  E.DataPrevista, E.QuantidadePrevista,\n"
                 "  (select sum(R.QuantidadeEntregue) from EntregaPedCompraRealizado R\n"
                 "    where R.FK_ItensPedidoCompra = I.Pk) as QuantidadeEntregue\n"
                 "from ItensPedidoCompra I\n"
                 "  join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                 "  left join CentroCusto CC on CC.Pk = I.FK_CentroCusto\n"
                 "  left join EntregaPedidoCompra E on E.FK_ItensPedidoCompra = I.Pk\n"
                 "where I.FK_PedidoCompra = :iFK_PedidoCompra\n"
                 "  and " + ItemDescritoComChaves("I.DescricaoProduto", ChavesItemCarteiraCompra("I")) + "\n"
                 "group by I.Pk, G.CodigoProduto, I.DescricaoProduto, CC.Descricao, E.DataPrevista, E.QuantidadePrevista\n"
                 "order by I.Pk, E.DataPrevista",
          .Transacao = "TrConEntregaPedidoCompra"}},
    .Provedores = {{.Nome = "dspConEntregaPedidoCompra", .DataSet = "QConEntregaPedidoCompra", .SomenteLeitura = true},
                   {.Nome = "dspConEntregaPedComItens",
                    .DataSet = "QConEntregaPedComItens",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_PedidoCompra", "PEDIDOCOMPRA"}}}},
};
