// cria_banco_modelo <arquivo>: the model of the test databases, made once per
// build as the database tool makes a new database, with the tests'
// administrator password. Written beside and renamed, so that an interrupted
// build leaves no half model.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "server/dbadmin/AdministraBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Uso: cria_banco_modelo <arquivo>\n";
    return 2;
  }
  const fs::path Modelo = argv[1];
  const fs::path Novo = Modelo.string() + ".novo";
  try {
    fs::remove(Novo);
    CriaBancoDados(Novo.string(), [] { return std::string(SenhaAdministradorTeste); });
    fs::rename(Novo, Modelo);
  } catch (const std::exception& E) {
    std::cerr << E.what() << "\n";
    return 1;
  }
  return 0;
}
