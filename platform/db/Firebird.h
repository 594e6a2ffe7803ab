#pragma once
// Internal to platform/db: access to the client library's interfaces.
// The layer uses the Firebird 3 object interface (firebird/Interface.h):
// message buffers described by metadata objects, the statement plan and the
// statement kind come straight from the statement, and errors arrive as
// exceptions that are turned into EKvErroBanco in one place.
#include <firebird/Interface.h>

#include <utility>

namespace KvFb {

// The client library's master interface. The first call prepares the
// embedded engine: when FIREBIRD_LOCK is not set, the engine's lock files go
// to a folder of the running user (<tmp>/kovra-firebird-<uid>, mode 0700),
// so that root and normal users never share an unwritable /tmp/firebird.
Firebird::IMaster* Mestre();
Firebird::IUtil* Util();

// One status object for one call of the interface; its errors throw.
class TStatus {
public:
  TStatus() : FStatus(Mestre()->getStatus()) {}
  ~TStatus() { FStatus.dispose(); }
  TStatus(const TStatus&) = delete;
  TStatus& operator=(const TStatus&) = delete;
  Firebird::ThrowStatusWrapper* P() { return &FStatus; }

private:
  Firebird::ThrowStatusWrapper FStatus;
};

[[noreturn]] void LancaErro(const Firebird::FbException& Erro);

// Runs a call of the interface, turning its error into EKvErroBanco.
template <class F>
auto Chama(F&& Funcao) {
  try {
    return std::forward<F>(Funcao)();
  } catch (const Firebird::FbException& Erro) {
    LancaErro(Erro);
  }
}

}  // namespace KvFb
