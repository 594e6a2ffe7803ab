#pragma once
// A TCP server of the protocol over TLS: one session per connection, served
// on a thread of its own (which does the handshake first), its requests
// answered in order. A frame that breaks the protocol or its limits closes
// that connection alone, with its reason in the log.
// Connections are capped in all; those not yet logged in have a share of
// the cap, in all and per client address, so that the rest is kept for
// the logged-in ones. When the server or that share is full, a newcomer
// takes the place of the oldest connection not logged in of the addresses
// that hold most of them, if those hold more than its own; so an
// address that floods only takes turns with itself. An idle connection, a
// frame that stops arriving and one that does not arrive whole in its time
// are closed.
// A connection that cannot be served (no thread, no descriptor) is refused
// and logged; the server goes on accepting.
// The memory a big frame took (its body, its values, its answer) goes back
// to the system once the frame is served or refused.
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/base/Espera.h"
#include "platform/net/Protocolo.h"
#include "platform/net/Soquete.h"
#include "platform/net/Tls.h"

class ISessaoProtocolo {
public:
  virtual ~ISessaoProtocolo() = default;
  // The answer to one request (an error answer included); raises EProtocolo
  // when the request breaks the protocol, which closes the connection.
  virtual TMensagem Atende(const TMensagem& Pedido) = 0;
  // Whether the session has logged in: its requests are held to the small
  // limit of a login before, and its idle time is the longer one after.
  virtual bool Autenticada() const { return false; }
  // How long the session may wait for its next request before it lets go of
  // what it holds (Ociosa); none when it holds nothing.
  virtual std::optional<std::chrono::seconds> TempoAteOciosa() const { return std::nullopt; }
  // Called once the wait for the next request has passed TempoAteOciosa.
  virtual void Ociosa() {}
};

// The longest frame bodies a server reads and writes.
struct TLimitesQuadro {
  uint32_t SemLogin = TamanhoMaximoQuadroSemLogin;  // a request before the login
  uint32_t Pedido = TamanhoMaximoQuadro;            // a request after it
  uint32_t Resposta = TamanhoMaximoQuadro;          // an answer: what the clients accept
};

// A session for a connection from the client's address (dotted).
using TFabricaSessao = std::function<std::unique_ptr<ISessaoProtocolo>(const std::string& EnderecoCliente)>;

struct TLimitesConexoes {
  int MaximoConexoes = 500;
  // Connections not logged in, in all and from one address: an office
  // behind one address may log its users in at once after a restart.
  int MaximoSemLogin = 250;
  int MaximoSemLoginPorEndereco = 200;
  // The longest wait for each part of a frame already begun.
  std::chrono::seconds TempoQuadro{30};
  // The longest time a whole frame takes to arrive, from its first byte.
  std::chrono::seconds TempoQuadroTotal{120};
  // The longest wait for a request, before and after the login.
  std::chrono::seconds OciosoAntesLogin{30};
  std::chrono::seconds OciosoAposLogin{7200};
};

class TServidorTcp {
public:
  TServidorTcp(TFabricaSessao Fabrica, std::shared_ptr<TContextoTls> Tls, TLimitesQuadro Quadros = {},
               TLimitesConexoes Limites = {})
      : FFabrica(std::move(Fabrica)), FTls(std::move(Tls)), FQuadros(Quadros), FLimites(Limites) {}
  ~TServidorTcp();
  TServidorTcp(const TServidorTcp&) = delete;
  TServidorTcp& operator=(const TServidorTcp&) = delete;

  // Listens on the address (dotted) and port (0: a free one) and starts accepting.
  void Inicia(const std::string& Endereco, int Porta);
  int Porta() const { return FPorta; }
  // Stops accepting, ends every connection and waits for their threads.
  void Para();
  // The pause after a failed accept (a real one unless replaced); answers the one replaced.
  TEspera TrocaEspera(TEspera Nova);

private:
  struct TConexao {
    TSoquete Soquete;
    std::string Endereco;
    std::thread Thread;
    bool Autenticada = false;
    bool Cedida = false;  // closed to make room; no longer counted
    bool Terminada = false;
  };
  void Aceita();
  // A failed accept: logged, then retried after a pause; false when stopping.
  bool RecuperaAceitacao(int Erro);
  // Out of descriptors: takes one waiting connection and closes it; false when none was taken.
  bool RecusaSemDescritor();
  // Why the connection from the address is refused; empty when it is
  // admitted, the place of another one made free if need be. Called with
  // the lock held.
  std::string MotivoRecusa(const std::string& Endereco);
  // The connection that gives its place to one from the address: the oldest
  // not logged in of the addresses that hold most, if more than this one;
  // none otherwise. Called with the lock held.
  TConexao* CedeLugar(const std::string& Endereco);
  void Admite(TSoquete Soquete, const std::string& Endereco);
  void Serve(TConexao& Conexao);
  // The connection's session logged in: it leaves the share of those not logged in.
  void MarcaAutenticada(TConexao& Conexao);
  // Waits for the next request, telling the session when it is idle; false
  // when the connection was idle too long or closed.
  bool AguardaPedido(TConexao& Conexao, ISessaoProtocolo& Sessao) const;
  // Joins the threads of the connections ended; answers how many.
  int RecolheTerminadas();

  TFabricaSessao FFabrica;
  std::shared_ptr<TContextoTls> FTls;
  TLimitesQuadro FQuadros;
  TLimitesConexoes FLimites;
  TSoquete FEscuta;
  // Held open so that a connection can still be accepted and refused when
  // the process runs out of descriptors.
  TSoquete FReserva;
  int FPorta = 0;
  std::thread FAceitacao;
  mutable std::mutex FTrava;
  std::list<TConexao> FConexoes;
  bool FParando = false;
  TEspera FEspera = EsperaReal;
};
