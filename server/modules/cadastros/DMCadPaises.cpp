#include "server/modules/Modulos.h"

// Countries, one key or all, shared by every company.
extern const DefinicaoModulo DMCadPaises{
    .Classe = "TRDMCadPaises",
    .Transacoes = {{"TrPaises"}},
    .Atualizacoes = {{.Nome = "updPaises", .Tabela = "PAISES"}},
    .Queries = {{.Nome = "QPaises",
                 .Sql = "select P.Pk, P.Nome, P.CodigoBacen, P.CodigoBarueri\n"
                        "from Paises P\n"
                        "where :Pk = 0 or P.Pk = :Pk",
                 .Transacao = "TrPaises",
                 .Atualizacao = "updPaises"}},
    .Provedores = {{.Nome = "dspPaises", .DataSet = "QPaises"}},
};
