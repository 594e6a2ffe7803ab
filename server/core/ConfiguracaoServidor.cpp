/*
 * Finds the server's settings file and turns its sections into connection limits, session limits,
 * TLS file names and a ready database configuration. The file's name is the one state shared here,
 * kept under a mutex; paths are worked out from it at each call, so a new name takes effect at the
 * next read. Some readers take the file's path or an open TIniFile from the caller, while the
 * database functions resolve the shared name themselves, so that name must be set before them.
 * Counts and times fall back to a default when not positive, whereas sizes in MiB raise.
 */
#include "server/core/ConfiguracaoServidor.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdlib>
#include <mutex>

#include "platform/base/Texto.h"
#include "platform/db/DataBase.h"
#include "platform/os/IniFile.h"
#include "platform/os/Programa.h"
#include "platform/crypto/CertificadoServidor.h"
#include "platform/crypto/Segredos.h"

namespace {

// Guards ArquivoIni, and is held just long enough to copy or replace the name, never while a file
// is read.
std::mutex Trava;
std::string ArquivoIni = "ServerKovraEmpresarial.ini";

}  // namespace

void DefineArquivoIniServidor(const std::string& NomeArquivo) {
  std::lock_guard L(Trava);
  ArquivoIni = NomeArquivo;
}

// Returns a copy made under the lock; a reference would let the caller read the string while
// another thread replaces it.
std::string PegaArquivoIniServidor() {
  std::lock_guard L(Trava);
  return ArquivoIni;
}

std::string CaminhoArquivoIniServidor() {
  // One copy serves both the test and the result, so a name changed in between cannot mix the two.
  // No separator is added when joining, so PastaDoPrograma has to end in one.
  const std::string Arquivo = PegaArquivoIniServidor();
  return std::filesystem::path(Arquivo).is_absolute() ? Arquivo : PastaDoPrograma() + Arquivo;
}

std::filesystem::path PastaArquivoIniServidor() {
  return std::filesystem::path(CaminhoArquivoIniServidor()).parent_path();
}

TArquivosTls ArquivosTlsServidor(const std::filesystem::path& ArquivoIni) {
  std::filesystem::path Certificado = ArquivoIni, Chave = ArquivoIni;
  return {Certificado.replace_extension(".crt"), Chave.replace_extension(".key")};
}

bool GaranteCertificadoServidor(const std::filesystem::path& ArquivoIni) {
  const TArquivosTls Arquivos = ArquivosTlsServidor(ArquivoIni);
  // A certificate without its key, or the reverse, counts as no pair, and both are generated
  // together because they must match.
  if (std::filesystem::exists(Arquivos.Certificado) && std::filesystem::exists(Arquivos.Chave)) return false;
  GeraCertificadoServidor(Arquivos.Certificado, Arquivos.Chave);
  return true;
}

TLoginBanco LoginPadraoBanco() {
  // Once the user variable is set, the file is not consulted: a missing password variable then
  // means an empty password.
  if (const char* Usuario = std::getenv("KOVRA_BANCO_USUARIO")) {
    const char* Senha = std::getenv("KOVRA_BANCO_SENHA");
    return {Usuario, Senha ? Senha : ""};
  }
  const std::string Caminho = (PastaArquivoIniServidor() / "LoginBanco.ini").string();
  struct stat Info {};
  if (stat(Caminho.c_str(), &Info) != 0) return {};
  // Any permission bit for group or others refuses the file before it is read: mode 0600 passes,
  // 0640 raises.
  if ((Info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    throw EArquivoIniServidor("O arquivo " + Caminho + " não pode ser acessível a outros usuários (use chmod 600).");
  const TIniFile Ini(Caminho);
  return {Ini.ReadString("Login", "UserName", ""), Ini.ReadString("Login", "Password", "")};
}

namespace {

// With a default of 60, a stored 0 or -5 gives 60, so a limit cannot be switched off by setting it
// to zero.
int LePositivo(const TIniFile& Ini, const char* Chave, int Padrao) {
  const int Valor = Ini.ReadInteger("Server", Chave, Padrao);
  return Valor > 0 ? Valor : Padrao;
}

std::chrono::seconds LeSegundos(const TIniFile& Ini, const char* Chave, std::chrono::seconds Padrao) {
  return std::chrono::seconds(LePositivo(Ini, Chave, static_cast<int>(Padrao.count())));
}

}  // namespace

TLimitesConexoes LimitesConexoes(const std::string& ArquivoIni) {
  const TIniFile Ini(ArquivoIni);
  // Starts with the structure's own defaults, and each read passes the field's current value as
  // its fallback, so the defaults are written in one place.
  TLimitesConexoes L;
  L.MaximoConexoes = LePositivo(Ini, "MaximoConexoes", L.MaximoConexoes);
  L.MaximoSemLogin = LePositivo(Ini, "MaximoConexoesSemLogin", L.MaximoSemLogin);
  L.MaximoSemLoginPorEndereco = LePositivo(Ini, "MaximoConexoesSemLoginPorEndereco", L.MaximoSemLoginPorEndereco);
  L.TempoQuadro = LeSegundos(Ini, "TempoQuadro", L.TempoQuadro);
  L.TempoQuadroTotal = LeSegundos(Ini, "TempoQuadroTotal", L.TempoQuadroTotal);
  L.OciosoAntesLogin = LeSegundos(Ini, "TempoOciosoAntesLogin", L.OciosoAntesLogin);
  L.OciosoAposLogin = LeSegundos(Ini, "TempoOciosoAposLogin", L.OciosoAposLogin);
  return L;
}

std::string UsuarioMantenedor(const std::string& ArquivoIni) {
  return Utf8::Apara(TIniFile(ArquivoIni).ReadString("Server", "UsuarioMantenedor", ""));
}

std::string HashSenhaFixa(const std::string& ArquivoIni) {
  return Utf8::Apara(TIniFile(ArquivoIni).ReadString("Server", "SenhaLimpaMovimento", ""));
}

// Stores the hash as given: the caller does the hashing. The key must stay the one HashSenhaFixa
// reads.
void GravaHashSenhaFixa(const std::string& ArquivoIni, const std::string& Hash) {
  TIniFile(ArquivoIni).WriteString("Server", "SenhaLimpaMovimento", Hash);
}

void ConfiguraBancoDados(const std::string& Secao, TKvDataBase& Banco, bool LoginDaSecao, const char* UsuarioBanco) {
  const std::string Caminho = CaminhoArquivoIniServidor();
  struct stat Info {};
  // A directory or other special file under that name is refused just like a missing one.
  if (stat(Caminho.c_str(), &Info) != 0 || !S_ISREG(Info.st_mode))
    throw EArquivoIniServidor("O arquivo de inicialização não foi encontrado.\r\n" + Caminho);
  const TIniFile Ini(Caminho);
  const std::string NomeBanco = Ini.ReadString(Secao, "ServerName", "");
  // The key file is opened only when a stored password has to be deciphered, so a configuration
  // without one does not need it.
  const auto Decifra = [&](const std::string& Guardado) {
    return LeSegredo(Guardado, TChaveSegredos::Abre(ArquivoChaveSegredos(PastaArquivoIniServidor())));
  };
  // The default login is read even when later steps replace it, so a LoginBanco.ini open to other
  // users stops this call too, unless the environment gives the login.
  TLoginBanco Login = LoginPadraoBanco();
  if (LoginDaSecao) {
    Login.Usuario = Ini.ReadString(Secao, "UserName", Login.Usuario);
    if (Ini.ValueExists(Secao, "Password")) Login.Senha = Decifra(Ini.ReadString(Secao, "Password", ""));
  }
  // Comes after the section's login so that the named user wins. Without a stored password of its
  // own, a database on a server raises; otherwise the password gathered so far stays.
  if (UsuarioBanco) {
    Login.Usuario = UsuarioBanco;
    if (Ini.ValueExists(SecaoUsuariosBanco, UsuarioBanco))
      Login.Senha = Decifra(Ini.ReadString(SecaoUsuariosBanco, UsuarioBanco, ""));
    else if (EhBancoEmServidor(NomeBanco))
      throw EArquivoIniServidor("A senha do usuário " + std::string(UsuarioBanco) + " do banco não está em " +
                                Caminho + " (kovra-dbadmin create a grava).");
  }
  // Everything that can raise over the login has run by now, so a refused configuration leaves the
  // database's existing connection and settings untouched.
  Banco.Close();
  Banco.SetDatabaseName(NomeBanco);
  Banco.SetMensagemSemNome("O servidor não tem banco de dados configurado na seção [" + Secao +
                           "] (ServerName) do seu arquivo de inicialização.");
  Banco.SetParams({"User_Name=" + Login.Usuario, "Password=" + Login.Senha});
  Banco.SetLimiteComando(std::chrono::seconds(Ini.ReadInteger(Secao, "TempoLimiteComando", TempoLimiteComandoPadrao)));
}

namespace {

// A size in MiB of section "Server", from 1 to Maximo; raises on another value.
uint32_t LeMegabytes(const TIniFile& Ini, const char* Chave, int Padrao, int Maximo) {
  const std::string Texto = Ini.ReadString("Server", Chave, std::to_string(Padrao));
  int MB = 0;
  // The whole text must be a number: from_chars skips no leading blanks, "64x" stops before the
  // end, and a value too large for int sets Erro. All of them raise.
  const auto [Fim, Erro] = std::from_chars(Texto.data(), Texto.data() + Texto.size(), MB);
  if (Erro != std::errc() || Fim != Texto.data() + Texto.size() || MB < 1 || MB > Maximo)
    throw std::runtime_error(std::string(Chave) + " deve ser um número de 1 a " + std::to_string(Maximo) + ": " + Texto);
  // The cast comes before the shift because 4095 MiB is 4293918720 bytes, which fits uint32_t but
  // not int. 4096 would wrap to 0, hence the ceiling LimiteQuadroServidor passes.
  return static_cast<uint32_t>(MB) << 20;
}

}  // namespace

uint32_t LimiteQuadroServidor(const TIniFile& Ini) { return LeMegabytes(Ini, "LimiteQuadroMB", 64, 4095); }

TLimitesSessao LimitesSessao(const TIniFile& Ini) {
  TLimitesSessao L;
  // The same figure is default and ceiling, so the setting can only lower the answer size.
  L.Resposta = LeMegabytes(Ini, "LimiteRespostaMB", static_cast<int>(TamanhoMaximoQuadro >> 20),
                           static_cast<int>(TamanhoMaximoQuadro >> 20));
  L.TransacaoOciosa = LeSegundos(Ini, "TempoTransacaoOciosa", L.TransacaoOciosa);
  L.LeituraOciosa = LeSegundos(Ini, "TempoLeituraOciosa", L.LeituraOciosa);
  return L;
}
