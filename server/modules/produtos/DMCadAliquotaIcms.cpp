#include "server/modules/Modulos.h"

// The ICMS rates from one origin state to every destination, in the
// destinations' abbreviation order; the rows exist for every pair.
extern const DefinicaoModulo DMCadAliquotaIcms{
    .Classe = "TRDMCadAliquotaIcms",
    .Transacoes = {{"TrAliquotaIcms"}},
    .Atualizacoes = {{.Nome = "updAliquotaIcms", .Tabela = "ALIQUOTASICMSPORESTADO"}},
    .Queries = {{.Nome = "QAliquotaIcms",
                 .Sql = "select A.PK, A.FK_ESTADOORIGEM, A.ALIQUOTA, A.FK_ESTADODESTINO, E.SIGLAESTADOS, E.DESCRICAO\n"
                        "from AliquotasIcmsPorEstado A\n"
                        "  left outer join Estados E on E.Pk = A.FK_ESTADODESTINO\n"
                        "where A.FK_ESTADOORIGEM = :PkEstado\n"
                        "order by E.SIGLAESTADOS",
                 .Transacao = "TrAliquotaIcms",
                 .Atualizacao = "updAliquotaIcms"}},
    .Provedores = {{.Nome = "dspCadAliquotaIcms", .DataSet = "QAliquotaIcms"}},
};
