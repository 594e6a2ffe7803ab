/*
 * Tests the database administration in two ways: the KOVRA_DBADMIN program run as a process and
 * judged by its exit code, its output and the files it leaves, and functions such as
 * CriaBancoDados and AtualizaBancoDados called directly. Most upgrade tests take the same path:
 * find a script by name, create a database with the scripts before it, insert old data, upgrade
 * through that script and read the data back. Tests that write work in a temporary Pasta, on a
 * copy of the model database or on a server of their own, so the shared model keeps its contents.
 */
#include "server/dbadmin/AdministraBanco.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/crypto/Segredos.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/os/IniFile.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ProcessoTeste.h"
#include "tests/server/comum/ServidorFirebird.h"

namespace fs = std::filesystem;

namespace {

// Returns the whole file as text. A file that can't be opened gives an empty string and no error,
// so a missing output file shows up as a failed text comparison.
std::string Le(const fs::path& Arquivo) {
  std::ifstream A(Arquivo);
  std::stringstream S;
  S << A.rdbuf();
  return S.str();
}

// A temporary folder that lives as long as the object and is removed with all it holds. The
// process id keeps test processes running side by side apart, and the counter does so for folders
// of one process: kv-dbadmin-4711-1, then kv-dbadmin-4711-2. Declare it before a TBancoTeste that
// opens a file in it, so the connection is destroyed before the folder.
class Pasta {
public:
  Pasta() : FCaminho(fs::temp_directory_path() / ("kv-dbadmin-" + std::to_string(getpid()) + "-" +
                                                  std::to_string(++Contador))) {
    fs::create_directories(FCaminho);
  }
  ~Pasta() { fs::remove_all(FCaminho); }
  // Gives a string and not a path, as the program's arguments and the database names are strings.
  // Since / binds tighter than +, "O arquivo " + P / "x.fdb" + " já existe." needs no parentheses.
  std::string operator/(const char* Nome) const { return (FCaminho / Nome).string(); }

private:
  static inline int Contador = 0;
  fs::path FCaminho;
};

// Returns the first column of the first row as a number, so Sql must yield a row, as a count(*)
// does. The connection need not be open: the server test calls this on one that nothing has opened
// before.
int64_t Numero(TKvDataBase& Banco, const std::string& Sql) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText(Sql);
  Q.Open();
  return Q.Valores().at(0).ComoInteiro();
}

// Expected outputs are built from the last script's version, so adding a script at the end of the
// schema needs no change to them.
const std::string VersaoFinal = std::to_string(ScriptsDoEsquema().back().Versao);

// The administrator's hash: in the hashes' table once the schema has it.
std::string SenhaGuardadaDoAdministrador(TKvDataBase& Banco) {
  // Asked of the system tables on each call, because the tests leave databases at versions before
  // and after the script that moves the hashes; naming the wrong table would make the query itself
  // fail.
  const bool Separada =
      Numero(Banco, "select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'SENHASUSUARIOS'") == 1;
  const TLinhas L = Linhas(Banco, Separada ? "select S.SENHA from USUARIOS U\n"
                                             "  join SENHASUSUARIOS S on S.FK_USUARIOS = U.PK\n"
                                             "where U.NOME = 'ADMINISTRADOR'"
                                           : "select SENHA from USUARIOS where NOME = 'ADMINISTRADOR'");
  // With no administrator, or more than one, this text stands in place of a hash and no missing
  // row is read.
  return L.size() == 1 ? L[0][0] : "(nenhum administrador)";
}

// A password source for operations that must not ask for one. ADD_FAILURE marks the test as failed
// but lets the function go on, so it can still return a value; FAIL could not be used in a
// function that returns a string.
TFonteSenha NaoPergunta() {
  return [] {
    ADD_FAILURE() << "the password was asked for";
    return std::string("x");
  };
}

}  // namespace

TEST(DivideScript, SeparaComandosEntendendoSetTerm) {
  // A terminator inside quotes or comments does not split. Comments ahead of a command stay with
  // it, but a piece made of comments or blanks alone yields nothing, and the last command needs no
  // terminator. SET TERM works in either case and after comments, and is itself not returned:
  // under ^ the "X = 1;" of the procedure stays inside one command. "set termo" is an ordinary
  // command, as the word has to end at "term".
  const struct {
    const char* Script;
    std::vector<std::string> Comandos;
  } Casos[] = {
      {"create table A (X integer);\ninsert into A values (1) ;", {"create table A (X integer)", "insert into A values (1)"}},
      {"insert into A values (';'); -- a; b\n/* c; d */ select 1 from KVDUAL", {"insert into A values (';')", "-- a; b\n/* c; d */ select 1 from KVDUAL"}},
      {"/* só comentário; */\n;  ;\n-- fim", {}},
      {"SET TERM ^ ;\ncreate procedure P as\nbegin\n  X = 1;\nend^\nset term ; ^\nselect \"a;b\" from T;",
       {"create procedure P as\nbegin\n  X = 1;\nend", "select \"a;b\" from T"}},
      {"/* what follows; */\n-- the procedures\nset term ^ ;\ncreate procedure P as begin end^\nset term ; ^",
       {"create procedure P as begin end"}},
      {"set termo = 1;", {"set termo = 1"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Script);
    EXPECT_EQ(DivideScript(C.Script), C.Comandos);
  }
}

// What the program creates, isql opens: the one-row table, the code tables,
// the generators and the administrator, whose password is kept as a hash.
TEST(KovraDbAdmin, CreateNumaPastaVaziaFazUmBancoQueOIsqlAbre) {
  BancoModelo();  // the layer has set up the embedded engine's lock folder
  ASSERT_NE(std::getenv("FIREBIRD_LOCK"), nullptr);
  const Pasta P;
  const std::string Banco = P / "kovra.fdb";
  std::ofstream(P / "senha.txt") << "Primeira Senha\n";
  // ASSERT and not EXPECT, as the rest of the test needs the file; the program's output is added
  // to the failure so its reason can be seen.
  ASSERT_EQ(RodaPrograma({KOVRA_DBADMIN, "create", "--senha-admin-arquivo", P / "senha.txt", Banco}, P / "create.txt"), 0)
      << Le(P / "create.txt");
  EXPECT_EQ(Le(P / "create.txt"), "Banco de dados criado: " + Banco + " (versão " + VersaoFinal + ").\n");
  EXPECT_EQ(RodaPrograma({KOVRA_DBADMIN, "create", "--senha-admin-arquivo", P / "senha.txt", Banco}, P / "again.txt"), 1);
  EXPECT_EQ(Le(P / "again.txt"), "O arquivo " + Banco + " já existe.\n");
  EXPECT_EQ(RodaPrograma({KOVRA_DBADMIN, "upgrade", Banco}, P / "upgrade.txt"), 0);
  EXPECT_EQ(Le(P / "upgrade.txt"), "Banco de dados " + Banco + " na versão " + VersaoFinal + ".\n");
  // Exit code 2 means wrong usage, against 1 for an operation that was refused. The three cases
  // are an unknown command, a password option that takes the database as its value and so leaves
  // none, and an unknown option. Only the first list is spelled as a vector: the loop deduces the
  // type from it, and the braced lists follow.
  for (std::vector<std::string> Errado : {std::vector<std::string>{"remove", Banco},
                                          {"create", "--senha-admin-arquivo", Banco},
                                          {"create", "--outra", "x", Banco}}) {
    Errado.insert(Errado.begin(), KOVRA_DBADMIN);
    EXPECT_EQ(RodaPrograma(Errado, P / "uso.txt"), 2) << Errado[1];
  }

  // "set list on" makes isql print one line for each column, with its name padded to a fixed width
  // before the value. That lets a single substring below tie a value to its column, so the blanks
  // in the expected texts matter. PROXIMO being 1 shows that the generator had not been used yet.
  std::ofstream(P / "consulta.sql") << "set list on;\n"
                                       "select count(*) as UMALINHA from KVDUAL;\n"
                                       "select current_date - current_date as HOJE from KVDUAL;\n"
                                       "select SIGLAESTADOS, CODIGOIBGE from ESTADOS where PK = 35;\n"
                                       "select count(*) as GERADORES from rdb$generators where rdb$system_flag = 0;\n"
                                       "select gen_id(G_PEDIDOVENDA, 1) as PROXIMO from KVDUAL;\n"
                                       "select count(*) as TELEFONES from TIPOTELEFONE;\n"
                                       "select U.NOME, S.SENHA starting with 'pbkdf2-sha256$' as HASH from USUARIOS U\n"
                                       "  join SENHASUSUARIOS S on S.FK_USUARIOS = U.PK;\n"
                                       "select mon$sql_dialect as DIALETO, trim(rdb$character_set_name) as CARACTERES"
                                       " from mon$database cross join rdb$database;\n";
  ASSERT_EQ(RodaPrograma({ISQL_FB, "-q", "-user", "SYSDBA", "-i", P / "consulta.sql", Banco}, P / "isql.txt"), 0)
      << Le(P / "isql.txt");
  std::string Saida = Le(P / "isql.txt");
  for (const char* Esperado : {"UMALINHA                        1", "HOJE                            0",
                               "SIGLAESTADOS                    SP", "CODIGOIBGE                      35",
                               "GERADORES                       303", "PROXIMO                         1",
                               "TELEFONES                       4", "NOME                            ADMINISTRADOR",
                               "HASH                            <true>", "DIALETO                         3",
                               "CARACTERES                      UTF8"})
    EXPECT_NE(Saida.find(Esperado), std::string::npos) << Esperado << "\n" << Saida;
  EXPECT_EQ(Saida.find("Primeira"), std::string::npos);

  TBancoTeste T(Banco);
  // The file held "Primeira Senha" and a line break. The match shows that the line break did not
  // end up in the hashed password and that upper or lower case makes no difference.
  EXPECT_TRUE(ConfereSenhaUsuario("PRIMEIRA SENHA", SenhaGuardadaDoAdministrador(T.Banco)));
}

// The demonstration data: the mask XX.999.9999 and the families with their
// products, each product with its grid item, the families linked by the
// code; a second run adds nothing; the code services work on them.
TEST(KovraDbAdmin, DemonstracaoComMascaraEProdutosUmaVezSo) {
  const Pasta P;
  const std::string Banco = CopiaBancoModelo();
  for (int Vez = 1; Vez <= 2; ++Vez) {
    SCOPED_TRACE(Vez);
    ASSERT_EQ(RodaPrograma({KOVRA_DBADMIN, "demonstracao", Banco}, P / "demo.txt"), 0) << Le(P / "demo.txt");
    EXPECT_EQ(Le(P / "demo.txt"), "Dados de demonstração em " + Banco + ".\n");
    // Lives for one round, so the program's second run finds no connection of this test still
    // open.
    TBancoTeste T(Banco);
    // The sizes take in the dot that ends a level: "01." is 3 long, "001." is 4, and the last
    // level, "0001", is 4 with no dot.
    EXPECT_EQ(Linhas(T.Banco, "select N.CODIGO, N.TAMANHO, N.ALFANUMERICO from NIVELMASCARAPRODUTO N\n"
                              "  join MASCARAPRODUTO M on M.PK = N.FK_MASCARAPRODUTO\n"
                              "where M.FK_EMPRESAS = 1 order by N.CODIGO"),
              (TLinhas{{"1", "3", "S"}, {"2", "4", "N"}, {"3", "4", "N"}}));
    // Codes that end in a dot are families, nine of the 18 rows. The left joins keep the top
    // families, which have no parent, and the families without grid items; count(G.PK) skips
    // nulls, so those show 0, where count(*) would show 1.
    EXPECT_EQ(Linhas(T.Banco, "select P.CODIGOPRODUTO, coalesce(F.CODIGOPRODUTO, '-'), count(G.PK) from PRODUTOS P\n"
                              "  left join PRODUTOS F on F.PK = P.FK_PRODUTONIVELPAI\n"
                              "  left join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK\n"
                              "group by 1, 2 order by 1"),
              (TLinhas{{"01.", "-", "0"},
                       {"01.001.", "01.", "0"},
                       {"01.001.0001", "01.001.", "1"},
                       {"01.001.0002", "01.001.", "1"},
                       {"01.002.", "01.", "0"},
                       {"01.002.0001", "01.002.", "1"},
                       {"01.003.", "01.", "0"},
                       {"01.003.0001", "01.003.", "1"},
                       {"01.003.0002", "01.003.", "1"},
                       {"02.", "-", "0"},
                       {"02.001.", "02.", "0"},
                       {"02.001.0001", "02.001.", "1"},
                       {"03.", "-", "0"},
                       {"03.001.", "03.", "0"},
                       {"03.001.0001", "03.001.", "1"},
                       {"03.001.0002", "03.001.", "1"},
                       {"03.002.", "03.", "0"},
                       {"03.002.0001", "03.002.", "1"}}));
    // Family 01.001. holds 0001 and 0002, so the next code is 0003. The same answer in the second
    // round shows that the repeated run added no product there.
    EXPECT_EQ(Linhas(T.Banco, "select CRESULT from PROC_PROXIMOCODIGOPRODUTO(1, 1, '01.001.')"),
              (TLinhas{{"01.001.0003"}}));
    EXPECT_EQ(Numero(T.Banco, "select count(*) from UNIDADEMEDIDA"), 1);
  }
  EXPECT_EQ(RodaPrograma({KOVRA_DBADMIN, "demonstracao", P / "nenhum.fdb"}, P / "nenhum.txt"), 1);
  EXPECT_EQ(Le(P / "nenhum.txt"), "O arquivo " + P / "nenhum.fdb" + " não foi encontrado.\n");
}

// On a server: create builds the database and the server's database users,
// each with its own password kept encrypted in the settings (the owner's
// opens none of them); a second create is refused and leaves the database;
// upgrade and the demonstration data work on it; the users made again
// (usuarios-servidor) keep the kept passwords.
TEST(KovraDbAdmin, CreateUpgradeEDemonstracaoNumServidor) {
  // Declared first so that it is destroyed last, after the connections made below.
  const TServidorFirebird Firebird;
  const Pasta P;
  const std::string Ini = P / "ServerKovraEmpresarial.ini";
  const std::string Banco = Firebird.Banco("kovra.fdb");
  std::ofstream(P / "senha.txt") << "Primeira Senha\n";
  const std::vector<std::string> Create{KOVRA_DBADMIN, "--ini", Ini, "create", "--senha-admin-arquivo", P / "senha.txt",
                                        Banco};
  ASSERT_EQ(RodaPrograma(Create, P / "create.txt", Firebird.AmbienteDono()), 0) << Le(P / "create.txt");
  // The order matters: the expected outputs name the users in this order.
  const std::vector<std::string> Usuarios{"KOVRA_MODULOS", "KOVRA_CONFIGURACOES", "KOVRA_USUARIOS", "KOVRA_GENERICO"};
  std::string Esperado = "Banco de dados criado: " + Banco + " (versão " + VersaoFinal + ").\n";
  for (const std::string& U : Usuarios)
    Esperado += "Usuário do banco " + U + " criado, com uma senha nova guardada em " + Ini + ".\n";
  EXPECT_EQ(Le(P / "create.txt"), Esperado);
  EXPECT_EQ(RodaPrograma(Create, P / "again.txt", Firebird.AmbienteDono()), 1);
  EXPECT_EQ(RodaPrograma({KOVRA_DBADMIN, "--ini", Ini, "upgrade", Banco}, P / "upgrade.txt", Firebird.AmbienteDono()), 0)
      << Le(P / "upgrade.txt");
  EXPECT_EQ(Le(P / "upgrade.txt"), "Banco de dados " + Banco + " na versão " + VersaoFinal + ".\n");
  EXPECT_EQ(RodaPrograma({KOVRA_DBADMIN, "--ini", Ini, "demonstracao", Banco}, P / "demo.txt", Firebird.AmbienteDono()), 0)
      << Le(P / "demo.txt");

  const TIniFile Configuracao(Ini);
  // The key file is found from the folder of the settings file, so Ini alone is enough to read the
  // kept passwords back.
  const TChaveSegredos Chave = TChaveSegredos::Abre(ArquivoChaveSegredos(fs::path(Ini).parent_path()));
  for (const std::string& U : Usuarios) {
    SCOPED_TRACE(U);
    for (const bool Propria : {true, false}) {
      // A new connection for each try, so that one login can't carry over into the next. The first
      // try uses the user's own password, decrypted from the settings, and must read the 18
      // demonstration products; the second uses the owner's and must be refused. The database and
      // the transaction are tied to each other before anything is opened.
      TKvDataBase B;
      TKvTransaction Transacao;
      B.SetDefaultTransaction(&Transacao);
      Transacao.SetDefaultDatabase(&B);
      B.SetDatabaseName(Banco);
      B.SetParams({"User_Name=" + U, "Password=" + (Propria ? LeSegredo(Configuracao.ReadString(SecaoUsuariosBanco, U, ""), Chave)
                                                            : std::string("dono-teste"))});
      if (Propria)
        EXPECT_EQ(Numero(B, "select count(*) from PRODUTOS"), 18);
      else
        EXPECT_THROW(B.Open(), EKvErroBanco);
    }
  }
  // The whole text of the settings is compared before and after. Encrypting again would be enough
  // to change it, so equality shows that the program read the kept passwords and did not write new
  // ones.
  const std::string Antes = Le(Ini);
  EXPECT_EQ(RodaPrograma({KOVRA_DBADMIN, "--ini", Ini, "usuarios-servidor", Banco}, P / "usuarios.txt",
                         Firebird.AmbienteDono()),
            0);
  std::string Refeito;
  for (const std::string& U : Usuarios)
    Refeito += "Usuário do banco " + U + " atualizado, com a senha guardada em " + Ini + ".\n";
  EXPECT_EQ(Le(P / "usuarios.txt"), Refeito);
  EXPECT_EQ(Le(Ini), Antes);
  EXPECT_EQ(RodaPrograma({KOVRA_DBADMIN, "usuarios-servidor", P / "local.fdb"}, P / "local.txt"), 1);
}

// The database holds the password hashes: its owner's alone, whatever the umask.
TEST(KovraDbAdmin, BancoCriadoSoDoDonoEmQualquerUmask) {
  BancoModelo();
  const Pasta P;
  std::ofstream(P / "senha.txt") << "Senha Qualquer\n";
  // Under 022 a file created with the usual mode 666 would come out as 644, readable by others;
  // under 077 it would be 600 anyway. The first mask alone would therefore pass even if the
  // program never set the permissions itself.
  for (const mode_t Mascara : {mode_t{077}, mode_t{022}}) {
    SCOPED_TRACE(Mascara);
    // The mask is written in decimal, so octal 077 and 022 give umask63.fdb and umask18.fdb: a
    // separate file for each round, as create refuses one that exists.
    const std::string Banco = P / ("umask" + std::to_string(Mascara) + ".fdb").c_str();
    const mode_t Anterior = umask(Mascara);
    const int Codigo = RodaPrograma({KOVRA_DBADMIN, "create", "--senha-admin-arquivo", P / "senha.txt", Banco}, P / "saida.txt");
    // The mask belongs to the whole process and is inherited by the program it starts. It is put
    // back before the ASSERT, which leaves the test on failure and would otherwise carry the mask
    // into the tests that follow.
    umask(Anterior);
    ASSERT_EQ(Codigo, 0) << Le(P / "saida.txt");
    EXPECT_EQ(fs::status(Banco).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
}

// A secret of the settings is written encrypted, readable by the server's
// reader with the key beside the file; the file is its owner's alone and
// keeps its other lines.
TEST(KovraDbAdmin, SegredoGravadoCifradoNaConfiguracao) {
  // The inputs end in "\n" and "\r\n", and neither may become part of the secret. The second one
  // holds "=" and ";", characters with a meaning in settings files, and must still come back
  // whole.
  const struct {
    const char* Caso;
    const char* Antes;  // the settings file before; none when null
    const char* Entrada;
    const char* Claro;
  } Casos[] = {
      {"arquivo novo", nullptr, "Senha do Correio\n", "Senha do Correio"},
      {"arquivo existente", "[Server]\r\nServerName=/dados/kovra.fdb\r\n[Correio]\r\nPassword=texto claro\r\n",
       "Outra=Senha;\r\n", "Outra=Senha;"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const Pasta P;
    const std::string Ini = P / "ServerKovraEmpresarial.ini";
    if (C.Antes) {
      std::ofstream(Ini) << C.Antes;
      // Starts the old file at 644, so that finding 600 afterwards shows the program tightened the
      // permissions and did not just keep them.
      fs::permissions(Ini, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    }
    std::ofstream(P / "entrada.txt") << C.Entrada;
    const mode_t Anterior = umask(022);
    // The program reads the secret from its standard input, here the file given as the last
    // argument; the empty braces before it add no environment variables.
    const int Codigo =
        RodaPrograma({KOVRA_DBADMIN, "segredo", "--ini", Ini, "Correio", "Password"}, P / "saida.txt", {}, P / "entrada.txt");
    umask(Anterior);
    ASSERT_EQ(Codigo, 0) << Le(P / "saida.txt");
    EXPECT_EQ(fs::status(Ini).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const TIniFile Arquivo(Ini);
    const std::string Guardado = Arquivo.ReadString("Correio", "Password", "");
    EXPECT_TRUE(EhSegredoCifrado(Guardado)) << Guardado;
    // P / "" is the folder itself, where the key is kept beside the settings file. Decrypting with
    // that key must give the typed text without its line end.
    EXPECT_EQ(LeSegredo(Guardado, TChaveSegredos::Abre(ArquivoChaveSegredos(P / ""))), C.Claro);
    // Looks through the whole file, not just the one entry, so a clear copy left anywhere else in
    // it would fail the test.
    EXPECT_EQ(Le(Ini).find(C.Claro), std::string::npos);
    if (C.Antes) {
      EXPECT_EQ(Arquivo.ReadString("Server", "ServerName", ""), "/dados/kovra.fdb");
    }
  }
  const Pasta P;
  EXPECT_EQ(RodaPrograma({KOVRA_DBADMIN, "segredo", "Correio"}, P / "uso.txt"), 2);
}

TEST(KovraDbAdmin, SenhaDeLimpezaGuardadaComoHash) {
  // Blanks alone are refused with exit code 1. The other password must be kept as a hash that
  // matches in lower case but not for its first word alone.
  const struct {
    const char* Entrada;
    int Codigo;
  } Casos[] = {{"Limpa Tudo\n", 0}, {"  \n", 1}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Entrada);
    const Pasta P;
    const std::string Ini = P / "ServerKovraEmpresarial.ini";
    std::ofstream(P / "entrada.txt") << C.Entrada;
    ASSERT_EQ(RodaPrograma({KOVRA_DBADMIN, "senha-limpeza", "--ini", Ini}, P / "saida.txt", {}, P / "entrada.txt"), C.Codigo)
        << Le(P / "saida.txt");
    const std::string Guardado = HashSenhaFixa(Ini);
    // A refused password must leave no hash behind, and the checks further down need one, so the
    // round ends here.
    if (C.Codigo != 0) {
      EXPECT_EQ(Guardado, "");
      continue;
    }
    EXPECT_EQ(Le(Ini).find("Limpa Tudo"), std::string::npos);
    EXPECT_TRUE(ConfereSenhaUsuario("limpa tudo", Guardado));
    EXPECT_FALSE(ConfereSenhaUsuario("limpa", Guardado));
  }
}

// A named user's password typed twice (two lines of the input, no
// terminal): refused when they differ, when blank or for a name no user has;
// once set, the login takes it.
TEST(KovraDbAdmin, SenhaDeUmUsuarioPeloNome) {
  const Pasta P;
  const std::string Banco = P / "kovra.fdb";
  std::ofstream(P / "senha.txt") << "Primeira Senha\n";
  ASSERT_EQ(RodaPrograma({KOVRA_DBADMIN, "create", "--senha-admin-arquivo", P / "senha.txt", Banco}, P / "create.txt"), 0)
      << Le(P / "create.txt");
  {
    TBancoTeste T(Banco);
    // Writes the old hash through USUARIOS.SENHA, although the full schema keeps hashes in
    // SENHASUSUARIOS. The logins with Antiga1 below succeed only if a password written this way
    // still reaches the login.
    Executa(T.Banco, {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA) values (30, 130, 'VENDEDOR', '" +
                      HashSenhaUsuario("Antiga1", 1000) + "')"});
  }
  // Logs in as the database user of the server's modules and not as the owner, so the rights of
  // that user are tested too. Each call opens its own connection and so sees what the program has
  // just written.
  const auto Entra = [&](const char* Usuario, const char* Senha) {
    TBancoTeste Modulos(Banco);
    Modulos.Banco.SetParams({std::string("User_Name=") + UsuarioBancoModulos});
    return ConfereLoginUsuario(Modulos.Banco, Usuario, Senha);
  };
  // The order matters: the three refused rows come first and must leave the old password working,
  // and the last one replaces it. That row also shows that the name is matched without regard to
  // case or outer blanks, while the message repeats it as typed, hence the two blanks before
  // "vendedor".
  const struct {
    const char* Usuario;
    const char* Entrada;
    int Codigo;
    std::string Saida;
  } Casos[] = {
      {"VENDEDOR", "Uma Senha\nOutra Senha\n", 1, "As senhas digitadas não conferem.\n"},
      {"VENDEDOR", "  \n  \n", 1, "A nova senha não pode ser vazia.\n"},
      {"NINGUEM", "Nova Senha\nNova Senha\n", 1, "O usuário NINGUEM não foi encontrado.\n"},
      {" vendedor", "Nova Senha\r\nNova Senha\r\n", 0, "Senha do usuário  vendedor gravada em " + Banco + ".\n"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Entrada);
    std::ofstream(P / "entrada.txt") << C.Entrada;
    EXPECT_EQ(RodaPrograma({KOVRA_DBADMIN, "senha", C.Usuario, Banco}, P / "saida.txt", {}, P / "entrada.txt"), C.Codigo);
    EXPECT_EQ(Le(P / "saida.txt"), C.Saida);
    // The old password must work exactly as long as the program refuses: code 1 expects true, code
    // 0 expects false.
    EXPECT_EQ(Entra("VENDEDOR", "Antiga1"), C.Codigo != 0);
  }
  EXPECT_TRUE(Entra("vendedor", "nova senha"));
  // Setting one user's password must leave those of the others alone.
  EXPECT_TRUE(Entra("ADMINISTRADOR", "Primeira Senha"));
  EXPECT_EQ(RodaPrograma({KOVRA_DBADMIN, "senha", "VENDEDOR"}, P / "uso.txt"), 2);
}

// The password comes from the file, else from the environment; with neither
// (and no terminal) nothing is created.
TEST(KovraDbAdmin, SenhaDoAdministradorDoAmbienteOuNenhumBanco) {
  const Pasta P;
  // The same path serves the three refused runs. Each has to leave no file there, or the next one
  // would be refused because the database exists and not for its password.
  const std::string SemSenha = P / "sem-senha.fdb";
  EXPECT_EQ(RodaPrograma({KOVRA_DBADMIN, "create", SemSenha}, P / "sem.txt"), 1);
  EXPECT_EQ(Le(P / "sem.txt"),
            "Informe a senha inicial do administrador: --senha-admin-arquivo ARQUIVO, a variável "
            "KOVRA_SENHA_ADMIN ou o terminal.\n");
  EXPECT_FALSE(fs::exists(SemSenha));

  // A password file that can't be read has a message of its own and is not treated as if no source
  // had been given.
  EXPECT_EQ(RodaPrograma({KOVRA_DBADMIN, "create", "--senha-admin-arquivo", P / "nao-existe.txt", SemSenha}, P / "arq.txt"),
            1);
  EXPECT_EQ(Le(P / "arq.txt"),
            "Não foi possível ler a senha do administrador do arquivo " + P / "nao-existe.txt" + ".\n");
  EXPECT_FALSE(fs::exists(SemSenha));

  std::ofstream(P / "vazia.txt") << "  \n";
  EXPECT_EQ(RodaPrograma({KOVRA_DBADMIN, "create", "--senha-admin-arquivo", P / "vazia.txt", SemSenha}, P / "vazia-saida.txt"),
            1);
  EXPECT_EQ(Le(P / "vazia-saida.txt"), "A senha do administrador não pode ser vazia.\n");
  EXPECT_FALSE(fs::exists(SemSenha));

  const std::string DoAmbiente = P / "ambiente.fdb";
  // The variable is given to this run alone, so the earlier ones could not have found a password
  // in it.
  ASSERT_EQ(RodaPrograma({KOVRA_DBADMIN, "create", DoAmbiente}, P / "amb.txt", {"KOVRA_SENHA_ADMIN=Do Ambiente"}), 0)
      << Le(P / "amb.txt");
  TBancoTeste T(DoAmbiente);
  EXPECT_TRUE(ConfereSenhaUsuario("do ambiente", SenhaGuardadaDoAdministrador(T.Banco)));
}

TEST(AdministraBanco, EsquemaComTabelasDeCodigoGeradoresENomes) {
  TBancoTeste T(BancoModelo());
  EXPECT_EQ(VersaoDoBanco(T.Banco), ScriptsDoEsquema().back().Versao);
  EXPECT_EQ(Numero(T.Banco, "select count(*) from ESTADOS"), 27);
  // The isql listing in the create test expects the same 303, so a script that adds or drops a
  // generator changes both numbers.
  EXPECT_EQ(Numero(T.Banco, "select count(*) from rdb$generators where rdb$system_flag = 0"), 303);
  for (const char* Tabela : {"ESTADOCIVIL", "ESTADOS", "GRAUINSTRUCAO", "NACIONALIDADE", "PARENTESCO",
                             "SITUACAOENTIDADES", "STATUSEVENTOCRM", "TIPOAFASTAMENTO", "TIPOBLOQUEIOENTIDADES",
                             "TIPOCADASTRO", "TIPOCALCULOICMS", "TIPOCONCEITOENTIDADES", "TIPOENDERECO",
                             "TIPOENDERECOINTERNET", "TIPOESTABELECIMENTO", "TIPOOCORRENCIAFUNCIONARIO",
                             "TIPOSALARIO", "TIPOTELEFONE"}) {
    SCOPED_TRACE(Tabela);
    // Checks that the table exists and has a PK column, without which the query would fail. The
    // count is not looked at, so an empty table passes.
    EXPECT_NO_THROW(Numero(T.Banco, std::string("select count(*) from ") + Tabela + " where PK > 0"));
  }
  // Every key and unique constraint is named, and its index has its name.
  EXPECT_EQ(Numero(T.Banco,
                   "select count(*) from rdb$relation_constraints c join rdb$relations r"
                   " on r.rdb$relation_name = c.rdb$relation_name and r.rdb$system_flag = 0"
                   " where c.rdb$constraint_type in ('PRIMARY KEY', 'UNIQUE', 'FOREIGN KEY')"
                   " and (c.rdb$constraint_name starting with 'INTEG_'"
                   " or c.rdb$index_name is distinct from c.rdb$constraint_name)"),
            0);
  // Firebird gives indexes created for unnamed constraints a name that begins with RDB$, so
  // finding one means that a constraint was left without a name.
  EXPECT_EQ(Numero(T.Banco, "select count(*) from rdb$indices where rdb$system_flag = 0"
                            " and rdb$index_name starting with 'RDB$'"),
            0);
}

// A database of an old version, from before the script that creates the
// administrator, gets the later scripts (up to that one: an upgrade writes
// synchronously, and the scripts after it are slow so); the administrator is
// given its password then, and only then.
TEST(AdministraBanco, AtualizaUmBancoAntigoAteOUltimoScript) {
  const Pasta P;
  const std::string Arquivo = P / "antigo.fdb";
  const std::vector<TScriptEsquema>& Todos = ScriptsDoEsquema();
  // Found by name, as positions shift when scripts are inserted before it. The ASSERT below stops
  // the test when the name is gone, before the iterator is used to cut the list.
  const auto Administrador = std::find_if(Todos.begin(), Todos.end(), [](const TScriptEsquema& S) {
    return S.Nome == "090-dados-iniciais.sql";
  });
  ASSERT_NE(Administrador, Todos.end());
  // A range leaves out its end, so Antigos stops just before the script that creates the
  // administrator and Novos includes it. Were it at index 8, the lists would hold 8 and 9 scripts.
  const std::vector<TScriptEsquema> Antigos(Todos.begin(), Administrador);
  const std::vector<TScriptEsquema> Novos(Todos.begin(), Administrador + 1);
  // With no administrator to create yet, even the creation must not ask for a password.
  CriaBancoDados(Arquivo, NaoPergunta(), Antigos);
  {
    TBancoTeste T(Arquivo);
    EXPECT_EQ(VersaoDoBanco(T.Banco), Antigos.back().Versao);
    EXPECT_EQ(Numero(T.Banco, "select count(*) from USUARIOS"), 0);
  }
  int Perguntas = 0;
  EXPECT_EQ(AtualizaBancoDados(Arquivo,
                               [&] {
                                 ++Perguntas;
                                 return std::string("depois");
                               },
                               Novos),
            Novos.back().Versao);
  EXPECT_EQ(Perguntas, 1);
  // Nothing is left to apply, so this second upgrade must return the same version and ask for no
  // password.
  EXPECT_EQ(AtualizaBancoDados(Arquivo, NaoPergunta(), Novos), Novos.back().Versao);
  TBancoTeste T(Arquivo);
  // VERSAOBANCO holds one row for each script applied; a script run again by the second upgrade,
  // or one left out, would change the count.
  EXPECT_EQ(Numero(T.Banco, "select count(*) from VERSAOBANCO"), static_cast<int64_t>(Novos.size()));
  EXPECT_TRUE(ConfereSenhaUsuario("DEPOIS", SenhaGuardadaDoAdministrador(T.Banco)));
}

// A database made before the hashes left USUARIOS: the upgrade keeps its
// users, moves their hashes where only the login's procedure reads them,
// and gives the server's database users their rights.
TEST(AdministraBanco, AtualizacaoTiraAsSenhasDeUsuarios) {
  const Pasta P;
  const std::string Arquivo = P / "antigo.fdb";
  const std::vector<TScriptEsquema>& Todos = ScriptsDoEsquema();
  const auto Senhas = std::find_if(Todos.begin(), Todos.end(), [](const TScriptEsquema& S) {
    return S.Nome == "200-senhas-usuarios.sql";
  });
  ASSERT_NE(Senhas, Todos.end());
  // The administrator's script is among these, so the creation needs a password. The upgrade that
  // follows finds the administrator in place and must not ask again.
  CriaBancoDados(Arquivo, [] { return std::string("Antes1"); }, std::vector<TScriptEsquema>(Todos.begin(), Senhas));
  {
    TBancoTeste T(Arquivo);
    Executa(T.Banco, {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA) values (30, 130, 'VELHO', '" +
                      HashSenhaUsuario("Velho1", 1000) + "')"});
  }
  EXPECT_EQ(AtualizaBancoDados(Arquivo, NaoPergunta()), Todos.back().Versao);
  TBancoTeste T(Arquivo);
  // Linhas writes a null as "null": both users are still there, but their hashes have left the
  // table.
  EXPECT_EQ(Linhas(T.Banco, "select PK, NOME, SENHA from USUARIOS order by PK"),
            (TLinhas{{"1", "ADMINISTRADOR", "null"}, {"30", "VELHO", "null"}}));
  EXPECT_EQ(Numero(T.Banco, "select count(*) from SENHASUSUARIOS"), 2);

  // The server's users: the modules' reads the hash through the login's
  // procedure; the generic providers' reaches no hash at all.
  const auto Conexao = [&](const char* Usuario) {
    auto C = std::make_unique<TBancoTeste>(Arquivo);
    // Set before the first query, since the user counts when the connection is made. No password
    // is given: the file is opened by the embedded engine, which applies the rights of the named
    // user without checking one.
    C->Banco.SetParams({std::string("User_Name=") + Usuario});
    return C;
  };
  const auto Modulos = Conexao(UsuarioBancoModulos);
  const struct {
    const char* Usuario;
    const char* Senha;
    bool Entra;
  } Logins[] = {{"velho", "Velho1", true}, {"ADMINISTRADOR", "Antes1", true}, {"VELHO", "errada", false}};
  for (const auto& L : Logins) {
    SCOPED_TRACE(std::string(L.Usuario) + "/" + L.Senha);
    EXPECT_EQ(ConfereLoginUsuario(Modulos->Banco, L.Usuario, L.Senha), L.Entra);
  }
  // The same connection has just checked logins, so the hash can be reached through the procedure
  // but the table can't be read directly.
  EXPECT_THROW(Linhas(Modulos->Banco, "select * from SENHASUSUARIOS"), EKvErroBanco);
  const auto Generico = Conexao(UsuarioBancoGenerico);
  for (const char* Sql : {"select * from SENHASUSUARIOS", "select * from PROC_SENHAUSUARIO('VELHO')"}) {
    SCOPED_TRACE(Sql);
    EXPECT_THROW(Linhas(Generico->Banco, Sql), EKvErroBanco);
  }
  EXPECT_THROW(Executa(Generico->Banco, {"update USUARIOS set SUPERVISORGERAL = 'S'"}), EKvErroBanco);
  // A read that succeeds shows that the refusals above come from missing rights and not from a
  // connection that failed to open.
  EXPECT_EQ(Linhas(Generico->Banco, "select NOME from USUARIOS where PK = 30"), (TLinhas{{"VELHO"}}));
}

// A database from before the unit conversion factor had its decimals keeps
// its factors through the upgrade, then holds eight decimals, and the stock
// unit conversion reads them as before.
TEST(AdministraBanco, FatorDaConversaoDeUnidadeGanhaDecimais) {
  const Pasta P;
  const std::string Arquivo = P / "antigo.fdb";
  const std::vector<TScriptEsquema>& Todos = ScriptsDoEsquema();
  const auto Fator = std::find_if(Todos.begin(), Todos.end(), [](const TScriptEsquema& S) {
    return S.Nome == "306-fator-conversao-unidade.sql";
  });
  ASSERT_NE(Fator, Todos.end());
  CriaBancoDados(Arquivo, [] { return std::string("Antes1"); },
                 std::vector<TScriptEsquema>(Todos.begin(), Fator));
  // Unit 1 is UN, the product's stock unit, and unit 2 is CX. The factor inserted below makes one
  // CX equal to 12 UN.
  const std::vector<std::string> Unidades = {
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (1, 'UN')",
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (2, 'CX')",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, FK_UNIDADEESTOQUE) values (1, '0001', 1)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, '0001')"};
  {
    TBancoTeste T(Arquivo);
    Executa(T.Banco, Unidades);
    Executa(T.Banco, {"insert into CONVERSAOUNIDADEMEDIDA (PK, FK_UNIDADEACRESCIDA, FK_UNIDADEREDUZIDA, FATOR)"
                      " values (1, 2, 1, 12)"});
  }
  // Upgrades through the script under test and no further, so what is read next is the work of
  // that script and not of a later one.
  EXPECT_EQ(AtualizaBancoDados(Arquivo, NaoPergunta(), std::vector<TScriptEsquema>(Todos.begin(), Fator + 1)),
            Fator->Versao);
  TBancoTeste T(Arquivo);
  // The text shows both things at once: the value is still 12 and the column now has eight
  // decimals.
  EXPECT_EQ(Linhas(T.Banco, "select PK, FATOR from CONVERSAOUNIDADEMEDIDA"), (TLinhas{{"1", "12.00000000"}}));
  Executa(T.Banco, {"insert into CONVERSAOUNIDADEMEDIDA (PK, FK_UNIDADEACRESCIDA, FK_UNIDADEREDUZIDA, FATOR)"
                    " values (2, 1, 2, 12345.12345678)"});
  EXPECT_EQ(Linhas(T.Banco, "select FATOR from CONVERSAOUNIDADEMEDIDA where PK = 2"), (TLinhas{{"12345.12345678"}}));
  // Converts 3 CX at the factor kept from before the upgrade: 3 x 12 = 36. The second factor,
  // stored in the opposite direction from UN to CX, must not be picked here.
  EXPECT_EQ(Linhas(T.Banco, "select NQUANTIDADECONVERTIDA from P_CONVERTEUNIDADEESTOQUE(2, 1, 3, 0)"),
            (TLinhas{{"36.000000"}}));
}

// The items' ST reductions of a database from before they had four decimals
// keep their values through the upgrade, then hold four decimals.
TEST(AdministraBanco, ReducaoSTDosItensGanhaDecimais) {
  const Pasta P;
  const std::string Arquivo = P / "antigo.fdb";
  const std::vector<TScriptEsquema>& Todos = ScriptsDoEsquema();
  const auto Reducao = std::find_if(Todos.begin(), Todos.end(), [](const TScriptEsquema& S) {
    return S.Nome == "506-difal-mva-ajustada-reducao-st.sql";
  });
  ASSERT_NE(Reducao, Todos.end());
  CriaBancoDados(
      Arquivo, [] { return std::string("Antes1"); }, std::vector<TScriptEsquema>(Todos.begin(), Reducao));
  const char* const Tabelas[] = {"ITENSPEDIDOVENDA", "ITENSNOTAFISCALSAIDA", "ITENSNOTAENTRADA", "ITENSPEDIDOCOMPRA"};
  {
    TBancoTeste T(Arquivo);
    // The row goes in before the upgrade, while the columns still have fewer decimals; 12.34 must
    // then come back as 12.3400 from all four tables.
    for (const char* Tabela : Tabelas)
      Executa(T.Banco, {std::string("insert into ") + Tabela + " (PK, REDUCAOICMSSUBSTTRIB) values (1, 12.34)"});
  }
  EXPECT_EQ(AtualizaBancoDados(Arquivo, NaoPergunta(), std::vector<TScriptEsquema>(Todos.begin(), Reducao + 1)),
            Reducao->Versao);
  TBancoTeste T(Arquivo);
  for (const char* Tabela : Tabelas) {
    SCOPED_TRACE(Tabela);
    EXPECT_EQ(Linhas(T.Banco, std::string("select REDUCAOICMSSUBSTTRIB from ") + Tabela), (TLinhas{{"12.3400"}}));
    // Needs all four decimals: a column with two would give back 33.33. The update has no "where"
    // because each table holds just the one row.
    Executa(T.Banco, {std::string("update ") + Tabela + " set REDUCAOICMSSUBSTTRIB = 33.3333"});
    EXPECT_EQ(Linhas(T.Banco, std::string("select REDUCAOICMSSUBSTTRIB from ") + Tabela), (TLinhas{{"33.3333"}}));
  }
}

// The customers' start of charging outside the keys the rules read (0, 7,
// none) becomes 1, which starts on the same day; the keys then refer to
// the table, which refuses any other.
TEST(AdministraBanco, InicioCobrancaDosClientesNasChavesDaTabela) {
  const Pasta P;
  const std::string Arquivo = P / "antigo.fdb";
  const std::vector<TScriptEsquema>& Todos = ScriptsDoEsquema();
  const auto Inicio = std::find_if(Todos.begin(), Todos.end(), [](const TScriptEsquema& S) {
    return S.Nome == "363-inicio-cobranca.sql";
  });
  ASSERT_NE(Inicio, Todos.end());
  CriaBancoDados(Arquivo, [] { return std::string("Antes1"); }, std::vector<TScriptEsquema>(Todos.begin(), Inicio));
  {
    TBancoTeste T(Arquivo);
    std::vector<std::string> Clientes;
    // Keys outside the table can only be inserted before the upgrade, as afterwards the foreign
    // key refuses them. The customers get PK 1 to 5 in this order, so "0 1 3 7 null" has to become
    // "1 1 3 1 1".
    const char* Chaves[] = {"0", "1", "3", "7", "null"};
    for (int I = 0; I < 5; ++I)
      Clientes.push_back("insert into CLIENTES (PK, FK_INICIOCOBRANCA) values (" + std::to_string(I + 1) + ", " +
                         Chaves[I] + ")");
    Executa(T.Banco, Clientes);
  }
  EXPECT_EQ(AtualizaBancoDados(Arquivo, NaoPergunta(), std::vector<TScriptEsquema>(Todos.begin(), Inicio + 1)),
            Inicio->Versao);
  TBancoTeste T(Arquivo);
  // The inner select sets the order, because list() joins the values as it reads them.
  EXPECT_EQ(Linhas(T.Banco, "select list(FK_INICIOCOBRANCA, ' ') from (select FK_INICIOCOBRANCA from CLIENTES order by PK)"),
            (TLinhas{{"1 1 3 1 1"}}));
  EXPECT_EQ(Linhas(T.Banco, "select list(PK, ' ') from (select PK from INICIOCOBRANCA order by PK)"),
            (TLinhas{{"1 2 3 4 5"}}));
  EXPECT_THROW(Executa(T.Banco, {"update CLIENTES set FK_INICIOCOBRANCA = 9 where PK = 1"}), EKvErroBanco);
  // The refused update must have left the value that the upgrade gave.
  EXPECT_EQ(Linhas(T.Banco, "select FK_INICIOCOBRANCA from CLIENTES where PK = 1"), (TLinhas{{"1"}}));
}

TEST(AdministraBanco, FalhasDizemOScriptEOComando) {
  const Pasta P;
  EXPECT_THROW(AtualizaBancoDados(P / "nao-existe.fdb", NaoPergunta()), EAdministraBanco);

  // A good first script is followed by one whose first command works and whose second reads a
  // table that does not exist, so the failure comes in the middle of the creation.
  const std::vector<TScriptEsquema> Defeituoso{ScriptsDoEsquema().front(),
                                               {2, "002-defeito.sql", "create table OK (PK integer);\nselect * from NADA;"}};
  const std::string Arquivo = P / "defeito.fdb";
  // Caught by hand in order to look at the message. FAIL is reached only when nothing was thrown,
  // and an exception of another type also fails the test.
  try {
    CriaBancoDados(Arquivo, NaoPergunta(), Defeituoso);
    FAIL();
  } catch (const EAdministraBanco& E) {
    const std::string Mensagem = E.what();
    // rfind with position 0 can match only at the start, so the message has to begin with the name
    // of the script; the next check wants the failing command's text in it.
    EXPECT_EQ(Mensagem.rfind("002-defeito.sql: ", 0), 0u) << Mensagem;
    EXPECT_NE(Mensagem.find("NADA"), std::string::npos) << Mensagem;
  }
  EXPECT_FALSE(fs::exists(Arquivo)) << "a failed creation leaves no file";

  // The same path can be used again only because the failed creation left no file. A password of
  // blanks alone counts as empty.
  EXPECT_THROW(CriaBancoDados(Arquivo, [] { return std::string(" \t"); }), EAdministraBanco);
  EXPECT_FALSE(fs::exists(Arquivo)) << "an empty password leaves no database";
}

TEST(BancoTeste, CopiaDoModeloParaTestesQueMudamDados) {
  const std::string Copia = CopiaBancoModelo();
  // Each call must give a new file, or two tests that change data would work on the same one.
  EXPECT_NE(Copia, CopiaBancoModelo());
  {
    TBancoTeste T(Copia);
    TKvQuery Q;
    Q.SetDatabase(&T.Banco);
    Q.SetSQLText("delete from ALIQUOTASICMSPORESTADO");
    Q.ExecutaSQL();
    // The "is not null" matters: with a null in the list, "not in" is never true and no row would
    // be deleted. The 0 expected below also means that no company of the model refers to a state.
    Q.SetSQLText("delete from ESTADOS where PK not in (select FK_ESTADOS from EMPRESAS where FK_ESTADOS is not null)");
    Q.ExecutaSQL();
    EXPECT_EQ(Numero(T.Banco, "select count(*) from ESTADOS"), 0);
  }
  // Opened after the copy lost its states: the model must still have its 27.
  TBancoTeste Modelo(BancoModelo());
  EXPECT_EQ(Numero(Modelo.Banco, "select count(*) from ESTADOS"), 27);
}

// A write an earlier version granted where it no longer belongs is taken
// back by the upgrade; the rights that belong stay.
TEST(AdministraBanco, AtualizacaoTiraAsEscritasQueNaoPertencem) {
  const std::string Arquivo = CopiaBancoModelo();
  {
    TBancoTeste T(Arquivo);
    // Adds rights by hand to a copy that is already at the last version. No script is left to run,
    // so taking them back has to be part of every upgrade.
    Executa(T.Banco, {"grant insert, update, delete on CONFIGURACAOLOJA to KOVRA_MODULOS",
                      "grant update on USUARIOS to KOVRA_CONFIGURACOES"});
  }
  AtualizaBancoDados(Arquivo, NaoPergunta());
  // The two rows with Pode true keep the test honest: an upgrade that took away too much would
  // fail there.
  const struct {
    const char* Usuario;
    const char* Comando;
    bool Pode;
  } Casos[] = {
      {UsuarioBancoModulos, "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (900, 1)", false},
      {UsuarioBancoModulos, "delete from CONFIGURACAOLOJA", false},
      {UsuarioBancoConfiguracoes, "update USUARIOS set SUPERVISORGERAL = 'S'", false},
      {UsuarioBancoConfiguracoes, "update CONFIGURACAOLOJA set USACAIXA = 'S'", true},
      {UsuarioBancoModulos, "update IMAGENS set DESCRICAO = 'x'", true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Usuario) + ": " + C.Comando);
    // A new connection for each row, since the user is fixed when it opens.
    TBancoTeste T(Arquivo);
    T.Banco.SetParams({std::string("User_Name=") + C.Usuario});
    if (C.Pode)
      EXPECT_NO_THROW(Executa(T.Banco, {C.Comando}));
    else
      EXPECT_THROW(Executa(T.Banco, {C.Comando}), EKvErroBanco);
  }
}

// The operations of a database from before the inventory mark are not for
// inventory counts after the upgrade, and a new one is not either unless told.
TEST(AdministraBanco, OperacoesExistentesNaoSaoDeInventario) {
  const Pasta P;
  const std::string Arquivo = P / "antigo.fdb";
  const std::vector<TScriptEsquema>& Todos = ScriptsDoEsquema();
  const auto Inventario = std::find_if(
      Todos.begin(), Todos.end(), [](const TScriptEsquema& S) { return S.Nome == "520-lancamento-inventario.sql"; });
  ASSERT_NE(Inventario, Todos.end());
  CriaBancoDados(
      Arquivo, [] { return std::string("Antes1"); }, std::vector<TScriptEsquema>(Todos.begin(), Inventario));
  {
    TBancoTeste T(Arquivo);
    // Inserted before the upgrade, when the mark does not exist yet; the script itself has to give
    // this row its "N".
    Executa(T.Banco, {"insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO) values (1, 1, 'ANTIGA')"});
  }
  EXPECT_EQ(AtualizaBancoDados(Arquivo, NaoPergunta(), std::vector<TScriptEsquema>(Todos.begin(), Inventario + 1)),
            Inventario->Versao);
  TBancoTeste T(Arquivo);
  // Row 2 does not mention the mark and has to get "N" by default, while row 3 sets "S" and has to
  // keep it.
  Executa(T.Banco, {"insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO) values (2, 2, 'NOVA')",
                    "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, DESCRICAO, LANCAMENTOINVENTARIO)"
                    " values (3, 3, 'CONTAGEM', 'S')"});
  EXPECT_EQ(Linhas(T.Banco, "select PK, LANCAMENTOINVENTARIO from OPFISICAESTOQUE order by PK"),
            (TLinhas{{"1", "N"}, {"2", "N"}, {"3", "S"}}));
}
