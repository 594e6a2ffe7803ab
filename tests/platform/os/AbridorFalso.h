#pragma once
// An "xdg-open" of the test's own, first in PATH, that writes the arguments
// it receives (one per line, after their count) to a file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

class TAbridorFalso {
public:
  TAbridorFalso()
      : FPasta(std::filesystem::temp_directory_path() / ("abridor-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(FPasta);
    const std::string Saida = (FPasta / "argumentos").string();
    std::ofstream(FPasta / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << Saida << ".tmp' && mv '"
                                       << Saida << ".tmp' '" << Saida << "'\n";
    chmod((FPasta / "xdg-open").c_str(), 0755);
    FPathAnterior = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (FPasta.string() + ":" + FPathAnterior).c_str(), 1);
  }
  // A run still going would write into the folder while it is removed.
  ~TAbridorFalso() {
    setenv("PATH", FPathAnterior.c_str(), 1);
    for (int I = 0; I < 1200 && Rodando(); ++I) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::error_code Erro;
    std::filesystem::remove_all(FPasta, Erro);
  }

  // What the last run received ("1\n<argument>\n") once it has written and
  // ended; empty when it has not run within 30 s (a loaded machine may take
  // seconds to start it).
  std::string Recebido() {
    const auto Arquivo = FPasta / "argumentos";
    for (int I = 0; I < 1200 && (!std::filesystem::exists(Arquivo) || Rodando()); ++I)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::ifstream F(Arquivo);
    std::stringstream S;
    S << F.rdbuf();
    std::filesystem::remove(Arquivo);
    return S.str();
  }
  // Whether it ran since the last Recebido. A run has started before the call
  // that asked for it returns (the spawn waits for the exec) and writes its
  // file before it ends: it is either running or written, with no wait.
  bool Rodou() const { return Rodando() || std::filesystem::exists(FPasta / "argumentos"); }
  const std::filesystem::path& Pasta() const { return FPasta; }

private:
  // Whether a process runs the fake (its command line names it).
  bool Rodando() const {
    const std::string Falso = (FPasta / "xdg-open").string();
    std::error_code Erro;
    for (std::filesystem::directory_iterator P("/proc", Erro), Fim; !Erro && P != Fim; P.increment(Erro))
      if (LinhaDeComando(P->path()).find(Falso) != std::string::npos) return true;
    return false;
  }
  // A process's command line; empty when it ended while being read.
  static std::string LinhaDeComando(const std::filesystem::path& Processo) {
    const int F = ::open((Processo / "cmdline").c_str(), O_RDONLY);
    if (F < 0) return {};
    std::string Linha;
    char Bloco[4096];
    for (ssize_t N; (N = ::read(F, Bloco, sizeof Bloco)) > 0;) Linha.append(Bloco, static_cast<size_t>(N));
    ::close(F);
    return Linha;
  }

  std::filesystem::path FPasta;
  std::string FPathAnterior;
};
