/*
 * Trims and upper-cases a password both when it is hashed and when it is checked, so " abc " and
 * "ABC" count as the same one, and stores a new hash in a transaction of its own.
 */
#include "server/core/SenhaUsuario.h"

#include "platform/base/Texto.h"
#include "platform/db/DataBase.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace {

std::string Normalizada(std::string_view Senha) { return Utf8::Maiusculas(Utf8::Apara(Senha)); }

}  // namespace

std::string HashSenhaUsuario(std::string_view Senha, int Iteracoes) {
  return GeraHashSenha(Normalizada(Senha), Iteracoes);
}

bool ConfereSenhaUsuario(std::string_view Senha, std::string_view Guardado) {
  return ConfereHashSenha(Normalizada(Senha), Guardado);
}

bool GravaNovaSenhaUsuario(TKvDataBase& Banco, int PkUsuario, std::string_view Senha) {
  TKvTransaction Transacao;
  Transacao.SetDefaultDatabase(&Banco);
  Transacao.StartTransaction();
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetTransaction(&Transacao);
  Q.SetSQLText("update USUARIOS set SENHA = :SENHA where PK = :PK");
  Q.Params().ParamByName("SENHA").AsString(HashSenhaUsuario(Senha));
  Q.Params().ParamByName("PK").AsInteger(PkUsuario);
  // No row has the key: the method leaves before the Commit, and the caller learns it from false.
  if (Q.ExecutaSQL() == 0) return false;
  Transacao.Commit();
  return true;
}
