#pragma once
// Internal to platform/db: one watchdog thread that cancels a call of the
// client library (fb_cancel_operation) running past its limit.
#include <chrono>
#include <cstdint>

namespace Firebird {
class IAttachment;
}

class TVigiaComando {
public:
  // Watches the attachment's call from now on; a zero limit watches nothing.
  TVigiaComando(Firebird::IAttachment* Anexo, std::chrono::seconds Limite);
  ~TVigiaComando() { Termina(); }
  TVigiaComando(const TVigiaComando&) = delete;
  TVigiaComando& operator=(const TVigiaComando&) = delete;

  // Ends the watch; answers whether the call was cancelled.
  bool Termina();

private:
  uint64_t FId = 0;
};
