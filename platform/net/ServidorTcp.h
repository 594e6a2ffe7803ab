#pragma once
// A TCP server of the protocol: one session per connection, served on a
// thread of its own, its requests answered in order. A frame that breaks
// the protocol or its limits closes that connection alone, with its reason
// in the log.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/net/Protocolo.h"
#include "platform/net/Soquete.h"

class ISessaoProtocolo {
public:
  virtual ~ISessaoProtocolo() = default;
  // The answer to one request (an error answer included); raises EProtocolo
  // when the request breaks the protocol, which closes the connection.
  virtual TMensagem Atende(const TMensagem& Pedido) = 0;
  // Whether the session has logged in; before, its requests are held to the
  // small limit of a login.
  virtual bool Autenticada() const { return false; }
};

// The longest frame bodies a server reads and writes.
struct TLimitesQuadro {
  uint32_t SemLogin = TamanhoMaximoQuadroSemLogin;  // a request before the login
  uint32_t Pedido = TamanhoMaximoQuadro;            // a request after it
  uint32_t Resposta = TamanhoMaximoQuadro;          // an answer: what the clients accept
};

using TFabricaSessao = std::function<std::unique_ptr<ISessaoProtocolo>()>;

class TServidorTcp {
public:
  explicit TServidorTcp(TFabricaSessao Fabrica, TLimitesQuadro Limites = {})
      : FFabrica(std::move(Fabrica)), FLimites(Limites) {}
  ~TServidorTcp();
  TServidorTcp(const TServidorTcp&) = delete;
  TServidorTcp& operator=(const TServidorTcp&) = delete;

  // Listens on the address (dotted) and port (0: a free one) and starts accepting.
  void Inicia(const std::string& Endereco, int Porta);
  int Porta() const { return FPorta; }
  // Stops accepting, ends every connection and waits for their threads.
  void Para();

private:
  struct TConexao {
    TSoquete Soquete;
    std::thread Thread;
    bool Terminada = false;
  };
  void Aceita();
  void Serve(TConexao& Conexao);
  void RecolheTerminadas();

  TFabricaSessao FFabrica;
  TLimitesQuadro FLimites;
  TSoquete FEscuta;
  int FPorta = 0;
  std::thread FAceitacao;
  std::mutex FTrava;
  std::list<TConexao> FConexoes;
  bool FParando = false;
};
