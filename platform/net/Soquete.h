#pragma once
// Frames over a TCP socket: what the server and the client connection share.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

// The other side cannot be reached or went away.
struct ESocketError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Owns one socket descriptor.
class TSoquete {
public:
  TSoquete() = default;
  explicit TSoquete(int Descritor) : FDescritor(Descritor) {}
  ~TSoquete() { Fecha(); }
  TSoquete(TSoquete&& Outro) noexcept : FDescritor(Outro.FDescritor) { Outro.FDescritor = -1; }
  TSoquete& operator=(TSoquete&& Outro) noexcept;
  TSoquete(const TSoquete&) = delete;
  TSoquete& operator=(const TSoquete&) = delete;

  int Descritor() const { return FDescritor; }
  bool Aberto() const { return FDescritor >= 0; }
  void Fecha();
  // Ends both directions, so that a thread blocked reading wakes up.
  void Interrompe();

  // The body of the next frame; none when the other side closed before one
  // began. Raises EProtocolo on a frame longer than Limite or cut short.
  std::optional<std::string> LeQuadro(uint32_t Limite);
  // Writes a whole frame (length prefix included); raises ESocketError.
  void Escreve(const std::string& Bytes);

private:
  int FDescritor = -1;
};

// A connected socket to the host (a name or a dotted address) and port.
TSoquete ConectaTcp(const std::string& Host, int Porta);
