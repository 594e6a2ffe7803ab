#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Brands, one key or all: every company shares them.
extern const DefinicaoModulo DMCadMarcas{
    .Classe = "TRDMCadMarcas",
    .Transacoes = {{"TrMarcas"}},
    .Atualizacoes = {{.Nome = "updMarcas", .Tabela = "MARCAS"}},
    .Queries = {{.Nome = "QMarcas",
                 .Sql = "select M.Pk, M.Codigo, M.Descricao, M.Sigla\n"
                        "from Marcas M\n"
                        "where " + ChaveOuTodas("M"),
                 .Transacao = "TrMarcas",
                 .Atualizacao = "updMarcas"}},
    .Provedores = {{.Nome = "dspMarcas", .DataSet = "QMarcas"}},
};
