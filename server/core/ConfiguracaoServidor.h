#pragma once
// The server's settings file ("ServerKovraEmpresarial.ini" beside the
// server program, or the one its --ini names) and the configuration of its
// database connections.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/net/ServidorTcp.h"
#include "server/core/UsuariosBanco.h"

class TIniFile;
class TKvDataBase;

// The settings file is missing beside the program.
struct EArquivoIniServidor : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The settings file, shared by every connection of the server: a name in the
// program's folder ("ServerKovraEmpresarial.ini" unless set) or a full path.
void DefineArquivoIniServidor(const std::string& NomeArquivo);
std::string PegaArquivoIniServidor();
// Its full path, and its folder: where the server's key file (Kovra.chave)
// and "LoginBanco.ini" lie.
std::string CaminhoArquivoIniServidor();
std::filesystem::path PastaArquivoIniServidor();

// The server's TLS certificate and key beside its settings file: the same
// name with ".crt" and ".key".
struct TArquivosTls {
  std::filesystem::path Certificado, Chave;
};
TArquivosTls ArquivosTlsServidor(const std::filesystem::path& ArquivoIni);
// Makes a self-signed pair beside the settings file when there is none;
// true when it was made. Raises ECriptografia.
bool GaranteCertificadoServidor(const std::filesystem::path& ArquivoIni);

// The caps and times of the server's connections, from section "Server" of
// the settings file: "MaximoConexoes", "MaximoConexoesSemLogin",
// "MaximoConexoesSemLoginPorEndereco" and, in seconds, "TempoQuadro",
// "TempoQuadroTotal", "TempoOciosoAntesLogin", "TempoOciosoAposLogin";
// the defaults of TLimitesConexoes where a key is missing or not positive.
TLimitesConexoes LimitesConexoes(const std::string& ArquivoIni);

// The system maintainer's user name, "UsuarioMantenedor" of section
// "Server" (trimmed); empty when there is none.
std::string UsuarioMantenedor(const std::string& ArquivoIni);

// The hash of the purge password (server/core/SenhaUsuario.h), key
// "SenhaLimpaMovimento" of section "Server"; empty when none is set.
std::string HashSenhaFixa(const std::string& ArquivoIni);
void GravaHashSenhaFixa(const std::string& ArquivoIni, const std::string& Hash);

// The server's default database login: an installation setting, never part
// of the program. Read from the environment (KOVRA_BANCO_USUARIO and
// KOVRA_BANCO_SENHA) or else from "LoginBanco.ini" beside the settings file
// (section "Login", keys "UserName" and "Password"), which must be readable
// by its owner only; empty when neither is there.
struct TLoginBanco {
  std::string Usuario;
  std::string Senha;
};
TLoginBanco LoginPadraoBanco();

// The section of the server's database users' passwords, each kept
// encrypted under the user's name.
inline constexpr const char* SecaoUsuariosBanco = "UsuariosBanco";

// The statement time limit in seconds when the section names none.
inline constexpr int TempoLimiteComandoPadrao = 120;

// Configures the database from a section of the settings file: its
// "ServerName", its statement time limit ("TempoLimiteComando", seconds),
// and the default login, or, when LoginDaSecao is on, the
// section's own "UserName" and "Password" (kept in either stored form of
// the secrets, deciphered here); a database user named here replaces the
// login's user, with that user's own password from section
// SecaoUsuariosBanco (a database on a server needs it: the owner's is never
// used for them; the embedded engine checks none). Synchronous
// writes are the database's own, set when it was created. The database
// disconnects here and connects again at its first statement; without a
// "ServerName" that connection raises a message naming the section.
void ConfiguraBancoDados(const std::string& Secao, TKvDataBase& Banco, bool LoginDaSecao,
                         const char* UsuarioBanco = nullptr);

// The longest request the server reads from a logged-in session, in bytes:
// "LimiteQuadroMB" of section "Server" (MiB, 1 to 4095), 64 MiB when
// absent; raises std::runtime_error on another value.
uint32_t LimiteQuadroServidor(const TIniFile& Ini);

// What one session may hold.
struct TLimitesSessao {
  // The longest answer, in bytes: what the clients accept at most.
  uint32_t Resposta = TamanhoMaximoQuadro;
  // A transaction that a data request began is rolled back once its session
  // has waited this long for the next request.
  std::chrono::seconds TransacaoOciosa{60};
  // The session's read-only transactions are ended once it has waited this
  // long for the next request.
  std::chrono::seconds LeituraOciosa{2};
};

// From section "Server": "LimiteRespostaMB" (MiB, 1 to 64, 64 when absent;
// std::runtime_error on another value) and, in seconds,
// "TempoTransacaoOciosa" and "TempoLeituraOciosa" (the default where missing
// or not positive).
TLimitesSessao LimitesSessao(const TIniFile& Ini);
