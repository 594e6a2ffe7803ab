#include "server/modules/Modulos.h"

// The commissions of one sales order: its seller rows with, under each, one
// row per order item; the seller's code, name and commission type are read
// only. The items list carries the product's commission rate in the order's
// price table, empty when the product has no price there.
extern const DefinicaoModulo DMManComissaoPedido{
    .Classe = "TRDMManComissaoPedido",
    .Transacoes = {{"trPedidoVenda"}},
    .Atualizacoes = {{.Nome = "updVendedores",
                      .Tabela = "VENDEDORPEDIDOVENDA",
                      .Mestres = {{"FK_PEDIDOVENDA", "PEDIDOVENDA"}}},
                     {.Nome = "updItensVendedores", .Tabela = "ITENSVENDEDORPEDIDO"}},
    .Queries = {{.Nome = "QVendedores",
                 .Sql = "select V.PK, V.FK_VENDEDOR, V.FK_PEDIDOVENDA, V.BASECOMISSAO, V.PERCENTUALCOMISSAO,\n"
                        "  V.VALORCOMISSAO, S.CODIGO as CODIGOVENDEDOR, S.NOME as NOMEVENDEDOR,\n"
                        "  T.DESCRICAO as DESCRICAOTIPOCOMISSAO\n"
                        "from VendedorPedidoVenda V\n"
                        "  left outer join Vendedor S on S.PK = V.FK_VENDEDOR\n"
                        "  left outer join TipoComissao T on T.PK = S.FK_TIPOCOMISSAO\n"
                        "where V.FK_PEDIDOVENDA = :iFK_PEDIDOVENDA",
                 .Transacao = "trPedidoVenda",
                 .Atualizacao = "updVendedores"},
                {.Nome = "QItensVendedores",
                 .Sql = "select I.PK, I.FK_VENDEDORPEDIDOVENDA, I.FK_ITENSPEDIDOVENDA, I.BASECOMISSAO,\n"
                        "  I.PERCENTUALCOMISSAO, I.VALORCOMISSAO, P.DESCRICAOPRODUTO, P.CODIGOITEM, G.CODIGOPRODUTO\n"
                        "from ItensVendedorPedido I\n"
                        "  left outer join ItensPedidoVenda P on P.PK = I.FK_ITENSPEDIDOVENDA\n"
                        "  left outer join GradeProduto G on G.PK = P.FK_GRADEPRODUTOS\n"
                        "where I.FK_VENDEDORPEDIDOVENDA = :PK",
                 .Transacao = "trPedidoVenda",
                 .Atualizacao = "updItensVendedores",
                 .Mestre = "QVendedores",
                 .FieldLink = "FK_VENDEDORPEDIDOVENDA"},
                {.Nome = "QItensPedido",
                 .Sql = "select I.PK, I.CODIGOITEM, G.CODIGOPRODUTO, I.DESCRICAOPRODUTO, I.VALORTOTAL,\n"
                        "  I.DESCONTOPROPORCIONAL, I.VALORICMS, I.VALORIPI, R.PERCENTUALCOMISSAO\n"
                        "from ItensPedidoVenda I\n"
                        "  join PedidoVenda P on P.PK = I.FK_PEDIDOVENDA\n"
                        "  left outer join GradeProduto G on G.PK = I.FK_GRADEPRODUTOS\n"
                        "  left outer join PrecoVenda R on R.FK_TABELAPRECOVENDA = P.FK_TABELAPRECO\n"
                        "    and R.FK_PRODUTOS = G.FK_PRODUTOS\n"
                        "where I.FK_PEDIDOVENDA = :iFK_PedidoVenda"}},
    .Provedores = {{.Nome = "dspVendedores",
                    .DataSet = "QVendedores",
                    .ChavesMestre = {{"iFK_PEDIDOVENDA", "PEDIDOVENDA"}}},
                   {.Nome = "dspItensPedido",
                    .DataSet = "QItensPedido",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_PedidoVenda", "PEDIDOVENDA"}}}},
};
