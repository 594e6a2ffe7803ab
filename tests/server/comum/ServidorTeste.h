#pragma once
// The application server started in the test on 127.0.0.1 (a free port),
// over a fresh copy of the test database, with a TLS certificate made beside
// its settings, and client connections to it that pin that certificate. It
// answers refused logins at once: their delays are tested on the count,
// whose clock moves on by each wait it skipped.
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Espera.h"
#include "platform/net/Protocolo.h"
#include "platform/net/ServidorTcp.h"
#include "platform/net/SocketConnection.h"
#include "platform/net/Soquete.h"
#include "server/core/FalhasLogin.h"
#include "tests/server/comum/BancoTeste.h"

class TCatalogoModulos;

class TServidorTeste {
public:
  // Configuracao: more lines of the settings file's section "Server";
  // Catalogo: the module definitions it serves, the server's own by default;
  // Modelo: the model database its copy is made of.
  explicit TServidorTeste(const std::string& Configuracao = {});
  TServidorTeste(const std::string& Configuracao, const TCatalogoModulos& Catalogo,
                 const std::string& Modelo = ArquivoBancoModelo());
  ~TServidorTeste();

  const std::string& Arquivo() const { return FArquivo; }
  int Porta() const { return FServidor->Porta(); }
  // The SHA-256 fingerprint of the server's certificate.
  const std::string& Impressao() const { return FImpressao; }
  // Stops the server; every session ends (its transactions roll back).
  void Para() { FServidor->Para(); }
  // Starts the stopped server again on the same port, as a restarted program.
  void Reinicia();

  // A connection that said hello to the server object.
  std::unique_ptr<TKvSocketConnection> Conecta() const;
  // A socket to the server after the TLS handshake, for raw frames.
  TSoquete ConectaSoquete() const;

private:
  const TCatalogoModulos& FCatalogo;
  std::string FArquivo;
  std::string FImpressao;
  TEspera FEsperaAnterior;
  TRelogio FRelogioAnterior;
  std::unique_ptr<TServidorTcp> FServidor;
};

// The server's session in this process, over a fresh copy of the test
// database with the settings beside the program: a connection whose
// SessaoLocal it is has each request answered by a call, with no TCP and no
// thread.
class TServidorLocal {
public:
  TServidorLocal();
  explicit TServidorLocal(const TCatalogoModulos& Catalogo,
                          const std::string& Modelo = ArquivoBancoModelo());
  ~TServidorLocal();
  TServidorLocal(const TServidorLocal&) = delete;
  TServidorLocal& operator=(const TServidorLocal&) = delete;

  const std::string& Arquivo() const { return FArquivo; }
  ISessaoProtocolo& Sessao() { return *FSessao; }

private:
  std::string FArquivo;
  std::unique_ptr<ISessaoProtocolo> FSessao;
};

// Logs the connection in as the test databases' administrator; the login
// work will give the tests their own users.
void EntraComoAdministrador(TKvSocketConnection& Conexao);

// The text of the server's refusal of the request; empty when it was served.
std::string RecusaDoServidor(const std::function<void()>& Pedido);

// A client's hello to the server object, of this protocol version.
TMensagem Ola();
// Sends the request in a frame and reads the reply; raises when the server
// closes the connection instead.
TMensagem Responde(TSoquete& S, const TMensagem& Pedido);
