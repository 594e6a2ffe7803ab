#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Production phases, one key or all within the company scope.
extern const DefinicaoModulo DMCadFasesProducao{
    .Classe = "TRDMCadFasesProducao",
    .Transacoes = {{"TrFaseProducao"}},
    .Atualizacoes = {{.Nome = "updFasesProducao", .Tabela = "FASESPRODUCAO"}},
    .Queries = {{.Nome = "QFasesProducao",
                 .Sql = "select F.Pk, F.FK_Empresas, F.FK_GrupoEmpresas, F.Codigo, F.Descricao, F.CustoHora\n"
                        "from FasesProducao F\n"
                        "where " + ChaveOuTodas("F") + "\n"
                        "  and " + EscopoEmpresa("F"),
                 .Transacao = "TrFaseProducao",
                 .Atualizacao = "updFasesProducao"}},
    .Provedores = {{.Nome = "dspFasesProducao", .DataSet = "QFasesProducao"}},
};
