#include "server/modules/Modulos.h"

// The CEST codes with the NCM codes each covers; one row or all.
extern const DefinicaoModulo DMCadCEST{
    .Classe = "TRDMCadCEST",
    .Transacoes = {{"TrCEST"}},
    .Atualizacoes = {{.Nome = "updCEST", .Tabela = "CEST"}},
    .Queries = {{.Nome = "QCEST",
                 .Sql = "select C.Pk, C.Codigo, C.NCM, C.Descricao from CEST C\n"
                        "where cast(:Pk as integer) = 0 or C.Pk = :Pk",
                 .Transacao = "TrCEST",
                 .Atualizacao = "updCEST"}},
    .Provedores = {{.Nome = "dspCEST", .DataSet = "QCEST"}},
};
