#pragma once
// The saves that lose the race for a record number. A numbering trigger
// (TNA_<table>, server/schema/235-numeracao-automatica.sql) locks its counter
// row of KV_SEQUENCIA until the save's transaction ends, so a second save at
// the same time meets a lock conflict: the server redoes such a save after a
// short pause, a bounded number of times, where the whole apply was undone.
#include <chrono>
#include <string>
#include <vector>

#include "platform/data/Delta.h"

class TModuloGenerico;

// Whether the database's error is a lost race for a counter: a lock conflict
// or a duplicate key (the counter row made by another save at the same time)
// raised first in a numbering trigger or in the numbering procedure, whose
// only writes are the counter's.
bool ConflitoDeContador(const std::string& Mensagem, int SQLCode);

struct TRetentativasContador {
  int Tentativas = 30;
  std::chrono::milliseconds Primeira{2};  // the first pause, doubled up to Maior
  std::chrono::milliseconds Maior{200};
};

// The module's apply of the delta, redone while it was undone whole (more
// errors than MaxErros, which is not -1) for a counter's conflict, or for any
// lock conflict of a delta that inserts rows in a transaction the apply began
// itself; in a transaction of the client's the apply goes back to its
// savepoint, and only the counter's statement is known to be safe to redo.
// A counter's error comes back as a lock conflict (SQL code -901).
std::vector<TErroAplicacao> AplicaComContadores(TModuloGenerico& Modulo, const std::string& Provedor,
                                                const TDelta& Delta, int MaxErros,
                                                const TRetentativasContador& Retentativas = {});
