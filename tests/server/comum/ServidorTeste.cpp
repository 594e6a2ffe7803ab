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

TServidorTeste::TServidorTeste(const std::string& Configuracao)
    : FArquivo(CopiaBancoModelo()), FEsperaAnterior(FalhasLogin().TrocaEspera([](std::chrono::milliseconds) {})) {
  std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini")
      << "[Server]\nServerName=" << FArquivo << "\n" << Configuracao;
  FServidor = std::make_unique<TServidorTcp>(
      [] { return std::make_unique<TSessaoServidor>(CatalogoModulos(), ConfereLoginUsuario); });
  FServidor->Inicia("127.0.0.1", 0);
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
