// cria_banco_modelo <kovra-dbadmin> <arquivo>: the model of the test
// databases, made once per build by the database tool's own "create", with
// the tests' administrator password. Written beside and renamed, so that an
// interrupted build leaves no half model.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "platform/db/DataBase.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/os/Processo.h"
#include "server/core/SenhaUsuario.h"
#include "server/dbadmin/AdministraBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace fs = std::filesystem;

namespace {

// The administrator's hash kept in the same scheme with 1,000 iterations, as
// the tests' other users have theirs: every login of a test checks it, and
// the tool's full count would make the key derivation most of a case's work.
// Forced writes go off: a test's database is thrown away with the test, and
// waiting on the disk for each commit would cost every case.
void AjustaParaOsTestes(const std::string& Arquivo) {
  TKvDataBase Banco;
  TKvTransaction Transacao;
  Banco.SetDatabaseName(Arquivo);
  Banco.SetParams({"force_write=0"});
  Transacao.SetDefaultDatabase(&Banco);
  Transacao.StartTransaction();
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetTransaction(&Transacao);
  Q.SetSQLText("update USUARIOS set SENHA = :SENHA where upper(trim(NOME)) = :NOME");
  Q.Params().ParamByName("SENHA").AsString(HashSenhaUsuario(SenhaAdministradorTeste, 1000));
  Q.Params().ParamByName("NOME").AsString(NomeAdministrador);
  Q.ExecutaSQL();
  Transacao.Commit();
  Banco.Close();
}

// The tool reads the password from a file only its owner may read.
void CriaPeloPrograma(const std::string& Programa, const fs::path& Arquivo) {
  const fs::path Senha = Arquivo.string() + ".senha";
  std::ofstream(Senha) << SenhaAdministradorTeste;
  fs::permissions(Senha, fs::perms::owner_read | fs::perms::owner_write);
  const int Saida = ExecutaEAguarda({Programa, "create", "--senha-admin-arquivo", Senha.string(), Arquivo.string()});
  fs::remove(Senha);
  if (Saida != 0) throw std::runtime_error(Programa + " create terminou com " + std::to_string(Saida));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Uso: cria_banco_modelo <kovra-dbadmin> <arquivo>\n";
    return 2;
  }
  const fs::path Modelo = argv[2];
  const fs::path Novo = Modelo.string() + ".novo";
  try {
    fs::remove(Novo);
    CriaPeloPrograma(argv[1], Novo);
    AjustaParaOsTestes(Novo.string());
    fs::rename(Novo, Modelo);
  } catch (const std::exception& E) {
    std::cerr << E.what() << "\n";
    return 1;
  }
  return 0;
}
