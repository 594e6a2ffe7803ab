#include "server/modules/Modulos.h"
#include "server/modules/vendas/PrecosVenda.h"

// The product prices of one sale table, typed line by line: only the rows
// already in the table, inactive products too.
extern const DefinicaoModulo DMLancaPrecoProduto{
    .Classe = "TRDMLancaPrecoProduto",
    .Transacoes = {{"TrLancaPrecoProdutos"}},
    .Atualizacoes = {{.Nome = "updLancaPrecoProdutos",
                      .Tabela = "PRECOVENDA",
                      .Mestres = {{"FK_PRODUTOS", "PRODUTOS"}, {"FK_TABELAPRECOVENDA", "TABELAPRECOVENDA"}}}},
    .Queries = {{.Nome = "QLancaPrecoProdutos",
                 .Sql = SqlPrecosVenda(false,
                                       "V.Pk, V.FK_Produtos, V.FK_TabelaPrecoVenda, V.Valor, V.DataAtualizacao,\n"
                                       "  V.TipoAtualizacao, V.PercentualComissao",
                                       {"iFk_TabelaPrecoVenda", "iFk_Marcas", "iFk_Entidades"}, false),
                 .Transacao = "TrLancaPrecoProdutos",
                 .Atualizacao = "updLancaPrecoProdutos"}},
    .Provedores = {{.Nome = "dspLancaPrecoProduto",
                    .DataSet = "QLancaPrecoProdutos",
                    .ChavesMestre = {{"iFk_TabelaPrecoVenda", "TABELAPRECOVENDA"}}}},
};
