// kovra-dbadmin create PATH | upgrade PATH
#include <iostream>
#include <string>

#include "platform/db/ErroBanco.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/dbadmin/AdministraBanco.h"

int main(int argc, char** argv) {
  const std::string Acao = argc == 3 ? argv[1] : "";
  if (Acao != "create" && Acao != "upgrade") {
    std::cerr << "Uso: kovra-dbadmin create CAMINHO | upgrade CAMINHO\n";
    return 2;
  }
  const std::string Caminho = argv[2];
  try {
    if (Acao == "create") {
      CriaBancoDados(Caminho);
      std::cout << "Banco de dados criado: " << Caminho << " (versão " << ScriptsDoEsquema().back().Versao
                << ").\n";
    } else {
      const int Versao = AtualizaBancoDados(Caminho);
      std::cout << "Banco de dados " << Caminho << " na versão " << Versao << ".\n";
    }
  } catch (const EAdministraBanco& E) {
    std::cerr << E.what() << '\n';
    return 1;
  } catch (const EKvErroBanco& E) {
    std::cerr << E.what() << '\n';
    return 1;
  } catch (const EArquivoIniServidor& E) {
    std::cerr << E.what() << '\n';
    return 1;
  }
  return 0;
}
