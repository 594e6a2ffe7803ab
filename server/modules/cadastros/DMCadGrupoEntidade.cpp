#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Entity groups by select kind within the company scope, with the code check.
extern const DefinicaoModulo DMCadGrupoEntidade{
    .Classe = "TRDMCadGrupoEntidade",
    .Transacoes = {{"TrGrupoEntidade"}},
    .Atualizacoes = {{.Nome = "updGrupoEntidade", .Tabela = "GRUPOENTIDADES"}},
    .Queries = {{.Nome = "QGrupoEntidade",
                 .Sql = "select G.Pk, G.CodigoGrupo, G.FK_GrupoEmpresas, G.UtilizaClientes, G.FK_Empresas,\n"
                        "  G.Descricao, G.UtilizaFornecedores\n"
                        "from GrupoEntidades G\n" +
                        CondicaoTipoSelect("GrupoEntidades", "G", "CodigoGrupo", true),
                 .Transacao = "TrGrupoEntidade",
                 .Atualizacao = "updGrupoEntidade"},
                {.Nome = "QExisteCodigo",
                 .Sql = SqlExisteCodigo("GrupoEntidades", "CodigoGrupo", true),
                 .Transacao = "TrGrupoEntidade"}},
    .Provedores = {{.Nome = "dspCadGrupoEntidade", .DataSet = "QGrupoEntidade"},
                   {.Nome = "dspExisteCodigo", .DataSet = "QExisteCodigo"}},
};
