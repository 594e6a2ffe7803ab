#include "server/core/FalhasLogin.h"

#include <algorithm>

#include "platform/base/Texto.h"

namespace {

// Names tried by one who guesses at random must not fill the memory.
constexpr std::size_t MaximoNomes = 10000;

std::string Chave(std::string_view Usuario) { return Utf8::Maiusculas(Utf8::Apara(Usuario)); }

}  // namespace

std::chrono::milliseconds AtrasoFalhasLogin(int Falhas) {
  if (Falhas <= 0) return std::chrono::milliseconds(0);
  const int Dobras = std::min(Falhas - 1, 5);
  return std::chrono::milliseconds(250 << Dobras);
}

std::chrono::milliseconds TFalhasLogin::RegistraFalha(std::string_view Usuario, int FalhasConexao) {
  std::lock_guard Trava(FTrava);
  if (FPorUsuario.size() >= MaximoNomes) FPorUsuario.clear();
  const int DoNome = ++FPorUsuario[Chave(Usuario)];
  return AtrasoFalhasLogin(std::max(DoNome, FalhasConexao));
}

void TFalhasLogin::RegistraSucesso(std::string_view Usuario) {
  std::lock_guard Trava(FTrava);
  FPorUsuario.erase(Chave(Usuario));
}

int TFalhasLogin::Falhas(std::string_view Usuario) const {
  std::lock_guard Trava(FTrava);
  const auto It = FPorUsuario.find(Chave(Usuario));
  return It == FPorUsuario.end() ? 0 : It->second;
}

void TFalhasLogin::AguardaRecusa(std::chrono::milliseconds Atraso) const {
  TEspera Espera;
  {
    std::lock_guard Trava(FTrava);
    Espera = FEspera;
  }
  Espera(Atraso);
}

TEspera TFalhasLogin::TrocaEspera(TEspera Nova) {
  std::lock_guard Trava(FTrava);
  std::swap(FEspera, Nova);
  return Nova;
}

TFalhasLogin& FalhasLogin() {
  static TFalhasLogin Unica;
  return Unica;
}
