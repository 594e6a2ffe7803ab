/*
 * Feeds a lookup with three levels: purchase orders, the items of one order, and under each item
 * its planned deliveries and the receipts recorded against it. The order and item statements build
 * their item conditions from the same key list. The two lowest queries name QConPedidoCompraItens
 * as their master and filter by :PK, so the item query must go on selecting I.Pk, and both must
 * return FK_ItensPedidoCompra for the link. They have no provider entry of their own. The order
 * filters are appended after "where 1 = 1", so that text has to continue a condition already
 * begun.
 */
#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosCompras.h"

namespace {

// The item keys of the order query over the purchase order item I.
std::vector<std::pair<std::string, std::string>> ChavesItemPedido(const std::string& I) {
  // Each pair is a parameter name without its colon and the column it filters, so "IP" yields
  // iFK_GradeProdutos with IP.FK_GradeProdutos. The list is used twice: with "IP" for the order
  // list, where the alias must be the one PedidosCompraDaConsulta gives the items, and with "I"
  // for the item query. A key added here reaches both statements, which then both need the new
  // parameter. Added to only one of them, it would let orders appear whose item list is empty, or
  // show items that the order filter did not consider.
  return {{"iFK_GradeProdutos", I + ".FK_GradeProdutos"},
          {"iFK_CentroCusto", I + ".FK_CentroCusto"},
          {"iFK_OrdemProducao", I + ".FK_OrdemProducao"}};
}

}  // namespace

// The purchase orders of a company or its group by the query's filters, each
// with an item that passes the item filters (read in packets, each row with
// the totals of them all); those items with their planned
// deliveries and the incoming invoices that delivered them.
extern const DefinicaoModulo DMConPedidoCompra{
    .Classe = "TRDMConPedidoCompra",
    .Transacoes = {{"TrConPedidoCompra"}},
    .Queries =
        {{.Nome = "QConPedidoCompra",
          .Sql = "select P.CodigoPedido, P.DataEmissao, P.DescontoValor, P.TotalBruto, P.TotalLiquido, P.Pk,\n"
                 "  S.Descricao as Situacao, E.Nome as NomeFornecedor, sum(P.TotalBruto) over () as BrutoDaConsulta,\n"
                 "  sum(P.DescontoValor) over () as DescontoDaConsulta, sum(P.TotalLiquido) over () as LiquidoDaConsulta\n"
                 "from Empresas EM\n"
                 "  join PedidoCompra P on P.FK_Empresas = EM.Pk\n"
                 "  left join Entidades E on E.Pk = P.FK_Entidades\n"
                 "  left join SituacaoPedido S on S.Pk = P.FK_SituacaoPedido\n"
                 "where 1 = 1\n" + PedidosCompraDaConsulta(ChavesItemPedido("IP")) + "\n"
                 "order by P.DataEmissao, P.CodigoPedido, P.Pk",
          .Transacao = "TrConPedidoCompra"},
         {.Nome = "QConPedidoCompraItens",
          .Sql = "select I.Pk, I.Quantidade, I.ValorUnitario, I.AliquotaIpi, I.ValorTotal, G.CodigoProduto,\n"
                 "  U.CodigoUnidade, I.DescricaoProduto as Descricao, CC.Descricao as DescricaoCentrocusto\n"
                 "from ItensPedidoCompra I\n"
                 "  left join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                 "  left join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                 "  left join CentroCusto CC on CC.Pk = I.FK_CentroCusto\n"
                 "where I.FK_PedidoCompra = :Fk_PedidoCompra\n"
                 "  and " + ItemDescritoComChaves("I.DescricaoProduto", ChavesItemPedido("I")) + "\n"
                 "order by I.CodigoItem, I.Pk",
          .Transacao = "TrConPedidoCompra"},
         {.Nome = "QConPedidoCompraEntrega",
          .Sql = "select E.FK_ItensPedidoCompra, E.CodigoEntrega, E.DataPrevista, E.QuantidadePrevista, E.SaldoAEntregar\n"
                 "from EntregaPedidoCompra E\n"
                 "where E.FK_ItensPedidoCompra = :PK\n"
                 "order by E.CodigoEntrega, E.DataPrevista, E.Pk",
          .Transacao = "TrConPedidoCompra",
          .Mestre = "QConPedidoCompraItens",
          .FieldLink = "FK_ITENSPEDIDOCOMPRA"},
         {.Nome = "QConPedidoCompraEntregaDoc",
          .Sql = "select R.FK_ItensPedidoCompra, R.QuantidadeEntregue, N.SerieNota, N.CodigoNota, N.DataEmissao,\n"
                 "  INE.ValorUnitario, INE.FK_NotaFiscalEntrada, U.CodigoUnidade\n"
                 "from EntregaPedCompraRealizado R\n"
                 "  left join ItensNotaEntrada INE on INE.Pk = R.FK_ItensNotaEntrada\n"
                 "  left join NotaFiscalEntrada N on N.Pk = INE.FK_NotaFiscalEntrada\n"
                 "  left join UnidadeMedida U on U.Pk = INE.FK_UnidadeMedida\n"
                 "where R.FK_ItensPedidoCompra = :PK\n"
                 "order by R.DataEntrega, R.Pk",
          .Transacao = "TrConPedidoCompra",
          .Mestre = "QConPedidoCompraItens",
          .FieldLink = "FK_ITENSPEDIDOCOMPRA"}},
    .Provedores = {{.Nome = "dspConPedidoCompra", .DataSet = "QConPedidoCompra", .SomenteLeitura = true},
                   {.Nome = "dspConPedidoCompraItens",
                    .DataSet = "QConPedidoCompraItens",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"Fk_PedidoCompra", "PEDIDOCOMPRA"}}}},
};
