#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The contact channels of the CRM's events, one key or all, shared by every
// company, with the code check.
extern const DefinicaoModulo DmCadCanalContato{
    .Classe = "TRDmCadCanalContato",
    .Transacoes = {{"TrCanalContato"}},
    .Atualizacoes = {{.Nome = "updCanalContato", .Tabela = "CANALCONTATO"}},
    .Queries = {{.Nome = "qCanalContato",
                 .Sql = "select C.Pk, C.Codigo, C.Descricao\n"
                        "from CanalContato C\n"
                        "where :Pk = 0 or C.Pk = :Pk",
                 .Transacao = "TrCanalContato",
                 .Atualizacao = "updCanalContato"},
                {.Nome = "QExisteCodigo", .Sql = SqlExisteCodigo("CanalContato", "Codigo", false),
                 .Transacao = "TrCanalContato"}},
    .Provedores = {{.Nome = "dsdCanalContato", .DataSet = "qCanalContato"},
                   {.Nome = "dspExisteCodigo", .DataSet = "QExisteCodigo"}},
};
