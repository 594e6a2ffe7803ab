#include "Lib/core/LibEmail.h"

#include <utility>

#include "platform/interacao/LibMensagem.h"

namespace {

TRotinaEnviaEmail& Instalada() {
  static TRotinaEnviaEmail Rotina;
  return Rotina;
}

}  // namespace

TRotinaEnviaEmail InstalaRotinaEnviaEmail(TRotinaEnviaEmail Rotina) {
  std::swap(Rotina, Instalada());
  return Rotina;
}

bool RotinaEnviaEmailInstalada() { return static_cast<bool>(Instalada()); }

void ChamaEnviaEmail(const std::string& Para, const std::string& CC, const std::string& CCO,
                     const std::string& Assunto, const std::string& Corpo, const std::string& Anexos,
                     bool Silencioso) {
  if (!Instalada()) {
    Mensagem("O envio de e-mail ainda não está disponível.", 2);
    return;
  }
  Instalada()(Para, CC, CCO, Assunto, Corpo, Anexos, Silencioso);
}
