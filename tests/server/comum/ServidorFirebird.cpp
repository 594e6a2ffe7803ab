/*
 * Sets up and runs a private Firebird server. The constructor prepares the folders and settings,
 * has isql create the security database, and only then starts the server and waits for its port;
 * the destructor undoes this in reverse. The same environment goes to isql and to the server, so
 * both work on the private root and not on the system's.
 */
#include "tests/server/comum/ServidorFirebird.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/net/Soquete.h"
#include "tests/server/comum/ProcessoTeste.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* SenhaSysdba = "sysdba-teste";
constexpr const char* UsuarioDono = "KOVRA_DONO";
constexpr const char* SenhaDono = "dono-teste";

bool Atende(int Porta) {
  TSoquete S(::socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in End{};
  End.sin_family = AF_INET;
  End.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  End.sin_port = htons(static_cast<uint16_t>(Porta));
  return ::connect(S.Descritor(), reinterpret_cast<sockaddr*>(&End), sizeof End) == 0;
}

// The system's installation lent to the private root; the character sets'
// module is copied, as the engine refuses it through a link.
void MontaRaiz(const fs::path& Raiz, const fs::path& Pasta, int Porta) {
  const fs::path Sistema = FIREBIRD_RAIZ;
  fs::create_directories(Raiz / "intl");
  for (const char* Item : {"firebird.msg", "plugins", "lib", "UDF", "plugins.conf"})
    fs::create_symlink(Sistema / Item, Raiz / Item);
  for (const char* Item : {"libfbintl.so", "fbintl.conf"}) fs::copy_file(Sistema / "intl" / Item, Raiz / "intl" / Item);
  // The port also goes into IpcName, which keeps servers running side by side apart.
  // DatabaseAccess limits the server to the "dados" folder, where Banco() places its paths.
  std::ofstream(Raiz / "firebird.conf") << "RemoteServicePort = " << Porta << "\n"
                                        << "RemoteBindAddress = 127.0.0.1\n"
                                        << "SecurityDatabase = " << (Raiz / "security3.fdb").string() << "\n"
                                        << "DatabaseAccess = Restrict " << (Pasta / "dados").string() << "\n"
                                        << "UdfAccess = None\n"
                                        << "IpcName = KOVRA_TESTE_" << Porta << "\n";
  // Opening the stream is enough to create the file, which stays empty.
  std::ofstream(Raiz / "databases.conf");
}

}  // namespace

// The process id keeps the folders of test programs running together apart. Within one process
// only one object may live at a time, as a second would remove the first one's folder.
TServidorFirebird::TServidorFirebird()
    : FPasta(fs::temp_directory_path() / ("kv-firebird-" + std::to_string(getpid()))), FPorta(PortaLivreLocal()) {
  fs::remove_all(FPasta);
  for (const char* Sub : {"trava", "tmp", "dados"}) fs::create_directories(FPasta / Sub);
  const fs::path Raiz = FPasta / "raiz";
  MontaRaiz(Raiz, FPasta, FPorta);
  const std::vector<std::string> Ambiente{"FIREBIRD=" + Raiz.string(), "FIREBIRD_LOCK=" + (FPasta / "trava").string(),
                                          "FIREBIRD_TMP=" + (FPasta / "tmp").string()};
  // The security database, made by the engine itself: the system's
  // administrator and the owner of the project's databases.
  const fs::path Script = FPasta / "seguranca.sql";
  // The stream is a temporary, closed at the end of the statement, so the script is complete on
  // disk when isql reads it. The users come after the input, which prepares the new database to
  // hold them.
  std::ofstream(Script) << "create database '" << (Raiz / "security3.fdb").string() << "';\n"
                        << "input '" << FIREBIRD_SEGURANCA_SQL << "';\n"
                        << "create user SYSDBA password '" << SenhaSysdba << "';\n"
                        << "create user " << UsuarioDono << " password '" << SenhaDono << "' grant admin role;\n"
                        << "grant create database to user " << UsuarioDono << ";\n"
                        << "commit;\n";
  const std::string Saida = (FPasta / "seguranca.txt").string();
  // When this raises, the destructor does not run, so the output file named in the message is
  // still there to read.
  if (RodaPrograma({ISQL_FB, "-q", "-user", "SYSDBA", "-i", Script.string()}, Saida, Ambiente) != 0)
    throw std::runtime_error("a base de segurança não foi criada: " + Saida);
  FProcesso = IniciaPrograma({FIREBIRD_SERVIDOR}, (FPasta / "firebird.txt").string(), Ambiente);
  EsperaPortaLocal(FPorta, "o servidor Firebird");
}

// The server is stopped before its folder is removed, because it works on files in there.
TServidorFirebird::~TServidorFirebird() {
  ParaPrograma(FProcesso);
  fs::remove_all(FPasta);
}

std::string TServidorFirebird::Banco(const std::string& Arquivo) const {
  return "127.0.0.1/" + std::to_string(FPorta) + ":" + (FPasta / "dados" / Arquivo).string();
}

std::vector<std::string> TServidorFirebird::AmbienteDono() const {
  return {std::string("KOVRA_BANCO_USUARIO=") + UsuarioDono, std::string("KOVRA_BANCO_SENHA=") + SenhaDono};
}

int PortaLivreLocal() {
  TSoquete S(::socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in End{};
  End.sin_family = AF_INET;
  End.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t Tamanho = sizeof End;
  // The port was left at zero, which asks the system to choose a free one; getsockname then tells
  // which.
  if (::bind(S.Descritor(), reinterpret_cast<sockaddr*>(&End), sizeof End) != 0 ||
      ::getsockname(S.Descritor(), reinterpret_cast<sockaddr*>(&End), &Tamanho) != 0)
    throw std::runtime_error("sem porta livre");
  return ntohs(End.sin_port);
}

void EsperaPortaLocal(int Porta, const std::string& Quem) {
  const auto Limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!Atende(Porta)) {
    // The limit is looked at only after a failed try, on a clock that changes of the system time
    // do not move.
    if (std::chrono::steady_clock::now() > Limite) throw std::runtime_error(Quem + " não atendeu");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}
