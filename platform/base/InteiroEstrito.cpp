#include "platform/base/InteiroEstrito.h"

#include <limits>
#include <string>

#include "platform/base/Erros.h"

namespace {

int ValorDoDigito(char C, bool Hexadecimal) {
  if (C >= '0' && C <= '9') return C - '0';
  if (!Hexadecimal) return -1;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<int64_t> TentaLeInteiroEstrito(std::string_view Texto) {
  size_t I = 0;
  while (I < Texto.size() && Texto[I] == ' ') ++I;
  bool Negativo = false;
  if (I < Texto.size() && (Texto[I] == '-' || Texto[I] == '+')) Negativo = Texto[I++] == '-';
  bool Hexadecimal = false;
  if (I < Texto.size() && (Texto[I] == '$' || Texto[I] == 'x' || Texto[I] == 'X')) {
    Hexadecimal = true;
    ++I;
  } else if (I + 1 < Texto.size() && Texto[I] == '0' &&
             (Texto[I + 1] == 'x' || Texto[I + 1] == 'X')) {
    Hexadecimal = true;
    I += 2;
  }
  if (I == Texto.size()) return std::nullopt;

  // Decimal numbers stop at the int64 limits; hexadecimal ones fill all 64 bits.
  const uint64_t Limite = Hexadecimal ? std::numeric_limits<uint64_t>::max()
                          : Negativo  ? uint64_t{1} << 63
                                      : (uint64_t{1} << 63) - 1;
  const unsigned Base = Hexadecimal ? 16 : 10;
  uint64_t Valor = 0;
  for (; I < Texto.size(); ++I) {
    const int Digito = ValorDoDigito(Texto[I], Hexadecimal);
    if (Digito < 0 || Valor > (Limite - Digito) / Base) return std::nullopt;
    Valor = Valor * Base + Digito;
  }
  return static_cast<int64_t>(Negativo ? 0 - Valor : Valor);
}

int64_t LeInteiroEstrito(std::string_view Texto) {
  if (const auto Valor = TentaLeInteiroEstrito(Texto)) return *Valor;
  throw EConvertError("'" + std::string(Texto) + "' is not a valid integer value");
}
