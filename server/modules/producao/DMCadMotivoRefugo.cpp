#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The reasons given for a production posting's scrap, one key or all, shared
// by every company. A new reason reaches the database without a key, which
// its trigger gives.
extern const DefinicaoModulo DMCadMotivoRefugo{
    .Classe = "TRDMCadMotivoRefugo",
    .Transacoes = {{"TrMotivoRefugo"}},
    .Atualizacoes = {{.Nome = "updMotivoRefugo", .Tabela = "MOTIVOREFUGO"}},
    .Queries = {{.Nome = "QMotivoRefugo",
                 .Sql = "select cast(M.Pk as integer) as Pk, M.Codigo, M.Descricao\n"
                        "from MotivoRefugo M\n"
                        "where " + ChaveOuTodas("M"),
                 .Transacao = "TrMotivoRefugo",
                 .Atualizacao = "updMotivoRefugo"}},
    .Provedores = {{.Nome = "dspMotivoRefugo", .DataSet = "QMotivoRefugo"}},
};
