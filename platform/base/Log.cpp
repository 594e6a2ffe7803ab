#include "platform/base/Log.h"

#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>

namespace {
std::mutex Trava;
std::string ArquivoLog;
}  // namespace

void DefineArquivoLog(const std::string& Caminho) {
  std::lock_guard L(Trava);
  ArquivoLog = Caminho;
}

void RegistraLog(std::string_view Texto) {
  const std::time_t Agora = std::time(nullptr);
  std::tm Local{};
  localtime_r(&Agora, &Local);
  char Carimbo[32];
  std::strftime(Carimbo, sizeof Carimbo, "%Y-%m-%d %H:%M:%S", &Local);
  std::lock_guard L(Trava);
  if (!ArquivoLog.empty()) {
    std::ofstream Arquivo(ArquivoLog, std::ios::app);
    if (Arquivo) {
      Arquivo << Carimbo << ' ' << Texto << '\n';
      return;
    }
  }
  std::cerr << Carimbo << ' ' << Texto << '\n';
}
