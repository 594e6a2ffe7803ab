#include "platform/os/Processo.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/Texto.h"

extern char** environ;

bool IniciaPrograma(const std::vector<std::string>& Argumentos) {
  if (Argumentos.empty()) return false;
  std::vector<char*> Argv;
  for (const auto& A : Argumentos) Argv.push_back(const_cast<char*>(A.c_str()));
  Argv.push_back(nullptr);
  pid_t Pid = 0;
  const int Erro = posix_spawnp(&Pid, Argv[0], nullptr, nullptr, Argv.data(), environ);
  if (Erro != 0) {
    RegistraLog("Não foi possível iniciar " + Argumentos[0] + ": código " + std::to_string(Erro));
    return false;
  }
  // Collects the child when it ends, so that it leaves no zombie behind.
  std::thread([Pid] { waitpid(Pid, nullptr, 0); }).detach();
  return true;
}

int ExecutaEAguarda(const std::vector<std::string>& Argumentos) {
  if (Argumentos.empty()) return -1;
  std::vector<char*> Argv;
  for (const auto& A : Argumentos) Argv.push_back(const_cast<char*>(A.c_str()));
  Argv.push_back(nullptr);
  pid_t Pid = 0;
  if (const int Erro = posix_spawnp(&Pid, Argv[0], nullptr, nullptr, Argv.data(), environ); Erro != 0) {
    RegistraLog("Não foi possível iniciar " + Argumentos[0] + ": código " + std::to_string(Erro));
    return -1;
  }
  int Estado = 0;
  if (waitpid(Pid, &Estado, 0) != Pid || !WIFEXITED(Estado)) return -1;
  return WEXITSTATUS(Estado);
}

bool EhEnderecoWeb(const std::string& Endereco) {
  const auto ComecaCom = [&](std::string_view Prefixo) {
    return Endereco.size() >= Prefixo.size() &&
           Utf8::IguaisSemCaixa(std::string_view(Endereco).substr(0, Prefixo.size()), Prefixo);
  };
  return ComecaCom("http://") || ComecaCom("https://") || ComecaCom("mailto:");
}

bool AbreComProgramaDoSistema(const std::string& Alvo) {
  if (EhEnderecoWeb(Alvo)) return IniciaPrograma({"xdg-open", Alvo});
  std::error_code Erro;
  if (Alvo.empty() || !std::filesystem::is_regular_file(Alvo, Erro)) return false;
  // A program or a desktop launcher would run, not open.
  const auto Permissoes = std::filesystem::status(Alvo, Erro).permissions();
  using std::filesystem::perms;
  if ((Permissoes & (perms::owner_exec | perms::group_exec | perms::others_exec)) != perms::none) return false;
  if (Utf8::IguaisSemCaixa(std::filesystem::path(Alvo).extension().string(), ".desktop")) return false;
  // An absolute path cannot be taken for an option or an address.
  return IniciaPrograma({"xdg-open", std::filesystem::absolute(Alvo, Erro).string()});
}
