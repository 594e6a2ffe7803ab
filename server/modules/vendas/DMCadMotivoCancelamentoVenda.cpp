#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The reasons a sale is cancelled, one key or all, shared by every company;
// the query runs in the connection's default transaction. A new reason
// reaches the database without a key, which its trigger gives.
extern const DefinicaoModulo DMCadMotivoCancelamentoVenda{
    .Classe = "TRDMCadMotivoCancelamentoVenda",
    .Transacoes = {{"TrMotivoCancelamentoVenda"}},
    .Atualizacoes = {{.Nome = "updMotivoCancelamentoVenda", .Tabela = "MOTIVOCANCELAMENTOVENDA"}},
    .Queries = {{.Nome = "QMotivoCancelamentoVenda",
                 .Sql = "select cast(M.Pk as integer) as Pk, M.Codigo, M.Descricao\n"
                        "from MotivoCancelamentoVenda M\n"
                        "where " + ChaveOuTodas("M"),
                 .Atualizacao = "updMotivoCancelamentoVenda"}},
    .Provedores = {{.Nome = "dspMotivoCancelamentoVenda", .DataSet = "QMotivoCancelamentoVenda"}},
};
