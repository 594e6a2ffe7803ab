// The client program's start against the application server on 127.0.0.1.
// The start runs once per process (it keeps the single-instance lock and
// the closing flag for the whole run), so each run is made in a child
// process, which writes back what the user saw.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "client/InicioCliente.h"
#include "client/LibSenhaEntrada.h"
#include "client/NumeroIP.h"
#include "platform/os/IniFile.h"
#include "platform/os/InstanciaUnica.h"
#include "platform/os/Programa.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "platform/crypto/Segredos.h"
#include "server/core/SenhaUsuario.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"
#include "tests/client/ProgramaTeste.h"

namespace fs = std::filesystem;
using Driver = TDriverSemJanela;

namespace {

// The /proc link gives the name of the binary that is really running. The tests use it for the
// lock, for the update copy and for the argument the launcher receives, so renaming the binary
// needs no change here.
std::string NomeDoPrograma() { return fs::read_symlink("/proc/self/exe").filename().string(); }

// An unknown name and a wrong password are both refused with this same text, so the tests compare
// either case against it.
const std::string RecusaLogin = "Usuário/Senha não cadastrado.";

// The tests share one server and its database, while the settings file is removed around each of
// them. That file has a fixed path in the program's folder, so two processes running these tests
// from one folder would overwrite each other's settings.
class InicioCliente : public ::testing::Test {
protected:
  // COMUM may use the system but no company; SEMSISTEMA may not use it.
  static void SetUpTestSuite() {
    // The server comes first because the database opened on the next line is the server's own
    // file.
    Servidor = new TServidorTeste();
    TBancoTeste B(Servidor->Arquivo());
    // Only user 10 gets a row in USUARIOSPORSISTEMA, which is what separates COMUM from
    // SEMSISTEMA. The passwords are hashed in capitals because the login edits turn what is typed
    // into upper case.
    Executa(B.Banco, {
        "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (10, 110, 'COMUM', '" +
            HashSenhaUsuario("COMUM1", 1000) + "', 'N')",
        "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (12, 112, 'SEMSISTEMA', '" +
            HashSenhaUsuario("X1", 1000) + "', 'N')",
        "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (110, 2, 10, 'S')",
    });
  }
  static void TearDownTestSuite() {
    delete Servidor;
    Servidor = nullptr;
  }
  // Removing the file before the test as well covers a run that was cut off before its TearDown.
  // Removing a file that is not there is no error.
  void SetUp() override { fs::remove(ArquivoIni()); }
  void TearDown() override { fs::remove(ArquivoIni()); }

  // The name is joined without a separator, so this relies on PastaDoPrograma() ending in one.
  static std::string ArquivoIni() { return PastaDoPrograma() + "KovraEmpresarial.ini"; }
  // The server of the settings, and company 1 chosen on an earlier run.
  static void GravaServidor(int Porta) {
    // With the fingerprint already stored, a run on this server is not asked to trust it. The port
    // is written as given, so tests can pass one that is refused (1) or out of range (70000). The
    // company goes back to 1 on each call, which matters in loops where the round before may have
    // changed it.
    TIniFile Ini(ArquivoIni());
    Ini.WriteString("Server", "IpServer", "127.0.0.1");
    Ini.WriteString("Server", "PortaServer", std::to_string(Porta));
    Ini.WriteString("Server", "ImpressaoServidor", Servidor->Impressao());
    Ini.WriteString("Client", "EmpresaSelecionada", "1");
  }
  static int PkAdministrador() {
    TBancoTeste B(Servidor->Arquivo());
    // The administrator is not inserted by this fixture, so its key is looked up. Without such a
    // row at() throws and the test fails, instead of comparing with a made-up key.
    return std::stoi(Linhas(B.Banco, "select PK from USUARIOS where NOME = 'ADMINISTRADOR'").at(0).at(0));
  }

  static TServidorTeste* Servidor;
};
TServidorTeste* InicioCliente::Servidor = nullptr;

TEST_F(InicioCliente, PrimeiraExecucaoPedeOServidorEGravaOArquivo) {
  const int Porta = Servidor->Porta();
  // The handlers are queued before the start and meet the windows in the order they open: server
  // dialog, login, company selection.
  const TVisto V = ExecutaPrograma([Porta](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
    Janelas.QuandoAbrir([Porta](TCustomForm& Form) {
      auto& Dialogo = dynamic_cast<TFNumeroIP&>(Form);
      EXPECT_EQ(Dialogo.EcNumeroIP->Text(), "127.0.0.1");
      EXPECT_EQ(Dialogo.ENPorta->LeAsInteger(), 211);
      Dialogo.ENPorta->AtribuiAsInteger(Porta);
      Confirma(Form, "BtnConfirma");
    });
    Roteiro.Responde("Sim");  // trusts the server's certificate
    Janelas.QuandoAbrir([](TCustomForm& Form) { TentaLogin(Form, "administrador", SenhaAdministradorTeste); });
    // No company chosen yet: the selection opens at once.
    Janelas.QuandoAbrir([](TCustomForm& Form) { Confirma(Form, "BtnConfirma"); });
    SaiDoPrograma(Janelas, Roteiro);
  });
  EXPECT_EQ(V.Forms, (std::vector<std::string>{"TFNumeroIP", "TLibSenhaEntrada", "TLibSelecaoEmpresas",
                                               "TFMenuPrincipalKovarLoja"}));
  EXPECT_EQ(V.Mensagens, (std::vector<std::string>{
                             "Primeira conexão com este servidor.\r\n"
                             "Impressão digital SHA-256 do certificado do servidor:\r\n" +
                                 Servidor->Impressao() +
                                 "\r\nConfira-a com o administrador do servidor. Confia neste servidor e deseja "
                                 "continuar?",
                             "Deseja Abandonar o Sistema ?"}));
  EXPECT_EQ(V.PkUsuario, PkAdministrador());
  // The file is read again after the run has ended, so these checks see what reached the disk: the
  // typed port, the accepted fingerprint and the company chosen in the selection.
  const TIniFile Ini(ArquivoIni());
  EXPECT_EQ(Ini.ReadString("Server", "IpServer", ""), "127.0.0.1");
  EXPECT_EQ(Ini.ReadString("Server", "PortaServer", ""), std::to_string(Porta));
  EXPECT_EQ(Ini.ReadString("Server", "ImpressaoServidor", ""), Servidor->Impressao());
  EXPECT_EQ(Ini.ReadString("Client", "EmpresaSelecionada", ""), "1");
}

TEST_F(InicioCliente, TresSenhasErradasDepoisACerta) {
  GravaServidor(Servidor->Porta());
  const TVisto V = ExecutaPrograma([](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
    Janelas.QuandoAbrir([](TCustomForm& Form) {
      // All four tries happen in the same window, so TLibSenhaEntrada is expected once in the list
      // of forms. Three failures stay below the tenth, which ends the program.
      for (int I = 0; I < 3; ++I) TentaLogin(Form, "ADMINISTRADOR", "errada");
      TentaLogin(Form, "ADMINISTRADOR", SenhaAdministradorTeste);
    });
    SaiDoPrograma(Janelas, Roteiro);
  });
  EXPECT_EQ(V.Forms, (std::vector<std::string>{"TLibSenhaEntrada", "TFMenuPrincipalKovarLoja"}));
  EXPECT_EQ(V.Mensagens,
            (std::vector<std::string>{RecusaLogin, RecusaLogin, RecusaLogin, "Deseja Abandonar o Sistema ?"}));
  EXPECT_EQ(V.PkUsuario, PkAdministrador());
}

// After a refused login the edits select their text as the focus comes to
// them, so the next try replaces what was typed.
TEST_F(InicioCliente, SenhaErradaSelecionaOTextoParaODigitarDeNovo) {
  GravaServidor(Servidor->Porta());
  const TVisto V = ExecutaPrograma([](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
    Janelas.QuandoAbrir([](TCustomForm& Form) {
      TentaLogin(Form, "ADMINISTRADOR", "errada");
      auto* Usuario = Driver::Procura<TKvEditChar>(Form, "EdNomeUsuario");
      auto* Senha = Driver::Procura<TKvEditChar>(Form, "EdSenha");
      // "outro" marks that the focus is on another control, so a wrong focus and a wrong selection
      // give different notes.
      AnotaNoFilho(Form.ActiveControl() == Usuario ? Usuario->SelText() : "outro");
      Driver::Pressiona(Teclas::VK_TAB);
      AnotaNoFilho(Form.ActiveControl() == Senha ? Senha->SelText() : "outro");
      // Typing without clearing the edit is the point here: if "ERRADA" were not selected, the new
      // text would be added to it and the note would not be plain "TESTE-ADM".
      Driver::Digita(SenhaAdministradorTeste);
      AnotaNoFilho(Senha->Text());
      Confirma(Form, "BtnOk");
    });
    SaiDoPrograma(Janelas, Roteiro);
  });
  // The edits are in upper case.
  EXPECT_EQ(V.Notas, (std::vector<std::string>{"ADMINISTRADOR", "ERRADA", "TESTE-ADM"}));
  EXPECT_EQ(V.Forms, (std::vector<std::string>{"TLibSenhaEntrada", "TFMenuPrincipalKovarLoja"}));
}

TEST_F(InicioCliente, ADecimaFalhaEncerraOPrograma) {
  GravaServidor(Servidor->Porta());
  const TVisto V = ExecutaPrograma([](TDriverComTimers& Janelas, TRoteiroInteracao&) {
    Janelas.QuandoAbrir([](TCustomForm& Form) {
      // The test on ModalResult stops the loop if the window closes before the tenth try. The
      // message count below then shows the early end.
      for (int I = 1; I <= 10 && Form.ModalResult() == mrNone; ++I) {
        TentaLogin(Form, "NINGUEM" + std::to_string(I), "X");
        // A new connection each time: the server's growing wait after
        // failures belongs to the connection and the name.
        DMClient()->ShCLib.Close();
        DMClient()->SCGeralLoja.Close();
      }
    });
  });
  // Ten refusals plus the closing message make 11. This is an ASSERT because the next lines index
  // up to 10, which would be out of bounds in a shorter list.
  ASSERT_EQ(V.Mensagens.size(), 11u);
  EXPECT_EQ(V.Mensagens[9], RecusaLogin);
  EXPECT_EQ(V.Mensagens[10],
            "Somente os usuários pré-cadastrados estão autorizados \ra utilizar o sistema KovraEmpresarial - "
            "Versão: 3.60.000 .\rProcure o supervisor do Sistema para maiores informações.");
  // The main form is listed even though nobody logged in, so its presence alone does not prove a
  // login. The user key of 0 does.
  EXPECT_EQ(V.Forms, (std::vector<std::string>{"TLibSenhaEntrada", "TFMenuPrincipalKovarLoja"}));
  EXPECT_EQ(V.PkUsuario, 0);
}

TEST_F(InicioCliente, ConexaoRecusadaPerguntaEReabreODialogo) {
  // Port 1 stands for a server that cannot be reached, so the test needs nothing to be listening
  // there on 127.0.0.1.
  GravaServidor(1);
  const int Porta = Servidor->Porta();
  const TVisto V = ExecutaPrograma([Porta](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
    // This answers the question about checking the settings, and only then does the server dialog
    // open.
    Roteiro.Responde("Sim");
    Janelas.QuandoAbrir([Porta](TCustomForm& Form) {
      dynamic_cast<TFNumeroIP&>(Form).ENPorta->AtribuiAsInteger(Porta);
      Confirma(Form, "BtnConfirma");
    });
    Janelas.QuandoAbrir([](TCustomForm& Form) { TentaLogin(Form, "ADMINISTRADOR", SenhaAdministradorTeste); });
    SaiDoPrograma(Janelas, Roteiro);
  });
  EXPECT_EQ(V.Forms, (std::vector<std::string>{"TFNumeroIP", "TLibSenhaEntrada", "TFMenuPrincipalKovarLoja"}));
  // The two messages are the connection error and the question on leaving. The stored fingerprint
  // matches the server reached on the new port, so no question of trust comes between them.
  ASSERT_EQ(V.Mensagens.size(), 2u);
  EXPECT_EQ(V.Mensagens[0], "KovraEmpresarial - Versão 3.60.000\r\nOcorreu um erro na conexão com o Servidor. "
                            "Deseja verificar configuração ?");
  EXPECT_EQ(TIniFile(ArquivoIni()).ReadString("Server", "PortaServer", ""), std::to_string(Porta));
}

TEST_F(InicioCliente, ConexaoRecusadaENaoEncerraSemLogin) {
  GravaServidor(1);
  // Answering no opens neither the server dialog nor the login. The main form is still listed,
  // with user key 0 and without the question on leaving.
  const TVisto V = ExecutaPrograma([](TDriverComTimers&, TRoteiroInteracao& Roteiro) { Roteiro.Responde("Não"); });
  EXPECT_EQ(V.Forms, std::vector<std::string>{"TFMenuPrincipalKovarLoja"});
  ASSERT_EQ(V.Mensagens.size(), 1u);
  EXPECT_EQ(V.PkUsuario, 0);
}

TEST_F(InicioCliente, PortaForaDaFaixaAbreODialogoCom211) {
  // 70000 is above 65535, the highest TCP port. No answer is scripted, as the dialog is expected
  // to open straight away, showing 211 in place of the bad value.
  GravaServidor(70000);
  const TVisto V = ExecutaPrograma([](TDriverComTimers& Janelas, TRoteiroInteracao&) {
    Janelas.QuandoAbrir([](TCustomForm& Form) {
      EXPECT_EQ(dynamic_cast<TFNumeroIP&>(Form).ENPorta->LeAsInteger(), 211);
      Confirma(Form, "BtnCancela");
    });
  });
  EXPECT_EQ(V.Forms, std::vector<std::string>{"TFNumeroIP"});
  EXPECT_TRUE(V.Finalizando);
  // Cancelling must leave the file as it was: the 211 shown in the dialog is not written over the
  // 70000.
  EXPECT_EQ(TIniFile(ArquivoIni()).ReadString("Server", "PortaServer", ""), "70000");
}

TEST_F(InicioCliente, SegundaCopiaRecusada) {
  GravaServidor(Servidor->Porta());
  const TVisto V = ExecutaPrograma([](TDriverComTimers&, TRoteiroInteracao&) {
    // The copy already running holds the program's lock.
    TravaInstanciaUnica(NomeDoPrograma());
  });
  EXPECT_EQ(V.Mensagens, std::vector<std::string>{"Sistema " + NomeDoPrograma() + " encontra-se aberto."});
  EXPECT_TRUE(V.Forms.empty());
  EXPECT_TRUE(V.Finalizando);
}

TEST_F(InicioCliente, ProgramaMaisNovoNaPastaDeAtualizacaoIniciaOLancador) {
  // The process number in the name keeps the folders of simultaneous runs apart.
  const fs::path Pasta = fs::temp_directory_path() / ("kovra-atualizacao-" + std::to_string(getpid()));
  fs::create_directories(Pasta);
  const fs::path Lancador = PastaDoPrograma() + "KovraStart";
  const fs::path Saida = Pasta / "lancador.txt";
  // Written whole under another name and renamed, so that the file is never seen half written.
  std::ofstream(Lancador) << "#!/bin/sh\necho \"$1\" > '" << Saida.string() << ".tmp' && mv '" << Saida.string()
                          << ".tmp' '" << Saida.string() << "'\n";
  // A file written through a stream is not executable, and the script could not be started without
  // this.
  fs::permissions(Lancador, fs::perms::owner_all);
  const fs::path Copia = Pasta / NomeDoPrograma();
  std::ofstream(Copia) << "nova";
  {
    // The block closes this object before GravaServidor opens the same file. GravaServidor writes
    // other sections, so the update path stays for both cases.
    TIniFile Ini(ArquivoIni());
    Ini.WriteString("Atualização", "Path", Pasta.string());
  }
  struct TCaso {
    const char* Nome;
    std::chrono::hours Diferenca;
    bool Inicia;
  } Casos[] = {{"mais antigo", -std::chrono::hours(24), false}, {"mais novo", std::chrono::hours(24), true}};
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // A file left by an earlier round would otherwise pass for the launcher's answer.
    fs::remove(Saida);
    // The copy's date is set relative to the running binary, 24 hours to either side. The content
    // is "nova" in both cases, so the date alone decides whether the launcher starts.
    fs::last_write_time(Copia, fs::last_write_time("/proc/self/exe") + C.Diferenca);
    // The older copy lets the start go on to the refused connection, where "Não" ends it without
    // Finalizando. With the newer copy the program closes before any form.
    GravaServidor(1);
    const TVisto V = ExecutaPrograma([](TDriverComTimers&, TRoteiroInteracao& Roteiro) { Roteiro.Responde("Não"); });
    EXPECT_EQ(V.Finalizando, C.Inicia);
    if (!C.Inicia) continue;
    EXPECT_TRUE(V.Forms.empty());
    // The launcher runs on its own, so its file may appear after the program has ended. The wait
    // is at most 500 times 10 ms, about 5 seconds; after that the argument stays empty and the
    // comparison fails.
    for (int I = 0; I < 500 && !fs::exists(Saida); ++I) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string Argumento;
    std::getline(std::ifstream(Saida), Argumento);
    EXPECT_EQ(Argumento, NomeDoPrograma());
  }
  // The launcher lies in the program's folder, so removing Pasta would not take it away.
  fs::remove(Lancador);
  fs::remove_all(Pasta);
}

TEST_F(InicioCliente, UsuarioSemDireitoAoSistemaEncerra) {
  GravaServidor(Servidor->Porta());
  const TVisto V = ExecutaPrograma([](TDriverComTimers& Janelas, TRoteiroInteracao&) {
    // "X1" is the right password, so the refusal comes from the missing access to the system. It
    // has its own message and, unlike a wrong password, leaves no further try in the window.
    Janelas.QuandoAbrir([](TCustomForm& Form) { TentaLogin(Form, "SEMSISTEMA", "X1"); });
  });
  EXPECT_EQ(V.Mensagens, std::vector<std::string>{"Usuário sem direito a este sistema"});
  EXPECT_EQ(V.Forms, (std::vector<std::string>{"TLibSenhaEntrada", "TFMenuPrincipalKovarLoja"}));
  EXPECT_EQ(V.PkUsuario, 0);
}

TEST_F(InicioCliente, UsuarioSemDireitoAEmpresaFicaSemEmpresa) {
  const struct {
    const char* Usuario;
    const char* Senha;
    // The value expected in the file after the run. COMUM may enter the system but not company 1,
    // so the stored 1 becomes 0, while the administrator keeps it.
    const char* Empresa;
  } Casos[] = {{"COMUM", "COMUM1", "0"}, {"ADMINISTRADOR", SenhaAdministradorTeste, "1"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Usuario);
    GravaServidor(Servidor->Porta());
    const TVisto V = ExecutaPrograma([&C](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
      Janelas.QuandoAbrir([&C](TCustomForm& Form) { TentaLogin(Form, C.Usuario, C.Senha); });
      SaiDoPrograma(Janelas, Roteiro);
    });
    EXPECT_EQ(V.Mensagens, std::vector<std::string>{"Deseja Abandonar o Sistema ?"});
    EXPECT_EQ(TIniFile(ArquivoIni()).ReadString("Client", "EmpresaSelecionada", ""), C.Empresa);
  }
}

TEST_F(InicioCliente, LoginDepoisDoInicioNuncaFechaPorFalhas) {
  GravaServidor(Servidor->Porta());
  const TVisto V = ExecutaPrograma(
      [](TDriverComTimers& Janelas, TRoteiroInteracao&) {
        Janelas.QuandoAbrir([](TCustomForm& Form) {
          // Eleven tries go one past the tenth failure that closes the login at the start. Here
          // the window must still be open, with ModalResult at mrNone, until it is cancelled.
          for (int I = 1; I <= 11; ++I) {
            TentaLogin(Form, "OUTRO" + std::to_string(I), "X");
            DMClient()->ShCLib.Close();
            DMClient()->SCGeralLoja.Close();
          }
          EXPECT_EQ(Form.ModalResult(), mrNone);
          Confirma(Form, "BtnCancela");
        });
      },
      [] {
        // This body replaces the normal start, so it has to prepare the units and connect by
        // itself before it opens the login. A failed ASSERT_TRUE leaves only this lambda.
        IniciaUnidades();
        ASSERT_TRUE(ConectaServidor(IpServidor(), NomeServidor(), PortaServidor()));
        EXPECT_FALSE(AbreLibSenhaEntrada(nullptr, false));
      });
  EXPECT_EQ(V.Mensagens, std::vector<std::string>(11, RecusaLogin));
  EXPECT_EQ(V.Forms, std::vector<std::string>{"TLibSenhaEntrada"});
}

TEST_F(InicioCliente, LoginLembradoEntraSozinho) {
  const std::string Chave = ArquivoChaveSegredos().string();
  // Noted before the key is opened, so that the end of the test removes the key file only if it
  // was not there before.
  const bool ChaveExistia = fs::exists(Chave);
  const struct {
    const char* Senha;
    bool Entra;
  } Casos[] = {{SenhaAdministradorTeste, true}, {"ERRADA", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Senha);
    GravaServidor(Servidor->Porta());
    {
      TIniFile Ini(ArquivoIni());
      Ini.WriteString("Login", "Usuario", "ADMINISTRADOR");
      // The password is stored under the key from the same file the program uses, so the start can
      // turn it back into text. The wrong case shows this, with "ERRADA" filled in the edit.
      Ini.WriteString("Login", "Senha", GravaSegredo(C.Senha, TChaveSegredos::Abre(Chave)));
    }
    const TVisto V = ExecutaPrograma([&C](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
      // With the right password no handler is queued for the login window: it opens and closes
      // without help. With the wrong one it stays open, and the handler has to cancel it.
      if (C.Entra) return SaiDoPrograma(Janelas, Roteiro);
      Janelas.QuandoAbrir([](TCustomForm& Form) {
        auto& Login = dynamic_cast<TLibSenhaEntrada&>(Form);
        EXPECT_EQ(Login.EdNomeUsuario->Text(), "ADMINISTRADOR");
        EXPECT_EQ(Login.EdSenha->Text(), "ERRADA");
        Confirma(Form, "BtnCancela");
      });
    });
    // Both cases list the same forms, so only the message and the user key tell a login from a
    // refusal.
    EXPECT_EQ(V.Forms, (std::vector<std::string>{"TLibSenhaEntrada", "TFMenuPrincipalKovarLoja"}));
    EXPECT_EQ(V.Mensagens,
              std::vector<std::string>{C.Entra ? "Deseja Abandonar o Sistema ?" : RecusaLogin.c_str()});
    EXPECT_EQ(V.PkUsuario, C.Entra ? PkAdministrador() : 0);
  }
  if (!ChaveExistia) fs::remove(Chave);
}

}  // namespace
