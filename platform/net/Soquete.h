#pragma once
// Frames over a TCP socket: what the server and the client connection share.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

struct ssl_st;

// The other side cannot be reached or went away.
struct ESocketError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Owns one socket descriptor and, once its handshake is done, the TLS
// session over it, through which every byte then passes.
class TSoquete {
public:
  TSoquete() = default;
  explicit TSoquete(int Descritor) : FDescritor(Descritor) {}
  ~TSoquete() { Fecha(); }
  TSoquete(TSoquete&& Outro) noexcept : FDescritor(Outro.FDescritor), FTls(Outro.FTls) {
    Outro.FDescritor = -1;
    Outro.FTls = nullptr;
  }
  TSoquete& operator=(TSoquete&& Outro) noexcept;
  TSoquete(const TSoquete&) = delete;
  TSoquete& operator=(const TSoquete&) = delete;

  int Descritor() const { return FDescritor; }
  bool Aberto() const { return FDescritor >= 0; }
  void Fecha();
  // Takes the TLS session whose handshake was done over this socket.
  void UsaTls(ssl_st* Tls);
  // Ends both directions, so that a thread blocked reading wakes up.
  void Interrompe();

  // The body of the next frame; none when the other side closed before one
  // began. Raises EProtocolo on a frame longer than Limite or cut short.
  std::optional<std::string> LeQuadro(uint32_t Limite);
  // Writes a whole frame (length prefix included); raises ESocketError.
  void Escreve(const std::string& Bytes);
  // Some bytes, at most Tamanho; 0 when the other side closed or failed.
  size_t Recebe(char* Destino, size_t Tamanho);
  // Bytes the TLS session has deciphered and not yet handed out.
  bool TemPendentes() const;

private:
  int FDescritor = -1;
  ssl_st* FTls = nullptr;
};

// A connected socket to the host (a name or a dotted address) and port.
TSoquete ConectaTcp(const std::string& Host, int Porta);
