#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Quality measures, one key or all.
extern const DefinicaoModulo DMCadMedidas{
    .Classe = "TRDMCadMedidas",
    .Transacoes = {{"TrMedidas"}},
    .Atualizacoes = {{.Nome = "updMedidas", .Tabela = "MEDIDAS"}},
    .Queries = {{.Nome = "QMedidas",
                 .Sql = "select M.Pk, M.Codigo, M.Descricao, M.MedidoEm, M.InstrumentoMedicao\n"
                        "from Medidas M\n"
                        "where " + ChaveOuTodas("M"),
                 .Transacao = "TrMedidas",
                 .Atualizacao = "updMedidas"}},
    .Provedores = {{.Nome = "dspMedidas", .DataSet = "QMedidas"}},
};
