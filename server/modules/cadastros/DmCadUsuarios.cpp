/*
 * Describes, as constant data, how a user is read and written, and adds a check on the changes
 * sent back. The root query on Usuarios has four direct details; the system detail has forms and
 * routines below it, and each form has its components. The provider names the root query and two
 * checks, one of them shared with the groups' module. USUARIOSPORGRUPO is written from both
 * modules, here linked by the user and there by the group, so a change to that table's columns
 * concerns both.
 */
#include <stdexcept>

#include "platform/data/Delta.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "server/modules/cadastros/DireitosUsuariosGrupos.h"

// The users with their companies, groups, systems (with their forms, the
// forms' components, and routines) and layouts. The password is not in the
// packet: it changes only through the server's password change.
namespace {

// Mestre decides whose key the query's :Pk stands for, and Link must be the column that the where
// clause compares with it. Say user 7 has a UsuariosPorSistema row of key 30: qFormsUsuario then
// reads the forms with FK_USUARIOSPORSISTEMA = 30, and 7 appears nowhere in that query. A detail
// given the wrong master would still be valid SQL, but would match its rows against keys of
// another table.
DefinicaoQuery DetalheUsuario(const char* Nome, const char* Atualizacao, const char* Mestre, const char* Link,
                              std::string Sql) {
  // Only what differs between details is a parameter; the transaction is the same one the root
  // query names. If trUsuarios is renamed, it must change here, in the module's transaction list
  // and in the root query together.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "trUsuarios",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = Link};
}

// A delta that names the password column, which the packet never has.
void RecusaSenhaNoDelta(const TDelta& Delta, TKvDataBase&) {
  // The presence of the field decides, not its value: a delta with the fields PK, NOME and RAMAL
  // goes through, while one that also has SENHA is refused even if that field is blank or
  // unchanged. Returning normally means acceptance, and the exception is the only way to refuse.
  // The database parameter has no name because the check doesn't need it; it keeps the signature
  // the same as that of RecusaDeltaUsuariosGrupos.
  if (ProcuraFieldDef(Delta.Campos, "SENHA"))
    throw std::runtime_error("A senha do usuário se altera somente pela alteração de senha.");
}

}  // namespace

// The two checks are of different kinds: ConfereDelta looks into the delta for the password field,
// while the function given to ConfereDeltaNaoSupervisor throws whatever the delta holds. A column
// added to the root query becomes part of what the provider reads, so SENHA must stay out of that
// select list. Company, group, system, form, component, routine and layout names come from inner
// joins, and a link row without its counterpart is not returned.
extern const DefinicaoModulo DmCadUsuarios{
    .Classe = "TRDmCadUsuarios",
    .UsuarioBanco = TUsuarioBanco::Usuarios,
    .Transacoes = {{"trUsuarios"}},
    .Atualizacoes = {{.Nome = "updUsuarios", .Tabela = "USUARIOS"},
                     {.Nome = "updUsuariosEmpresa", .Tabela = "USUARIOSPOREMPRESA"},
                     {.Nome = "updUsuariosPorGrupo", .Tabela = "USUARIOSPORGRUPO"},
                     {.Nome = "updUsuariosPorSistema", .Tabela = "USUARIOSPORSISTEMA"},
                     {.Nome = "updFormsUsuario", .Tabela = "FORMSUSUARIO"},
                     {.Nome = "updComponentesUsuarios", .Tabela = "COMPONENTESUSUARIOS"},
                     {.Nome = "updRotinasUsuario", .Tabela = "ROTINASUSUARIO"},
                     {.Nome = "updLayOutsUsuario", .Tabela = "LAYOUTSUSUARIO"}},
    .Queries = {{.Nome = "qUsuarios",
                 .Sql = "select U.Pk, U.CodigoUsuario, U.Nome, U.SupervisorGeral, U.Ramal, U.Email\n"
                        "from Usuarios U\n" +
                        CondicaoTipoSelect("Usuarios", "U", "CodigoUsuario", false),
                 .Transacao = "trUsuarios",
                 .Atualizacao = "updUsuarios"},
                DetalheUsuario("qUsuariosEmpresa", "updUsuariosEmpresa", "qUsuarios", "FK_USUARIOS",
                               "select UE.Pk, UE.FK_EMPRESAS, UE.Fk_Usuarios, E.NOME\n"
                               "from UsuariosPorEmpresa UE\n"
                               "  join Empresas E on E.Pk = UE.FK_EMPRESAS\n"
                               "where UE.FK_USUARIOS = :Pk"),
                DetalheUsuario("qUsuariosPorGrupo", "updUsuariosPorGrupo", "qUsuarios", "FK_USUARIOS",
                               "select UG.Pk, UG.Fk_Usuarios, UG.FK_GRUPO, G.NOME\n"
                               "from UsuariosPorGrupo UG\n"
                               "  join Grupos G on G.Pk = UG.FK_GRUPO\n"
                               "where UG.FK_USUARIOS = :Pk"),
                DetalheUsuario("qUsuariosPorSistema", "updUsuariosPorSistema", "qUsuarios", "FK_USUARIOS",
                               "select US.Pk, US.FK_SISTEMA, US.Fk_Usuarios, US.SUPERVISORSISTEMA, US.Acesso,\n"
                               "  S.Sistema || ' ' as SISTEMA\n"
                               "from UsuariosPorSistema US\n"
                               "  join Sistemas S on S.Pk = US.FK_SISTEMA\n"
                               "where US.FK_USUARIOS = :Pk"),
                DetalheUsuario("qFormsUsuario", "updFormsUsuario", "qUsuariosPorSistema", "FK_USUARIOSPORSISTEMA",
                               "select FU.Pk, FU.FK_FORMS, FU.FK_USUARIOSPORSISTEMA, FU.INCLUE, FU.ALTERA, FU.EXCLUE,\n"
                               "  FU.IMPRIME, FU.Acesso, F.FLAGCADASTRO, F.NOMEEXTERNO || ' ' as NOMEEXTERNO\n"
                               "from FormsUsuario FU\n"
                               "  join Forms F on F.Pk = FU.FK_FORMS\n"
                               "where FU.FK_USUARIOSPORSISTEMA = :Pk"),
                DetalheUsuario("qComponentesUsuarios", "updComponentesUsuarios", "qFormsUsuario", "FK_FORMSUSUARIO",
                               "select CU.Pk, CU.FK_FORMSUSUARIO, CU.FK_COMPONENTES, CU.HABILITADO, CU.VISIVEL,\n"
                               "  C.NOMEEXTERNO || ' ' as NOMEEXTERNO\n"
                               "from ComponentesUsuarios CU\n"
                               "  join Componentes C on C.Pk = CU.FK_COMPONENTES\n"
                               "where CU.FK_FORMSUSUARIO = :Pk"),
                DetalheUsuario("qRotinasUsuario", "updRotinasUsuario", "qUsuariosPorSistema", "FK_USUARIOSPORSISTEMA",
                               "select RU.Pk, RU.FK_USUARIOSPORSISTEMA, RU.FK_ROTINAS, RU.Acesso,\n"
                               "  R.NOMEEXTERNO || ' ' as NOMEEXTERNO\n"
                               "from RotinasUsuario RU\n"
                               "  join Rotinas R on R.Pk = RU.FK_ROTINAS\n"
                               "where RU.FK_USUARIOSPORSISTEMA = :Pk"),
                DetalheUsuario("QLayOutsUsuario", "updLayOutsUsuario", "qUsuarios", "FK_USUARIOS",
                               "select LU.Pk, LU.Fk_Usuarios, LU.Fk_LayOutsCustomizados, LU.Acesso, L.Codigo,\n"
                               "  L.Descricao || ' ' as DESCRICAO\n"
                               "from LayOutsUsuario LU\n"
                               "  join LayOutsCustomizados L on L.Pk = LU.Fk_LayOutsCustomizados\n"
                               "where LU.FK_USUARIOS = :Pk")},
    .Provedores = {{.Nome = "dspUsuarios",
                    .DataSet = "qUsuarios",
                    .ConfereDelta = RecusaSenhaNoDelta,
                    .ConfereDeltaNaoSupervisor = RecusaDeltaUsuariosGrupos}},
};
