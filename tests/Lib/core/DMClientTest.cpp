/*
 * Tests how the client finds its server, connects to it and recovers the connection. The tests of
 * ConfiguracaoCliente start without a settings file, write the one they need, call the client and
 * read back its answers or the file. Connection tests there run against TServidorAceita, which
 * accepts everything; the last test needs a real server because it checks the login. KvAmbiente,
 * DMClient and the server dialog are global, so each test has to leave them fit for the next.
 */
#include "Lib/core/DMClient.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "platform/crypto/CertificadoServidor.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/interacao/Interacao.h"
#include "platform/net/ServidorTcp.h"
#include "platform/os/IniFile.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Answers every request; enough for a connection to say hello.
class TSessaoQueAceita : public ISessaoProtocolo {
public:
  TMensagem Atende(const TMensagem&) override { return {TTipoMensagem::Resposta, {}}; }
};

// A server of TSessaoQueAceita on 127.0.0.1 with a certificate of its own
// ("<Nome>.crt" in the test's folder).
struct TServidorAceita {
  // The certificate file is generated first, since both the fingerprint and the TLS context are
  // read from it. Servers alive together need different names, or they would share the files.
  explicit TServidorAceita(const std::string& Nome) : Certificado(Nome + ".crt") {
    GeraCertificadoServidor(Certificado, Nome + ".key");
    Impressao = ImpressaoDigitalArquivo(Certificado);
    Servidor = std::make_unique<TServidorTcp>([](const std::string&) { return std::make_unique<TSessaoQueAceita>(); },
                                              ContextoTlsServidor(Certificado, Nome + ".key"));
    // Port 0 lets the system pick a free port, so two servers can run at once; Porta() tells which
    // one it was.
    Servidor->Inicia("127.0.0.1", 0);
  }
  int Porta() const { return Servidor->Porta(); }
  std::string Certificado, Impressao;
  std::unique_ptr<TServidorTcp> Servidor;
};

class ConfiguracaoCliente : public ::testing::Test {
protected:
  ConfiguracaoCliente() {
    // Set before Arquivo() is called, because the path is taken from KvAmbiente.
    KvAmbiente().ArquivoIni = "ClienteTeste.ini";
    KvAmbiente().NumeroSistema = 2;
    std::remove(Arquivo().c_str());
  }
  ~ConfiguracaoCliente() override {
    // The dialog handler is global and may hold references to a test's local variables, so it must
    // not survive the test.
    DefineDialogoServidor(nullptr);
    std::remove(Arquivo().c_str());
  }
  static std::string Arquivo() { return KvAmbiente().CaminhoArquivoIni(); }
  static void Escreve(const std::string& Texto) { std::ofstream(Arquivo()) << Texto; }

  // Stands in for the user: it gives the answers queued with Responde and keeps the texts shown,
  // in order.
  TRoteiroInteracao Roteiro;
};

// A name alone or an address alone is enough. The first case gives no port and gets 211.
TEST_F(ConfiguracaoCliente, ServidorLidoSemDialogoQuandoHaNomeOuEndereco) {
  const struct {
    const char* Arquivo;
    const char* Endereco;
    const char* Host;
    int Porta;
  } Casos[] = {
      {"[Server]\nNomeServer=servidor\n", "", "servidor", 211},
      {"[Server]\nIpServer=10.0.0.5\nPortaServer=3050\n", "10.0.0.5", "", 3050},
  };
  // Throws if it is called, so an unexpected dialog cannot pass unnoticed.
  DefineDialogoServidor([](auto&, auto&, auto&, auto&) -> bool { throw std::logic_error("sem diálogo"); });
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Arquivo);
    Escreve(C.Arquivo);
    ASSERT_TRUE(ConfiguraServidor(false));
    EXPECT_EQ(IpServidor(), C.Endereco);
    EXPECT_EQ(NomeServidor(), C.Host);
    EXPECT_EQ(PortaServidor(), C.Porta);
  }
  EXPECT_EQ(LeIniCliente("Client", "ExtensaoRelatorio"), "TXT");
  // Read straight from the file with an empty default, so the "N" proves that the calls above
  // wrote the default setting there.
  EXPECT_EQ(TIniFile(Arquivo()).ReadString("Client", "EnvioEmailOutLook", ""), "N");
}

TEST_F(ConfiguracaoCliente, PortaForaDaFaixaPedeOServidorCom211) {
  // 0 and 65536 are the neighbours of the valid range 1 to 65535. The dialog must be offered 211
  // and not the bad value.
  for (const char* Porta : {"0", "65536", "-1"}) {
    SCOPED_TRACE(Porta);
    Escreve(std::string("[Server]\nIpServer=10.0.0.5\nPortaServer=") + Porta + "\n");
    // Starts at 0 so that a dialog that never opened fails the comparison with 211.
    int Oferecida = 0;
    DefineDialogoServidor([&](auto&, auto&, int& P, auto&) {
      Oferecida = P;
      return false;
    });
    EXPECT_FALSE(ConfiguraServidor(false));
    EXPECT_EQ(Oferecida, 211);
  }
}

// There is no settings file yet, so the dialog is asked. It leaves the port alone, and the 211 it
// was offered is what gets saved.
TEST_F(ConfiguracaoCliente, DialogoGravaOServidorEscolhido) {
  DefineDialogoServidor([](std::string& Endereco, std::string& Host, int& Porta, std::string& Caminho) {
    EXPECT_EQ(Porta, 211);
    Endereco = "192.168.0.9";
    Host = "SERVIDOR";
    Caminho = "\\\\SERVIDOR\\Arquivos Comuns\\Versao";
    return true;
  });
  ASSERT_TRUE(ConfiguraServidor(false));
  const TIniFile Ini(Arquivo());
  EXPECT_EQ(Ini.ReadString("Server", "IpServer", ""), "192.168.0.9");
  EXPECT_EQ(Ini.ReadString("Server", "PortaServer", ""), "211");
  EXPECT_EQ(Ini.ReadString("Atualização", "Path", ""), "\\\\SERVIDOR\\Arquivos Comuns\\Versao");

  // With true the dialog is asked even though a server is already configured, and cancelling it
  // makes the call return false.
  DefineDialogoServidor([](auto&, auto&, auto&, auto&) { return false; });
  EXPECT_FALSE(ConfiguraServidor(true));
  EXPECT_EQ(NomeServidor(), "SERVIDOR");  // the kept settings stay
}

// The address in the file would be enough for a true result, so false shows that the file was not
// used.
TEST_F(ConfiguracaoCliente, ArquivoSomenteLeituraNaoEhLido) {
  Escreve("[Server]\nIpServer=10.0.0.5\n");
  chmod(Arquivo().c_str(), 0444);
  EXPECT_FALSE(ConfiguraServidor(false));
  EXPECT_EQ(Roteiro.Textos(),
            std::vector<std::string>{"Atributos do arquivo:" + Arquivo() + " não permitem gravação."});
  chmod(Arquivo().c_str(), 0644);
}

// The key for a company carries its number in four digits: company 7 finds EnvioRPS_0007, while 8
// has no key of its own and falls back to EnvioRPS.
TEST_F(ConfiguracaoCliente, ChavesComPadraoESecoesPorEmpresa) {
  Escreve("[Login]\nSenha=" + CriptografaTexto("SEGREDO", ConjuntoChavesSenhas) +
          "\n[Diretorios]\nEnvioRPS=/rps\nEnvioRPS_0007=/rps7\n");
  EXPECT_EQ(LeSenhaLogin(), "SEGREDO");
  EXPECT_EQ(PastaRps(true, 7), "/rps7");
  EXPECT_EQ(PastaRps(true, 8), "/rps");
  EXPECT_EQ(PastaRps(false, 7), "");
  EXPECT_EQ(LeIniClienteInteiro("CRM", "TipoEvento"), 0);
  EXPECT_EQ(LeIniCliente("Client", "CertificadoComCapicom"), "N");
  // The selected company becomes a prefix of the section, here E3_FiltroNFSaida. A filter never
  // saved reads as 0.
  KvAmbiente().SelecionaEmpresa(3);
  GravaFiltroEmpresa("FiltroNFSaida", "iUltimosDias", 30);
  EXPECT_EQ(TIniFile(Arquivo()).ReadInteger("E3_FiltroNFSaida", "iUltimosDias", 0), 30);
  EXPECT_EQ(LeFiltroEmpresa("FiltroNFSaida", "iPkSerieNF"), 0);
}

TEST_F(ConfiguracaoCliente, ConectaPeloNomeEDepoisPeloEndereco) {
  const TServidorAceita Servidor("servidor");
  // With the fingerprint already stored no question is asked, which the empty list of texts
  // confirms at the end.
  Escreve("[Server]\nImpressaoServidor=" + Servidor.Impressao + "\n");
  // The second case has a name that cannot resolve, as .invalid is a reserved domain, and must
  // connect through the address. The third has no address to fall back on.
  const struct {
    const char* Endereco;
    const char* Host;
    bool Conecta;
  } Casos[] = {
      {"", "localhost", true},
      {"127.0.0.1", "nome-que-nao-existe.invalid", true},
      {"", "nome-que-nao-existe.invalid", false},
      {"", "", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Endereco) + "/" + C.Host);
    EXPECT_EQ(ConectaServidor(C.Endereco, C.Host, Servidor.Porta()), C.Conecta);
    // The third case follows a successful one, so a failed attempt must also leave the earlier
    // connection closed.
    EXPECT_EQ(DMClient()->SCGeralLoja.Connected(), C.Conecta);
    // RemoteServer is set even when the connection fails.
    EXPECT_EQ(KvAmbiente().RemoteServer, &DMClient()->ShCLib);
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// Without a CA file the first certificate is asked for and pinned in the
// settings, the same one is then accepted silently and another is refused;
// with a CA file the chain and the address decide, without a question.
TEST_F(ConfiguracaoCliente, CertificadoDoServidorFixadoOuConferidoPelaCA) {
  const TServidorAceita Servidor("servidor"), Impostor("impostor");
  const std::string Pergunta = "Primeira conexão com este servidor.\r\n"
                               "Impressão digital SHA-256 do certificado do servidor:\r\n" +
                               Servidor.Impressao +
                               "\r\nConfira-a com o administrador do servidor. Confia neste servidor e deseja continuar?";
  const std::string Mudou = "ATENÇÃO: o certificado do servidor mudou e a conexão foi recusada.\r\n"
                            "Outra máquina pode estar se passando pelo servidor.\r\n"
                            "Impressão digital guardada: " + Servidor.Impressao + "\r\n"
                            "Impressão digital recebida: " + Impostor.Impressao + "\r\n"
                            "Se o servidor foi reinstalado, confira a nova impressão digital com o administrador.";
  const std::string NaoConfirmado =
      "O certificado do servidor não foi confirmado pela autoridade certificadora (self-signed certificate); "
      "a conexão foi recusada.";
  // The order of the cases matters, as they share one settings file: the refusal stores nothing,
  // the acceptance stores the fingerprint, and the later cases are compared with it. In the CA
  // cases servidor.crt is the server's own self-signed certificate acting as the authority, which
  // is why Impostor is turned down.
  const struct {
    const char* Caso;
    const char* ArquivoCA;
    const TServidorAceita& Alvo;
    const char* Resposta;  // to the question, when one is expected
    bool Conecta;
    std::vector<std::string> Textos;
    std::string ImpressaoGuardada;
  } Casos[] = {
      {"primeira conexão recusada pelo usuário", "", Servidor, "Não", false,
       {Pergunta, "O certificado do servidor não foi aceito; a conexão foi cancelada."}, ""},
      {"primeira conexão aceita", "", Servidor, "Sim", true, {Pergunta}, Servidor.Impressao},
      {"segunda conexão, o mesmo certificado", "", Servidor, nullptr, true, {}, Servidor.Impressao},
      {"certificado trocado", "", Impostor, nullptr, false, {Mudou}, Servidor.Impressao},
      {"CA do servidor", "servidor.crt", Servidor, nullptr, true, {}, Servidor.Impressao},
      {"CA de outro servidor", "servidor.crt", Impostor, nullptr, false, {NaoConfirmado}, Servidor.Impressao},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    GravaIniCliente("Server", "ArquivoCA", C.ArquivoCA);
    if (C.Resposta) Roteiro.Responde(C.Resposta);
    // Roteiro gathers the texts of all cases, so only those after this position belong to the
    // current one.
    const size_t Antes = Roteiro.Textos().size();
    EXPECT_EQ(ConectaServidor("127.0.0.1", "", C.Alvo.Porta()), C.Conecta);
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()), C.Textos);
    EXPECT_EQ(LeIniCliente("Server", "ImpressaoServidor"), C.ImpressaoGuardada);
    // An answer left over would mean that the expected question was never asked.
    EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
  }
}

}  // namespace

// The server stopped and started again under an open client: while it is
// down a call fails with the connection's error and nothing else breaks;
// once it is back the next call connects, logs in again and is served. A
// logoff forgets the login: the new connection is not logged in.
TEST(ReconexaoCliente, ServidorReiniciadoRefazConexaoELogin) {
  TServidorTeste Servidor;
  KvAmbiente().NumeroSistema = 2;
  KvAmbiente().ArquivoIni = "ClienteTeste.ini";
  // Storing the fingerprint beforehand avoids the question about an unknown certificate, for which
  // no answer is prepared here.
  GravaIniCliente("Server", "ImpressaoServidor", Servidor.Impressao());
  ASSERT_TRUE(ConectaServidor("127.0.0.1", "", Servidor.Porta()));
  TDMClient& Conexoes = *DMClient();
  ASSERT_TRUE(Conexoes.SCGeralLoja.Login("ADMINISTRADOR", SenhaAdministradorTeste));
  Conexoes.LembraLogin("ADMINISTRADOR", SenhaAdministradorTeste);
  // Each call needs a reply from the server, so it works as a probe of both connection and login.
  const auto CodigoEmpresa = [] { return ValorCampoPorPk("EMPRESAS", "CODIGO", 1).ComoInteiro(); };
  EXPECT_EQ(CodigoEmpresa(), 1);

  Servidor.Para();
  // Called twice to show that the first failure leaves the client able to try again and fail in
  // the same way.
  EXPECT_THROW(CodigoEmpresa(), ESocketError);
  EXPECT_THROW(CodigoEmpresa(), ESocketError);
  Servidor.Reinicia();
  EXPECT_EQ(CodigoEmpresa(), 1);
  // No call is made while the server is down this time, so the client meets the broken connection
  // in the very call that has to succeed.
  Servidor.Reinicia();
  EXPECT_EQ(CodigoEmpresa(), 1);

  Conexoes.NovaSessao();
  // A plain EXPECT_THROW would not tell a refused login from a lost connection; the message does.
  try {
    CodigoEmpresa();
    ADD_FAILURE() << "servido sem login";
  } catch (const std::exception& E) {
    EXPECT_NE(std::string(E.what()).find("faça o login"), std::string::npos) << E.what();
  }
  // DMClient outlives the local server, so its connection is closed, and the global pointer
  // cleared, before Servidor is destroyed.
  Conexoes.SCGeralLoja.Close();
  KvAmbiente().RemoteServer = nullptr;
}
