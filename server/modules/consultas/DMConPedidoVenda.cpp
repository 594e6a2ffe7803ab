/*
 * Answers two questions about sales orders: which orders match the filters, with their items,
 * planned deliveries and delivery documents, and which order items are still to be invoiced. The
 * order list is built by PedidosDaConsulta; qItensPedidoFaturar writes its own where with its own
 * date parameters, so a filter added to the former does not reach it. They share PedidoDoProduto.
 * An item to invoice shows the ordered quantity less what was delivered: 10 ordered and 4
 * delivered leaves 6, and at 10 delivered the row disappears. Delivery documents are a union of
 * invoices and coupons, so the columns of both halves must stay aligned.
 */
#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

namespace {

// The order P has an item of the product asked for.
std::string PedidoDoProduto() {
  // Relies on the enclosing statement to call PedidoVenda P, as both callers do. The test is on
  // the order: in qItensPedidoFaturar one matching item admits the order, and its other items
  // still to be invoiced come along. An order without items never passes.
  return "exists(select 1 from ItensPedidoVenda IP where IP.FK_PedidoVenda = P.Pk\n"
         "    and " + ItemDoProduto("IP.FK_GradeProdutos", "IP.DescricaoProduto") + ")";
}

// The order's situation is one whose flag is "S".
std::string SituacoesMarcadas() {
  // Collects the search and result pairs of the decode below. Each piece starts with a comma
  // because it follows the first argument; the first one is ", 1, cast(:sEmAberto as varchar(1))".
  std::string Casos;
  // Starts at 0 because the loop increments before it writes, which gives the first flag situation
  // 1. Writing first and incrementing afterwards would move each flag to the situation before its
  // own.
  int K = 0;
  // The position in this list is the situation key: sEmAberto is 1, sAExpedir 2, sCancelado 3,
  // sReservado 4, sFaturado 5, sFaturadoParcial 6 and sRecebido 7. A new flag belongs at the end,
  // since one put in the middle would renumber those after it. PedidoFaturavel uses the same keys
  // as literals (1, 2, 6 and 7) and has to agree.
  for (const char* Flag : {"sEmAberto", "sAExpedir", "sCancelado", "sReservado", "sFaturado", "sFaturadoParcial", "sRecebido"})
    Casos += ", " + std::to_string(++K) + ", cast(:" + Flag + " as varchar(1))";
  // The decode picks the flag that belongs to the order's situation: for 3 it returns the value of
  // :sCancelado, and the order stays only if that is 'S'. There is no default, so a null situation
  // or one outside 1 to 7 gives null, which is not equal to 'S', and the order is left out. With
  // no flag set, no order is returned.
  return "decode(P.FK_SituacaoPedido" + Casos + ") = 'S'";
}

// Without delivery bounds, every order; with one or both, the orders with a
// delivery of their items planned within them.
std::string EntregaNoPeriodo() {
  // Builds the test for a date parameter that was not filled in. Null is turned into 1899-12-30,
  // the day zero of Delphi dates, so a null and a zero date both count as empty. The argument is
  // the parameter name without its colon.
  auto Vazia = [](const char* P) {
    return "coalesce(cast(:" + std::string(P) + " as date), date '1899-12-30') = date '1899-12-30'";
  };
  // The first branch is what keeps orders without any planned delivery when no bound is given,
  // since the exists alone would demand a delivery row. As soon as one bound is filled that branch
  // fails and the exists decides, on the planned date and not on what was delivered. The outer
  // parentheses hold the "or" together inside the caller's chain of "and" conditions.
  return "((" + Vazia("dEntregaInicial") + " and " + Vazia("dEntregaFinal") + ")\n"
         "    or exists(select 1 from ItensPedidoVenda IE\n"
         "      join EntregaPedidoVenda E on E.FK_ItensPedidoVenda = IE.Pk\n"
         "      where IE.FK_PedidoVenda = P.Pk\n"
         "        and " + Periodo("E.DataPrevista", "dEntregaInicial", "dEntregaFinal") + "))";
}

// The orders of the query's filters, over the aliases EM, P, C and S.
std::string PedidosDaConsulta() {
  // The issue date condition sits in the join to PedidoVenda; as this is an inner join, it filters
  // orders just as it would in the where. The seller is tested with exists so that an order is
  // neither repeated nor counted twice: 500 with two matching seller rows would otherwise add 1000
  // to LiquidoDaConsulta. NomeVendedor is chosen apart from this filter, as the order's first
  // seller by key, so it can differ from the seller asked for. The text ends without a line break,
  // which the caller adds before its order by.
  return "from Empresas EM\n"
         "  join PedidoVenda P on P.FK_Empresas = EM.Pk\n"
         "    and " + PeriodoPeloIndice("P.DataEmissao", "dEmissaoInicial", "dEmissaoFinal") + "\n"
         "  left join Entidades C on C.Pk = P.FK_Entidades\n"
         "  left join SituacaoPedido S on S.Pk = P.FK_SituacaoPedido\n"
         "where " + EmpresaOuGrupo("EM") + "\n"
         "  and " + SenaoZero("iFK_PedidoVenda", "P.Pk = :iFK_PedidoVenda") + "\n"
         "  and " + SenaoZero("iFK_Entidades", "P.FK_Entidades = :iFK_Entidades") + "\n"
         "  and " + SenaoZero("iFK_OpNotaFiscal", "P.FK_OpNotaFiscal = :iFK_OpNotaFiscal") + "\n"
         "  and " + SituacoesMarcadas() + "\n"
         "  and " + PedidoDoProduto() + "\n"
         "  and " + EntregaNoPeriodo() + "\n"
         "  and " + SenaoZero("iFK_Vendedor", "exists(select 1 from VendedorPedidoVenda VP\n"
                                              "    where VP.FK_PedidoVenda = P.Pk and VP.FK_Vendedor = :iFK_Vendedor)");
}

// Order situations that can be invoiced: to ship, partly invoiced and
// received, and open in a company that does not approve its orders.
const std::string PedidoFaturavel =
    "(P.FK_SituacaoPedido in (2, 6, 7)\n"
    "    or (P.FK_SituacaoPedido = 1 and exists(select 1 from ConfiguracaoLoja CL\n"
    "      where CL.FK_Empresas = P.FK_Empresas and CL.AprovacaoPedidoVenda = 'N')))";

// What the item I delivered, 0 when it has no delivery row: an item never
// delivered is still to invoice whole.
const std::string Entregue =
    "abs(coalesce((select sum(R.QuantidadeEntregue) from EntregaPedVendaRealizado R\n"
    "    where R.FK_ItensPedidoVenda = I.Pk), 0))";

}  // namespace

// The sales orders by the query's filters (read in packets), each row with
// the net total of them all; their items with the planned deliveries and the
// documents that delivered them; the order items still to invoice.
extern const DefinicaoModulo DMConPedidoVenda{
    .Classe = "TRDMConPedidoVenda",
    .Transacoes = {{"TrConPedidoSaida"}},
    .Queries =
        {{.Nome = "QConPedidoSaida",
          .Sql = "select P.NumeroPedidoVenda, P.DataEmissao, P.TotalLiquido, P.Pk, C.Nome as NomeCliente,\n"
                 "  S.Descricao as Situacao, EM.Nome as NomeEmpresa, sum(P.TotalLiquido) over () as LiquidoDaConsulta,\n"
                 "  (select first 1 V.Nome from VendedorPedidoVenda VP join Vendedor V on V.Pk = VP.FK_Vendedor\n"
                 "    where VP.FK_PedidoVenda = P.Pk order by VP.Pk) as NomeVendedor\n" +
                 PedidosDaConsulta() + "\n"
                 "order by P.DataEmissao, P.NumeroPedidoVenda, P.Pk",
          .Transacao = "TrConPedidoSaida"},
         {.Nome = "qPedidoSaidaItens",
          .Sql = "select G.CodigoProduto, I.DescricaoProduto as Descricao, I.Quantidade, U.CodigoUnidade,\n"
                 "  I.ValorUnitario, I.ValorIpi, I.ValorTotal, I.Pk\n"
                 "from ItensPedidoVenda I\n"
                 "  left join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                 "  left join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                 "where I.FK_PedidoVenda = :iFK_PedidoVenda\n"
                 "  and " + ItemDoProduto("I.FK_GradeProdutos", "I.DescricaoProduto") + "\n"
                 "order by I.CodigoItem, I.Pk",
          .Transacao = "TrConPedidoSaida"},
         {.Nome = "qPedidoVendaEntrega",
          .Sql = "select E.FK_ItensPedidoVenda, E.CodigoEntrega, E.DataPrevista, E.QuantidadePrevista, E.SaldoAEntregar\n"
                 "from EntregaPedidoVenda E\n"
                 "where E.FK_ItensPedidoVenda = :PK\n"
                 "order by E.CodigoEntrega, E.DataPrevista, E.Pk",
          .Transacao = "TrConPedidoSaida",
          .Mestre = "qPedidoSaidaItens",
          .FieldLink = "FK_ITENSPEDIDOVENDA"},
         {.Nome = "QConPedidoVendaEntregaDoc",
          .Sql = "select R.FK_ItensPedidoVenda, S.CodSerieNota, N.CodigoNota, N.DataEmissao, N.Pk, N.NotaServico,\n"
                 "  R.QuantidadeEntregue, INS.ValorUnitario, U.CodigoUnidade\n"
                 "from EntregaPedVendaRealizado R\n"
                 "  join ItensNotaFiscalSaida INS on INS.Pk = R.FK_ItensNotaFiscalSaida\n"
                 "  join NotaFiscalSaida N on N.Pk = INS.FK_NotaFiscalSaida\n"
                 "  left join SerieNota S on S.Pk = N.FK_SerieNota\n"
                 "  left join UnidadeMedida U on U.Pk = INS.FK_UnidadeMedida\n"
                 "where R.FK_ItensPedidoVenda = :PK\n"
                 "union all\n"
                 "select R.FK_ItensPedidoVenda, 0, CF.Codigo, CF.DataEmissao, CF.Pk, 'C',\n"
                 "  R.QuantidadeEntregue, IC.ValorUnitario, U.CodigoUnidade\n"
                 "from EntregaPedVendaRealizado R\n"
                 "  join ItensCupomFiscal IC on IC.Pk = R.FK_ItensCupomFiscal\n"
                 "  join CupomFiscal CF on CF.Pk = IC.FK_CupomFiscal\n"
                 "  left join UnidadeMedida U on U.Pk = IC.FK_UnidadeMedida\n"
                 "where R.FK_ItensPedidoVenda = :PK",
          .Transacao = "TrConPedidoSaida",
          .Mestre = "qPedidoSaidaItens",
          .FieldLink = "FK_ITENSPEDIDOVENDA"},
         {.Nome = "qItensPedidoFaturar",
          .Sql = "select EM.Nome as NomeEmpresa, C.Nome as NomeCliente, P.NumeroPedidoVenda, P.DataEmissao,\n"
                 "  P.NumeroPedidoCliente, I.Pk, I.FK_PedidoVenda, I.FK_GradeProdutos, I.CodigoItem,\n"
                 "  I.DescricaoProduto, I.ValorUnitario, I.Quantidade - " + Entregue + " as Quantidade,\n"
                 "  G.CodigoProduto, G.CodigoBarra, G.Referencia, U.CodigoUnidade\n"
                 "from ItensPedidoVenda I\n"
                 "  join PedidoVenda P on P.Pk = I.FK_PedidoVenda\n"
                 "  join Empresas EM on EM.Pk = P.FK_Empresas\n"
                 "  join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n"
                 "  left join Entidades C on C.Pk = P.FK_Entidades\n"
                 "  left join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                 "  left join Produtos PR on PR.Pk = G.FK_Produtos\n"
                 "  left join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                 "where " + EmpresaOuGrupo("EM") + "\n"
                 "  and " + SenaoZero("iFK_PedidoVenda", "P.Pk = :iFK_PedidoVenda") + "\n"
                 "  and " + SenaoZero("iFK_Entidades", "P.FK_Entidades = :iFK_Entidades") + "\n"
                 "  and " + Periodo("P.DataEmissao", "dInicial", "dFinal") + "\n"
                 "  and " + PedidoDoProduto() + "\n"
                 "  and " + PedidoFaturavel + "\n"
                 "  and (case when PR.FK_TipoProduto = 10 then 'S' else 'N' end) = cast(:sServico as varchar(1))\n"
                 "  and NF.Faturamento = 'S'\n"
                 "  and I.Quantidade > " + Entregue + "\n"
                 "  and " + SenaoZero("iFK_Vendedor", "exists(select 1 from ItensVendedorPedido IV\n"
                                                      "    join VendedorPedidoVenda VP on VP.Pk = IV.FK_VendedorPedidoVenda\n"
                                                      "    where IV.FK_ItensPedidoVenda = I.Pk and VP.FK_Vendedor = :iFK_Vendedor)") + "\n"
                 "order by P.NumeroPedidoVenda, I.CodigoItem, I.Pk",
          .Transacao = "TrConPedidoSaida"}},
    .Provedores = {{.Nome = "dspConPedidoSaida", .DataSet = "QConPedidoSaida", .SomenteLeitura = true},
                   {.Nome = "dspPedidoSaidaItens",
                    .DataSet = "qPedidoSaidaItens",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_PedidoVenda", "PEDIDOVENDA"}}},
                   {.Nome = "dspItensPedidoFaturar", .DataSet = "qItensPedidoFaturar", .SomenteLeitura = true}},
};
