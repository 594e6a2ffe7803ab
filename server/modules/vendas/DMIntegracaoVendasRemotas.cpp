#include "server/modules/Modulos.h"

// The company's sales orders in which a seller takes part, for remote sales.
extern const DefinicaoModulo DMIntegracaoVendasRemotas{
    .Classe = "TRDmIntegracaoVendasRemotas",
    .Transacoes = {{"trIntegracaoVendasRemotas"}},
    .Queries = {{.Nome = "QSelecaoPedidos",
                 .Sql = "select P.Pk, P.NumeroPedidoVenda, P.CodigoPedidoVendedor, P.FK_SituacaoPedido, P.FK_OpNotaFiscal,\n"
                        "  P.FK_Entidades, P.FK_Empresas, P.DataEmissao, P.NumeroPedidoCliente, P.Observacao,\n"
                        "  P.TotalBruto, P.TotalLiquido, S.Descricao as DescricaoSituacao, E.Nome as NomeEntidade\n"
                        "from PedidoVenda P\n"
                        "  left outer join SituacaoPedido S on S.Pk = P.FK_SituacaoPedido\n"
                        "  left outer join Entidades E on E.Pk = P.FK_Entidades\n"
                        "where P.FK_Empresas = :FK_Empresas\n"
                        "  and exists(select 1 from VendedorPedidoVenda V\n"
                        "    where V.FK_PedidoVenda = P.Pk and V.FK_Vendedor = :Fk_Vendedor)\n"
                        "order by P.NumeroPedidoVenda",
                 .Transacao = "trIntegracaoVendasRemotas"}},
    .Provedores = {{.Nome = "dspSelecaoPedidos", .DataSet = "QSelecaoPedidos", .SomenteLeitura = true}},
};
