// cria_banco_temporario <arquivo>: the database of the platform_db tests,
// made once per build. Written beside and renamed, so that an interrupted
// build leaves no half database.
#include <exception>
#include <filesystem>
#include <iostream>

#include "tests/platform/db/BancoTemporario.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Uso: cria_banco_temporario <arquivo>\n";
    return 2;
  }
  const fs::path Banco = argv[1];
  const fs::path Novo = Banco.string() + ".novo";
  try {
    fs::remove(Novo);
    CriaBancoTemporario(Novo.string());
    fs::rename(Novo, Banco);
  } catch (const std::exception& E) {
    std::cerr << E.what() << "\n";
    return 1;
  }
  return 0;
}
