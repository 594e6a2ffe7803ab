#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Sale price tables by select kind within the company scope.
extern const DefinicaoModulo DMCadTabelaPreco{
    .Classe = "TRDMCadTabelaPreco",
    .Transacoes = {{"trPrecoVenda"}},
    .Atualizacoes = {{.Nome = "updTabelaPreco", .Tabela = "TABELAPRECOVENDA"}},
    .Queries = {{.Nome = "QTabelaPreco",
                 .Sql = "select T.Pk, T.CodigoTabelaPreco, T.FK_Empresas, T.Descricao, T.FK_GrupoEmpresas,\n"
                        "  T.FK_TabelaPrecoPrincipal, T.PercDifTabPrincipal, T.AtualizacaoAutomatica,\n"
                        "  T.AtualizaPorGrade, T.FK_Moedas, T.Ativo\n"
                        "from TabelaPrecoVenda T\n" +
                        CondicaoTipoSelect("TabelaPrecoVenda", "T", "CodigoTabelaPreco", true),
                 .Transacao = "trPrecoVenda",
                 .Atualizacao = "updTabelaPreco"}},
    .Provedores = {{.Nome = "dspCadTabelaPreco", .DataSet = "QTabelaPreco"}},
};
