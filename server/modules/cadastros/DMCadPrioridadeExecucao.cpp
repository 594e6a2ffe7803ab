#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The priorities of the CRM's events and tasks, one key or all, shared by
// every company, with the level check.
extern const DefinicaoModulo DMCadPrioridadeExecucao{
    .Classe = "TRDmCadPrioridadeExecucao",
    .Transacoes = {{"trPrioridadeExecucao"}},
    .Atualizacoes = {{.Nome = "updPrioridadeExecucao", .Tabela = "PRIORIDADEEXECUCAO"}},
    .Queries = {{.Nome = "qPrioridadeExecucao",
                 .Sql = "select P.Pk, P.Nivel, P.Descricao\n"
                        "from PrioridadeExecucao P\n"
                        "where :Pk = 0 or P.Pk = :Pk",
                 .Transacao = "trPrioridadeExecucao",
                 .Atualizacao = "updPrioridadeExecucao"},
                {.Nome = "QExisteCodigo", .Sql = SqlExisteCodigo("PrioridadeExecucao", "Nivel", false),
                 .Transacao = "trPrioridadeExecucao"}},
    .Provedores = {{.Nome = "dspPrioridadeExecucao", .DataSet = "qPrioridadeExecucao"},
                   {.Nome = "dspExisteCodigo", .DataSet = "QExisteCodigo"}},
};
