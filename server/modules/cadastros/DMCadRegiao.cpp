#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Regions by select kind within the company scope, with the code check. The
// transaction's default action is commit-retaining; freed open, it still
// rolls back (TKvTransaction).
extern const DefinicaoModulo DMCadRegiao{
    .Classe = "TRDMCadRegiao",
    .Transacoes = {{.Nome = "trRegiao", .AcaoPadrao = TTransactionAction::TACommitRetaining}},
    .Atualizacoes = {{.Nome = "updRegiao", .Tabela = "REGIAO"}},
    .Queries = {{.Nome = "QRegiao",
                 .Sql = "select R.Pk, R.CodRegiao, R.FK_GrupoEmpresas, R.Descricao, R.FK_Empresas, R.Observacao\n"
                        "from Regiao R\n" +
                        CondicaoTipoSelect("Regiao", "R", "CodRegiao", true),
                 .Transacao = "trRegiao",
                 .Atualizacao = "updRegiao"},
                {.Nome = "QExisteCodigo", .Sql = SqlExisteCodigo("Regiao", "CodRegiao", true), .Transacao = "trRegiao"}},
    .Provedores = {{.Nome = "dspCadRegiao", .DataSet = "QRegiao"},
                   {.Nome = "dspExisteCodigo", .DataSet = "QExisteCodigo"}},
};
