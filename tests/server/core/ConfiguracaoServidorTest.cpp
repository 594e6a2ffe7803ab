/*
 * Tests how the settings file, the login file, the environment and stored passwords together
 * decide a database's name and login, and how the frame limit is read. Most tests write a settings
 * file, call ConfiguraBancoDados on a fresh database object and compare the name and parameters it
 * was given, with no connection made. Two go further and open a query, since the missing database
 * and the change of database show only there. The settings name and the environment belong to the
 * whole process, so each test starts by resetting them.
 */
#include "server/core/ConfiguracaoServidor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/db/DataBase.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/os/IniFile.h"
#include "platform/crypto/Segredos.h"
#include "platform/os/Programa.h"

namespace fs = std::filesystem;

// The settings file lives beside the program: here, beside this test.
class ConfiguracaoServidorTest : public ::testing::Test {
protected:
  // One test below points the settings name to another folder and several set the login variables;
  // without this reset their values would reach the next test.
  void SetUp() override {
    DefineArquivoIniServidor("ServerKovraEmpresarial.ini");
    unsetenv("KOVRA_BANCO_USUARIO");
    unsetenv("KOVRA_BANCO_SENHA");
  }
  void TearDown() override {
    // Removing a file that a test did not write is no error, so both can be removed every time.
    fs::remove(Ini);
    fs::remove(Login);
  }
  // The mode is set explicitly because a login file open to others is refused, and the one a new
  // file gets depends on the process's umask.
  static void Escreve(const std::string& Caminho, const std::string& Conteudo, mode_t Modo = 0600) {
    std::ofstream(Caminho) << Conteudo;
    chmod(Caminho.c_str(), Modo);
  }
  const std::string Ini = PastaDoPrograma() + "ServerKovraEmpresarial.ini";
  const std::string Login = PastaDoPrograma() + "LoginBanco.ini";
};

TEST_F(ConfiguracaoServidorTest, ArquivoAusenteDizOCaminhoAoLadoDoPrograma) {
  TKvDataBase Banco;
  Banco.SetDatabaseName("antes.fdb");
  try {
    // No settings file was written, so this must raise, and it must do so before touching the
    // database: the name set above is expected unchanged.
    ConfiguraBancoDados("Server", Banco, false);
    FAIL();
  } catch (const EArquivoIniServidor& E) {
    EXPECT_EQ(E.what(), "O arquivo de inicialização não foi encontrado.\r\n" + Ini);
  }
  EXPECT_EQ(Banco.DatabaseName(), "antes.fdb");
  EXPECT_EQ(PegaArquivoIniServidor(), "ServerKovraEmpresarial.ini");
}

TEST_F(ConfiguracaoServidorTest, SecoesELoginPadrao) {
  // The user in "[Server]" is there to be ignored, as that section is configured without its own
  // login. "[Correio]" has a user but no password, so it ends up with CORREIO and the default
  // password.
  Escreve(Ini,
          "[Server]\nServerName=servidor:/dados/kovra.fdb\nUserName=ignorado\nPassword=ignorada\n"
          "[Tabelas]\nServerName=/dados/tabelas.fdb\n"
          "[Correio]\nServerName=/dados/correio.fdb\nUserName=CORREIO\n");
  setenv("KOVRA_BANCO_USUARIO", "KOVRA", 1);
  setenv("KOVRA_BANCO_SENHA", "segredo", 1);
  const struct {
    const char* Secao;
    // Whether the section's own login may replace the default one.
    bool LoginDaSecao;
    const char* Nome;
    const char* Usuario;
  } Casos[] = {
      {"Server", false, "servidor:/dados/kovra.fdb", "KOVRA"},
      {"Tabelas", false, "/dados/tabelas.fdb", "KOVRA"},
      {"Correio", true, "/dados/correio.fdb", "CORREIO"},
      {"Ausente", true, "", "KOVRA"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Secao);
    TKvDataBase Banco;
    // The four old parameters must be replaced: exactly two are expected afterwards.
    Banco.SetParams({"a", "b", "c", "d"});
    ConfiguraBancoDados(C.Secao, Banco, C.LoginDaSecao);
    EXPECT_EQ(Banco.DatabaseName(), C.Nome);
    EXPECT_EQ(Banco.Params(), (std::vector<std::string>{std::string("User_Name=") + C.Usuario,
                                                        "Password=segredo"}));
    EXPECT_EQ(Banco.SQLDialect(), 3);
  }
}

// A section without a database: its first statement says so in Portuguese,
// naming the section, and never reaches the engine with an empty file name.
TEST_F(ConfiguracaoServidorTest, SecaoSemBancoDizASecaoAoConectar) {
  // "[Correio]" exists without a ServerName and "[Tabelas]" does not exist at all; both must lead
  // to the same message.
  Escreve(Ini, "[Server]\nServerName=/dados/kovra.fdb\n[Correio]\nUserName=CORREIO\n");
  for (const char* Secao : {"Correio", "Tabelas"}) {
    SCOPED_TRACE(Secao);
    TKvDataBase Banco;
    // Configuring raises nothing here; the error waits until the query is opened.
    ConfiguraBancoDados(Secao, Banco, true);
    TKvTransaction Transacao;
    Transacao.SetDefaultDatabase(&Banco);
    TKvQuery Q;
    Q.SetDatabase(&Banco);
    Q.SetTransaction(&Transacao);
    Q.SetSQLText("select 1 from rdb$database");
    try {
      Q.Open();
      // FAIL would return from the test and skip the remaining section; this records the failure
      // and goes on.
      ADD_FAILURE() << "opened";
    } catch (const EKvErroBanco& E) {
      EXPECT_EQ(E.what(), std::string("O servidor não tem banco de dados configurado na seção [") + Secao +
                              "] (ServerName) do seu arquivo de inicialização.");
    }
    EXPECT_FALSE(Banco.Connected());
  }
}

TEST_F(ConfiguracaoServidorTest, SenhaDoCorreioGuardadaNasDuasFormas) {
  setenv("KOVRA_BANCO_USUARIO", "KOVRA", 1);
  setenv("KOVRA_BANCO_SENHA", "segredo", 1);
  const TChaveSegredos Chave = TChaveSegredos::Abre(ArquivoChaveSegredos());
  // The same password in its two stored forms: both must be read back as "correio1".
  for (const std::string& Guardada : {CriptografaTexto("correio1", ConjuntoChavesSenhas),
                                      GravaSegredo("correio1", Chave)}) {
    SCOPED_TRACE(Guardada);
    Escreve(Ini, "[Correio]\nServerName=/dados/correio.fdb\nUserName=CORREIO\nPassword=" + Guardada + "\n");
    TKvDataBase Banco;
    ConfiguraBancoDados("Correio", Banco, true);
    EXPECT_EQ(Banco.Params(), (std::vector<std::string>{"User_Name=CORREIO", "Password=correio1"}));
    TKvDataBase Principal;
    // The settings have no "[Server]" section at this point, and the login still comes from the
    // environment.
    ConfiguraBancoDados("Server", Principal, false);  // only "Correio" reads its own login
    EXPECT_EQ(Principal.Params()[1], "Password=segredo");
  }
}

// A database user logs in with its own password, kept in the settings; on a
// server it must be there, never the owner's.
TEST_F(ConfiguracaoServidorTest, UsuarioDoBancoEntraComASuaPropriaSenha) {
  setenv("KOVRA_BANCO_USUARIO", "DONO", 1);
  setenv("KOVRA_BANCO_SENHA", "do-dono", 1);
  // The password is encrypted with the key of the default key file, the one the configuration will
  // look for.
  const std::string Guardada = std::string("[") + SecaoUsuariosBanco + "]\nKOVRA_MODULOS=" +
                               GravaSegredo("dos-modulos", TChaveSegredos::Abre(ArquivoChaveSegredos())) + "\n";
  const struct {
    const char* Banco;
    std::string Secao;
    // Null where the configuration must be refused. The same missing password falls back to the
    // owner's for a plain path, but not for a name with a host in front.
    const char* Senha;
  } Casos[] = {
      {"/dados/kovra.fdb", Guardada, "dos-modulos"},
      {"/dados/kovra.fdb", "", "do-dono"},  // the embedded engine checks none
      {"127.0.0.1/3050:/dados/kovra.fdb", Guardada, "dos-modulos"},
      {"127.0.0.1/3050:/dados/kovra.fdb", "", nullptr},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Banco) + (C.Secao.empty() ? " sem senha" : " com senha"));
    Escreve(Ini, "[Server]\nServerName=" + std::string(C.Banco) + "\n" + C.Secao);
    TKvDataBase Banco;
    // The user is passed by name, so the expected user is KOVRA_MODULOS even where the password is
    // the owner's.
    if (!C.Senha) {
      EXPECT_THROW(ConfiguraBancoDados("Server", Banco, false, UsuarioBancoModulos), EArquivoIniServidor);
      continue;
    }
    ConfiguraBancoDados("Server", Banco, false, UsuarioBancoModulos);
    EXPECT_EQ(Banco.Params(), (std::vector<std::string>{"User_Name=KOVRA_MODULOS", std::string("Password=") + C.Senha}));
  }
}

// A settings file named by its path: the key file and the database login lie
// in its folder, not the program's.
TEST_F(ConfiguracaoServidorTest, ArquivoNomeadoTrazAChaveEOLoginDaSuaPasta) {
  const fs::path Pasta = fs::temp_directory_path() / ("kv-ini-" + std::to_string(getpid()));
  fs::create_directories(Pasta);
  const fs::path Outro = Pasta / "Segundo.ini";
  Escreve((Pasta / "LoginBanco.ini").string(), "[Login]\nUserName=DAPASTA\nPassword=dela\n");
  // A decoy beside the program: if it were read, the user would be DOPROGRAMA instead of DAPASTA.
  Escreve(Login, "[Login]\nUserName=DOPROGRAMA\nPassword=dele\n");
  // The key is opened in this same folder, so the password can be read back only if the
  // configuration takes its key from there too.
  Escreve(Outro.string(), std::string("[Server]\nServerName=/dados/segundo.fdb\n[") + SecaoUsuariosBanco +
                              "]\nKOVRA_GENERICO=" +
                              GravaSegredo("generica", TChaveSegredos::Abre(ArquivoChaveSegredos(Pasta))) + "\n");
  DefineArquivoIniServidor(Outro.string());
  EXPECT_EQ(CaminhoArquivoIniServidor(), Outro.string());
  TKvDataBase Principal, Generico;
  ConfiguraBancoDados("Server", Principal, false);
  ConfiguraBancoDados("Server", Generico, false, UsuarioBancoGenerico);
  // The folder can go before the checks, as both database objects already hold their values.
  fs::remove_all(Pasta);
  EXPECT_EQ(Principal.DatabaseName(), "/dados/segundo.fdb");
  EXPECT_EQ(Principal.Params(), (std::vector<std::string>{"User_Name=DAPASTA", "Password=dela"}));
  EXPECT_EQ(Generico.Params(), (std::vector<std::string>{"User_Name=KOVRA_GENERICO", "Password=generica"}));
}

TEST_F(ConfiguracaoServidorTest, LoginPadraoDoArquivoSoDoDono) {
  Escreve(Login, "[Login]\nUserName=DOARQUIVO\nPassword=dele\n");
  const TLoginBanco L = LoginPadraoBanco();
  EXPECT_EQ(L.Usuario, "DOARQUIVO");
  EXPECT_EQ(L.Senha, "dele");
  // Readable by others, the file is refused outright.
  chmod(Login.c_str(), 0644);
  EXPECT_THROW(LoginPadraoBanco(), EArquivoIniServidor);
  // The file is still refused at this point, so getting an answer shows that a user in the
  // environment keeps it from being read. The password is then empty, as its own variable is not
  // set, and is not filled in from the file.
  setenv("KOVRA_BANCO_USUARIO", "DOAMBIENTE", 1);
  EXPECT_EQ(LoginPadraoBanco().Usuario, "DOAMBIENTE");
  EXPECT_EQ(LoginPadraoBanco().Senha, "");
}

TEST_F(ConfiguracaoServidorTest, ConfigurarDesconectaEOProximoComandoConectaNoNovoBanco) {
  const fs::path Pasta = fs::temp_directory_path() / ("kv-cfg-" + std::to_string(getpid()));
  fs::create_directories(Pasta);
  const std::string Primeiro = (Pasta / "um.fdb").string(), Segundo = (Pasta / "dois.fdb").string();
  for (const std::string& Arquivo : {Primeiro, Segundo}) {
    TKvDataBase Novo;
    Novo.SetDatabaseName(Arquivo);
    // Forced writes are turned off, which makes creating these short-lived databases faster.
    Novo.SetParams({"force_write=0"});
    Novo.CreateDatabase();
  }
  TKvDataBase Banco;
  TKvTransaction Transacao;
  Banco.SetDefaultTransaction(&Transacao);
  Transacao.SetDefaultDatabase(&Banco);
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  // The engine itself tells which file it is attached to, so the test does not rely on the name
  // held by the object.
  Q.SetSQLText("select mon$database_name from mon$database");

  Escreve(Ini, "[Server]\nServerName=" + Primeiro + "\n");
  ConfiguraBancoDados("Server", Banco, false);
  EXPECT_FALSE(Banco.Connected());
  Q.Open();
  EXPECT_EQ(Q.FieldByName("MON$DATABASE_NAME").ComoTexto(), Primeiro);

  Escreve(Ini, "[Server]\nServerName=" + Segundo + "\n");
  // Configured again while the query is open: both the query and the connection must be closed, or
  // the next Open would still read the first database.
  ConfiguraBancoDados("Server", Banco, false);
  EXPECT_FALSE(Q.Active());
  EXPECT_FALSE(Banco.Connected());
  Q.Open();
  EXPECT_EQ(Q.FieldByName("MON$DATABASE_NAME").ComoTexto(), Segundo);
  // The connection is closed before the folder goes, as the engine keeps the database file open.
  Q.Close();
  Banco.Close();
  fs::remove_all(Pasta);
}

TEST_F(ConfiguracaoServidorTest, LimiteQuadroEmMB) {
  // The value counts units of 1 << 20 bytes, so 16 gives 16777216, and no line gives 64 units.
  // 4095 is the largest accepted: 4096 << 20 is 2 to the 32nd, one more than 32 bits hold. "64k"
  // must be refused whole, not read as 64.
  const struct {
    const char* Linha;
    uint32_t Limite;  // 0: refused
  } Casos[] = {
      {"", 64u << 20}, {"LimiteQuadroMB=16\n", 16u << 20}, {"LimiteQuadroMB=4095\n", 4095u << 20},
      {"LimiteQuadroMB=0\n", 0}, {"LimiteQuadroMB=4096\n", 0}, {"LimiteQuadroMB=64k\n", 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Linha);
    Escreve(Ini, std::string("[Server]\n") + C.Linha);
    // The file is opened again for each case, after its new content was written.
    const TIniFile Arquivo(Ini);
    if (C.Limite) EXPECT_EQ(LimiteQuadroServidor(Arquivo), C.Limite);
    else EXPECT_THROW(LimiteQuadroServidor(Arquivo), std::runtime_error);
  }
}
