#include "tests/server/comum/ServidorTeste.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "platform/os/Programa.h"
#include "server/core/FalhasLogin.h"
#include "server/core/RDMKovraEmpresarial.h"
#include "server/core/SessaoServidor.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

std::unique_ptr<TServidorTcp> IniciaServidor(int Porta) {
  auto Servidor = std::make_unique<TServidorTcp>(
      [] { return std::make_unique<TSessaoServidor>(CatalogoModulos(), ConfereLoginUsuario); });
  Servidor->Inicia("127.0.0.1", Porta);
  return Servidor;
}

}  // namespace

TServidorTeste::TServidorTeste(const std::string& Configuracao)
    : FArquivo(CopiaBancoModelo()), FEsperaAnterior(FalhasLogin().TrocaEspera([](std::chrono::milliseconds) {})) {
  std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini")
      << "[Server]\nServerName=" << FArquivo << "\n" << Configuracao;
  FServidor = IniciaServidor(0);
}

void TServidorTeste::Reinicia() {
  const int Porta = FServidor->Porta();
  FServidor->Para();
  FServidor = IniciaServidor(Porta);
}

TServidorTeste::~TServidorTeste() {
  FServidor->Para();
  FalhasLogin().TrocaEspera(std::move(FEsperaAnterior));
  std::remove((PastaDoPrograma() + "ServerKovraEmpresarial.ini").c_str());
}

std::unique_ptr<TKvSocketConnection> TServidorTeste::Conecta() const {
  auto C = std::make_unique<TKvSocketConnection>();
  C->Address = "127.0.0.1";
  C->Port = Porta();
  C->ServerName = NomeServidorKovra;
  C->Open();
  return C;
}

void EntraComoAdministrador(TKvSocketConnection& Conexao) {
  if (!Conexao.Login("ADMINISTRADOR", SenhaAdministradorTeste)) throw std::runtime_error("login de teste recusado");
}
