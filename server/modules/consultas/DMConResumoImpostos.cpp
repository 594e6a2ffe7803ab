#include "server/modules/Modulos.h"

// The tax totals of a company over a period (P_RESUMOIMPOSTOS).
extern const DefinicaoModulo DMConResumoImpostos{
    .Classe = "TRDMConResumoImpostos",
    .Transacoes = {{"TrResumoImpostos"}},
    .Queries = {{.Nome = "QResumoImpostos",
                 .Sql = "select R.NVALORFATURADO, R.NVALORICMSENTRADA, R.NVALORICMSSAIDA, R.NVALORIPIENTRADA,\n"
                        "  R.NVALORIPISAIDA, R.NVALORISS, R.NVALORPIS, R.NVALORCOFINS, R.NVALORIR, R.NVALORCSLL,\n"
                        "  R.NVALORSIMPLES, R.NVALORINSS\n"
                        "from P_RESUMOIMPOSTOS(:iFK_Empresas, :dInicial, :dFinal) R"}},
    .Provedores = {{.Nome = "dspResumoImpostos", .DataSet = "QResumoImpostos", .SomenteLeitura = true}},
};
