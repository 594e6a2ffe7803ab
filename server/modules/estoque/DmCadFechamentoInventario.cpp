#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The company's inventory closing dates by select kind, the earliest and
// latest by date.
extern const DefinicaoModulo DmCadFechamentoInventario{
    .Classe = "TRDmCadFechamentoInventario",
    .Transacoes = {{"TrFechamentoInventario"}},
    .Atualizacoes = {{.Nome = "updFechamentoInventario", .Tabela = "FECHAMENTOINVENTARIO"}},
    .Queries = {{.Nome = "QFechamentoInventario",
                 .Sql = "select F.Pk, F.Fk_Empresas, F.Data, F.Observacao\n"
                        "from FechamentoInventario F\n" +
                        CondicaoTipoSelectEmpresa("FechamentoInventario", "F", "Data") + "\norder by F.Data",
                 .Transacao = "TrFechamentoInventario",
                 .Atualizacao = "updFechamentoInventario"}},
    .Provedores = {{.Nome = "dspCadFechamentoInventario", .DataSet = "QFechamentoInventario"}},
};
