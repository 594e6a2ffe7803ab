#include "platform/base/Numero.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/base/ArredondaInteiro.h"
#include "platform/base/Erros.h"

namespace {

bool EhDigito(char C) { return C >= '0' && C <= '9'; }

// The magnitude's 18 significant digits, Digitos[0..Quantos), with
// PosicaoPonto of them before the point, rounded half away from zero at
// Decimais: the rounded number's digits and its point. Digitos has room for
// one digit more.
void ArredondaDigitos(char* Digitos, size_t& Quantos, int& PosicaoPonto, int Decimais) {
  const int Mantidos = PosicaoPonto + Decimais;
  if (Mantidos < 0) {
    Digitos[0] = '0';
    Quantos = 1;
    PosicaoPonto = 1;
    return;
  }
  if (static_cast<size_t>(Mantidos) >= Quantos) return;
  const bool Sobe = Digitos[Mantidos] >= '5';
  Quantos = static_cast<size_t>(Mantidos);
  if (!Sobe) return;
  int I = Mantidos - 1;
  for (; I >= 0 && Digitos[I] == '9'; --I) Digitos[I] = '0';
  if (I >= 0) {
    ++Digitos[I];
    return;
  }
  std::memmove(Digitos + 1, Digitos, Quantos);
  Digitos[0] = '1';
  ++Quantos;
  ++PosicaoPonto;
}

// The digits of N / 10^Decimais when that quotient reads back as Duplo and N
// has at most 15 digits. N and 10^Decimais are exact doubles, so the division
// is rounded once; Duplo, about 10^-15 or more, is normal and within a relative
// 2^-53 of the quotient: less than half a unit of the last decimal, so the 18
// digits rounded at Decimais give the quotient.
bool DigitosDoQuociente(double Duplo, int Decimais, char* Digitos, size_t& Quantos, int& PosicaoPonto) {
  static constexpr double Potencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (Decimais > 15) return false;
  const double N = ArredondaParaInteiro(Duplo * Potencias[Decimais]);
  if (!(N > 0 && N < 1e15) || N / Potencias[Decimais] != Duplo) return false;
  Quantos = static_cast<size_t>(std::to_chars(Digitos, Digitos + 15, static_cast<uint64_t>(N)).ptr - Digitos);
  PosicaoPonto = static_cast<int>(Quantos) - Decimais;
  return true;
}

}  // namespace

std::string TextoDecimal(long double Valor, int Decimais) {
  if (Decimais < 0) Decimais = 0;
  if (std::isnan(Valor)) return "NAN";
  if (std::isinf(Valor)) return Valor < 0 ? "-INF" : "INF";
  // "d.ddddddddddddddddde+XX": the digits with the point taken out.
  char Digitos[20] = {'0'};
  size_t Quantos = 1;
  int PosicaoPonto = 1;
  if (Valor != 0) {
    // A value that is a double has the same correctly rounded digits from the
    // double's formatter, which needs no printf.
    const long double Modulo = std::fabs(Valor);
    const double Duplo = static_cast<double>(Modulo);
    const bool EhDuplo = static_cast<long double>(Duplo) == Modulo;
    if (!EhDuplo || !DigitosDoQuociente(Duplo, Decimais, Digitos, Quantos, PosicaoPonto)) {
      char Buf[64];
      char* const Fim =
          EhDuplo ? std::to_chars(Buf, Buf + sizeof Buf, Duplo, std::chars_format::scientific, 17).ptr
                  : std::to_chars(Buf, Buf + sizeof Buf, Modulo, std::chars_format::scientific, 17).ptr;
      const char* const E = std::find(Buf, Fim, 'e');
      Digitos[0] = Buf[0];
      std::memcpy(Digitos + 1, Buf + 2, static_cast<size_t>(E - Buf - 2));
      Quantos = static_cast<size_t>(E - Buf - 1);
      int Expoente = 0;
      std::from_chars(E + (E[1] == '+' ? 2 : 1), Fim, Expoente);
      PosicaoPonto = Expoente + 1;
    }
  }
  ArredondaDigitos(Digitos, Quantos, PosicaoPonto, Decimais);
  // The digit of position I, zero past the digits kept.
  const auto Digito = [&](int I) {
    return I >= 0 && static_cast<size_t>(I) < Quantos ? Digitos[I] : '0';
  };
  int Primeiro = 0;  // the first integer digit other than a leading zero
  while (Primeiro < PosicaoPonto && Digito(Primeiro) == '0') ++Primeiro;
  const bool InteiraZero = Primeiro >= PosicaoPonto;
  const size_t Inteira = InteiraZero ? 1 : static_cast<size_t>(PosicaoPonto - Primeiro);
  std::string Texto(1 + Inteira + (Decimais > 0 ? 1 + static_cast<size_t>(Decimais) : 0), '0');
  char* P = Texto.data() + 1;
  bool Zero = InteiraZero;
  if (!InteiraZero)
    for (int I = Primeiro; I < PosicaoPonto; ++I) *P++ = Digito(I);
  else
    ++P;
  if (Decimais > 0) {
    *P++ = '.';
    for (int I = PosicaoPonto; I < PosicaoPonto + Decimais; ++I) {
      *P = Digito(I);
      Zero &= *P++ == '0';
    }
  }
  // A negative value that rounds to zero has no sign.
  if (Valor < 0 && !Zero)
    Texto[0] = '-';
  else
    Texto.erase(0, 1);
  return Texto;
}

std::optional<long double> TentaLeReal(std::string_view Texto) {
  size_t I = 0;
  if (I < Texto.size() && (Texto[I] == '+' || Texto[I] == '-')) ++I;
  size_t Digitos = 0;
  while (I < Texto.size() && EhDigito(Texto[I])) ++I, ++Digitos;
  if (I < Texto.size() && Texto[I] == '.') {
    ++I;
    while (I < Texto.size() && EhDigito(Texto[I])) ++I, ++Digitos;
  }
  if (Digitos == 0) return std::nullopt;
  if (I < Texto.size() && (Texto[I] == 'e' || Texto[I] == 'E')) {
    ++I;
    if (I < Texto.size() && (Texto[I] == '+' || Texto[I] == '-')) ++I;
    size_t DigitosExpoente = 0;
    while (I < Texto.size() && EhDigito(Texto[I])) ++I, ++DigitosExpoente;
    if (DigitosExpoente == 0) return std::nullopt;
  }
  if (I != Texto.size()) return std::nullopt;
  const bool Negativo = Texto[0] == '-';
  if (Texto[0] == '+' || Texto[0] == '-') Texto.remove_prefix(1);
  long double Valor = 0;
  const auto [Fim, Erro] = std::from_chars(Texto.data(), Texto.data() + Texto.size(), Valor);
  if (Erro != std::errc() || Fim != Texto.data() + Texto.size()) return std::nullopt;
  return Negativo ? -Valor : Valor;
}

std::optional<int64_t> TentaLeInteiro64(std::string_view Texto) {
  if (!Texto.empty() && Texto[0] == '+') {
    Texto.remove_prefix(1);
    if (!Texto.empty() && (Texto[0] == '+' || Texto[0] == '-')) return std::nullopt;
  }
  int64_t Valor = 0;
  const auto [Fim, Erro] = std::from_chars(Texto.data(), Texto.data() + Texto.size(), Valor);
  if (Erro != std::errc() || Fim != Texto.data() + Texto.size()) return std::nullopt;
  return Valor;
}

long double LeReal(std::string_view Texto) {
  if (auto Valor = TentaLeReal(Texto)) return *Valor;
  throw EConvertError("'" + std::string(Texto) + "' não é um valor numérico válido");
}

int64_t LeInteiro64(std::string_view Texto) {
  if (auto Valor = TentaLeInteiro64(Texto)) return *Valor;
  throw EConvertError("'" + std::string(Texto) + "' não é um valor inteiro válido");
}

std::optional<TPartesDecimais> SeparaTextoDecimal(std::string_view Texto) {
  TPartesDecimais P;
  if (!Texto.empty() && (Texto[0] == '-' || Texto[0] == '+')) {
    P.Negativo = Texto[0] == '-';
    Texto.remove_prefix(1);
  }
  const size_t Ponto = Texto.find('.');
  P.Inteira = Texto.substr(0, Ponto);
  P.Fracao = Ponto == std::string_view::npos ? "" : Texto.substr(Ponto + 1);
  const auto SoDigitos = [](std::string_view T) {
    for (char C : T)
      if (!EhDigito(C)) return false;
    return true;
  };
  if ((P.Inteira.empty() && P.Fracao.empty()) || !SoDigitos(P.Inteira) || !SoDigitos(P.Fracao))
    return std::nullopt;
  return P;
}
