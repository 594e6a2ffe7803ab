#pragma once
// Creates and upgrades the main database from the schema scripts. The
// version of each script applied is recorded in VERSAOBANCO.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/dbadmin/ScriptsEsquema.h"

class TKvDataBase;

struct EAdministraBanco : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The statements of a script, understanding "SET TERM": comments and quoted
// texts never end a statement; blank statements are dropped.
std::vector<std::string> DivideScript(std::string_view Script);

// The highest version applied to the connected database (0 when none).
int VersaoDoBanco(TKvDataBase& Banco);

// Applies, in order, the scripts of a higher version than the database's,
// recording each. Answers the database's version afterwards.
int AplicaScripts(TKvDataBase& Banco, const std::vector<TScriptEsquema>& Scripts);

// The user the scripts create to log into a new database.
inline constexpr const char* NomeAdministrador = "ADMINISTRADOR";

inline constexpr const char* MensagemSenhaVazia = "A senha do administrador não pode ser vazia.";

// Gives the administrator's initial password; asked only when the scripts
// have just created the administrator.
using TFonteSenha = std::function<std::string()>;

// Raises EAdministraBanco for a local file that does not exist; a database on
// a server ("host[/port]:path") is left for its server to find.
void ExigeBanco(const std::string& Caminho);

// Banco set to the existing database at Caminho (ExigeBanco), logged in as its owner.
void AbreBancoExistente(TKvDataBase& Banco, const std::string& Caminho);

// A new database (dialect 3, UTF8) at the path (a local file or a server's),
// with every script applied and the hash of the administrator's password
// stored. Refuses a local path where a file exists, and makes the file its
// owner's alone; on failure (an empty password too) the new database is
// removed.
void CriaBancoDados(const std::string& Caminho, const TFonteSenha& SenhaAdministrador,
                    const std::vector<TScriptEsquema>& Scripts = ScriptsDoEsquema());

// On a server, the server's database users (the modules' and the generic
// provider's), each with its own password: the one kept in the settings
// file's section SecaoUsuariosBanco, or a new random one written there
// encrypted (under the key file beside it). The owner's login must hold the
// server's admin role (GRANT ADMIN ROLE). Answers what was done, a line a user.
std::vector<std::string> CriaUsuariosServidor(const std::string& Caminho, const std::string& ArquivoIni);

// Brings an existing database up to the last script, storing the
// administrator's password when a script has just created the
// administrator. Answers its version.
int AtualizaBancoDados(const std::string& Caminho, const TFonteSenha& SenhaAdministrador,
                       const std::vector<TScriptEsquema>& Scripts = ScriptsDoEsquema());

// Stores the hash of the user's new password, the user found by name without
// regard to case or surrounding blanks. Raises EAdministraBanco for a blank
// password, a missing file or a name no user has.
void GravaSenhaUsuario(const std::string& Caminho, const std::string& Usuario, const std::string& Senha);
