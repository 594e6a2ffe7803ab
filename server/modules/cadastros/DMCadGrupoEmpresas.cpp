#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The company groups by select kind, with the companies of each. A company
// row of a group only joins (insert, modify) or leaves (delete) the group:
// the company itself is never inserted or deleted here, and a key that names
// no company changes nothing.
extern const DefinicaoModulo DMCadGrupoEmpresas{
    .Classe = "TRDMCadGrupoEmpresas",
    .Transacoes = {{"trGrupoEmpresas"}},
    .Atualizacoes = {{.Nome = "updGrupoEmpresas", .Tabela = "GRUPOEMPRESAS"},
                     {.Nome = "updEmpresas",
                      .Tabela = "EMPRESAS",
                      .Insere = "update EMPRESAS set FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS where PK = :PK",
                      .Altera = "update EMPRESAS set FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS where PK = :OLD_PK",
                      .Apaga = "update EMPRESAS set FK_GRUPOEMPRESAS = null\n"
                               "where PK = :OLD_PK and FK_GRUPOEMPRESAS = :OLD_FK_GRUPOEMPRESAS"}},
    .Queries = {{.Nome = "QGrupoEmpresas",
                 .Sql = "select G.Pk, G.Codigo, G.Descricao\n"
                        "from GrupoEmpresas G\n" +
                        CondicaoTipoSelect("GrupoEmpresas", "G", "Codigo", false) + "\norder by G.Codigo",
                 .Transacao = "trGrupoEmpresas",
                 .Atualizacao = "updGrupoEmpresas"},
                {.Nome = "QEmpresas",
                 .Sql = "select E.Pk, E.Codigo, E.Nome, E.FK_GrupoEmpresas\n"
                        "from Empresas E\n"
                        "where E.FK_GRUPOEMPRESAS = :pk\n"
                        "order by E.Codigo",
                 .Transacao = "trGrupoEmpresas",
                 .Atualizacao = "updEmpresas",
                 .Mestre = "QGrupoEmpresas",
                 .FieldLink = "FK_GRUPOEMPRESAS"}},
    .Provedores = {{.Nome = "dspCadGrupoEmpresas", .DataSet = "QGrupoEmpresas"}},
};
