#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Tools by select kind within the company scope, with the values of their
// user-defined fields.
extern const DefinicaoModulo DMCadFerramentas{
    .Classe = "TRDMCadFerramentas",
    .Transacoes = {{"TrFerramentas"}},
    .Atualizacoes = {{.Nome = "updFerramentas", .Tabela = "FERRAMENTAS"},
                     {.Nome = "updMD_Ferramentas", .Tabela = "MD_FERRAMENTAS"}},
    .Queries = {{.Nome = "QFerramentas",
                 .Sql = "select F.Pk, F.FK_Empresas, F.FK_GrupoEmpresas, F.Codigo, F.Descricao, F.Localizacao,\n"
                        "  F.Observacao, F.CodigoInterno\n"
                        "from Ferramentas F\n" +
                        CondicaoTipoSelect("Ferramentas", "F", "Codigo", true),
                 .Transacao = "TrFerramentas",
                 .Atualizacao = "updFerramentas"},
                {.Nome = "QMD_Ferramentas",
                 .Sql = "select M.Pk, M.FK_CamposMD, M.FK_Ferramentas, M.Caracter, M.Data, M.Numerico\n"
                        "from MD_Ferramentas M\n"
                        "where M.FK_FERRAMENTAS = :Pk",
                 .Transacao = "TrFerramentas",
                 .Atualizacao = "updMD_Ferramentas",
                 .Mestre = "QFerramentas",
                 .FieldLink = "FK_FERRAMENTAS"}},
    .Provedores = {{.Nome = "dspFerramentas", .DataSet = "QFerramentas"}},
};
