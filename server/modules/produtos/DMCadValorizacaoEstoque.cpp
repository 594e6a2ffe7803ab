#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Stock valuations of the company, one key or all, with their value-only
// stock postings nested; the items of an issued invoice that have a grid
// item, which a valuation is spread over.
extern const DefinicaoModulo DMCadValorizacaoEstoque{
    .Classe = "TRDMCadValorizacaoEstoque",
    .Transacoes = {{"TrValorizacaoEstoque"}},
    .Atualizacoes = {{.Nome = "updValorizacaoEstoque", .Tabela = "VALORIZACAOESTOQUE"},
                     {.Nome = "updLancamentoEstoque", .Tabela = "LANCAMENTOESTOQUE"}},
    .Queries = {{.Nome = "QValorizacaoEstoque",
                 .Sql = "select V.Pk, V.FK_NotaFiscalSaida, V.FK_OpFisicaEstoque, V.FK_Empresas, V.Codigo, V.Data,\n"
                        "  V.Documento, V.Valor, V.Observacao,\n"
                        "  N.CodigoNota, N.TotalMercadorias, N.DataEmissao\n"
                        "from ValorizacaoEstoque V\n"
                        "  left outer join NotaFiscalSaida N on N.Pk = V.FK_NotaFiscalSaida\n"
                        "where " + ChaveOuTodas("V") + "\n"
                        "  and V.FK_Empresas = :FK_Empresas",
                 .Transacao = "TrValorizacaoEstoque",
                 .Atualizacao = "updValorizacaoEstoque"},
                {.Nome = "QLancamentoEstoque",
                 .Sql = "select L.Pk, L.FK_Empresas, L.FK_GradeProdutos, L.Lancamento, L.Documento, L.FK_OpFisicaEstoque,\n"
                        "  L.DataLancamento, L.FK_UnidadeMedida, L.Quantidade, L.ValorUnitario, L.Observacao,\n"
                        "  L.ValorTotal, L.FK_ValorizacaoEstoque, L.FK_ItensNotaFiscalSaida,\n"
                        "  G.CodigoProduto, G.Descricao as DescricaoProduto,\n"
                        "  I.CodItem, I.ValorTotal as TotalItemNota\n"
                        "from LancamentoEstoque L\n"
                        "  left outer join GradeProduto G on G.Pk = L.FK_GradeProdutos\n"
                        "  left outer join ItensNotaFiscalSaida I on I.Pk = L.FK_ItensNotaFiscalSaida\n"
                        "where L.FK_ValorizacaoEstoque = :Pk",
                 .Transacao = "TrValorizacaoEstoque",
                 .Atualizacao = "updLancamentoEstoque",
                 .Mestre = "QValorizacaoEstoque",
                 .FieldLink = "FK_VALORIZACAOESTOQUE"},
                {.Nome = "QItensNotaFiscalSaida",
                 .Sql = "select N.Pk, N.CodigoNota, N.TotalMercadorias, N.DataEmissao,\n"
                        "  I.Pk as PkItem, I.FK_GradeProdutos, I.CodItem, I.ValorTotal as TotalItemNota,\n"
                        "  G.CodigoProduto, G.Descricao as DescricaoProduto, P.FK_UnidadeEstoque\n"
                        "from NotaFiscalSaida N\n"
                        "  join ItensNotaFiscalSaida I on I.FK_NotaFiscalSaida = N.Pk\n"
                        "  join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                        "  join Produtos P on P.Pk = G.FK_Produtos\n"
                        "where N.Pk = :iFK_NotaFiscalSaida\n"
                        "order by I.CodItem",
                 .Transacao = "TrValorizacaoEstoque"}},
    .Provedores = {{.Nome = "dspValorizacaoEstoque", .DataSet = "QValorizacaoEstoque"},
                   {.Nome = "dspItensNotaFiscalSaida", .DataSet = "QItensNotaFiscalSaida", .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_NotaFiscalSaida", "NOTAFISCALSAIDA"}}}},
};
