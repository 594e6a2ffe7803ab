#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The ways a customer came to know the company, one key or all, shared by
// every company, with the code check.
extern const DefinicaoModulo DMCadFormaConhecimento{
    .Classe = "TRDmCadFormaConhecimento",
    .Transacoes = {{"TrFormaConhecimento"}},
    .Atualizacoes = {{.Nome = "updFormaConhecimento", .Tabela = "FORMACONHECIMENTO"}},
    .Queries = {{.Nome = "qFormaConhecimento",
                 .Sql = "select F.Pk, F.Codigo, F.Descricao\n"
                        "from FormaConhecimento F\n"
                        "where :Pk = 0 or F.Pk = :Pk",
                 .Transacao = "TrFormaConhecimento",
                 .Atualizacao = "updFormaConhecimento"},
                {.Nome = "QExisteCodigo", .Sql = SqlExisteCodigo("FormaConhecimento", "Codigo", false),
                 .Transacao = "TrFormaConhecimento"}},
    .Provedores = {{.Nome = "dspFormaConhecimento", .DataSet = "qFormaConhecimento"},
                   {.Nome = "dspExisteCodigo", .DataSet = "QExisteCodigo"}},
};
