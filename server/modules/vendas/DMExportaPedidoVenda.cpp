#include "server/modules/Modulos.h"

// The orders of one seller to export: the company's orders of the issue
// period (the empty date is no bound), one order or all (0), on which the
// seller has a commission row (seller 0 matches none), with the quotation's
// codes, the customer's name and documents and the invoice numbers, and
// each order's items nested. It only reads.
extern const DefinicaoModulo DMExportaPedidoVenda{
    .Classe = "TRDMExportaPedidoVenda",
    .Transacoes = {{"TrPedidoVenda"}},
    .Queries = {{.Nome = "QPedidoVenda",
                 .Sql = "select P.Pk, P.NumeroPedidoVenda, P.DataEmissao, P.CodigoPedidoVendedor, P.NumeroPedidoCliente,\n"
                        "  P.TotalBruto, P.TotalLiquido, P.Observacao, P.Mensagem, O.Codigo as CodigoOrcamento,\n"
                        "  O.CodigoOrcamentoVendedor, E.Nome as NomeCliente, E.CNPJ, E.CPF, E.PessoaJuridica,\n"
                        "  NF.cResult as NotasFiscais\n"
                        "from PedidoVenda P\n"
                        "  left outer join Orcamento O on O.Pk = P.FK_Orcamento\n"
                        "  left outer join Entidades E on E.Pk = P.FK_Entidades\n"
                        "  left outer join Proc_NotasFiscaisPedido(P.Pk, 'S') NF on 1 = 1\n"
                        "where P.FK_Empresas = :iFK_Empresas\n"
                        "  and (coalesce(cast(:iFK_PedidoVenda as integer), 0) = 0 or P.Pk = :iFK_PedidoVenda)\n"
                        "  and P.DataEmissao >= coalesce(nullif(cast(:dEmissaoInicial as date), date '1899-12-30'),"
                        " P.DataEmissao)\n"
                        "  and P.DataEmissao <= coalesce(nullif(cast(:dEmissaoFinal as date), date '1899-12-30'),"
                        " P.DataEmissao)\n"
                        "  and exists (select 1 from VendedorPedidoVenda V\n"
                        "    where V.FK_PedidoVenda = P.Pk and V.FK_Vendedor = :iFK_Vendedor)\n"
                        "order by P.NumeroPedidoVenda, P.Pk",
                 .Transacao = "TrPedidoVenda"},
                {.Nome = "QItensPedido",
                 .Sql = "select I.Pk, I.FK_PedidoVenda, G.CodigoProduto, I.DescricaoProduto, I.Quantidade, I.ValorUnitario\n"
                        "from ItensPedidoVenda I\n"
                        "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                        "where I.FK_PedidoVenda = :Pk\n"
                        "order by I.CodigoItem, I.Pk",
                 .Transacao = "TrPedidoVenda",
                 .Mestre = "QPedidoVenda",
                 .FieldLink = "FK_PEDIDOVENDA"}},
    .Provedores = {{.Nome = "dspPedidoVenda", .DataSet = "QPedidoVenda", .SomenteLeitura = true}},
};
