// ServerKovraEmpresarial [--porta N] [--endereco A]: the application server.
// The port defaults to "Porta" of section "Server" of its settings file, else
// 211; the address to "Endereco", else loopback only; the longest request of
// a logged-in session is its "LimiteQuadroMB", the longest answer its
// "LimiteRespostaMB". Its TLS certificate and key
// lie beside the settings file (kovra-dbadmin certificado makes them).
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/base/Log.h"
#include "platform/net/ServidorTcp.h"
#include "platform/os/IniFile.h"
#include "platform/os/Programa.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/SessaoServidor.h"
#include "server/modules/Modulos.h"

int main(int argc, char** argv) {
  const std::string ArquivoIni = PastaDoPrograma() + "ServerKovraEmpresarial.ini";
  const TIniFile Ini(ArquivoIni);
  int Porta = Ini.ReadInteger("Server", "Porta", 211);
  std::string Endereco = Ini.ReadString("Server", "Endereco", "127.0.0.1");
  for (int I = 1; I + 1 < argc; I += 2) {
    const std::string Opcao = argv[I];
    if (Opcao == "--porta") Porta = std::stoi(argv[I + 1]);
    else if (Opcao == "--endereco") Endereco = argv[I + 1];
    else {
      std::cerr << "Uso: ServerKovraEmpresarial [--porta N] [--endereco A]\n";
      return 2;
    }
  }
  sigset_t Sinais;
  sigemptyset(&Sinais);
  sigaddset(&Sinais, SIGINT);
  sigaddset(&Sinais, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &Sinais, nullptr);  // the serving threads inherit the mask
  const TArquivosTls Tls = ArquivosTlsServidor(ArquivoIni);
  if (!std::filesystem::exists(Tls.Certificado) || !std::filesystem::exists(Tls.Chave)) {
    std::cerr << "Certificado do servidor não encontrado (" << Tls.Certificado.string()
              << "): crie-o com kovra-dbadmin certificado " << ArquivoIni << '\n';
    return 1;
  }
  std::unique_ptr<TServidorTcp> Servidor;
  TLimitesQuadro Quadros;
  TLimitesSessao Sessao;
  try {
    Quadros.Pedido = LimiteQuadroServidor(Ini);
    Sessao = LimitesSessao(Ini);
    Quadros.Resposta = Sessao.Resposta;
  } catch (const std::exception& E) {
    std::cerr << E.what() << '\n';
    return 1;
  }
  try {
    Servidor = std::make_unique<TServidorTcp>(
        [Sessao](const std::string& Cliente) {
          return std::make_unique<TSessaoServidor>(CatalogoModulos(), ConfereLoginUsuario, Cliente, Sessao);
        },
        ContextoTlsServidor(Tls.Certificado, Tls.Chave), Quadros, LimitesConexoes(ArquivoIni));
    Servidor->Inicia(Endereco, Porta);
  } catch (const std::exception& E) {
    std::cerr << E.what() << '\n';
    return 1;
  }
  RegistraLog("ServerKovraEmpresarial escutando na porta " + std::to_string(Servidor->Porta()));
  int Sinal = 0;
  sigwait(&Sinais, &Sinal);
  Servidor->Para();
  return 0;
}
