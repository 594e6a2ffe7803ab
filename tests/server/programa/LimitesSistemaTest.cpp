// The server program under the system's limits on descriptors and threads:
// it refuses what it cannot serve, logs it, keeps serving the logged-in
// client, and takes new logins once the flood is over.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/crypto/CertificadoServidor.h"
#include "platform/net/Protocolo.h"
#include "platform/net/Soquete.h"
#include "platform/net/Tls.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/RDMKovraEmpresarial.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

extern char** environ;
namespace fs = std::filesystem;

namespace {

// The user that the program runs as when the limit on threads is tested:
// the system does not hold root to it.
constexpr uid_t Ninguem = 65534;

int PortaLivre() {
  TSoquete S(::socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in End{};
  End.sin_family = AF_INET;
  End.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(S.Descritor(), reinterpret_cast<sockaddr*>(&End), sizeof End);
  socklen_t Tamanho = sizeof End;
  ::getsockname(S.Descritor(), reinterpret_cast<sockaddr*>(&End), &Tamanho);
  return ntohs(End.sin_port);
}

// A connection logged in as the administrator, over TLS to the server whose
// certificate has the fingerprint; raises when refused.
TSoquete Entra(int Porta, const std::string& Impressao) {
  TVerificacaoServidor Verificacao{.Impressao = Impressao};
  TSoquete S = ConectaTls("127.0.0.1", Porta, Verificacao);
  if (Responde(S, {TTipoMensagem::Ola, {TValor::Texto(NomeServidorKovra), TValor::Inteiro32(VersaoProtocolo)}}).Tipo !=
      TTipoMensagem::Resposta)
    throw ESocketError("olá recusado");
  const TMensagem Login =
      Responde(S, {TTipoMensagem::Login, {TValor::Texto("ADMINISTRADOR"), TValor::Texto(SenhaAdministradorTeste)}});
  if (Login.Valores != std::vector<TValor>{TValor::Booleano(true)}) throw ESocketError("login recusado");
  return S;
}

bool AbreModulo(TSoquete& S) {
  return Responde(S, {TTipoMensagem::AbreModulo, {TValor::Texto("DMCadEmpresas")}}).Tipo == TTipoMensagem::Resposta;
}

// The program in a folder of its own with its settings and a copy of the
// test database, started through prlimit (and as another user when asked).
class TProgramaLimitado {
public:
  TProgramaLimitado(const std::string& Limite, bool ComoOutroUsuario)
      : FPasta(fs::temp_directory_path() / ("kv-limites-" + std::to_string(getpid()))), FPorta(PortaLivre()) {
    fs::remove_all(FPasta);
    fs::create_directories(FPasta / "trava");
    fs::copy_file(SERVIDOR_KOVRA, FPasta / "ServerKovraEmpresarial");
    fs::copy_file(CopiaBancoModelo(), FPasta / "kovra.fdb");
    std::ofstream(FPasta / "ServerKovraEmpresarial.ini")
        << "[Server]\nServerName=" << (FPasta / "kovra.fdb").string() << "\nPorta=" << FPorta
        << "\nMaximoConexoes=5000\nMaximoConexoesSemLogin=5000\nMaximoConexoesSemLoginPorEndereco=5000\n"
        // The flood's connections, which never begin their handshake, let
        // go soon: those the system holds back meanwhile get in on their
        // next try.
        << "TempoQuadro=2\n";
    GaranteCertificadoServidor(FPasta / "ServerKovraEmpresarial.ini");
    FImpressao = ImpressaoDigitalArquivo(ArquivosTlsServidor(FPasta / "ServerKovraEmpresarial.ini").Certificado);
    std::vector<std::string> Argumentos;
    if (ComoOutroUsuario) {
      for (const auto& E : fs::recursive_directory_iterator(FPasta)) ::chown(E.path().c_str(), Ninguem, Ninguem);
      ::chown(FPasta.c_str(), Ninguem, Ninguem);
      Argumentos = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    for (const std::string& A : {std::string("prlimit"), Limite, (FPasta / "ServerKovraEmpresarial").string()})
      Argumentos.push_back(A);
    std::vector<std::string> Ambiente{"FIREBIRD_LOCK=" + (FPasta / "trava").string()};
    for (char** V = environ; *V; ++V)
      if (std::string(*V).rfind("FIREBIRD_LOCK=", 0) != 0) Ambiente.push_back(*V);
    std::vector<char*> Argv, Envp;
    for (std::string& A : Argumentos) Argv.push_back(A.data());
    Argv.push_back(nullptr);
    for (std::string& V : Ambiente) Envp.push_back(V.data());
    Envp.push_back(nullptr);
    posix_spawn_file_actions_t Acoes;
    posix_spawn_file_actions_init(&Acoes);
    posix_spawn_file_actions_addopen(&Acoes, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&Acoes, 2, Log().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&Acoes, 2, 1);
    const int Erro = posix_spawnp(&FPid, Argv[0], &Acoes, nullptr, Argv.data(), Envp.data());
    posix_spawn_file_actions_destroy(&Acoes);
    if (Erro != 0) throw std::runtime_error("o servidor não partiu");
  }
  ~TProgramaLimitado() {
    ::kill(FPid, SIGTERM);
    ::waitpid(FPid, nullptr, 0);
    fs::remove_all(FPasta);
  }
  int Porta() const { return FPorta; }
  std::string Log() const { return (FPasta / "servidor.log").string(); }

  // Logs in once the server listens, or once the connections it had to let
  // go are closed; raises after about 30 s.
  TSoquete EntraQuandoPuder() const {
    for (int Tentativa = 0;; ++Tentativa) {
      try {
        return Entra(FPorta, FImpressao);
      } catch (const std::exception&) {
        if (Tentativa == 300) throw;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }

private:
  fs::path FPasta;
  int FPorta;
  std::string FImpressao;
  pid_t FPid = 0;
};

TEST(LimitesSistema, ServidorRecusaOExcessoESegueServindo) {
  BancoModelo();
  const struct {
    const char* Caso;
    std::string Limite;
    bool ComoOutroUsuario;
    const char* Registro;  // of a refused connection
  } Casos[] = {
      {"descritores", "--nofile=64", false, "Conexão recusada: sem descritores livres"},
      {"threads", "--nproc=48", true, "recusada: sem thread"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const TProgramaLimitado Programa(C.Limite, C.ComoOutroUsuario);
    TSoquete Cliente = Programa.EntraQuandoPuder();
    ASSERT_TRUE(AbreModulo(Cliente));
    std::vector<TSoquete> Enxurrada;
    for (int I = 0; I < 150; ++I) Enxurrada.push_back(ConectaTcp("127.0.0.1", Programa.Porta()));
    EXPECT_TRUE(AbreModulo(Cliente)) << "the logged-in client during the flood";
    Enxurrada.clear();
    EXPECT_TRUE(AbreModulo(Cliente)) << "the logged-in client after the flood";
    TSoquete Novo = Programa.EntraQuandoPuder();
    EXPECT_TRUE(AbreModulo(Novo));
    const std::string Registro = LeArquivo(Programa.Log());
    EXPECT_NE(Registro.find(C.Registro), std::string::npos) << Registro;
  }
}

}  // namespace
