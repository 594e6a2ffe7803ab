#pragma once
// A database of the test program in a temporary folder, removed when the
// program ends: a copy of the one made once per build with the tables the
// tests use.
#include <string>
#include <vector>

#include "platform/db/DataBase.h"
#include "platform/db/Transaction.h"

const std::string& ArquivoBancoTemporario();
// Makes that database at the path (the build's step).
void CriaBancoTemporario(const std::string& Arquivo);

// A connection of its own (its own attachment) with a default transaction.
struct TConexaoTeste {
  TKvDataBase Banco{"dbTeste"};
  TKvTransaction Transacao{"TrTeste"};
  TConexaoTeste();
  // Runs statements in a transaction of their own and commits.
  void Executa(const std::vector<std::string>& Comandos);
  int ContaLinhas(const std::string& Tabela);
};
