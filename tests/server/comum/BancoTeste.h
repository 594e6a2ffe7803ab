#pragma once
// Test databases made from the schema scripts by the database tool's
// library, embedded (no server process). The model is created once per test
// program in a temporary folder that is removed when the program ends; a
// test that changes data works on a copy of its own.
#include <string>

#include "platform/db/DataBase.h"
#include "platform/db/Transaction.h"

const std::string& BancoModelo();
// A new copy of the model (a new file on every call).
std::string CopiaBancoModelo();

// A connection with its default transaction, as a server connection has.
struct TBancoTeste {
  TKvDataBase Banco{"dbPadraoKovra"};
  TKvTransaction Transacao{"TrPadraoKovra"};
  explicit TBancoTeste(const std::string& Arquivo);
};
