/*
 * Builds typed values and defines how they are compared. The factories pair each kind with its
 * payload type, and those of dates and times split and rebuild the number, so that two inputs with
 * the same day and millisecond hold the same double. Equality demands the same kind, while
 * ordering goes through the cells' comparison. Texts are ordered in stages, first without case or
 * accents and then by bytes.
 */
#include "platform/data/Valor.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Texto.h"
#include "platform/data/Celula.h"

namespace {

constexpr int64_t MilissegundosPorDia = 86400000;

// An ASCII letter in upper case, whatever the program's locale.
int Maiuscula(unsigned char C) { return C >= 'a' && C <= 'z' ? C - ('a' - 'A') : C; }

}  // namespace

TValor TValor::Booleano(bool Valor) { return TValor(TTipoValor::Booleano, Valor); }
// Widened so that the three integer kinds share one int64_t payload, which ComoInteiro reads
// without looking at the kind.
TValor TValor::Inteiro16(int16_t Valor) { return TValor(TTipoValor::Inteiro16, int64_t{Valor}); }
TValor TValor::Inteiro32(int32_t Valor) { return TValor(TTipoValor::Inteiro32, int64_t{Valor}); }
TValor TValor::Inteiro64(int64_t Valor) { return TValor(TTipoValor::Inteiro64, Valor); }
TValor TValor::Real(double Valor) { return TValor(TTipoValor::Real, Valor); }
TValor TValor::Decimal(TDecimal Valor) { return TValor(TTipoValor::Decimal, Valor); }
TValor TValor::Texto(std::string Valor) { return TValor(TTipoValor::Texto, std::move(Valor)); }
TValor TValor::Bytes(std::string Valor) { return TValor(TTipoValor::Bytes, std::move(Valor)); }

TValor TValor::Data(TDateTime Valor) {
  // 2.75 is kept as 2.0 here, and as 0.75 by Hora below.
  return TValor(TTipoValor::Data, ComponheDataHora({DecompoeDataHora(Valor).Dia, 0}));
}

TValor TValor::Hora(TDateTime Valor) {
  return TValor(TTipoValor::Hora, ComponheDataHora({0, DecompoeDataHora(Valor).Milissegundo}));
}

TValor TValor::DataHora(TDateTime Valor) {
  return TValor(TTipoValor::DataHora, ComponheDataHora(DecompoeDataHora(Valor)));
}

bool TValor::EhInteiro() const {
  return FTipo == TTipoValor::Inteiro16 || FTipo == TTipoValor::Inteiro32 || FTipo == TTipoValor::Inteiro64;
}

bool TValor::EhNumero() const {
  return EhInteiro() || FTipo == TTipoValor::Real || FTipo == TTipoValor::Decimal;
}

bool TValor::EhDataOuHora() const {
  return FTipo == TTipoValor::Data || FTipo == TTipoValor::Hora || FTipo == TTipoValor::DataHora;
}

bool operator==(const TValor& A, const TValor& B) {
  if (A.FTipo != B.FTipo) return false;
  // Makes the scale part of equality: 1.5 and 1.50 are different values here.
  if (A.FTipo == TTipoValor::Decimal && A.ComoDecimal().Escala() != B.ComoDecimal().Escala()) return false;
  return A.FDado == B.FDado;
}

int ComparaValores(const TValor& A, const TValor& B) { return ComparaCelulas(CelulaDe(A), CelulaDe(B)); }

int ComparaTextoOrdem(const std::string& A, const std::string& B) { return OrdemDosTextos(A, B); }

int OrdemDosTextos(std::string_view A, std::string_view B) {
  const size_t Menor = std::min(A.size(), B.size());
  size_t I = 0;
  for (; I < Menor; ++I) {
    const unsigned char CA = A[I], CB = B[I];
    // The ASCII start is compared in place, without building keys. At the first byte outside ASCII
    // in either text both remainders go through ChaveTextoOrdem; all before it was ASCII, so
    // neither is cut inside a character.
    if (CA >= 0x80 || CB >= 0x80) break;
    const int UA = Maiuscula(CA), UB = Maiuscula(CB);
    if (UA != UB) return UA < UB ? -1 : 1;
  }
  if (I < Menor) {
    const std::string PA = ChaveTextoOrdem(A.substr(I));
    const std::string PB = ChaveTextoOrdem(B.substr(I));
    if (const int R = PA.compare(PB); R != 0) return R < 0 ? -1 : 1;
  } else if (A.size() != B.size()) {
    return A.size() < B.size() ? -1 : 1;
  }
  // Reached when the texts differ at most in case or accents. The bytes then decide, "ANA" before
  // "ana", and 0 is left for identical texts.
  const int R = A.compare(B);
  return R < 0 ? -1 : (R > 0 ? 1 : 0);
}

std::string ChaveTextoOrdem(std::string_view Texto) {
  if (std::all_of(Texto.begin(), Texto.end(), [](char C) { return static_cast<unsigned char>(C) < 0x80; })) {
    std::string R(Texto);
    for (char& C : R) C = static_cast<char>(Maiuscula(static_cast<unsigned char>(C)));
    return R;
  }
  return Utf8::Maiusculas(Utf8::SemAcentos(Texto));
}

TDiaMilissegundo DecompoeDataHora(TDateTime Valor) {
  TDiaMilissegundo P;
  P.Dia = static_cast<int64_t>(std::trunc(Valor));
  P.Milissegundo = std::llround(std::fabs(Valor - std::trunc(Valor)) * MilissegundosPorDia);
  // Rounding can fill the day: 1.999999999 gives 86400000 ms, which becomes day 2 at 0 ms. A
  // negative value moves away from zero in the same way.
  if (P.Milissegundo >= MilissegundosPorDia) {
    P.Milissegundo -= MilissegundosPorDia;
    P.Dia += Valor < 0 ? -1 : 1;
  }
  return P;
}

TDateTime ComponheDataHora(TDiaMilissegundo Partes) {
  const double Fracao = static_cast<double>(Partes.Milissegundo) / MilissegundosPorDia;
  const double Dia = static_cast<double>(Partes.Dia);
  // Undoes the split: -1.25 is day -1 at 21600000 ms (06:00), and adding the fraction would give
  // -0.75. Day 0 carries no sign, so -0.25 comes back as 0.25.
  return Partes.Dia < 0 ? Dia - Fracao : Dia + Fracao;
}
