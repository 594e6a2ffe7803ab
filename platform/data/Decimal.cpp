#include "platform/data/Decimal.h"

#include <algorithm>

#include "platform/base/Currency.h"
#include "platform/base/Erros.h"
#include "platform/base/Numero.h"

namespace {

__int128 Potencia10(int Expoente) {
  __int128 P = 1;
  for (int I = 0; I < Expoente; ++I) P *= 10;
  return P;
}

int64_t Verifica(__int128 Valor) {
  if (Valor > INT64_MAX || Valor < INT64_MIN) throw EOverflow("Valor fora do limite decimal.");
  return static_cast<int64_t>(Valor);
}

int VerificaEscala(int Escala) {
  if (Escala < 0 || Escala > TDecimal::EscalaMaxima)
    throw EOverflow("Escala decimal inválida: " + std::to_string(Escala));
  return Escala;
}

}  // namespace

TDecimal::TDecimal(int64_t Unidades, int Escala)
    : FUnidades(Unidades), FEscala(static_cast<int8_t>(VerificaEscala(Escala))) {}

TDecimal TDecimal::DeTexto(std::string_view Texto) {
  const std::optional<TPartesDecimais> Partes = SeparaTextoDecimal(Texto);
  if (!Partes || Partes->Fracao.size() > EscalaMaxima)
    throw EConvertError("'" + std::string(Texto) + "' não é um valor decimal válido");
  __int128 Valor = 0;
  for (const std::string_view Digitos : {Partes->Inteira, Partes->Fracao})
    for (char C : Digitos) {
      Valor = Valor * 10 + (C - '0');
      if (Valor > INT64_MAX) throw EOverflow("Valor fora do limite decimal: " + std::string(Texto));
    }
  return TDecimal(static_cast<int64_t>(Partes->Negativo ? -Valor : Valor),
                  static_cast<int>(Partes->Fracao.size()));
}

TDecimal TDecimal::DeCurrency(Currency Valor) { return TDecimal(Valor.Unidades(), 4); }

TDecimal TDecimal::DeReal(long double Valor, int Escala) {
  return DeTexto(TextoDecimal(Valor, VerificaEscala(Escala)));
}

TDecimal TDecimal::ComEscala(int Escala) const {
  VerificaEscala(Escala);
  if (Escala >= FEscala) return TDecimal(Verifica(FUnidades * Potencia10(Escala - FEscala)), Escala);
  const __int128 Divisor = Potencia10(FEscala - Escala);
  const __int128 Magnitude = FUnidades < 0 ? -static_cast<__int128>(FUnidades) : FUnidades;
  const __int128 Quociente = (Magnitude + Divisor / 2) / Divisor;
  return TDecimal(Verifica(FUnidades < 0 ? -Quociente : Quociente), Escala);
}

Currency TDecimal::ParaCurrency() const { return Currency::DeUnidades(ComEscala(4).Unidades()); }

long double TDecimal::ParaReal() const { return LeReal(ParaTexto()); }

std::string TDecimal::ParaTexto() const {
  const __int128 Magnitude = FUnidades < 0 ? -static_cast<__int128>(FUnidades) : FUnidades;
  std::string Digitos = std::to_string(static_cast<uint64_t>(Magnitude));
  const size_t Escala = static_cast<size_t>(FEscala);
  if (Digitos.size() <= Escala) Digitos.insert(0, Escala + 1 - Digitos.size(), '0');
  const size_t Inteiros = Digitos.size() - Escala;
  std::string Texto = FUnidades < 0 ? "-" : "";
  Texto.append(Digitos, 0, Inteiros);
  if (Escala > 0) Texto.append(".").append(Digitos, Inteiros, Escala);
  return Texto;
}

std::strong_ordering operator<=>(const TDecimal& A, const TDecimal& B) {
  const int Escala = std::max(A.FEscala, B.FEscala);
  const __int128 VA = A.FUnidades * Potencia10(Escala - A.FEscala);
  const __int128 VB = B.FUnidades * Potencia10(Escala - B.FEscala);
  return VA <=> VB;
}
