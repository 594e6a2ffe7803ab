#include "platform/base/Numero.h"

#include <charconv>
#include <cmath>

#include "platform/base/Erros.h"

namespace {

bool EhDigito(char C) { return C >= '0' && C <= '9'; }

// Rounds the magnitude's 18 significant digits half away from zero at Decimais.
std::string ArredondaDigitos(std::string Digitos, int PosicaoPonto, int Decimais) {
  const int Mantidos = PosicaoPonto + Decimais;
  if (Mantidos < 0) return ArredondaDigitos("0", 1, Decimais);
  if (Mantidos < static_cast<int>(Digitos.size())) {
    const bool Sobe = Digitos[Mantidos] >= '5';
    Digitos.resize(Mantidos);
    if (Sobe) {
      int I = Mantidos - 1;
      for (; I >= 0 && Digitos[I] == '9'; --I) Digitos[I] = '0';
      if (I >= 0) {
        ++Digitos[I];
      } else {
        Digitos.insert(Digitos.begin(), '1');
        ++PosicaoPonto;
      }
    }
  }
  // Digitos now holds the number with PosicaoPonto integer digits (may be <= 0).
  std::string Inteira, Fracao;
  for (int I = 0; I < PosicaoPonto; ++I)
    Inteira += I < static_cast<int>(Digitos.size()) ? Digitos[I] : '0';
  for (int I = PosicaoPonto; I < PosicaoPonto + Decimais; ++I)
    Fracao += (I >= 0 && I < static_cast<int>(Digitos.size())) ? Digitos[I] : '0';
  const size_t Zeros = Inteira.find_first_not_of('0');
  Inteira = Zeros == std::string::npos ? "0" : Inteira.substr(Zeros);
  return Decimais > 0 ? Inteira + "." + Fracao : Inteira;
}

}  // namespace

std::string TextoDecimal(long double Valor, int Decimais) {
  if (Decimais < 0) Decimais = 0;
  if (std::isnan(Valor)) return "NAN";
  if (std::isinf(Valor)) return Valor < 0 ? "-INF" : "INF";
  char Buf[64];
  // A value that is a double has the same correctly rounded digits from the
  // double's formatter, which needs no printf.
  const long double Modulo = std::fabs(Valor);
  const double Duplo = static_cast<double>(Modulo);
  char* const Fim =
      static_cast<long double>(Duplo) == Modulo
          ? std::to_chars(Buf, Buf + sizeof Buf, Duplo, std::chars_format::scientific, 17).ptr
          : std::to_chars(Buf, Buf + sizeof Buf, Modulo, std::chars_format::scientific, 17).ptr;
  const std::string Cientifico(Buf, Fim);  // "d.ddddddddddddddddde+XX"
  const size_t E = Cientifico.find('e');
  const std::string Digitos = Cientifico.substr(0, 1) + Cientifico.substr(2, E - 2);
  const int Expoente = std::stoi(Cientifico.substr(E + 1));
  std::string Texto = Valor == 0 ? ArredondaDigitos("0", 1, Decimais)
                                 : ArredondaDigitos(Digitos, Expoente + 1, Decimais);
  if (Valor < 0 && Texto.find_first_not_of("0.") != std::string::npos) Texto.insert(0, "-");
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
