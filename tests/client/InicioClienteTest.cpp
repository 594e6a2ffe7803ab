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
#include "platform/ui/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "platform/crypto/Segredos.h"
#include "server/core/SenhaUsuario.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace fs = std::filesystem;
using Driver = TDriverSemJanela;

namespace {

// The headless driver where time flies: every enabled timer fires each time
// the application processes its messages.
class TDriverComTimers : public TDriverSemJanela {
public:
  void TimerMudou(TTimer& Timer) override {
    if (Timer.Enabled() && Timer.Interval() > 0) FTimers.insert(&Timer);
    else FTimers.erase(&Timer);
  }
  void ProcessaMensagens() override {
    const auto Timers = FTimers;
    for (TTimer* T : Timers)
      if (FTimers.count(T)) T->Dispara();
  }

private:
  std::set<TTimer*> FTimers;
};

// What the child's user saw: the forms shown modally, in order, and the
// texts of the message boxes, in order.
struct TVisto {
  std::vector<std::string> Forms, Mensagens;
  bool Finalizando = false;
  int PkUsuario = 0;
};

std::string Serializa(const TVisto& V) {
  std::ostringstream S;
  for (const auto& F : V.Forms) S << "F" << F << '\x1e';
  for (const auto& M : V.Mensagens) S << "M" << M << '\x1e';
  S << "X" << V.Finalizando << '\x1e' << "U" << V.PkUsuario << '\x1e';
  return S.str();
}

TVisto Deserializa(const std::string& Texto) {
  TVisto V;
  std::istringstream S(Texto);
  std::string Item;
  while (std::getline(S, Item, '\x1e')) {
    if (Item.empty()) continue;
    const std::string Resto = Item.substr(1);
    switch (Item[0]) {
      case 'F': V.Forms.push_back(Resto); break;
      case 'M': V.Mensagens.push_back(Resto); break;
      case 'X': V.Finalizando = Resto == "1"; break;
      case 'U': V.PkUsuario = std::stoi(Resto); break;
    }
  }
  return V;
}

void ExecutaInicio() {
  IniciaUnidades();
  ExecutaCliente();
}

// The program's run (or Corpo) in a child process: Prepara queues what the user does.
TVisto ExecutaPrograma(const std::function<void(TDriverComTimers&, TRoteiroInteracao&)>& Prepara,
                       const std::function<void()>& Corpo = ExecutaInicio) {
  int Canal[2];
  if (pipe(Canal) != 0) throw std::runtime_error("pipe");
  const pid_t Filho = fork();
  if (Filho == 0) {
    // Only the channel stays open: a copy of the server's database file
    // would keep its lock after the server closes it.
    dup2(Canal[1], 3);
    close_range(4, ~0U, 0);
    Canal[1] = 3;
    std::string Resultado;
    {
      TDriverComTimers Janelas;
      TRoteiroInteracao Roteiro;
      Prepara(Janelas, Roteiro);
      TVisto V;
      try {
        Corpo();
      } catch (const std::exception& E) {
        V.Mensagens.push_back(std::string("exceção: ") + E.what());
      }
      for (const auto& F : Janelas.Mostrados()) V.Forms.push_back(F.Classe);
      for (const auto& T : Roteiro.Textos()) V.Mensagens.push_back(T);
      V.Finalizando = KvAmbiente().Finalizando();
      V.PkUsuario = KvAmbiente().iPkUsuario;
      Resultado = Serializa(V);
    }
    for (size_t Feito = 0; Feito < Resultado.size();) {
      const ssize_t N = write(Canal[1], Resultado.data() + Feito, Resultado.size() - Feito);
      if (N <= 0) break;
      Feito += static_cast<size_t>(N);
    }
    _exit(0);
  }
  close(Canal[1]);
  std::string Resultado;
  char Bloco[4096];
  for (ssize_t N; (N = read(Canal[0], Bloco, sizeof Bloco)) > 0;) Resultado.append(Bloco, static_cast<size_t>(N));
  close(Canal[0]);
  int Estado = 0;
  waitpid(Filho, &Estado, 0);
  EXPECT_TRUE(WIFEXITED(Estado) && WEXITSTATUS(Estado) == 0) << "o processo do programa terminou mal";
  return Deserializa(Resultado);
}

std::string NomeDoPrograma() { return fs::read_symlink("/proc/self/exe").filename().string(); }

// Types into a character edit as the user would, after clearing it.
void DigitaEm(TCustomForm& Form, const char* Nome, const std::string& Texto) {
  auto* Edit = Driver::Procura<TKvEditChar>(Form, Nome);
  ASSERT_NE(Edit, nullptr) << Nome;
  Driver::Clica(*Edit);
  Edit->SetText("");
  Driver::Digita(Texto);
}

void Confirma(TCustomForm& Form, const char* Botao) { Driver::Clica(*Driver::Procura<TButton>(Form, Botao)); }

// One try of the login form.
void TentaLogin(TCustomForm& Form, const std::string& Usuario, const std::string& Senha) {
  DigitaEm(Form, "EdNomeUsuario", Usuario);
  DigitaEm(Form, "EdSenha", Senha);
  Confirma(Form, "BtnOk");
}

// The main form is left through Esc and its question.
void SaiDoPrograma(TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
  Janelas.QuandoAbrir([](TCustomForm&) { Driver::Pressiona(Teclas::VK_ESCAPE); });
  Roteiro.Responde("Sim");
}

const std::string RecusaLogin = "Usuário/Senha não cadastrado.";

class InicioCliente : public ::testing::Test {
protected:
  // COMUM may use the system but no company; SEMSISTEMA may not use it.
  static void SetUpTestSuite() {
    Servidor = new TServidorTeste();
    TBancoTeste B(Servidor->Arquivo());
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
  void SetUp() override { fs::remove(ArquivoIni()); }
  void TearDown() override { fs::remove(ArquivoIni()); }

  static std::string ArquivoIni() { return PastaDoPrograma() + "KovraEmpresarial.ini"; }
  static void GravaServidor(int Porta) {
    TIniFile Ini(ArquivoIni());
    Ini.WriteString("Server", "IpServer", "127.0.0.1");
    Ini.WriteString("Server", "PortaServer", std::to_string(Porta));
  }
  static int PkAdministrador() {
    TBancoTeste B(Servidor->Arquivo());
    return std::stoi(Linhas(B.Banco, "select PK from USUARIOS where NOME = 'ADMINISTRADOR'").at(0).at(0));
  }

  static TServidorTeste* Servidor;
};
TServidorTeste* InicioCliente::Servidor = nullptr;

TEST_F(InicioCliente, PrimeiraExecucaoPedeOServidorEGravaOArquivo) {
  const int Porta = Servidor->Porta();
  const TVisto V = ExecutaPrograma([Porta](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
    Janelas.QuandoAbrir([Porta](TCustomForm& Form) {
      auto& Dialogo = dynamic_cast<TFNumeroIP&>(Form);
      EXPECT_EQ(Dialogo.EcNumeroIP->Text(), "127.0.0.1");
      EXPECT_EQ(Dialogo.ENPorta->LeAsInteger(), 211);
      Dialogo.ENPorta->AtribuiAsInteger(Porta);
      Confirma(Form, "BtnConfirma");
    });
    Janelas.QuandoAbrir([](TCustomForm& Form) { TentaLogin(Form, "administrador", SenhaAdministradorTeste); });
    SaiDoPrograma(Janelas, Roteiro);
  });
  EXPECT_EQ(V.Forms, (std::vector<std::string>{"TFNumeroIP", "TLibSenhaEntrada", "TFMenuPrincipalKovarLoja"}));
  EXPECT_EQ(V.Mensagens, std::vector<std::string>{"Deseja Abandonar o Sistema ?"});
  EXPECT_EQ(V.PkUsuario, PkAdministrador());
  const TIniFile Ini(ArquivoIni());
  EXPECT_EQ(Ini.ReadString("Server", "IpServer", ""), "127.0.0.1");
  EXPECT_EQ(Ini.ReadString("Server", "PortaServer", ""), std::to_string(Porta));
}

TEST_F(InicioCliente, TresSenhasErradasDepoisACerta) {
  GravaServidor(Servidor->Porta());
  const TVisto V = ExecutaPrograma([](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
    Janelas.QuandoAbrir([](TCustomForm& Form) {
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

TEST_F(InicioCliente, ADecimaFalhaEncerraOPrograma) {
  GravaServidor(Servidor->Porta());
  const TVisto V = ExecutaPrograma([](TDriverComTimers& Janelas, TRoteiroInteracao&) {
    Janelas.QuandoAbrir([](TCustomForm& Form) {
      for (int I = 1; I <= 10 && Form.ModalResult() == mrNone; ++I) {
        TentaLogin(Form, "NINGUEM" + std::to_string(I), "X");
        // A new connection each time: the server's growing wait after
        // failures belongs to the connection and the name.
        DMClient()->ShCLib.Close();
        DMClient()->SCGeralLoja.Close();
      }
    });
  });
  ASSERT_EQ(V.Mensagens.size(), 11u);
  EXPECT_EQ(V.Mensagens[9], RecusaLogin);
  EXPECT_EQ(V.Mensagens[10],
            "Somente os usuários pré-cadastrados estão autorizados \ra utilizar o sistema KovraEmpresarial - "
            "Versão: 3.60.000 .\rProcure o supervisor do Sistema para maiores informações.");
  EXPECT_EQ(V.Forms, (std::vector<std::string>{"TLibSenhaEntrada", "TFMenuPrincipalKovarLoja"}));
  EXPECT_EQ(V.PkUsuario, 0);
}

TEST_F(InicioCliente, ConexaoRecusadaPerguntaEReabreODialogo) {
  GravaServidor(1);
  const int Porta = Servidor->Porta();
  const TVisto V = ExecutaPrograma([Porta](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
    Roteiro.Responde("Sim");
    Janelas.QuandoAbrir([Porta](TCustomForm& Form) {
      dynamic_cast<TFNumeroIP&>(Form).ENPorta->AtribuiAsInteger(Porta);
      Confirma(Form, "BtnConfirma");
    });
    Janelas.QuandoAbrir([](TCustomForm& Form) { TentaLogin(Form, "ADMINISTRADOR", SenhaAdministradorTeste); });
    SaiDoPrograma(Janelas, Roteiro);
  });
  EXPECT_EQ(V.Forms, (std::vector<std::string>{"TFNumeroIP", "TLibSenhaEntrada", "TFMenuPrincipalKovarLoja"}));
  ASSERT_EQ(V.Mensagens.size(), 2u);
  EXPECT_EQ(V.Mensagens[0], "KovraEmpresarial - Versão 3.60.000\r\nOcorreu um erro na conexão com o Servidor. "
                            "Deseja verificar configuração ?");
  EXPECT_EQ(TIniFile(ArquivoIni()).ReadString("Server", "PortaServer", ""), std::to_string(Porta));
}

TEST_F(InicioCliente, ConexaoRecusadaENaoEncerraSemLogin) {
  GravaServidor(1);
  const TVisto V = ExecutaPrograma([](TDriverComTimers&, TRoteiroInteracao& Roteiro) { Roteiro.Responde("Não"); });
  EXPECT_EQ(V.Forms, std::vector<std::string>{"TFMenuPrincipalKovarLoja"});
  ASSERT_EQ(V.Mensagens.size(), 1u);
  EXPECT_EQ(V.PkUsuario, 0);
}

TEST_F(InicioCliente, PortaForaDaFaixaAbreODialogoCom211) {
  GravaServidor(70000);
  const TVisto V = ExecutaPrograma([](TDriverComTimers& Janelas, TRoteiroInteracao&) {
    Janelas.QuandoAbrir([](TCustomForm& Form) {
      EXPECT_EQ(dynamic_cast<TFNumeroIP&>(Form).ENPorta->LeAsInteger(), 211);
      Confirma(Form, "BtnCancela");
    });
  });
  EXPECT_EQ(V.Forms, std::vector<std::string>{"TFNumeroIP"});
  EXPECT_TRUE(V.Finalizando);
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
  const fs::path Pasta = fs::temp_directory_path() / ("kovra-atualizacao-" + std::to_string(getpid()));
  fs::create_directories(Pasta);
  const fs::path Lancador = PastaDoPrograma() + "KovraStart";
  const fs::path Saida = Pasta / "lancador.txt";
  std::ofstream(Lancador) << "#!/bin/sh\necho \"$1\" > '" << Saida.string() << "'\n";
  fs::permissions(Lancador, fs::perms::owner_all);
  const fs::path Copia = Pasta / NomeDoPrograma();
  std::ofstream(Copia) << "nova";
  {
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
    fs::remove(Saida);
    fs::last_write_time(Copia, fs::last_write_time("/proc/self/exe") + C.Diferenca);
    GravaServidor(1);
    const TVisto V = ExecutaPrograma([](TDriverComTimers&, TRoteiroInteracao& Roteiro) { Roteiro.Responde("Não"); });
    EXPECT_EQ(V.Finalizando, C.Inicia);
    if (!C.Inicia) continue;
    EXPECT_TRUE(V.Forms.empty());
    for (int I = 0; I < 500 && !fs::exists(Saida); ++I) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string Argumento;
    std::getline(std::ifstream(Saida), Argumento);
    EXPECT_EQ(Argumento, NomeDoPrograma());
  }
  fs::remove(Lancador);
  fs::remove_all(Pasta);
}

TEST_F(InicioCliente, UsuarioSemDireitoAoSistemaEncerra) {
  GravaServidor(Servidor->Porta());
  const TVisto V = ExecutaPrograma([](TDriverComTimers& Janelas, TRoteiroInteracao&) {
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
    const char* Empresa;
  } Casos[] = {{"COMUM", "COMUM1", "0"}, {"ADMINISTRADOR", SenhaAdministradorTeste, "1"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Usuario);
    GravaServidor(Servidor->Porta());
    TIniFile(ArquivoIni()).WriteString("Client", "EmpresaSelecionada", "1");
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
        IniciaUnidades();
        ASSERT_TRUE(ConectaServidor(IpServidor(), NomeServidor(), PortaServidor()));
        EXPECT_FALSE(AbreLibSenhaEntrada(nullptr, false));
      });
  EXPECT_EQ(V.Mensagens, std::vector<std::string>(11, RecusaLogin));
  EXPECT_EQ(V.Forms, std::vector<std::string>{"TLibSenhaEntrada"});
}

TEST_F(InicioCliente, LoginLembradoEntraSozinho) {
  const std::string Chave = ArquivoChaveSegredos().string();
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
      Ini.WriteString("Login", "Senha", GravaSegredo(C.Senha, TChaveSegredos::Abre(Chave)));
    }
    const TVisto V = ExecutaPrograma([&C](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
      if (C.Entra) return SaiDoPrograma(Janelas, Roteiro);
      Janelas.QuandoAbrir([](TCustomForm& Form) {
        auto& Login = dynamic_cast<TLibSenhaEntrada&>(Form);
        EXPECT_EQ(Login.EdNomeUsuario->Text(), "ADMINISTRADOR");
        EXPECT_EQ(Login.EdSenha->Text(), "ERRADA");
        Confirma(Form, "BtnCancela");
      });
    });
    EXPECT_EQ(V.Forms, (std::vector<std::string>{"TLibSenhaEntrada", "TFMenuPrincipalKovarLoja"}));
    EXPECT_EQ(V.Mensagens,
              std::vector<std::string>{C.Entra ? "Deseja Abandonar o Sistema ?" : RecusaLogin.c_str()});
    EXPECT_EQ(V.PkUsuario, C.Entra ? PkAdministrador() : 0);
  }
  if (!ChaveExistia) fs::remove(Chave);
}

}  // namespace
