#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The company's product lots, one key or all, with their variant's code and
// description; a save writes the eight lot columns.
extern const DefinicaoModulo DMCadLoteProduto{
    .Classe = "TRDMCadLoteProduto",
    .Transacoes = {{"TrLoteProduto"}},
    .Atualizacoes = {{.Nome = "updLoteProduto", .Tabela = "LOTEPRODUTO"}},
    .Queries = {{.Nome = "QLoteProduto",
                 .Sql = "select L.Pk, L.FK_Empresas, L.FK_GradeProduto, L.Numero, L.Fabricacao, L.Validade,\n"
                        "  L.CodigoAgregacao, L.Observacao, G.CodigoProduto, G.Descricao\n"
                        "from LoteProduto L\n"
                        "  left outer join GradeProduto G on G.Pk = L.FK_GradeProduto\n"
                        "where " +
                        ChaveOuTodas("L") + "\n  and L.FK_Empresas = :FK_EMPRESAS",
                 .Transacao = "TrLoteProduto",
                 .Atualizacao = "updLoteProduto"}},
    .Provedores = {{.Nome = "dspLoteProduto", .DataSet = "QLoteProduto"}},
};
