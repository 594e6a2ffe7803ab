#pragma once
// Frames over a TCP socket: what the server and the client connection share.
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct ssl_st;

// The other side cannot be reached or went away.
struct ESocketError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The times of a frame being read: each part within Parte of the last one,
// the whole frame by Prazo.
struct TTempoQuadro {
  std::chrono::milliseconds Parte;
  std::chrono::steady_clock::time_point Prazo;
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
  // began. Raises EProtocolo on a frame longer than Limite or cut short, or,
  // with Tempo, on one whose bytes do not come within its times.
  std::optional<std::string> LeQuadro(uint32_t Limite, const std::optional<TTempoQuadro>& Tempo = std::nullopt);
  // Writes the bytes (a frame, or its parts in order); raises ESocketError.
  void Escreve(std::string_view Bytes);
  // Some bytes, at most Tamanho; 0 when the other side closed or failed.
  size_t Recebe(char* Destino, size_t Tamanho);
  // Bytes the TLS session has deciphered and not yet handed out.
  bool TemPendentes() const;

private:
  // Reads exactly Tamanho bytes; answers the count read before the other side closed.
  size_t LeTudo(char* Destino, size_t Tamanho, const std::optional<TTempoQuadro>& Tempo);
  // Recebe on a socket that does not block, waiting for the bytes within the times.
  size_t RecebeNoTempo(char* Destino, size_t Tamanho, const TTempoQuadro& Tempo);

  int FDescritor = -1;
  ssl_st* FTls = nullptr;
};

// A connected socket to the host (a name or a dotted address) and port.
TSoquete ConectaTcp(const std::string& Host, int Porta);
