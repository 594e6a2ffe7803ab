/*
 * Builds a working client session for tests: the server member starts first, then the constructor
 * writes the client's ini file, connects, logs in and fills the shared environment record. The
 * destructor closes the connection and removes that file. Since the environment and DMClient are
 * shared, two sessions at once would overwrite each other's state.
 */
#include "tests/Lib/core/SessaoCliente.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "platform/os/Programa.h"
#include "server/modules/Modulos.h"

TSessaoCliente::TSessaoCliente() : TSessaoCliente(CatalogoModulos()) {}

TSessaoCliente::TSessaoCliente(const TCatalogoModulos& Catalogo) : FServidor({}, Catalogo) {
  TKvAmbiente& Ambiente = KvAmbiente();
  Ambiente.ArquivoIni = "SessaoClienteTeste.ini";
  Ambiente.NumeroSistema = 2;
  GravaIniCliente("Server", "ImpressaoServidor", FServidor.Impressao());
  // The login is tried only after the connection succeeds.
  if (!ConectaServidor("127.0.0.1", "", FServidor.Porta()) ||
      !DMClient()->SCGeralLoja.Login("ADMINISTRADOR", SenhaAdministradorTeste))
    throw std::runtime_error("sessão de teste recusada");
  Ambiente.iPkUsuario = 1;
  Ambiente.iCodigoUsuario = 1;
  Ambiente.NomeUsuario = "ADMINISTRADOR";
  Ambiente.SelecionaEmpresa(1);
  Ambiente.CarregaEmpresa();
}

TSessaoCliente::~TSessaoCliente() {
  DMClient()->SCGeralLoja.Close();
  // The environment outlives the session, so it must not keep a pointer to its connection.
  KvAmbiente().RemoteServer = nullptr;
  std::remove(KvAmbiente().CaminhoArquivoIni().c_str());
}

// The :: is needed: inside the class the member's name hides the free function.
void TSessaoCliente::Executa(const std::vector<std::string>& Comandos) { ::Executa(FBanco.Banco, Comandos); }

TLinhas TSessaoCliente::Linhas(const std::string& Sql, const std::vector<TValor>& Valores) {
  return ::Linhas(FBanco.Banco, Sql, Valores);
}

void TSessaoCliente::ConfiguraCorreio(const std::vector<std::string>& Comandos) {
  const std::string Correio = CriaBancoFixo(FServidor.Arquivo(), "correio", Comandos);
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // the library connection is closed below.
  std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini")
      << "[Server]\nServerName=" << FServidor.Arquivo() << "\n[Correio]\nServerName=" << Correio << "\n";
  DMClient()->ShCLib.Close();
}
