#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

// The sales orders by their filters with the delivery schedule of their
// items.
extern const DefinicaoModulo DMConEntregaPedidoVenda{
    .Classe = "TRDMConEntregaPedidoVenda",
    .Transacoes = {{"TrConPedidoVendaEntrega"}},
    .Queries =
        {{.Nome = "QConPedidoVendaEntrega",
          .Sql = "select P.NumeroPedidoVenda, P.DataEmissao, C.Nome, P.Pk, S.Descricao as SituacaoPedido,\n"
                 "  EM.Nome as NomeEmpresa\n"
                 "from PedidoVenda P\n"
                 "  join Empresas EM on EM.Pk = P.FK_Empresas\n"
                 "  left join Entidades C on C.Pk = P.FK_Entidades\n"
                 "  left join SituacaoPedido S on S.Pk = P.FK_SituacaoPedido\n"
                 "where " + EmpresaOuGrupo("EM") + "\n"
                 "  and " + Periodo("P.DataEmissao", "dInicial", "dFinal") + "\n"
                 "  and " + SenaoZero("iFK_PedidoVenda", "P.Pk = :iFK_PedidoVenda") + "\n"
                 "  and " + SenaoZero("iFK_OpNotaFiscal", "P.FK_OpNotaFiscal = :iFK_OpNotaFiscal") + "\n"
                 "  and " + SenaoZero("iFK_SituacaoPedido", "P.FK_SituacaoPedido = :iFK_SituacaoPedido") + "\n"
                 "  and " + SenaoZero("iFK_Entidades", "P.FK_Entidades = :iFK_Entidades") + "\n"
                 "  and exists(select 1 from ItensPedidoVenda IP where IP.FK_PedidoVenda = P.Pk\n"
                 "    and " + ItemDoProduto("IP.FK_GradeProdutos", "IP.DescricaoProduto") + ")\n"
                 "order by P.DataEmissao, P.NumeroPedidoVenda, P.Pk",
          .Transacao = "TrConPedidoVendaEntrega"},
         // One row per item of a grid product and planned date and quantity
         // (one with both empty for an item without schedule), each with the
         // item's whole delivered quantity counted once.
         {.Nome = "QConPedidoVendaItens",
          .Sql = "select G.CodigoProduto, I.DescricaoProduto as Descricao, E.DataPrevista, E.QuantidadePrevista,\n"
                 "  (select sum(R.QuantidadeEntregue) from EntregaPedVendaRealizado R\n"
                 "    where R.FK_ItensPedidoVenda = I.Pk) as QuantidadeEntregue\n"
                 "from ItensPedidoVenda I\n"
                 "  join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                 "  left join EntregaPedidoVenda E on E.FK_ItensPedidoVenda = I.Pk\n"
                 "where I.FK_PedidoVenda = :iFK_PedidoVenda\n"
                 "  and " + ItemDoProduto("I.FK_GradeProdutos", "I.DescricaoProduto") + "\n"
                 "group by I.Pk, G.CodigoProduto, I.DescricaoProduto, E.DataPrevista, E.QuantidadePrevista\n"
                 "order by I.Pk, E.DataPrevista",
          .Transacao = "TrConPedidoVendaEntrega"}},
    .Provedores = {{.Nome = "dspConPedidoVendaEntrega", .DataSet = "QConPedidoVendaEntrega", .SomenteLeitura = true},
                   {.Nome = "dspConPedidoVendaItens",
                    .DataSet = "QConPedidoVendaItens",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_PedidoVenda", "PEDIDOVENDA"}}}},
};
