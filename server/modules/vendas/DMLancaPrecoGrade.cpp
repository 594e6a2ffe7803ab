#include "server/modules/Modulos.h"
#include "server/modules/vendas/PrecosVenda.h"

// The grid item prices of one sale table, typed line by line: only the rows
// already in the table, inactive grid items too.
extern const DefinicaoModulo DMLancaPrecoGrade{
    .Classe = "TRDMLancaPrecoGrade",
    .Transacoes = {{"TrLancaPrecoGrade"}},
    .Atualizacoes = {{.Nome = "updLancaPrecoGrade",
                      .Tabela = "PRECOVENDAGRADE",
                      .Mestres = {{"FK_GRADEPRODUTO", "GRADEPRODUTO"}, {"FK_TABELAPRECOVENDA", "TABELAPRECOVENDA"}}}},
    .Queries = {{.Nome = "QLancaPrecoGrade",
                 .Sql = SqlPrecosVenda(true,
                                       "V.Pk, V.FK_TabelaPrecoVenda, V.FK_GradeProduto, V.Valor, V.DataAtualizacao,\n"
                                       "  V.PercentualComissao, V.TipoAtualizacao",
                                       {"iFk_TabelaPrecoVenda", "iFk_Marcas", "iFk_Entidades"}, false),
                 .Transacao = "TrLancaPrecoGrade",
                 .Atualizacao = "updLancaPrecoGrade"}},
    .Provedores = {{.Nome = "dspLancaPrecoGrade",
                    .DataSet = "QLancaPrecoGrade",
                    .ChavesMestre = {{"iFk_TabelaPrecoVenda", "TABELAPRECOVENDA"}}}},
};
