/*
 * Starts child programs with posix_spawn and collects their exit codes with waitpid. A failed
 * start gives -1, which the waiting and stopping functions accept and answer with -1, so the calls
 * can be chained.
 */
#include "tests/server/comum/ProcessoTeste.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

extern char** environ;

namespace {

std::string NomeVariavel(const std::string& Variavel) { return Variavel.substr(0, Variavel.find('=')); }

}  // namespace

pid_t IniciaPrograma(std::vector<std::string> Argumentos, const std::string& Saida, std::vector<std::string> Ambiente,
                     const std::string& Entrada) {
  // Argv and Envp hold pointers into the strings of Argumentos and Dados, which must not change or
  // go before the spawn returns.
  std::vector<char*> Argv;
  for (std::string& A : Argumentos) Argv.push_back(A.data());
  Argv.push_back(nullptr);
  std::vector<std::string> Dados = Ambiente;
  for (char** V = environ; *V; ++V) {
    const std::string Nome = NomeVariavel(*V);
    if (Nome == "KOVRA_SENHA_ADMIN") continue;
    // With "FIREBIRD=/a" given, an inherited "FIREBIRD=/b" is left out; the whole name before "="
    // is compared.
    if (std::none_of(Ambiente.begin(), Ambiente.end(), [&](const std::string& A) { return NomeVariavel(A) == Nome; }))
      Dados.push_back(*V);
  }
  std::vector<char*> Envp;
  for (std::string& V : Dados) Envp.push_back(V.data());
  Envp.push_back(nullptr);
  posix_spawn_file_actions_t Acoes;
  posix_spawn_file_actions_init(&Acoes);
  posix_spawn_file_actions_addopen(&Acoes, 0, Entrada.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&Acoes, 1, Saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The actions run in the order added, so errors are joined to descriptor 1 after it already
  // points to the file.
  posix_spawn_file_actions_adddup2(&Acoes, 1, 2);
  pid_t Pid = 0;
  const int Erro = posix_spawn(&Pid, Argv[0], &Acoes, nullptr, Argv.data(), Envp.data());
  posix_spawn_file_actions_destroy(&Acoes);
  return Erro == 0 ? Pid : -1;
}

int EsperaPrograma(pid_t Processo) {
  if (Processo <= 0) return -1;
  int Estado = 0;
  waitpid(Processo, &Estado, 0);
  return WIFEXITED(Estado) ? WEXITSTATUS(Estado) : -1;
}

int RodaPrograma(std::vector<std::string> Argumentos, const std::string& Saida, std::vector<std::string> Ambiente,
                 const std::string& Entrada) {
  return EsperaPrograma(IniciaPrograma(std::move(Argumentos), Saida, std::move(Ambiente), Entrada));
}

int ParaPrograma(pid_t Processo) {
  // To kill, -1 means every process the user may signal and 0 the caller's own group.
  if (Processo <= 0) return -1;
  kill(Processo, SIGTERM);
  const auto Limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int Estado = 0;
  while (waitpid(Processo, &Estado, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > Limite) {
      kill(Processo, SIGKILL);
      // The killed child still has to be collected, or it would stay as a zombie.
      waitpid(Processo, &Estado, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(Estado) ? WEXITSTATUS(Estado) : -1;
}
