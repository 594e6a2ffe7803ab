// cria_banco_telas <arquivo>: the model of the screen tests' databases, made
// once per build from the tests' model: the users COMUM and
// SEMACESSO with their rights on the registrations. Written beside and
// renamed, so that an interrupted build leaves no half model.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "server/core/SenhaUsuario.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/server/comum/BancoTeste.h"

namespace fs = std::filesystem;

namespace {

// Forms on which both test users get a rights row. Keys follow the array order from 5000, so
// CadGrupoEntidades asks for 5000 and CadEmpresa, the eighth, for 5007.
const char* const Registros[] = {"CadGrupoEntidades", "CadPaises", "CadTipoContato",
                                 "CadRegiao", "CadFormaConhecimento", "CadIntegradorMarketplace",
                                 "CadConfigRelatorios", "CadEmpresa"};

// Returns the statements in the order they must run: the users, their access to system 2, their
// company, then the forms with the rights that point back to the access rows 110 and 112.
std::vector<std::string> Usuarios() {
  const std::string Hash = HashSenhaUsuario(SenhaUsuarioTeste, 1000);
  std::vector<std::string> C{
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (10, 110, 'COMUM', '" + Hash +
          "', 'N')",
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (12, 112, 'SEMACESSO', '" +
          Hash + "', 'N')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (110, 2, 10, 'S')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (112, 2, 12, 'S')",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (1010, 1, 10)",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (1012, 1, 12)",
  };
  int Pk = 5000;
  for (const char* Form : Registros) {
    const std::string F = std::to_string(Pk);
    C.push_back("update or insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (" + F + ", 2, '" + Form +
                "') matching (NOMEINTERNO)");
    // 110 and 112 are keys of USUARIOSPORSISTEMA, not of USUARIOS: COMUM gets 'S' in the five
    // rights, SEMACESSO 'N'. The row key joins form and user, as 5000 * 1000 + 110 = 5000110, so
    // no two pairs meet. The form's PK is read back by name.
    for (const auto& [Usuario, Direito] : {std::pair{110, 'S'}, std::pair{112, 'N'}})
      C.push_back("insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE,"
                  " IMPRIME) select " + std::to_string(Pk * 1000 + Usuario) + ", PK, " + std::to_string(Usuario) +
                  ", '" + Direito + "', '" + Direito + "', '" + Direito + "', '" + Direito + "', '" + Direito +
                  "' from FORMS where NOMEINTERNO = '" + Form + "'");
    ++Pk;
  }
  return C;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Uso: cria_banco_telas <arquivo>\n";
    return 2;
  }
  const fs::path Saida = argv[1];
  const fs::path Novo = Saida.string() + ".novo";
  try {
    // A copy left by an interrupted run would make copy_file throw, as it refuses an existing
    // target by default; removing a file that isn't there is no error.
    fs::remove(Novo);
    fs::copy_file(ArquivoBancoModelo(), Novo);
    {
      // Lives in its own block so that the database is closed and its object gone before the file
      // is renamed.
      TBancoTeste Banco(Novo.string());
      Executa(Banco.Banco, Usuarios());
      Banco.Banco.Close();
    }
    // The new name differs by its suffix alone, so both lie in the same directory and the rename
    // needs no second copy.
    fs::rename(Novo, Saida);
  } catch (const std::exception& E) {
    std::cerr << E.what() << "\n";
    return 1;
  }
  return 0;
}
