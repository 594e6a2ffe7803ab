#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosCompras.h"

// The purchase orders in the book by its filters, each row with the net
// total of them all; their items with what each received and the incoming
// invoices that delivered them.
extern const DefinicaoModulo DMConCarteiraPedidoEntrada{
    .Classe = "TRDMConCarteiraPedidoEntrada",
    .Transacoes = {{"TrConCarteiraPedidosEntrada"}},
    .Queries =
        {{.Nome = "QCarteiraPedidosEntrada",
          .Sql = "select P.CodigoPedido, P.DataEmissao, P.Pk, P.TotalLiquido, E.Nome, EM.Nome as NomeEmpresa,\n"
                 "  S.Descricao as SituacaoPedido, sum(P.TotalLiquido) over () as SomaPedidos\n"
                 "from Empresas EM\n"
                 "  join PedidoCompra P on P.FK_Empresas = EM.Pk\n"
                 "  join Entidades E on E.Pk = P.FK_Entidades\n"
                 "  join SituacaoPedido S on S.Pk = P.FK_SituacaoPedido\n"
                 "where 1 = 1\n" + PedidosCompraDaConsulta(ChavesItemCarteiraCompra("IP")) + "\n"
                 "order by P.DataEmissao, P.CodigoPedido, P.Pk",
          .Transacao = "TrConCarteiraPedidosEntrada"},
         {.Nome = "QCarteiraPedidosItens",
          .Sql = "select G.CodigoProduto, I.Quantidade, I.Pk, U.CodigoUnidade, I.DescricaoProduto as Descricao,\n"
                 "  CC.Descricao as DescricaoCentrocusto,\n"
                 "  (select sum(R.QuantidadeEntregue) from EntregaPedCompraRealizado R\n"
                 "    where R.FK_ItensPedidoCompra = I.Pk) as QtdeEntregue\n"
                 "from ItensPedidoCompra I\n"
                 "  left join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                 "  left join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                 "  left join CentroCusto CC on CC.Pk = I.FK_CentroCusto\n"
                 "where I.FK_PedidoCompra = :FK_PedidoCompra\n"
                 "  and " + ItemDescritoComChaves("I.DescricaoProduto", ChavesItemCarteiraCompra("I")) + "\n"
                 "order by I.CodigoItem, I.Pk",
          .Transacao = "TrConCarteiraPedidosEntrada"},
         {.Nome = "QCarteitaPedidosEntrega",
          .Sql = "select R.FK_ItensPedidoCompra, N.Pk as FK_NotaFiscalEntrada, N.CodigoNota, N.DataEmissao,\n"
                 "  R.QuantidadeEntregue, INE.ValorUnitario, INE.ValorIpi, INE.ValorTotal, U.CodigoUnidade\n"
                 "from EntregaPedCompraRealizado R\n"
                 "  left join ItensNotaEntrada INE on INE.Pk = R.FK_ItensNotaEntrada\n"
                 "  left join NotaFiscalEntrada N on N.Pk = INE.FK_NotaFiscalEntrada\n"
                 "  left join UnidadeMedida U on U.Pk = INE.FK_UnidadeMedida\n"
                 "where R.FK_ItensPedidoCompra = :PK\n"
                 "order by R.DataEntrega, R.Pk",
          .Transacao = "TrConCarteiraPedidosEntrada",
          .Mestre = "QCarteiraPedidosItens",
          .FieldLink = "FK_ITENSPEDIDOCOMPRA"}},
    .Provedores = {{.Nome = "dspConCarteiraPedidosEntrada", .DataSet = "QCarteiraPedidosEntrada", .SomenteLeitura = true},
                   {.Nome = "dspConCarteiraPedidosItens",
                    .DataSet = "QCarteiraPedidosItens",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_PedidoCompra", "PEDIDOCOMPRA"}}}},
};
