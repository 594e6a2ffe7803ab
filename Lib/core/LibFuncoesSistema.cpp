/*
 * Gives the program what it needs from the Linux workstation and the network: the single-instance
 * check, opening addresses, downloads, host names, user and system names, and memory. A download
 * goes first to a temporary file beside the target and takes the target's name only once the
 * transfer, the status and the writing have all succeeded. The lookups do not raise errors of
 * their own but answer with an empty or fixed text, or with zeros. Apart from the counter of
 * temporary names and the one-time start of libcurl, no state is kept here.
 */
#include "Lib/core/LibFuncoesSistema.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <netdb.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/interacao/LibMensagem.h"
#include "platform/base/Log.h"
#include "platform/base/Texto.h"
#include "platform/os/InstanciaUnica.h"
#include "platform/os/Processo.h"

namespace fs = std::filesystem;

namespace {

std::string NomeDoPrograma() {
  std::error_code Erro;
  // The link names the running executable whatever the way it was started. The fixed name serves
  // when the link cannot be read.
  const fs::path Programa = fs::read_symlink("/proc/self/exe", Erro);
  return Erro ? "KovraEmpresarial" : Programa.filename().string();
}

// Returns the bytes really written. Fewer than libcurl handed over, as on a full disk, makes it
// stop the transfer with a write error.
size_t EscreveBloco(char* Dados, size_t Tamanho, size_t Quantidade, void* Arquivo) {
  return std::fwrite(Dados, 1, Tamanho * Quantidade, static_cast<std::FILE*>(Arquivo));
}

// A name of its own beside the target, so that a failed download leaves the
// target as it was.
std::string ArquivoTemporarioAoLado(const std::string& Arquivo) {
  static std::atomic<unsigned> Contador{0};
  return Arquivo + ".baixando-" + std::to_string(getpid()) + "-" + std::to_string(++Contador);
}

// "VALOR" or 'VALOR' of a line KEY=VALOR of /etc/os-release.
std::string ValorOsRelease(const std::string& Chave) {
  std::ifstream F("/etc/os-release");
  for (std::string Linha; std::getline(F, Linha);) {
    // The "=" is part of the comparison, so that "VERSION" does not match the line of
    // "VERSION_ID".
    if (!Linha.starts_with(Chave + "=")) continue;
    std::string Valor = Linha.substr(Chave.size() + 1);
    // Quotes are taken off only as a matching pair. The size test keeps a lone quote from being
    // both the first and the last.
    if (Valor.size() >= 2 && (Valor.front() == '"' || Valor.front() == '\'') && Valor.back() == Valor.front())
      Valor = Valor.substr(1, Valor.size() - 2);
    return Valor;
  }
  return {};
}

}  // namespace

bool SistemaJaAberto(const std::string& NomePrograma) {
  // The lock goes by file name alone, so copies started from different folders count as the same
  // program.
  const std::string Nome = fs::path(NomePrograma).filename().string();
  if (TravaInstanciaUnica(Nome)) return false;
  // The extension is dropped for the message only; the lock above keeps the full name.
  const std::string SemExtensao =
      Nome.size() > 4 && Utf8::IguaisSemCaixa(Nome.substr(Nome.size() - 4), ".exe") ? Nome.substr(0, Nome.size() - 4)
                                                                                  : Nome;
  Mensagem("Sistema " + SemExtensao + " encontra-se aberto.", 2, bmOk);
  return true;
}

bool AbreEnderecoWeb(const std::string& Endereco) {
  return AbreComProgramaDoSistema(EhEnderecoWeb(Endereco) ? Endereco : "http://" + Endereco);
}

bool BaixaArquivoUrl(const std::string& Endereco, const std::string& Arquivo, const TOpcoesDownload& Opcoes) {
  static std::once_flag Iniciado;
  // libcurl's global start must happen once and before any handle is made, also when downloads
  // begin in several threads.
  std::call_once(Iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  const std::string Temporario = ArquivoTemporarioAoLado(Arquivo);
  // O_EXCL refuses a file that already exists, so two downloads never share one. O_CLOEXEC keeps
  // child programs from inheriting the descriptor.
  const int Fd = open(Temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  std::FILE* Saida = Fd < 0 ? nullptr : fdopen(Fd, "wb");
  if (!Saida) {
    if (Fd >= 0) close(Fd);
    RegistraLog("Não foi possível criar o arquivo " + Temporario + ".");
    return false;
  }
  CURL* Curl = curl_easy_init();
  char Erro[CURL_ERROR_SIZE] = "";
  const std::string Agente = NomeDoPrograma();
  curl_easy_setopt(Curl, CURLOPT_URL, Endereco.c_str());
  curl_easy_setopt(Curl, CURLOPT_USERAGENT, Agente.c_str());
  const char* Protocolos = Opcoes.SomenteHttps ? "https" : "http,https";
  curl_easy_setopt(Curl, CURLOPT_PROTOCOLS_STR, Protocolos);
  // Redirects have a protocol list of their own; without this line the restriction would hold only
  // for the first address.
  curl_easy_setopt(Curl, CURLOPT_REDIR_PROTOCOLS_STR, Protocolos);
  curl_easy_setopt(Curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(Curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!Opcoes.ArquivoCA.empty()) {
    curl_easy_setopt(Curl, CURLOPT_CAINFO, Opcoes.ArquivoCA.c_str());
    // With a CA file of the caller's, the default CA folder is switched off, otherwise its
    // certificates would be accepted as well.
    curl_easy_setopt(Curl, CURLOPT_CAPATH, nullptr);
  }
  curl_easy_setopt(Curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(Curl, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(Curl, CURLOPT_CONNECTTIMEOUT, 30L);
  // A transfer that stalls for a minute is given up.
  curl_easy_setopt(Curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(Curl, CURLOPT_LOW_SPEED_TIME, 60L);
  // Keeps libcurl from using signals for its timeouts, which is needed in a program with several
  // threads.
  curl_easy_setopt(Curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(Curl, CURLOPT_ERRORBUFFER, Erro);
  curl_easy_setopt(Curl, CURLOPT_WRITEFUNCTION, EscreveBloco);
  curl_easy_setopt(Curl, CURLOPT_WRITEDATA, Saida);
  const CURLcode Resultado = curl_easy_perform(Curl);
  long Status = 0;
  curl_easy_getinfo(Curl, CURLINFO_RESPONSE_CODE, &Status);
  curl_easy_cleanup(Curl);
  // fclose writes out what is still buffered, so a full disk may show only here. It must come
  // before the rename.
  const bool Gravou = std::fclose(Saida) == 0;
  std::string Motivo;
  // The order matters: the rename is the last condition and runs only after a good transfer, a 2xx
  // status and a good close. Both names are in the same folder, so the rename replaces the target
  // in one step.
  if (Resultado != CURLE_OK) Motivo = *Erro ? Erro : curl_easy_strerror(Resultado);
  else if (Status < 200 || Status > 299) Motivo = "resposta HTTP " + std::to_string(Status);
  else if (!Gravou || std::rename(Temporario.c_str(), Arquivo.c_str()) != 0) Motivo = "erro de gravação";
  if (Motivo.empty()) return true;
  unlink(Temporario.c_str());
  // The address is not logged: it may carry credentials.
  RegistraLog("Download para " + Arquivo + " falhou: " + Motivo);
  return false;
}

std::string IpDoHost(const std::string& Host) {
  addrinfo Dicas{};
  // Only IPv4 is asked for, which is what lets the first result be read as a sockaddr_in below.
  Dicas.ai_family = AF_INET;
  addrinfo* Enderecos = nullptr;
  if (Host.empty() || getaddrinfo(Host.c_str(), nullptr, &Dicas, &Enderecos) != 0) return {};
  char Texto[INET_ADDRSTRLEN] = "";
  const auto* Ip = reinterpret_cast<const sockaddr_in*>(Enderecos->ai_addr);
  inet_ntop(AF_INET, &Ip->sin_addr, Texto, sizeof Texto);
  freeaddrinfo(Enderecos);
  return Texto;
}

std::string NomeDoHost(const std::string& Endereco) {
  sockaddr_in Ip{};
  Ip.sin_family = AF_INET;
  if (inet_pton(AF_INET, Endereco.c_str(), &Ip.sin_addr) != 1) return {};
  char Nome[NI_MAXHOST] = "";
  // NI_NAMEREQD makes an address without a name fail; otherwise its digits would come back as if
  // they were the name.
  if (getnameinfo(reinterpret_cast<const sockaddr*>(&Ip), sizeof Ip, Nome, sizeof Nome, nullptr, 0, NI_NAMEREQD) != 0)
    return {};
  return Nome;
}

std::string NomeComputador() {
  // The last byte is held back and stays zero, since a cut host name may come without its
  // terminator.
  char Nome[256] = "";
  if (gethostname(Nome, sizeof Nome - 1) != 0 || !*Nome) return "Nome Computador Não Localizado";
  return Utf8::Copia(Nome, 0, 15);
}

std::string NomeUsuarioWindows() {
  // The account of the effective user comes first, then the variable USER, then a fixed text, so
  // the result is never empty.
  if (const passwd* Usuario = getpwuid(geteuid()); Usuario && Usuario->pw_name && *Usuario->pw_name)
    return Utf8::Copia(Usuario->pw_name, 0, 255);
  if (const char* Usuario = std::getenv("USER"); Usuario && *Usuario) return Utf8::Copia(Usuario, 0, 255);
  return "Nome Usuario Não Localizado";
}

std::string VersaoWindows() {
  // The distribution's own name is preferred; the kernel's name and release serve when it is not
  // there.
  if (std::string Nome = ValorOsRelease("PRETTY_NAME"); !Nome.empty()) return Nome;
  utsname Sistema{};
  if (uname(&Sistema) != 0) return {};
  return std::string(Sistema.sysname) + " " + Sistema.release;
}

void MemoriaFisica(uint64_t& Total, uint64_t& Livre) {
  Total = Livre = 0;
  std::ifstream F("/proc/meminfo");
  // Each line is a key, a number and mostly a unit: "MemTotal: 16384 kB" gives 16777216 bytes. The
  // rest of the line is dropped, so that the unit is not read as the next key.
  for (std::string Chave; F >> Chave;) {
    uint64_t Kb = 0;
    F >> Kb;
    if (Chave == "MemTotal:") Total = Kb * 1024;
    if (Chave == "MemAvailable:") Livre = Kb * 1024;
    F.ignore(1 << 10, '\n');
  }
}
