#include "tests/server/comum/BancoTeste.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "server/dbadmin/AdministraBanco.h"

namespace fs = std::filesystem;

namespace {

struct TPastaModelo {
  fs::path Pasta = fs::temp_directory_path() / ("kv-modelo-" + std::to_string(getpid()));
  std::string Arquivo = (Pasta / "modelo.fdb").string();
  TPastaModelo() {
    fs::remove_all(Pasta);
    fs::create_directories(Pasta);
    CriaBancoDados(Arquivo);
  }
  ~TPastaModelo() { fs::remove_all(Pasta); }
};

const TPastaModelo& Modelo() {
  static const TPastaModelo Pasta;
  return Pasta;
}

}  // namespace

const std::string& BancoModelo() { return Modelo().Arquivo; }

std::string CopiaBancoModelo() {
  static std::atomic<int> Numero = 0;
  const fs::path Copia = Modelo().Pasta / ("copia-" + std::to_string(++Numero) + ".fdb");
  fs::copy_file(Modelo().Arquivo, Copia);
  return Copia.string();
}

TBancoTeste::TBancoTeste(const std::string& Arquivo) {
  Banco.SetDatabaseName(Arquivo);
  Banco.SetDefaultTransaction(&Transacao);
  Transacao.SetDefaultDatabase(&Banco);
}
