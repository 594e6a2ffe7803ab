#pragma once
// The binary form of data packets and deltas (see Pacotes.md beside this file).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Delta.h"
#include "platform/data/PacoteDados.h"

// The deepest nesting of datasets a reader accepts, the top level being 1.
inline constexpr int ProfundidadeMaximaPacote = 32;

std::string CodificaPacote(const TPacoteDados& Pacote);

// The most bytes of a packet that a provider writes, unless told another limit.
inline constexpr size_t TamanhoMaximoPacote = size_t{64} << 20;
// Raised by a row that would take a packet past its limit.
inline constexpr const char* MensagemPacoteGrande = "A resposta excede o tamanho máximo permitido; refine o filtro.";

// The same bytes written one row at a time, for a provider that reads its
// rows one by one and need not hold them all. The header comes first, with
// room for the count of rows, so that the rows are written once where the
// packet keeps them; a row that takes the packet past Limite bytes raises
// EDatabaseError with MensagemPacoteGrande.
class TEscritaPacote {
public:
  TEscritaPacote(const TFieldDefs& Campos, size_t Limite);
  void Adiciona(const TLinhaPacote& Linha);
  // A row of a packet without nested columns, straight from its values.
  void Adiciona(const std::vector<TValor>& Valores);
  // The packet, its bytes handed over.
  std::string Termina(bool Fim);

private:
  void Acrescenta();  // the row in FLinha

  const TFieldDefs& FCampos;
  size_t FLimite;
  std::string FBytes;
  std::string FLinha;
  size_t FPosicaoQuantidade;  // where the count of rows goes
  size_t FQuantidade = 0;
};

std::string CodificaDelta(const TDelta& Delta);

// Raise EDatabaseError on bytes that are not a packet (or delta) of a known
// version, or that break a bound of the format: every count within the bytes
// that remain, the nesting within ProfundidadeMaximaPacote; a delta also
// within the memory its bytes may take once read (MemoriaDelta), checked
// before it is taken.
TPacoteDados DecodificaPacote(std::string_view Bytes);
TDelta DecodificaDelta(std::string_view Bytes);
// The most memory the columns, rows and values of a delta of that many bytes take once read.
size_t MemoriaDelta(size_t Bytes);

// One typed value, for the other formats that carry values (parameters, messages).
void EscreveValor(std::string& Destino, const TValor& Valor);
// The tag and length of a byte value of that many bytes, which the caller writes after them.
void EscreveInicioBytes(std::string& Destino, size_t Tamanho);
TValor LeValor(std::string_view& Origem);  // consumes the value's bytes
