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

std::string TextoDeLog(std::string_view Texto) {
  static constexpr char Hexa[] = "0123456789abcdef";
  std::string R;
  R.reserve(Texto.size());
  for (const char C : Texto) {
    const auto Byte = static_cast<unsigned char>(C);
    if (C == '\\') {
      R += "\\\\";
    } else if (Byte < 0x20 || Byte == 0x7f) {
      R += "\\x";
      R += Hexa[Byte >> 4];
      R += Hexa[Byte & 0xf];
    } else {
      R += C;
    }
  }
  return R;
}

void RegistraLog(std::string_view Bruto) {
  const std::string Texto = TextoDeLog(Bruto);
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
