#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The packing types by select kind on their code; they belong to no company.
extern const DefinicaoModulo DmCadTipoEmbalagem{
    .Classe = "TRDMCadTipoEmbalagem",
    .Transacoes = {{"trTipoEmbalagem"}},
    .Atualizacoes = {{.Nome = "updTipoEmbalagem", .Tabela = "TIPOEMBALAGEM"}},
    .Queries = {{.Nome = "QTipoEmbalagem",
                 .Sql = "select T.Pk, T.Codigo, T.Descricao\n"
                        "from TipoEmbalagem T\n" +
                        CondicaoTipoSelect("TipoEmbalagem", "T", "Codigo", false),
                 .Transacao = "trTipoEmbalagem",
                 .Atualizacao = "updTipoEmbalagem"}},
    .Provedores = {{.Nome = "dspCadTipoEmbalagem", .DataSet = "QTipoEmbalagem"}},
};
