#pragma once
// The binary form of data packets and deltas (see Pacotes.md beside this file).
#include <string>
#include <string_view>

#include "platform/data/Delta.h"
#include "platform/data/PacoteDados.h"

// The deepest nesting of datasets a reader accepts, the top level being 1.
inline constexpr int ProfundidadeMaximaPacote = 32;

std::string CodificaPacote(const TPacoteDados& Pacote);

// The same bytes written one row at a time, for a provider that reads its
// rows one by one and need not hold them all. The rows are written into
// Linhas (emptied first), a buffer the caller may keep for its next packet
// so that its room is not asked of the system again.
class TEscritaPacote {
public:
  TEscritaPacote(const TFieldDefs& Campos, std::string& Linhas) : FCampos(Campos), FLinhas(Linhas) {
    FLinhas.clear();
  }
  void Adiciona(const TLinhaPacote& Linha);
  // A row of a packet without nested columns, straight from its values.
  void Adiciona(const std::vector<TValor>& Valores);
  std::string Termina(bool Fim);
  // The same packet made in Linhas itself, which it takes: a buffer too big
  // to keep is not copied.
  std::string TerminaNoLugar(bool Fim);

private:
  const TFieldDefs& FCampos;
  std::string& FLinhas;
  size_t FQuantidade = 0;
};

std::string CodificaDelta(const TDelta& Delta);

// Raise EDatabaseError on bytes that are not a packet (or delta) of a known
// version, or that break a bound of the format: every count within the bytes
// that remain, the nesting within ProfundidadeMaximaPacote.
TPacoteDados DecodificaPacote(std::string_view Bytes);
TDelta DecodificaDelta(std::string_view Bytes);

// One typed value, for the other formats that carry values (parameters, messages).
void EscreveValor(std::string& Destino, const TValor& Valor);
TValor LeValor(std::string_view& Origem);  // consumes the value's bytes
