#pragma once
// The messages between the client's socket connection and the application
// server (see Protocolo.md beside this file): length-prefixed frames of a
// kind byte and typed values.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Delta.h"
#include "platform/data/Params.h"
#include "platform/data/Valor.h"

inline constexpr int VersaoProtocolo = 1;
// The largest frame either side accepts by default; the clients' limit.
inline constexpr uint32_t TamanhoMaximoQuadro = 64u << 20;
// The largest request a server reads before the session has logged in.
inline constexpr uint32_t TamanhoMaximoQuadroSemLogin = 64u << 10;
// The most values one message carries (a value takes 48 bytes once read).
inline constexpr size_t MaximoValoresMensagem = 1u << 20;

enum class TTipoMensagem : uint8_t {
  Ola = 1,
  Login = 2,
  AbreModulo = 3,
  FechaModulo = 4,
  GetProviderNames = 10,
  GetParams = 11,
  GetRecords = 12,
  ApplyUpdates = 13,
  DataRequest = 14,
  Execute = 15,
  Resposta = 100,
  Erro = 101,
};

struct TMensagem {
  TTipoMensagem Tipo = TTipoMensagem::Resposta;
  std::vector<TValor> Valores;
};

// Bytes that break the protocol: a malformed or oversized frame, an unknown
// kind, missing values, a message out of order. The connection closes.
struct EProtocolo : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An error the server answered for a request, with the database's SQL code
// (0 when the error is not the database's).
class EErroServidor : public std::runtime_error {
public:
  EErroServidor(const std::string& Mensagem, int SQLCode) : std::runtime_error(Mensagem), FSQLCode(SQLCode) {}
  int SQLCode() const { return FSQLCode; }

private:
  int FSQLCode;
};

// The frame of a message: 4 bytes of length (little-endian), then the body.
std::string CodificaMensagem(const TMensagem& Mensagem);

// A frame as it goes to the socket: its first bytes, then the bytes of the
// byte value that ends the message (a data packet), sent from where the
// message keeps them instead of copied after the others.
struct TQuadroSaida {
  std::string Inicio;
  std::string_view Fim;
};
// The message of a frame's body; raises EProtocolo on bytes that are not one.
TMensagem DecodificaMensagem(std::string_view Corpo);
// The frame of an answer; an error answer in its place when the answer would
// pass the client's limits (LimiteQuadro bytes, MaximoValoresMensagem values).
TQuadroSaida CodificaResposta(const TMensagem& Resposta, uint32_t LimiteQuadro);
// The bytes of an answer's frame body besides its data packet: the kind, the
// value's tag and its length; a packet within the limit less these fits.
inline constexpr uint32_t FolgaRespostaPacote = 16;

// The error answered for an answer too large for the client.
inline constexpr const char* MensagemRespostaGrande =
    "A resposta do servidor excede o tamanho máximo permitido; peça menos dados de uma vez.";

// Parameters and apply errors as runs of values.
void AdicionaParams(std::vector<TValor>& Valores, const TParams& Params);
void AdicionaErros(std::vector<TValor>& Valores, const std::vector<TErroAplicacao>& Erros);

// Reads the values of a message in order; raises EProtocolo when one is
// missing or of another kind.
class TLeitorMensagem {
public:
  explicit TLeitorMensagem(const TMensagem& Mensagem) : FValores(Mensagem.Valores) {}
  const TValor& Valor();
  std::string Texto();
  std::string Bytes();  // a byte value (or a text)
  int Inteiro();
  bool Booleano();
  TParams Params();
  std::vector<TErroAplicacao> Erros();
  // Raises EProtocolo when values are left over.
  void Fim() const;

private:
  const std::vector<TValor>& FValores;
  size_t FPosicao = 0;
};
