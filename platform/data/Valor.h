#pragma once
// A typed value as fields, parameters, packets and deltas hold it. Dates and
// times are TDateTime (days since 30/12/1899; the time as the fraction);
// Bytes keeps raw bytes in a std::string.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

enum class TTipoValor : uint8_t {
  Nulo,
  Booleano,
  Inteiro16,
  Inteiro32,
  Inteiro64,
  Real,
  Decimal,
  Texto,
  Data,
  Hora,
  DataHora,
  Bytes
};

class TValor {
public:
  TValor() = default;  // null

  static TValor Booleano(bool Valor);
  static TValor Inteiro16(int16_t Valor);
  static TValor Inteiro32(int32_t Valor);
  static TValor Inteiro64(int64_t Valor);
  static TValor Real(double Valor);
  static TValor Decimal(TDecimal Valor);
  static TValor Texto(std::string Valor);
  // Dates keep whole days and times whole milliseconds, as the packets carry them.
  static TValor Data(TDateTime Valor);
  static TValor Hora(TDateTime Valor);
  static TValor DataHora(TDateTime Valor);
  static TValor Bytes(std::string Valor);

  TTipoValor Tipo() const { return FTipo; }
  bool EhNulo() const { return FTipo == TTipoValor::Nulo; }
  bool EhInteiro() const;
  bool EhNumero() const;  // integer, real or decimal
  bool EhDataOuHora() const;

  // Read the payload of the matching kinds (Texto also reads Bytes; ComoInteiro
  // any integer kind; ComoDataHora any date or time kind).
  bool ComoBooleano() const { return std::get<bool>(FDado); }
  int64_t ComoInteiro() const { return std::get<int64_t>(FDado); }
  double ComoReal() const { return std::get<double>(FDado); }
  const TDecimal& ComoDecimal() const { return std::get<TDecimal>(FDado); }
  const std::string& ComoTexto() const { return std::get<std::string>(FDado); }
  TDateTime ComoDataHora() const { return std::get<double>(FDado); }

  // Same kind and same payload (a decimal's scale included).
  friend bool operator==(const TValor& A, const TValor& B);

private:
  template <typename T>
  TValor(TTipoValor Tipo, T Dado) : FTipo(Tipo), FDado(std::move(Dado)) {}

  TTipoValor FTipo = TTipoValor::Nulo;
  std::variant<std::monostate, bool, int64_t, double, TDecimal, std::string> FDado;
};

// Order of two values: null first; numbers by value across kinds; dates and
// times by value; texts by ComparaTextoOrdem; booleans false first. Values
// of kinds that do not compare (a text and a number) order by kind.
int ComparaValores(const TValor& A, const TValor& B);

// Alphabetical order for people: letters compared without case or accents
// first, then byte by byte, so "álvaro" sorts between "Aline" and "Amanda".
int ComparaTextoOrdem(const std::string& A, const std::string& B);
// The text as that order compares it first (upper case, no accents).
std::string ChaveTextoOrdem(std::string_view Texto);

// TDateTime split into whole days and milliseconds of the day; the fraction of
// a negative value counts forwards, as the day's time.
struct TDiaMilissegundo {
  int64_t Dia = 0;
  int64_t Milissegundo = 0;
};
TDiaMilissegundo DecompoeDataHora(TDateTime Valor);
TDateTime ComponheDataHora(TDiaMilissegundo Partes);
