/*
 * Reads the sales order book in three steps: the orders that pass the filters, the items of one
 * order, and the deliveries of each item. The deliveries follow the items as a detail, linked by
 * FK_ITENSPEDIDOVENDA, while the items are a separate read that needs FK_PedidoVenda. The same
 * product condition picks the orders and then their items, so both reads need the same product
 * filter values to agree. The window sum runs over the whole filtered set before any packet is
 * fetched: orders of 100 and 250 both carry 350 in LiquidoDaConsulta.
 */
#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

namespace {

// The orders in the book by its filters, over the aliases EM, P, C and S.
std::string PedidosDaCarteira() {
  // The items are tested with exists and not joined, because a join would repeat an order for each
  // matching item and inflate the window sum: an order of 500 with two matches would count as
  // 1000. An order with no matching item is left out. The left joins keep orders without a
  // customer or status row. The text starts at "from" and ends inside the where clause without a
  // line break, so the caller puts the select list before it and a line break and the order by
  // after it. The aliases are part of that contract, as the select list uses them.
  return "from Empresas EM\n"
         "  join PedidoVenda P on P.FK_Empresas = EM.Pk\n"
         "    and " + PeriodoPeloIndice("P.DataEmissao", "dDataIni", "dDataFim") + "\n"
         "  left join Entidades C on C.Pk = P.FK_Entidades\n"
         "  left join SituacaoPedido S on S.Pk = P.FK_SituacaoPedido\n"
         "where " + EmpresaOuGrupo("EM") + "\n"
         "  and " + SenaoZero("iFK_PedidoVenda", "P.Pk = :iFK_PedidoVenda") + "\n"
         "  and " + SenaoZero("iFK_Entidades", "P.FK_Entidades = :iFK_Entidades") + "\n"
         "  and " + SenaoZero("iFK_SituacaoPedido", "P.FK_SituacaoPedido = :iFK_SituacaoPedido") + "\n"
         "  and " + SenaoZero("iFK_OpNotaFiscal", "P.FK_OpNotaFiscal = :iFK_OpNotaFiscal") + "\n"
         "  and exists(select 1 from ItensPedidoVenda IP where IP.FK_PedidoVenda = P.Pk\n"
         "    and " + ItemDoProduto("IP.FK_GradeProdutos", "IP.DescricaoProduto") + ")";
}

}  // namespace

// The sales orders in the book by their filters, in issue date and number
// order (read in packets), each row with the net total of them all; their
// items with what each delivered and the delivering invoices.
extern const DefinicaoModulo DMConCarteiraPedidosSaida{
    .Classe = "TRDMConCarteiraPedidosSaida",
    .Transacoes = {{"TrConCarteiraPedidoSaida"}},
    .Queries =
        {{.Nome = "qCarteiraPedidoSaida",
          .Sql = "select P.NumeroPedidoVenda, P.DataEmissao, C.Nome, P.Pk, P.TotalLiquido, EM.Nome as NomeEmpresa,\n"
                 "  S.Descricao as SituacaoPedido, sum(P.TotalLiquido) over () as LiquidoDaConsulta\n" +
                 PedidosDaCarteira() + "\n"
                 "order by P.DataEmissao, P.NumeroPedidoVenda, P.Pk",
          .Transacao = "TrConCarteiraPedidoSaida"},
         {.Nome = "QCarteiraPedSaidaItens",
          .Sql = "select G.CodigoProduto, I.DescricaoProduto as Descricao, I.Quantidade, U.CodigoUnidade,\n"
                 "  (select sum(R.QuantidadeEntregue) from EntregaPedVendaRealizado R\n"
                 "    where R.FK_ItensPedidoVenda = I.Pk) as QtdeEntregue, I.Pk\n"
                 "from ItensPedidoVenda I\n"
                 "  join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                 "  join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                 "where I.FK_PedidoVenda = :FK_PedidoVenda\n"
                 "  and " + ItemDoProduto("I.FK_GradeProdutos", "I.DescricaoProduto") + "\n"
                 "order by I.CodigoItem, I.Pk",
          .Transacao = "TrConCarteiraPedidoSaida"},
         {.Nome = "qConCartPedSaidaEntrega",
          .Sql = "select R.FK_ItensPedidoVenda, S.CodSerieNota, N.CodigoNota, N.DataEmissao, N.Pk, N.NotaServico,\n"
                 "  R.QuantidadeEntregue, INS.ValorUnitario, INS.ValorIpi, INS.ValorTotal, U.CodigoUnidade\n"
                 "from EntregaPedVendaRealizado R\n"
                 "  left join ItensNotaFiscalSaida INS on INS.Pk = R.FK_ItensNotaFiscalSaida\n"
                 "  left join NotaFiscalSaida N on N.Pk = INS.FK_NotaFiscalSaida\n"
                 "  left join SerieNota S on S.Pk = N.FK_SerieNota\n"
                 "  left join UnidadeMedida U on U.Pk = INS.FK_UnidadeMedida\n"
                 "where R.FK_ItensPedidoVenda = :PK\n"
                 "order by R.DataEntrega, R.Pk",
          .Transacao = "TrConCarteiraPedidoSaida",
          .Mestre = "QCarteiraPedSaidaItens",
          .FieldLink = "FK_ITENSPEDIDOVENDA"}},
    .Provedores = {{.Nome = "dspConCarteiraPedidoSaida", .DataSet = "qCarteiraPedidoSaida", .SomenteLeitura = true},
                   {.Nome = "dspConCarteiraPedSaidaItens",
                    .DataSet = "QCarteiraPedSaidaItens",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_PedidoVenda", "PEDIDOVENDA"}}}},
};
