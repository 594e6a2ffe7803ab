/*
 * Describes, as constant data, how a user group is read and written: a root query on Grupos and
 * six detail queries nested at most three levels below it. Queries refer to their master,
 * transaction and update entry by name, so a renamed string must be changed wherever it is
 * repeated. The one provider names only the root, QCadGrupo, and the details belong to it through
 * their chain of masters.
 */
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "server/modules/cadastros/DireitosUsuariosGrupos.h"

// The user groups with their systems (with their forms, the forms'
// components, and routines), users and layouts.
namespace {

// Link is the foreign key that the detail's where clause compares with :Pk, and :Pk stands for the
// key of the direct master, not of the group. For qComponentesGrupo the master is qFormsGrupo, so
// with a FormsGrupo row of key 41 it reads the components whose FK_FORMSGRUPO is 41. The first
// four arguments are all plain strings: two of them swapped would still compile.
DefinicaoQuery DetalheGrupo(const char* Nome, const char* Atualizacao, const char* Mestre, const char* Link,
                            std::string Sql) {
  // The transaction is fixed here, so the details share the root query's. Sql arrives by value and
  // is moved, which saves a second copy of the text.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "trCadGrupo",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = Link};
}

}  // namespace

// The inner joins leave out a link row whose system, form, component, routine, user or layout is
// not found. Update entries exist for Grupos and the link tables, none for the joined ones, whose
// columns are there to be shown. A column built with || ' ' is an expression with a blank at its
// end: 'Vendas' is read as 'Vendas '.
extern const DefinicaoModulo DmCadGrupoUsuarios{
    .Classe = "TRDmCadGrupoUsuarios",
    .UsuarioBanco = TUsuarioBanco::Usuarios,
    .Transacoes = {{"trCadGrupo"}},
    .Atualizacoes = {{.Nome = "UpdCadGrupo", .Tabela = "GRUPOS"},
                     {.Nome = "updGruposSistema", .Tabela = "GRUPOSSISTEMA"},
                     {.Nome = "updFormsGrupo", .Tabela = "FORMSGRUPO"},
                     {.Nome = "updComponentesGrupo", .Tabela = "COMPONENTESGRUPO"},
                     {.Nome = "updRotinasGrupo", .Tabela = "ROTINASGRUPO"},
                     {.Nome = "updUsuarioPorGrupo", .Tabela = "USUARIOSPORGRUPO"},
                     {.Nome = "updLayOutsGrupo", .Tabela = "LAYOUTSGRUPO"}},
    .Queries = {{.Nome = "QCadGrupo",
                 .Sql = "select G.Pk, G.Codigo, G.Nome\n"
                        "from Grupos G\n" +
                        CondicaoTipoSelect("Grupos", "G", "Codigo", false),
                 .Transacao = "trCadGrupo",
                 .Atualizacao = "UpdCadGrupo"},
                DetalheGrupo("qGruposSistema", "updGruposSistema", "QCadGrupo", "FK_GRUPOS",
                             "select GS.Pk, GS.Fk_Grupos, GS.FK_SISTEMAS, GS.Acesso, S.Sistema || ' ' as SISTEMA\n"
                             "from GruposSistema GS\n"
                             "  join Sistemas S on S.Pk = GS.FK_SISTEMAS\n"
                             "where GS.FK_GRUPOS = :Pk"),
                DetalheGrupo("qFormsGrupo", "updFormsGrupo", "qGruposSistema", "FK_GRUPOSSISTEMA",
                             "select FG.Pk, FG.FK_FORMS, FG.FK_GruposSistema, FG.INCLUE, FG.ALTERA, FG.EXCLUE,\n"
                             "  FG.IMPRIME, FG.Acesso, F.NomeExterno, F.FlagCadastro\n"
                             "from FormsGrupo FG\n"
                             "  join Forms F on F.Pk = FG.FK_FORMS\n"
                             "where FG.FK_GRUPOSSISTEMA = :Pk"),
                DetalheGrupo("qComponentesGrupo", "updComponentesGrupo", "qFormsGrupo", "FK_FORMSGRUPO",
                             "select CG.Pk, CG.FK_COMPONENTES, CG.FK_FORMSGRUPO, CG.HABILITADO, CG.VISIVEL,\n"
                             "  C.NomeExterno\n"
                             "from ComponentesGrupo CG\n"
                             "  join Componentes C on C.Pk = CG.FK_COMPONENTES\n"
                             "where CG.FK_FORMSGRUPO = :Pk"),
                DetalheGrupo("qRotinasGrupo", "updRotinasGrupo", "qGruposSistema", "FK_GRUPOSSISTEMA",
                             "select RG.Pk, RG.FK_GruposSistema, RG.FK_ROTINAS, RG.Acesso, R.NomeExterno\n"
                             "from RotinasGrupo RG\n"
                             "  join Rotinas R on R.Pk = RG.FK_ROTINAS\n"
                             "where RG.FK_GRUPOSSISTEMA = :Pk"),
                DetalheGrupo("qUsuariosPorGrupo", "updUsuarioPorGrupo", "QCadGrupo", "FK_GRUPO",
                             "select UG.Pk, UG.FK_USUARIOS, UG.FK_GRUPO, U.Nome || ' ' as NOME\n"
                             "from UsuariosPorGrupo UG\n"
                             "  join Usuarios U on U.Pk = UG.FK_USUARIOS\n"
                             "where UG.FK_GRUPO = :Pk"),
                DetalheGrupo("QLayOutsGrupo", "updLayOutsGrupo", "QCadGrupo", "FK_GRUPOS",
                             "select LG.Pk, LG.Fk_Grupos, LG.Fk_LayOutsCustomizados, LG.Acesso, L.Codigo,\n"
                             "  L.Descricao || ' ' as DESCRICAO\n"
                             "from LayOutsGrupo LG\n"
                             "  join LayOutsCustomizados L on L.Pk = LG.Fk_LayOutsCustomizados\n"
                             "where LG.FK_GRUPOS = :Pk")},
    .Provedores = {{.Nome = "dspCadGrupo",
                    .DataSet = "QCadGrupo",
                    .ConfereDeltaNaoSupervisor = RecusaDeltaUsuariosGrupos}},
};
