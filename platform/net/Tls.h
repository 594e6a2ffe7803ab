#pragma once
// TLS (1.2 or later, AEAD ciphers only) beneath the frames of the client-server channel: the
// server's context of its certificate and key, the handshakes, and how a
// client trusts the server (a CA file, else the pinned SHA-256 fingerprint
// of its certificate, asked for on the first connection).
#include <functional>
#include <memory>
#include <string>

#include "platform/net/Soquete.h"

struct ssl_ctx_st;

// The server's certificate was refused; the text explains it to the user.
struct ECertificadoServidor : ESocketError {
  using ESocketError::ESocketError;
};

class TContextoTls {
public:
  explicit TContextoTls(ssl_ctx_st* Contexto) : FContexto(Contexto) {}
  ~TContextoTls();
  TContextoTls(const TContextoTls&) = delete;
  TContextoTls& operator=(const TContextoTls&) = delete;
  ssl_ctx_st* Contexto() const { return FContexto; }

private:
  ssl_ctx_st* FContexto;
};

// The server's side from PEM files. Raises ESocketError.
std::shared_ptr<TContextoTls> ContextoTlsServidor(const std::string& ArquivoCertificado,
                                                  const std::string& ArquivoChave);

// The server's handshake on an accepted socket. Raises ESocketError.
void AceitaTls(TSoquete& Soquete, const TContextoTls& Contexto);

struct TVerificacaoServidor {
  // When set, the certificate's chain and the host's name or address are checked against it.
  std::string ArquivoCA;
  // Else the fingerprint ("AB:CD:...") the certificate must have; empty before the first connection.
  std::string Impressao;
  // Asked with a first certificate's fingerprint; true trusts it (and keeps it in Impressao).
  std::function<bool(const std::string& Impressao)> ConfiaPrimeira;
};

// A TCP connection to the host (a name or a dotted address) and port with
// the client's handshake done and the server verified. Raises
// ECertificadoServidor when the server's certificate is refused, else
// ESocketError.
TSoquete ConectaTls(const std::string& Host, int Porta, TVerificacaoServidor& Verificacao);
// The client's handshake on a socket connected to the host and port.
void IniciaTlsCliente(TSoquete& Soquete, const std::string& Host, int Porta, TVerificacaoServidor& Verificacao);
