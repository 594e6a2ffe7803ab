// EmPastaPropria <program> [arguments...]: runs a test program through a
// hard link in a new folder beside it, so that what its cases write beside the
// program (settings files, keys, reports) is theirs alone while other cases of
// the same program run at the same time. The folder is also the case's
// XDG_RUNTIME_DIR, where the single-instance locks go, and its working folder,
// so that files named without a folder are the case's own too. It is removed
// afterwards. The program's output is kept in a file and printed when it ends;
// a failing program's cases are never reported as skipped: when a suite's
// set-up fails the framework marks its cases skipped and the program fails,
// and CTest, seeing the skip marker, would count them as not run. A hang-up,
// an interrupt or a termination is passed on to the program, and its output
// printed before this ends with the signal's code.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

volatile sig_atomic_t Recebido = 0;
volatile pid_t Filho = 0;

void Repassa(int Sinal) {
  Recebido = Sinal;
  if (Filho > 0) kill(Filho, Sinal);
}

int Falha(const std::string& Passo) {
  std::cerr << "EmPastaPropria: " << Passo << ": " << std::strerror(errno) << '\n';
  return 1;
}

void Imprime(const std::string& Arquivo, bool Falhou) {
  std::ifstream Entrada(Arquivo, std::ios::binary);
  std::string Texto((std::istreambuf_iterator<char>(Entrada)), std::istreambuf_iterator<char>());
  if (Falhou) {
    const std::string Pulado = "[  SKIPPED ]", NaoRodou = "[ NOT RUN  ]";
    for (size_t P = Texto.find(Pulado); P != std::string::npos; P = Texto.find(Pulado, P + NaoRodou.size()))
      Texto.replace(P, Pulado.size(), NaoRodou);
  }
  std::fwrite(Texto.data(), 1, Texto.size(), stdout);
  std::fflush(stdout);
}

// The program run in the folder, its output in the file; its exit code as a shell gives it.
int Executa(const fs::path& Programa, const fs::path& Pasta, int Saida, char** Argumentos) {
  struct sigaction Acao {};
  Acao.sa_handler = Repassa;
  sigemptyset(&Acao.sa_mask);
  for (int Sinal : {SIGHUP, SIGINT, SIGTERM}) sigaction(Sinal, &Acao, nullptr);
  const fs::path Ligado = Pasta / Programa.filename();
  std::vector<char*> Args{const_cast<char*>(Ligado.c_str())};
  for (char** A = Argumentos; *A; ++A) Args.push_back(*A);
  Args.push_back(nullptr);
  const pid_t Pid = fork();
  if (Pid < 0) return Falha("fork");
  if (Pid == 0) {
    if (chdir(Pasta.c_str()) != 0 || setenv("XDG_RUNTIME_DIR", Pasta.c_str(), 1) != 0 ||
        dup2(Saida, STDOUT_FILENO) < 0)
      _exit(127);
    execv(Ligado.c_str(), Args.data());
    _exit(127);
  }
  Filho = Pid;
  if (Recebido) kill(Pid, Recebido);
  int Estado = 0;
  while (waitpid(Pid, &Estado, 0) < 0)
    if (errno != EINTR) return Falha("waitpid");
  return WIFEXITED(Estado) ? WEXITSTATUS(Estado) : 128 + WTERMSIG(Estado);
}

}  // namespace

int main(int Argc, char** Argv) {
  if (Argc < 2) {
    std::cerr << "uso: EmPastaPropria <programa> [argumentos...]\n";
    return 2;
  }
  const fs::path Programa = fs::absolute(Argv[1]);
  std::string ModeloPasta = Programa.string() + ".caso.XXXXXX";
  std::string ModeloSaida = Programa.string() + ".saida.XXXXXX";
  if (!mkdtemp(ModeloPasta.data())) return Falha("mkdtemp");
  const fs::path Pasta = ModeloPasta;
  const int Saida = mkstemp(ModeloSaida.data());
  if (Saida < 0) {
    fs::remove_all(Pasta);
    return Falha("mkstemp");
  }
  std::error_code Erro;
  fs::create_hard_link(Programa, Pasta / Programa.filename(), Erro);
  if (Erro) fs::copy_file(Programa, Pasta / Programa.filename(), Erro);
  int Codigo = 1;
  if (Erro)
    std::cerr << "EmPastaPropria: " << Programa << ": " << Erro.message() << '\n';
  else
    Codigo = Executa(Programa, Pasta, Saida, Argv + 2);
  close(Saida);
  Imprime(ModeloSaida, Codigo != 0 && !Recebido);
  fs::remove_all(Pasta, Erro);
  fs::remove(ModeloSaida, Erro);
  if (Recebido) return 128 + Recebido;
  return Codigo;
}
