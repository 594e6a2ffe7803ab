#pragma once
// A database of the test program in a temporary folder, created once with
// the tables the tests use and removed when the program ends.
#include <string>
#include <vector>

#include "platform/db/DataBase.h"
#include "platform/db/Transaction.h"

const std::string& ArquivoBancoTemporario();

// A connection of its own (its own attachment) with a default transaction.
struct TConexaoTeste {
  TKvDataBase Banco{"dbTeste"};
  TKvTransaction Transacao{"TrTeste"};
  TConexaoTeste();
  // Runs statements in a transaction of their own and commits.
  void Executa(const std::vector<std::string>& Comandos);
  int ContaLinhas(const std::string& Tabela);
};
