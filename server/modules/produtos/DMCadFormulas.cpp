#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Named formulas, one key or all, with their purpose's description: every
// company shares them.
extern const DefinicaoModulo DMCadFormulas{
    .Classe = "TRDMCadFormulas",
    .Transacoes = {{"TrFormulas"}},
    .Atualizacoes = {{.Nome = "updFormulas", .Tabela = "FORMULAS"}},
    .Queries = {{.Nome = "QFormulas",
                 .Sql = "select F.Pk, F.FK_FinalidadeFormula, F.Codigo, F.Descricao, F.Formula,\n"
                        "  FF.Descricao as DescricaoFinalidadeFormula\n"
                        "from Formulas F\n"
                        "  left join FinalidadeFormula FF on FF.Pk = F.FK_FinalidadeFormula\n"
                        "where " + ChaveOuTodas("F"),
                 .Transacao = "TrFormulas",
                 .Atualizacao = "updFormulas"}},
    .Provedores = {{.Nome = "dspFormulas", .DataSet = "QFormulas"}},
};
