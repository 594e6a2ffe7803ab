#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The reasons production stops, one key or all, shared by every company. A
// new reason reaches the database without a key, which its trigger gives.
extern const DefinicaoModulo DMCadMotivoParadaProducao{
    .Classe = "TRDMCadMotivoParadaProducao",
    .Transacoes = {{"TrMotivoParadaProducao"}},
    .Atualizacoes = {{.Nome = "updMotivoParadaProducao", .Tabela = "MOTIVOPARADAPRODUCAO"}},
    .Queries = {{.Nome = "QMotivoParadaProducao",
                 .Sql = "select cast(M.Pk as integer) as Pk, M.Codigo, M.Descricao\n"
                        "from MotivoParadaProducao M\n"
                        "where " + ChaveOuTodas("M"),
                 .Transacao = "TrMotivoParadaProducao",
                 .Atualizacao = "updMotivoParadaProducao"}},
    .Provedores = {{.Nome = "dspMotivoParadaProducao", .DataSet = "QMotivoParadaProducao"}},
};
