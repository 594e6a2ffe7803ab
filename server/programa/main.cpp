// ServerKovraEmpresarial [--ini ARQUIVO] [--porta N] [--endereco A]: the
// application server. Its settings file is ServerKovraEmpresarial.ini beside
// the program unless --ini names another, whose folder then holds the key
// file, the database login and the certificate, so that several servers run
// from one installation.
// The port defaults to "Porta" of section "Server" of its settings file, else
// 211; the address to "Endereco", else loopback only; the longest request of
// a logged-in session is its "LimiteQuadroMB", the longest answer its
// "LimiteRespostaMB". Its TLS certificate and key
// lie beside the settings file (kovra-dbadmin certificado makes them).
#include <csignal>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "platform/base/Log.h"
#include "platform/net/ServidorTcp.h"
#include "platform/os/IniFile.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/SessaoServidor.h"
#include "server/modules/Modulos.h"

int main(int argc, char** argv) {
  std::map<std::string, std::string> Opcoes;
  for (int I = 1; I < argc; I += 2) {
    const std::string Opcao = argv[I];
    if (I + 1 == argc || (Opcao != "--ini" && Opcao != "--porta" && Opcao != "--endereco")) {
      std::cerr << "Uso: ServerKovraEmpresarial [--ini ARQUIVO] [--porta N] [--endereco A]\n";
      return 2;
    }
    Opcoes[Opcao] = argv[I + 1];
  }
  if (Opcoes.contains("--ini")) DefineArquivoIniServidor(std::filesystem::absolute(Opcoes["--ini"]).string());
  const std::string ArquivoIni = CaminhoArquivoIniServidor();
  const TIniFile Ini(ArquivoIni);
  const int Porta = Opcoes.contains("--porta") ? std::stoi(Opcoes["--porta"]) : Ini.ReadInteger("Server", "Porta", 211);
  const std::string Endereco =
      Opcoes.contains("--endereco") ? Opcoes["--endereco"] : Ini.ReadString("Server", "Endereco", "127.0.0.1");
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
