#pragma once
// A TCP server of the protocol over TLS: one session per connection, served
// on a thread of its own (which does the handshake first), its requests
// answered in order. A frame that breaks
// the protocol closes that connection alone, with its reason in the log.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/net/Protocolo.h"
#include "platform/net/Soquete.h"
#include "platform/net/Tls.h"

class ISessaoProtocolo {
public:
  virtual ~ISessaoProtocolo() = default;
  // The answer to one request (an error answer included); raises EProtocolo
  // when the request breaks the protocol, which closes the connection.
  virtual TMensagem Atende(const TMensagem& Pedido) = 0;
};

using TFabricaSessao = std::function<std::unique_ptr<ISessaoProtocolo>()>;

class TServidorTcp {
public:
  TServidorTcp(TFabricaSessao Fabrica, std::shared_ptr<TContextoTls> Tls,
               uint32_t LimiteQuadro = TamanhoMaximoQuadro)
      : FFabrica(std::move(Fabrica)), FTls(std::move(Tls)), FLimite(LimiteQuadro) {}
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
  std::shared_ptr<TContextoTls> FTls;
  uint32_t FLimite;
  TSoquete FEscuta;
  int FPorta = 0;
  std::thread FAceitacao;
  std::mutex FTrava;
  std::list<TConexao> FConexoes;
  bool FParando = false;
};
