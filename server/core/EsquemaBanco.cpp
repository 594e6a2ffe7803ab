/*
 * Asks Firebird's system tables whether a user table has a column, and remembers the answers in a
 * map that every caller shares under a mutex.
 */
#include "server/core/EsquemaBanco.h"

#include <map>
#include <mutex>

#include "platform/db/Query.h"

// Names are compared exactly as given. A missing table and a missing column both answer false, as
// does a system table.
bool ColunaDeUsuario(TKvDataBase& Banco, const std::string& Tabela, const std::string& Coluna) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText(
      "select first 1 1 from RDB$RELATIONS R\n"
      "  join RDB$RELATION_FIELDS F on F.RDB$RELATION_NAME = R.RDB$RELATION_NAME\n"
      "where R.RDB$RELATION_NAME = :TABELA and F.RDB$FIELD_NAME = :COLUNA and coalesce(R.RDB$SYSTEM_FLAG, 0) = 0");
  Q.Params()[0].AsString(Tabela);
  Q.Params()[1].AsString(Coluna);
  Q.Open();
  const bool Existe = !Q.Eof();
  Q.Close();
  return Existe;
}

bool ColunaDeUsuarioConhecida(TKvDataBase& Banco, const std::string& Tabela, const std::string& Coluna) {
  static std::mutex Trava;
  static std::map<std::string, bool> Conhecidas;
  const std::string Nome = Tabela + "." + Coluna;
  {
    std::lock_guard Guarda(Trava);
    if (const auto It = Conhecidas.find(Nome); It != Conhecidas.end()) return It->second;
  }
  // The query runs without the lock, so a slow read holds up no other lookup. Two threads may then
  // ask the same question, and both store the answer. A false is kept too, so a column added later
  // is not seen until the server restarts.
  const bool Tem = ColunaDeUsuario(Banco, Tabela, Coluna);
  std::lock_guard Guarda(Trava);
  Conhecidas[Nome] = Tem;
  return Tem;
}
