#include "server/modules/Modulos.h"

// The commissions of one outgoing invoice, as those of an order: the seller
// rows (their receivable title left to the invoice module) with their item
// rows, and the items with the rate of the invoice's price table.
extern const DefinicaoModulo DMManComissaoNota{
    .Classe = "TRDMManComissaoNota",
    .Transacoes = {{"TrVenbdedores"}},
    .Atualizacoes = {{.Nome = "updVendedores",
                      .Tabela = "VENDEDORNOTAFISCAL",
                      .Mestres = {{"FK_NOTAFISCALSAIDA", "NOTAFISCALSAIDA"}}},
                     {.Nome = "updItensVendedor", .Tabela = "ITENSVENDEDORNOTA"}},
    .Queries = {{.Nome = "QVendedores",
                 .Sql = "select V.PK, V.FK_NOTAFISCALSAIDA, V.FK_VENDEDOR, V.BASECOMISSAO, V.PERCENTUALCOMISSAO,\n"
                        "  V.VALORCOMISSAO, S.CODIGO as CODIGOVENDEDOR, S.NOME as NOMEVENDEDOR,\n"
                        "  T.DESCRICAO as DESCRICAOTIPOCOMISSAO\n"
                        "from VendedorNotaFiscal V\n"
                        "  left outer join Vendedor S on S.PK = V.FK_VENDEDOR\n"
                        "  left outer join TipoComissao T on T.PK = S.FK_TIPOCOMISSAO\n"
                        "where V.FK_NOTAFISCALSAIDA = :iFK_NotaFiscalSaida",
                 .Transacao = "TrVenbdedores",
                 .Atualizacao = "updVendedores"},
                {.Nome = "QItensVendedor",
                 .Sql = "select I.PK, I.FK_ITENSNOTAFISCALSAIDA, I.FK_VENDEDORNOTAFISCAL, I.BASECOMISSAO,\n"
                        "  I.PERCENTUALCOMISSAO, I.VALORCOMISSAO, N.DESCRICAOPRODUTO, N.CODITEM, G.CODIGOPRODUTO\n"
                        "from ItensVendedorNota I\n"
                        "  left outer join ItensNotaFiscalSaida N on N.PK = I.FK_ITENSNOTAFISCALSAIDA\n"
                        "  left outer join GradeProduto G on G.PK = N.FK_GRADEPRODUTOS\n"
                        "where I.FK_VENDEDORNOTAFISCAL = :PK",
                 .Transacao = "TrVenbdedores",
                 .Atualizacao = "updItensVendedor",
                 .Mestre = "QVendedores",
                 .FieldLink = "FK_VENDEDORNOTAFISCAL"},
                {.Nome = "QItensNota",
                 .Sql = "select I.PK, I.CODITEM, G.CODIGOPRODUTO, I.DESCRICAOPRODUTO, I.VALORTOTAL,\n"
                        "  I.DESCONTOPROPORCIONAL, I.VALORICMS, I.VALORIPI, R.PERCENTUALCOMISSAO\n"
                        "from ItensNotaFiscalSaida I\n"
                        "  join NotaFiscalSaida N on N.PK = I.FK_NOTAFISCALSAIDA\n"
                        "  left outer join GradeProduto G on G.PK = I.FK_GRADEPRODUTOS\n"
                        "  left outer join PrecoVenda R on R.FK_TABELAPRECOVENDA = N.FK_TABELAPRECOVENDA\n"
                        "    and R.FK_PRODUTOS = G.FK_PRODUTOS\n"
                        "where I.FK_NOTAFISCALSAIDA = :iFK_NotaFiscalSaida"}},
    .Provedores = {{.Nome = "dspVendedores",
                    .DataSet = "QVendedores",
                    .ChavesMestre = {{"iFK_NotaFiscalSaida", "NOTAFISCALSAIDA"}}},
                   {.Nome = "dspItensNota",
                    .DataSet = "QItensNota",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_NotaFiscalSaida", "NOTAFISCALSAIDA"}}}},
};
