#pragma once
// An "xdg-open" of the test's own, first in PATH, that writes the arguments
// it receives (one per line, after their count) to a file.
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
  ~TAbridorFalso() {
    setenv("PATH", FPathAnterior.c_str(), 1);
    std::filesystem::remove_all(FPasta);
  }

  // What the last run received ("1\n<argument>\n"); empty when it has not run
  // within a few seconds.
  std::string Recebido() {
    const auto Arquivo = FPasta / "argumentos";
    for (int I = 0; I < 200 && !std::filesystem::exists(Arquivo); ++I)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::ifstream F(Arquivo);
    std::stringstream S;
    S << F.rdbuf();
    std::filesystem::remove(Arquivo);
    return S.str();
  }
  // Whether it ran, waiting a moment for a run that should not come.
  bool Rodou() {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return std::filesystem::exists(FPasta / "argumentos");
  }
  const std::filesystem::path& Pasta() const { return FPasta; }

private:
  std::filesystem::path FPasta;
  std::string FPathAnterior;
};
