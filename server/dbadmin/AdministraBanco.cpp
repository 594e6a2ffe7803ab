/*
 * Builds, upgrades and maintains the server's database: schema scripts are cut into statements and
 * run in version order, the administrator gets a password if it has none, and the server's
 * database users get their rights. Creation and upgrade share that order, and it matters: the
 * password needs the users' table that a script makes, and the grants are listed from the objects
 * the database then holds. The version rows in VERSAOBANCO are the only record of what was
 * applied, so a repeated upgrade runs just the newer scripts. Two further entry points change one
 * user's password, and create the database users with passwords kept in the settings file.
 */
#include "server/dbadmin/AdministraBanco.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <sstream>

#include "platform/base/Texto.h"
#include "platform/crypto/Segredos.h"
#include "platform/db/DataBase.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/os/IniFile.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "server/dbadmin/SegredoIni.h"

namespace fs = std::filesystem;

namespace {

// The statement from its first word: blanks and comments before it skipped.
std::string_view SemComentariosIniciais(std::string_view Comando) {
  size_t I = 0;
  while (I < Comando.size()) {
    if (std::isspace(static_cast<unsigned char>(Comando[I]))) {
      ++I;
    } else if (Comando.compare(I, 2, "--") == 0) {
      // A comment on the last line has no newline: find gives npos, and min brings it back to the
      // end of the text.
      I = std::min(Comando.find('\n', I), Comando.size());
    } else if (Comando.compare(I, 2, "/*") == 0) {
      const size_t Fim = Comando.find("*/", I + 2);
      I = Fim == std::string_view::npos ? Comando.size() : Fim + 2;
    } else {
      break;
    }
  }
  return Comando.substr(I);
}

// For "SET TERM <new>" (the old terminator already cut): the new terminator.
std::optional<std::string> NovoTerminador(std::string_view Comando) {
  // Only the first three words count: "set term ^" gives "^", while "set generator G to 1" fails
  // on its second word and stays an ordinary statement.
  std::istringstream Palavras{std::string(SemComentariosIniciais(Comando))};
  std::string Set, Term, Novo;
  Palavras >> Set >> Term >> Novo;
  if (!Utf8::IguaisSemCaixa(Set, "set") || !Utf8::IguaisSemCaixa(Term, "term") || Novo.empty()) return {};
  return Novo;
}

// Whether the statement changes the database's structure, by its first word.
bool EhEstrutura(std::string_view Comando) {
  // Scripts often put a comment above a statement, and DivideScript keeps it in the text, so the
  // first word is looked for behind it.
  const std::string_view Texto = SemComentariosIniciais(Comando);
  size_t Fim = 0;
  while (Fim < Texto.size() && std::isalpha(static_cast<unsigned char>(Texto[Fim]))) ++Fim;
  const std::string Palavra = Utf8::Minusculas(Texto.substr(0, Fim));
  for (const char* Ddl : {"create", "alter", "drop", "recreate", "declare", "comment", "grant", "revoke"})
    if (Palavra == Ddl) return true;
  return false;
}

// Sets the path and login without opening, and returns the same object so that a caller can chain
// CreateDatabase or Open. A null ForceWrite leaves the parameter out, and with it the database's
// own setting as it is.
TKvDataBase& Configura(TKvDataBase& Banco, const std::string& Caminho, const char* ForceWrite) {
  const TLoginBanco Login = LoginPadraoBanco();
  Banco.SetDatabaseName(Caminho);
  std::vector<std::string> Params{"User_Name=" + Login.Usuario, "Password=" + Login.Senha};
  if (ForceWrite) Params.push_back(std::string("force_write=") + ForceWrite);
  Banco.SetParams(std::move(Params));
  return Banco;
}

// The name is compared as the catalogue stores it, so it must be given in upper case. The query
// runs in the caller's transaction.
bool TemTabela(TKvDataBase& Banco, TKvTransaction& Transacao, const char* Tabela) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetTransaction(&Transacao);
  Q.SetSQLText("select count(*) from rdb$relations where rdb$relation_name = :TABELA");
  Q.Params().ParamByName("TABELA").AsString(Tabela);
  Q.Open();
  return Q.FieldByName("COUNT").ComoInteiro() > 0;
}

// Read by the login's procedure and written by the users' triggers alone.
constexpr const char* TabelaSenhas = "SENHASUSUARIOS";
constexpr const char* ProcedimentoSenha = "PROC_SENHAUSUARIO";

// Whether the administrator has no password: in the hashes' table once a
// script has made it, in USUARIOS.SENHA before.
constexpr const char* SemSenhaGuardadaOnde =
    "upper(trim(U.NOME)) = :NOME and not exists (select 1 from SENHASUSUARIOS S where S.FK_USUARIOS = U.PK)";
// These conditions serve both the count and the update in GravaSenhaAdministrador, so the row
// written is chosen by the same test as the row counted. Both statements must therefore call
// USUARIOS "U".
constexpr const char* SemSenhaNaColunaOnde = "upper(trim(U.NOME)) = :NOME and U.SENHA is null";
const std::string SemSenhaGuardada = std::string("select count(*) from USUARIOS U where ") + SemSenhaGuardadaOnde;
const std::string SemSenhaNaColuna = std::string("select count(*) from USUARIOS U where ") + SemSenhaNaColunaOnde;

// The administrator's row when it has no password yet: the database was
// just created, or brought by an upgrade to the script that creates it.
bool AdministradorSemSenha(TKvDataBase& Banco) {
  TKvTransaction Transacao;
  Transacao.SetDefaultDatabase(&Banco);
  // Scripts that make no users' table leave nobody to give a password to, and the count below
  // would fail on the absent table.
  if (!TemTabela(Banco, Transacao, "USUARIOS")) return false;
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetTransaction(&Transacao);
  // The statement is chosen before it is prepared, since one that names SENHASUSUARIOS is an error
  // in a database without that table.
  Q.SetSQLText(TemTabela(Banco, Transacao, TabelaSenhas) ? SemSenhaGuardada : SemSenhaNaColuna);
  Q.Params().ParamByName("NOME").AsString(NomeAdministrador);
  Q.Open();
  return Q.FieldByName("COUNT").ComoInteiro() > 0;
}

// The update sets USUARIOS.SENHA in both layouts; where the hashes' table exists, the users'
// triggers carry the value there. Because the condition is repeated in the update, an
// administrator who already has a password keeps it.
void GravaSenhaAdministrador(TKvDataBase& Banco, const std::string& Senha) {
  if (Utf8::Apara(Senha).empty()) throw EAdministraBanco(MensagemSenhaVazia);
  TKvTransaction Transacao;
  Transacao.SetDefaultDatabase(&Banco);
  Transacao.StartTransaction();
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetTransaction(&Transacao);
  Q.SetSQLText(std::string("update USUARIOS U set SENHA = :SENHA where ") +
               (TemTabela(Banco, Transacao, TabelaSenhas) ? SemSenhaGuardadaOnde : SemSenhaNaColunaOnde));
  // Only the hash reaches the database, as a parameter; the password itself is not part of the
  // statement.
  Q.Params().ParamByName("SENHA").AsString(HashSenhaUsuario(Senha));
  Q.Params().ParamByName("NOME").AsString(NomeAdministrador);
  Q.ExecutaSQL();
  Transacao.Commit();
}

std::vector<std::string> Nomes(TKvDataBase& Banco, TKvTransaction& Transacao, const char* Sql) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetTransaction(&Transacao);
  Q.SetSQLText(Sql);
  std::vector<std::string> R;
  // The catalogue pads its names with blanks. Untrimmed, they would match neither the constants
  // they are compared with nor, once quoted, read cleanly in a grant.
  for (Q.Open(); !Q.Eof(); Q.Next()) R.push_back(Utf8::Apara(Q.Valores()[0].ComoTexto()));
  return R;
}

// A name of the database as a quoted identifier.
std::string Nome(const std::string& Identificador) {
  // Quoting keeps the case and any odd character of the name; an inner quote is doubled, so A"B
  // becomes "A""B".
  std::string R = "\"";
  for (char C : Identificador) R += C == '"' ? std::string("\"\"") : std::string(1, C);
  return R + "\"";
}

// Whether the database user may insert, change and delete in the table: the
// built selects' user only where every modules' user may, a modules' user
// where the table is not another's alone.
bool Escreve(const std::string& Usuario, const std::string& Tabela) {
  // For GRUPOS the answer is true for KOVRA_USUARIOS and false for the other three users; for
  // VERSAOBANCO it is false for all four. A table that DonoDaTabela does not list is open to
  // everyone.
  const TDonoTabela Dono = DonoDaTabela(Tabela);
  if (Dono.Escrita == TEscritaTabela::Todos) return true;
  return Dono.Escrita == TEscritaTabela::SoUm && Usuario == NomeUsuarioBanco(Dono.Usuario);
}

// The catalogue's privilege letters with their SQL words. Reading has no entry because only writes
// are ever taken back.
const char* const TipoPrivilegio[][2] = {{"I", "insert"}, {"U", "update"}, {"D", "delete"}};

// The writes an earlier grant gave a server's user where it may not write.
std::vector<std::string> EscritasARevogar(TKvDataBase& Banco, TKvTransaction& Transacao,
                                          const std::vector<std::string>& Usuarios) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetTransaction(&Transacao);
  // The catalogue can hold one right several times, for instance from different grantors; distinct
  // yields a single revoke for each. Object type 0 keeps procedures and other objects out.
  Q.SetSQLText("select distinct rdb$user, rdb$relation_name, rdb$privilege from rdb$user_privileges"
               " where rdb$object_type = 0 and rdb$privilege in ('I', 'U', 'D')");
  std::vector<std::string> R;
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    const std::string Usuario = Utf8::Apara(Q.Valores()[0].ComoTexto());
    const std::string Tabela = Utf8::Apara(Q.Valores()[1].ComoTexto());
    const std::string Privilegio = Utf8::Apara(Q.Valores()[2].ComoTexto());
    // Grants to users other than the server's own are left untouched.
    if (std::find(Usuarios.begin(), Usuarios.end(), Usuario) == Usuarios.end() || Escreve(Usuario, Tabela)) continue;
    for (const auto& [Letra, Comando] : TipoPrivilegio)
      if (Privilegio == Letra) R.push_back(std::string("revoke ") + Comando + " on " + Nome(Tabela) + " from " + Usuario);
  }
  return R;
}

// The statements that give the server's database users their rights, from
// what the database holds: every table, procedure, function, generator and
// exception; and take back the writes an earlier version gave where they no
// longer belong. A right given again is no error, so an upgrade gives the new
// objects theirs.
std::vector<std::string> ComandosDeDireitos(TKvDataBase& Banco) {
  // Only reads the catalogue and builds texts; nothing changes until ExecutaComandos runs them.
  TKvTransaction Transacao;
  Transacao.SetDefaultDatabase(&Banco);
  std::vector<std::string> Modulos;
  for (TUsuarioBanco U : UsuariosBancoModulos) Modulos.push_back(NomeUsuarioBanco(U));
  const std::string Generico = UsuarioBancoGenerico;
  std::vector<std::string> Todos = Modulos;
  Todos.push_back(Generico);
  // Revokes and grants cannot undo each other: a write is revoked only where Escreve is false, and
  // there the loop below grants no more than select.
  std::vector<std::string> R = EscritasARevogar(Banco, Transacao, Todos);
  for (const std::string& Tabela :
       Nomes(Banco, Transacao, "select rdb$relation_name from rdb$relations where rdb$system_flag = 0")) {
    // DonoDaTabela does not list this table and would answer that everyone writes it, so it has to
    // be skipped before that rule is asked. No direct right is granted on it, not even select; the
    // login reads it through its procedure.
    if (Tabela == TabelaSenhas) continue;
    for (const std::string& Usuario : Modulos)
      R.push_back((Escreve(Usuario, Tabela) ? "grant select, insert, update, delete on " : "grant select on ") +
                  Nome(Tabela) + " to " + Usuario);
    // The built selects' user owns no table, so any restriction at all leaves it reading only.
    // CONFIGURACAOGERAL thus gives full rights to KOVRA_CONFIGURACOES and select to the other two
    // modules' users and to this one.
    const bool SoLe = DonoDaTabela(Tabela).Escrita != TEscritaTabela::Todos;
    R.push_back((SoLe ? "grant select on " : "grant select, insert, update, delete on ") + Nome(Tabela) + " to " +
                Generico);
  }
  // A null system flag counts as 0 here; a plain comparison with 0 would drop such procedures from
  // the list.
  for (const std::string& Procedimento : Nomes(
           Banco, Transacao, "select rdb$procedure_name from rdb$procedures where coalesce(rdb$system_flag, 0) = 0")) {
    // The login's procedure runs on the common modules' connection alone.
    if (Procedimento == ProcedimentoSenha) {
      R.push_back("grant execute on procedure " + Nome(Procedimento) + " to " + UsuarioBancoModulos);
      continue;
    }
    for (const std::string& Usuario : Todos)
      R.push_back("grant execute on procedure " + Nome(Procedimento) + " to " + Usuario);
  }
  for (const std::string& Funcao : Nomes(Banco, Transacao,
                                         "select rdb$function_name from rdb$functions"
                                         " where coalesce(rdb$system_flag, 0) = 0 and rdb$package_name is null"))
    for (const std::string& Usuario : Todos)
      R.push_back("grant execute on function " + Nome(Funcao) + " to " + Usuario);
  for (const std::string& Gerador :
       Nomes(Banco, Transacao, "select rdb$generator_name from rdb$generators where rdb$system_flag = 0"))
    for (const std::string& Usuario : Todos)
      R.push_back("grant usage on generator " + Nome(Gerador) + " to " + Usuario);
  for (const std::string& Excecao :
       Nomes(Banco, Transacao, "select rdb$exception_name from rdb$exceptions where rdb$system_flag = 0"))
    for (const std::string& Usuario : Todos)
      R.push_back("grant usage on exception " + Nome(Excecao) + " to " + Usuario);
  return R;
}

// The statements in one transaction.
void ExecutaComandos(TKvDataBase& Banco, const std::vector<std::string>& Comandos) {
  // The commit comes after the last statement, so a failure on the way leaves none of them
  // committed.
  TKvTransaction Transacao;
  Transacao.SetDefaultDatabase(&Banco);
  Transacao.StartTransaction();
  for (const std::string& Comando : Comandos) {
    TKvQuery Q;
    Q.SetDatabase(&Banco);
    Q.SetTransaction(&Transacao);
    // The texts are complete, with names and literals already written in, so a colon inside one
    // must not be taken for a parameter.
    Q.SetParamCheck(false);
    Q.SetSQLText(Comando);
    Q.ExecutaSQL();
  }
  Transacao.Commit();
}

// The whole list is built, and its reading transaction gone, before the first statement runs.
void ConcedeDireitos(TKvDataBase& Banco) { ExecutaComandos(Banco, ComandosDeDireitos(Banco)); }

// The password source is called only when a password is missing, so an upgrade of a database whose
// administrator has one does not ask for it.
void CompletaAdministrador(TKvDataBase& Banco, const TFonteSenha& SenhaAdministrador) {
  if (AdministradorSemSenha(Banco)) GravaSenhaAdministrador(Banco, SenhaAdministrador());
}

void AplicaScript(TKvDataBase& Banco, TKvTransaction& Transacao, const TScriptEsquema& Script) {
  Transacao.StartTransaction();
  // Empty until a statement has run, so the first one never causes a commit.
  std::optional<bool> EstruturaAnterior;
  for (const std::string& Comando : DivideScript(Script.Texto)) {
    TKvQuery Q;
    Q.SetDatabase(&Banco);
    Q.SetTransaction(&Transacao);
    Q.SetParamCheck(false);  // ":name" in procedure bodies are variables
    Q.SetSQLText(Comando);
    try {
      const bool Estrutura = EhEstrutura(Comando);
      // New objects are committed before a statement that may use them, and
      // written rows before a change of structure, which checks them.
      if (EstruturaAnterior && *EstruturaAnterior != Estrutura) {
        // Create, create, insert, insert, alter commits twice here: before the first insert and
        // before the alter.
        Transacao.Commit();
        Transacao.StartTransaction();
      }
      Q.ExecutaSQL();
      EstruturaAnterior = Estrutura;
    } catch (const EKvErroBanco& Erro) {
      // The commit above lies inside the try as well, so an error that the engine raises only on
      // committing is reported with the statement after the change that caused it.
      throw EAdministraBanco(Script.Nome + ": " + Erro.what() + "\r\n" + Comando);
    }
  }
  // Written last and committed together with the final statements, so a script counts as applied
  // only once all of it has run. VERSAOBANCO must exist by now, which means the first script has
  // to create it.
  TKvQuery Registro;
  Registro.SetDatabase(&Banco);
  Registro.SetTransaction(&Transacao);
  Registro.SetSQLText("insert into VERSAOBANCO (PK, SCRIPT, APLICADOEM) values (:PK, :SCRIPT, current_timestamp)");
  Registro.Params().ParamByName("PK").AsInteger(Script.Versao);
  Registro.Params().ParamByName("SCRIPT").AsString(Script.Nome);
  Registro.ExecutaSQL();
  Transacao.Commit();
}

// A half-built database goes: its file, or on a server through the server.
void RemoveBancoNovo(TKvDataBase& Banco, const std::string& Caminho, bool Local) {
  // The connection is closed before the file is deleted, since the engine holds it open. A
  // server's path means nothing to this machine's file system, hence the drop through the
  // connection.
  if (Local) {
    Banco.Close();
    fs::remove(Caminho);
    return;
  }
  try {
    Banco.DropDatabase();
  } catch (const EKvErroBanco&) {
    // The first error is the one reported.
  }
}

// A text as an SQL string literal.
std::string Literal(const std::string& Texto) {
  // A password in "create user" cannot be a query parameter, so it is written into the text with
  // its quotes doubled: a'b becomes 'a''b'.
  std::string R = "'";
  for (char C : Texto) R += C == '\'' ? std::string("''") : std::string(1, C);
  return R + "'";
}

// Firebird stores unquoted user names in upper case, and the name is compared as given. The answer
// only chooses between "criado" and "atualizado" in the report.
bool UsuarioExiste(TKvDataBase& Banco, const std::string& Usuario) {
  TKvTransaction Transacao;
  Transacao.SetDefaultDatabase(&Banco);
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetTransaction(&Transacao);
  Q.SetSQLText("select count(*) from sec$users where sec$user_name = :NOME");
  Q.Params().ParamByName("NOME").AsString(Usuario);
  Q.Open();
  return Q.FieldByName("COUNT").ComoInteiro() > 0;
}

}  // namespace

void ExigeBanco(const std::string& Caminho) {
  // A server answers for its own paths when connected.
  if (!EhBancoEmServidor(Caminho) && !fs::exists(Caminho))
    throw EAdministraBanco("O arquivo " + Caminho + " não foi encontrado.");
}

// The file is checked first, so a wrong local path gives a plain message instead of an engine
// error. The connection stays the caller's.
void AbreBancoExistente(TKvDataBase& Banco, const std::string& Caminho) {
  ExigeBanco(Caminho);
  Configura(Banco, Caminho, nullptr);
}

// Cuts a script at its current terminator, jumping over quoted texts and comments whole so that a
// terminator inside them does not cut. With "set term ^ ;", a procedure body holding several ";"
// and closed by "^", then "set term ; ^", the result is one statement, the procedure, and ";" cuts
// again afterwards.
std::vector<std::string> DivideScript(std::string_view Script) {
  std::vector<std::string> Comandos;
  std::string Terminador = ";";
  size_t Inicio = 0;      // of the current statement
  bool TemConteudo = false;  // anything but blanks and comments
  size_t I = 0;
  // Moves past the next end mark; without one, the rest of the script belongs to the open comment
  // or quote.
  const auto Pula = [&](std::string_view Fim, size_t De) {
    const size_t Pos = Script.find(Fim, De);
    I = Pos == std::string_view::npos ? Script.size() : Pos + Fim.size();
  };
  const auto Fecha = [&](size_t Fim) {
    // The text starts right after the previous terminator, so comments above a statement remain
    // part of it.
    const std::string Comando = Utf8::Apara(Script.substr(Inicio, Fim - Inicio));
    // A piece of only blanks and comments, such as the one between two terminators in a row, is
    // dropped, as the engine would reject an empty statement.
    if (TemConteudo) {
      // "set term" is an instruction to script tools that the engine does not know, so it is
      // obeyed here and not passed on.
      if (const auto Novo = NovoTerminador(Comando))
        Terminador = *Novo;
      else
        Comandos.push_back(Comando);
    }
    TemConteudo = false;
  };
  while (I < Script.size()) {
    const char C = Script[I];
    if (Script.compare(I, Terminador.size(), Terminador) == 0) {
      Fecha(I);
      I += Terminador.size();
      Inicio = I;
    } else if (C == '-' && Script.compare(I, 2, "--") == 0) {
      Pula("\n", I + 2);
    } else if (C == '/' && Script.compare(I, 2, "/*") == 0) {
      Pula("*/", I + 2);
    } else if (C == '\'' || C == '"') {
      TemConteudo = true;
      // Looks for the same kind of quote that opened the text. A doubled quote needs no special
      // case: 'it''s' is read as two texts side by side and ends at the same place.
      Pula(std::string_view(&Script[I], 1), I + 1);
    } else {
      if (!std::isspace(static_cast<unsigned char>(C))) TemConteudo = true;
      ++I;
    }
  }
  // The last statement may lack a terminator.
  Fecha(Script.size());
  return Comandos;
}

// Gives 0 both without the version table and with an empty one. Script versions therefore have to
// start at 1, because AplicaScripts skips any that is not above the database's.
int VersaoDoBanco(TKvDataBase& Banco) {
  TKvTransaction Transacao;
  Transacao.SetDefaultDatabase(&Banco);
  if (!TemTabela(Banco, Transacao, "VERSAOBANCO")) return 0;
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetTransaction(&Transacao);
  Q.SetSQLText("select coalesce(max(PK), 0) as VERSAO from VERSAOBANCO");
  Q.Open();
  return static_cast<int>(Q.FieldByName("VERSAO").ComoInteiro());
}

// The list must be in ascending order: for 1, 3, 2 on a new database, 2 is skipped once 3 has run.
// A database at 4 given scripts 1 to 6 runs 5 and 6 and returns 6; with nothing newer, the current
// version comes back.
int AplicaScripts(TKvDataBase& Banco, const std::vector<TScriptEsquema>& Scripts) {
  int Versao = VersaoDoBanco(Banco);
  TKvTransaction Transacao;
  Transacao.SetDefaultDatabase(&Banco);
  for (const TScriptEsquema& Script : Scripts) {
    if (Script.Versao <= Versao) continue;
    AplicaScript(Banco, Transacao, Script);
    Versao = Script.Versao;
  }
  return Versao;
}

void CriaBancoDados(const std::string& Caminho, const TFonteSenha& SenhaAdministrador,
                    const std::vector<TScriptEsquema>& Scripts) {
  const bool Local = !EhBancoEmServidor(Caminho);
  // Stays ahead of the try: the handler below deletes the file at this path, which must never be
  // one that was there before.
  if (Local && fs::exists(Caminho)) throw EAdministraBanco("O arquivo " + Caminho + " já existe.");
  // Built without synchronous writes, which the last connection turns on.
  TKvDataBase Banco;
  // Also outside the try, so a creation that fails removes nothing.
  Configura(Banco, Caminho, "0").CreateDatabase();
  try {
    AplicaScripts(Banco, Scripts);
    CompletaAdministrador(Banco, SenhaAdministrador);
    ConcedeDireitos(Banco);
    // The write mode is a connection parameter, so it takes a new connection to change it.
    Banco.Close();
    Configura(Banco, Caminho, "1").Open();
    // The engine makes the file readable by its group; it holds the password hashes.
    if (Local) fs::permissions(Caminho, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  } catch (...) {
    // Reached on any failure, including a blank administrator password, so a creation that stops
    // halfway can simply be run again on the same path.
    RemoveBancoNovo(Banco, Caminho, Local);
    throw;
  }
}

int AtualizaBancoDados(const std::string& Caminho, const TFonteSenha& SenhaAdministrador,
                       const std::vector<TScriptEsquema>& Scripts) {
  ExigeBanco(Caminho);
  TKvDataBase Banco;
  Configura(Banco, Caminho, nullptr);
  {
    TKvTransaction Transacao;
    Transacao.SetDefaultDatabase(&Banco);
    // Without this check a foreign database would pass for version 0 and receive every script. The
    // block ends the reading transaction before the scripts start.
    if (!TemTabela(Banco, Transacao, "VERSAOBANCO"))
      throw EAdministraBanco("O banco de dados " + Caminho + " não tem a tabela VERSAOBANCO.");
  }
  const int Versao = AplicaScripts(Banco, Scripts);
  CompletaAdministrador(Banco, SenhaAdministrador);
  // Done even when no script was new, so running the upgrade again also restores missing grants.
  ConcedeDireitos(Banco);
  return Versao;
}

void GravaSenhaUsuario(const std::string& Caminho, const std::string& Usuario, const std::string& Senha) {
  if (Utf8::Apara(Senha).empty()) throw EAdministraBanco(MensagemNovaSenhaVazia);
  ExigeBanco(Caminho);
  TKvDataBase Banco;
  Configura(Banco, Caminho, nullptr);
  TKvTransaction Leitura;
  Leitura.SetDefaultDatabase(&Banco);
  Leitura.StartTransaction();
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetTransaction(&Leitura);
  Q.SetSQLText("select PK from USUARIOS where upper(trim(NOME)) = :NOME");
  // Both sides are trimmed and in upper case, so " maria " finds "Maria".
  Q.Params().ParamByName("NOME").AsString(Utf8::Maiusculas(Utf8::Apara(Usuario)));
  Q.Open();
  // 0 stands for no such user.
  const int Pk = Q.Eof() ? 0 : static_cast<int>(Q.FieldByName("PK").ComoInteiro());
  Q.Close();
  // The reading ends before GravaNovaSenhaUsuario writes on the same connection.
  Leitura.Commit();
  // Without a key the write is not tried; a write that answers false gives the same message.
  if (Pk == 0 || !GravaNovaSenhaUsuario(Banco, Pk, Senha))
    throw EAdministraBanco("O usuário " + Usuario + " não foi encontrado.");
}

std::vector<std::string> CriaUsuariosServidor(const std::string& Caminho, const std::string& ArquivoIni) {
  const TLoginBanco Login = LoginPadraoBanco();
  {
    // The admin role of the server acts in a database only where it is granted.
    TKvDataBase Dono;
    Configura(Dono, Caminho, nullptr);
    // A quoted name keeps its case, while the engine stores ordinary user names in upper case, so
    // a login set as "sysdba" has to be granted as "SYSDBA". The grant must be committed before
    // the next connection, which asks for the role as it attaches.
    ExecutaComandos(Dono, {"grant RDB$ADMIN to " + Nome(Utf8::Maiusculas(Login.Usuario))});
  }
  TKvDataBase Banco;
  Banco.SetDatabaseName(Caminho);
  Banco.SetParams({"User_Name=" + Login.Usuario, "Password=" + Login.Senha, "sql_role_name=RDB$ADMIN"});
  const TIniFile Ini(ArquivoIni);
  // Made absolute first, as a bare file name has an empty parent path; the key is then looked for
  // beside the settings file.
  const TChaveSegredos Chave =
      TChaveSegredos::Abre(ArquivoChaveSegredos(fs::absolute(ArquivoIni).parent_path()));
  std::vector<std::string> Usuarios;
  for (TUsuarioBanco U : UsuariosBancoModulos) Usuarios.push_back(NomeUsuarioBanco(U));
  Usuarios.push_back(UsuarioBancoGenerico);
  std::vector<std::string> Feito;
  for (const std::string& Usuario : Usuarios) {
    // A password already in the file is set again rather than replaced, so the server's settings
    // and the database agree after every run.
    const bool Guardada = Ini.ValueExists(SecaoUsuariosBanco, Usuario);
    const std::string Senha =
        Guardada ? LeSegredo(Ini.ReadString(SecaoUsuariosBanco, Usuario, ""), Chave) : SegredoAleatorio();
    // Kept before it is set: a failure leaves it to be set by the next run.
    if (!Guardada) GravaSegredoIni(ArquivoIni, SecaoUsuariosBanco, Usuario, Senha);
    // Has to be asked before the statement below, after which the user always exists.
    const bool Existia = UsuarioExiste(Banco, Usuario);
    ExecutaComandos(Banco, {"create or alter user " + Usuario + " password " + Literal(Senha)});
    Feito.push_back("Usuário do banco " + Usuario + (Existia ? " atualizado" : " criado") +
                    (Guardada ? ", com a senha guardada em " : ", com uma senha nova guardada em ") + ArquivoIni +
                    ".");
  }
  return Feito;
}
