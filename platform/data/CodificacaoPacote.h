#pragma once
// The binary form of data packets and deltas (see Pacotes.md beside this file).
#include <string>
#include <string_view>

#include "platform/data/Delta.h"
#include "platform/data/PacoteDados.h"

std::string CodificaPacote(const TPacoteDados& Pacote);
std::string CodificaDelta(const TDelta& Delta);

// Raise EDatabaseError on bytes that are not a packet (or delta) of a known version.
TPacoteDados DecodificaPacote(std::string_view Bytes);
TDelta DecodificaDelta(std::string_view Bytes);

// One typed value, for the other formats that carry values (parameters, messages).
void EscreveValor(std::string& Destino, const TValor& Valor);
TValor LeValor(std::string_view& Origem);  // consumes the value's bytes
