#pragma once
// Typed values exchanged with the database: the value of a column of the
// current row or of a statement parameter. A value carries its data type
// even when it is null.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

// The data types of columns and parameters. ftBCD holds a Currency (numeric
// columns with up to four decimals); ftFMTBcd an exact TDecimal (more than
// four decimals). ftMemo is a text blob, ftBlob a binary blob, ftBytes a
// binary text column. ftUnknown, ftGuid and ftVariant cannot be bound.
enum class TFieldType {
  ftUnknown, ftString, ftFixedChar, ftMemo, ftSmallint, ftInteger, ftLargeint,
  ftBoolean, ftFloat, ftCurrency, ftBCD, ftFMTBcd, ftDate, ftTime, ftDateTime,
  ftBytes, ftBlob, ftGuid, ftVariant
};

// The platform's name of the type ("ftInteger").
const char* NomeTipoCampo(TFieldType Tipo);

// An exact decimal: Unidades / 10^Escala (1234.567891 is {1234567891, 6}).
struct TDecimal {
  int64_t Unidades = 0;
  int Escala = 0;
  std::string ParaTexto() const;  // "." as decimal point, all Escala decimals
  friend bool operator==(const TDecimal&, const TDecimal&) = default;
};

using TBytes = std::vector<uint8_t>;

class TKvValor {
public:
  TKvValor() = default;  // null of unknown type
  static TKvValor Nulo(TFieldType Tipo);
  static TKvValor Texto(std::string Valor, TFieldType Tipo = TFieldType::ftString);
  static TKvValor Inteiro(int32_t Valor);
  static TKvValor Pequeno(int16_t Valor);
  static TKvValor Inteiro64(int64_t Valor);
  static TKvValor Logico(bool Valor);
  static TKvValor Real(double Valor);
  static TKvValor Moeda(Currency Valor, TFieldType Tipo = TFieldType::ftBCD);
  static TKvValor Decimal(TDecimal Valor);
  static TKvValor Data(TDateTime Valor);
  static TKvValor Hora(TDateTime Valor);
  static TKvValor DataHora(TDateTime Valor);
  static TKvValor Bytes(TBytes Valor, TFieldType Tipo = TFieldType::ftBlob);

  TFieldType DataType() const { return FTipo; }
  bool IsNull() const { return std::holds_alternative<std::monostate>(FValor); }

  // Each reads the value as stored; a null or a value of another kind
  // raises EConvertError. AsInteger also reads smallint and integer values,
  // AsLargeInt every integer value.
  int32_t AsInteger() const;
  int64_t AsLargeInt() const;
  bool AsBoolean() const;
  double AsFloat() const;
  Currency AsCurrency() const;
  TDecimal AsDecimal() const;
  const std::string& AsString() const;
  TDateTime AsDateTime() const;
  const TBytes& AsBytes() const;

  friend bool operator==(const TKvValor&, const TKvValor&) = default;

private:
  using Armazenado =
      std::variant<std::monostate, bool, int64_t, double, Currency, TDecimal, std::string, TBytes>;
  TKvValor(TFieldType Tipo, Armazenado Valor) : FTipo(Tipo), FValor(std::move(Valor)) {}
  [[noreturn]] void Recusa(const char* Pedido) const;
  template <class T> const T& Le(const char* Pedido) const;

  TFieldType FTipo = TFieldType::ftUnknown;
  Armazenado FValor;
};
