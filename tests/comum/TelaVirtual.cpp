/*
 * Brings up Xvfb and then openbox as child processes and ends them in the opposite order. Xvfb
 * writes its display number to a pipe, so reading it also waits for the server. DISPLAY is set
 * before openbox starts, because the window manager finds its server there. FTela is filled last,
 * once openbox has run its startup command.
 */
#include "tests/comum/TelaVirtual.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// A child that ends with the test and keeps off its output.
pid_t Inicia(std::vector<std::string> Argumentos, int CanalAberto = -1) {
  const pid_t Pid = fork();
  if (Pid != 0) return Pid;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  const int Nulo = open("/dev/null", O_WRONLY);
  dup2(Nulo, STDOUT_FILENO);
  dup2(Nulo, STDERR_FILENO);
  for (int Fd = 3; Fd < 256; ++Fd)
    if (Fd != CanalAberto) close(Fd);
  std::vector<char*> Argv;
  for (std::string& A : Argumentos) Argv.push_back(A.data());
  Argv.push_back(nullptr);
  execvp(Argv[0], Argv.data());
  _exit(127);
}

// The guard matters for a child that was never started: kill with -1 would signal every process it
// may reach.
void Encerra(pid_t Pid) {
  if (Pid <= 0) return;
  kill(Pid, SIGTERM);
  waitpid(Pid, nullptr, 0);
}

}  // namespace

TTelaVirtual::TTelaVirtual() {
  int Canal[2];
  if (pipe(Canal) != 0) throw std::runtime_error("pipe");
  FServidor = Inicia({"Xvfb", "-displayfd", std::to_string(Canal[1]), "-screen", "0", "1366x768x24", "-nolisten",
                      "tcp"},
                     Canal[1]);
  // With this copy of the write end left open, the read below would not see the end if Xvfb died
  // without a number.
  close(Canal[1]);
  std::string Numero;
  char C;
  while (read(Canal[0], &C, 1) == 1 && C != '\n') Numero += C;
  close(Canal[0]);
  if (Numero.empty()) return;
  setenv("DISPLAY", (":" + Numero).c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  // The window manager says it is ready by making a file.
  char Modelo[] = "/tmp/tela-virtual-XXXXXX";
  const std::filesystem::path Pasta = mkdtemp(Modelo);
  const std::filesystem::path Pronto = Pasta / "pronto";
  FGerente = Inicia({"openbox", "--sm-disable", "--startup", "touch " + Pronto.string()});
  for (int I = 0; I < 2000 && !std::filesystem::exists(Pronto); ++I)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const bool Pronta = std::filesystem::exists(Pronto);
  std::filesystem::remove_all(Pasta);
  if (Pronta) FTela = ":" + Numero;
}

TTelaVirtual::~TTelaVirtual() {
  Encerra(FGerente);
  Encerra(FServidor);
}
