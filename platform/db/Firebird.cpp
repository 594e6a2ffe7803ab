/*
 * Reaches the client library through one master interface, fetched once after the lock folder is
 * settled, and turns the library's exceptions into EKvErroBanco with a message and an SQL code.
 */
#include "platform/db/Firebird.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/db/ErroBanco.h"

namespace KvFb {

namespace {

void PreparaPastaDeTravas() {
  if (std::getenv("FIREBIRD_LOCK")) return;
  const char* Temporaria = std::getenv("TMPDIR");
  const std::string Pasta = std::string(Temporaria && *Temporaria ? Temporaria : "/tmp") +
                            "/kovra-firebird-" + std::to_string(getuid());
  // mkdir also fails when the folder is already there; it is then accepted if it is a directory
  // owned by this user. lstat doesn't follow links, so a symbolic link is refused.
  if (mkdir(Pasta.c_str(), 0700) != 0) {
    struct stat Info {};
    if (lstat(Pasta.c_str(), &Info) != 0 || !S_ISDIR(Info.st_mode) || Info.st_uid != getuid())
      throw EKvErroBanco("A pasta de travas do banco de dados " + Pasta + " não pode ser usada.");
  }
  setenv("FIREBIRD_LOCK", Pasta.c_str(), 0);
}

// Firebird 3 reports a lock conflict of a nowait transaction with other
// codes than older servers; the client relies on the SQL codes below.
int SQLCodeDoErro(const ISC_STATUS* Vetor) {
  // Only the first code of the vector chooses the case; a vector that doesn't start with
  // isc_arg_gds falls to the default.
  switch (Vetor[0] == isc_arg_gds ? Vetor[1] : 0) {
    case isc_lock_conflict:
    case isc_update_conflict:
    case isc_deadlock:
    case isc_lock_timeout:
    case isc_concurrent_transaction:
      return -901;
    case isc_unique_key_violation:
    case isc_no_dup:
      return -803;
    case isc_foreign_key:
      return -530;
    default:
      return isc_sqlcode(Vetor);
  }
}

}  // namespace

Firebird::IMaster* Mestre() {
  // Initialized once, even with concurrent first calls; if the folder's preparation throws, the
  // next call tries again.
  static Firebird::IMaster* const Master = [] {
    PreparaPastaDeTravas();
    return Firebird::fb_get_master_interface();
  }();
  return Master;
}

Firebird::IUtil* Util() { return Mestre()->getUtilInterface(); }

void LancaErro(const Firebird::FbException& Erro) {
  const ISC_STATUS* Vetor = Erro.getStatus()->getErrors();
  std::string Mensagem;
  char Linha[1024];
  const ISC_STATUS* Cursor = Vetor;
  // Each call gives one message and moves Cursor on; Vetor stays at the start for the codes below.
  while (fb_interpret(Linha, sizeof Linha, &Cursor) > 0) {
    if (!Mensagem.empty()) Mensagem += "\r\n";
    Mensagem += Linha;
  }
  throw EKvErroBanco(Mensagem, SQLCodeDoErro(Vetor), Vetor[0] == isc_arg_gds ? Vetor[1] : 0);
}

}  // namespace KvFb
