/*
 * Keeps database values as a type tag beside a variant holding the data. The factory functions
 * pair the two, and the readers hand out the stored alternative without converting text, numbers
 * or dates into one another. A reader that meets a null or another alternative ends in Recusa,
 * which throws. Type names and the text of exact decimals are also produced here.
 */
#include "platform/db/Valor.h"

#include "platform/base/Erros.h"

const char* NomeTipoCampo(TFieldType Tipo) {
  switch (Tipo) {
    case TFieldType::ftUnknown: return "ftUnknown";
    case TFieldType::ftString: return "ftString";
    case TFieldType::ftFixedChar: return "ftFixedChar";
    case TFieldType::ftMemo: return "ftMemo";
    case TFieldType::ftSmallint: return "ftSmallint";
    case TFieldType::ftInteger: return "ftInteger";
    case TFieldType::ftLargeint: return "ftLargeint";
    case TFieldType::ftBoolean: return "ftBoolean";
    case TFieldType::ftFloat: return "ftFloat";
    case TFieldType::ftCurrency: return "ftCurrency";
    case TFieldType::ftBCD: return "ftBCD";
    case TFieldType::ftFMTBcd: return "ftFMTBcd";
    case TFieldType::ftDate: return "ftDate";
    case TFieldType::ftTime: return "ftTime";
    case TFieldType::ftDateTime: return "ftDateTime";
    case TFieldType::ftBytes: return "ftBytes";
    case TFieldType::ftBlob: return "ftBlob";
    case TFieldType::ftGuid: return "ftGuid";
    case TFieldType::ftVariant: return "ftVariant";
  }
  // Reached only by a value outside the enumeration, as the switch covers all its names.
  return "ftUnknown";
}

std::string TDecimal::ParaTexto() const {
  const bool Negativo = Unidades < 0;
  // Through unsigned so that the smallest int64 keeps its magnitude.
  const uint64_t Magnitude = Negativo ? 0 - static_cast<uint64_t>(Unidades) : static_cast<uint64_t>(Unidades);
  std::string Digitos = std::to_string(Magnitude);
  if (Escala > 0) {
    // Pads so that a digit stands before the point: {5, 3} has one digit, gets three zeros to
    // become "0005", and then reads "0.005". The sign is added last, so {-5, 2} gives "-0.05".
    if (Digitos.size() <= static_cast<size_t>(Escala))
      Digitos.insert(0, static_cast<size_t>(Escala) + 1 - Digitos.size(), '0');
    Digitos.insert(Digitos.size() - static_cast<size_t>(Escala), ".");
  }
  return Negativo ? "-" + Digitos : Digitos;
}

// The monostate alternative is what marks a null; the type stays beside it.
TKvValor TKvValor::Nulo(TFieldType Tipo) { return TKvValor(Tipo, std::monostate{}); }
TKvValor TKvValor::Texto(std::string Valor, TFieldType Tipo) { return TKvValor(Tipo, std::move(Valor)); }
// The three integer widths are all stored as int64_t and told apart by the type alone. Equality
// compares the type too, so Inteiro(5) differs from Inteiro64(5).
TKvValor TKvValor::Inteiro(int32_t Valor) { return TKvValor(TFieldType::ftInteger, int64_t{Valor}); }
TKvValor TKvValor::Pequeno(int16_t Valor) { return TKvValor(TFieldType::ftSmallint, int64_t{Valor}); }
TKvValor TKvValor::Inteiro64(int64_t Valor) { return TKvValor(TFieldType::ftLargeint, Valor); }
TKvValor TKvValor::Logico(bool Valor) { return TKvValor(TFieldType::ftBoolean, Valor); }
TKvValor TKvValor::Real(double Valor) { return TKvValor(TFieldType::ftFloat, Valor); }
TKvValor TKvValor::Moeda(Currency Valor, TFieldType Tipo) { return TKvValor(Tipo, Valor); }
TKvValor TKvValor::Decimal(TDecimal Valor) { return TKvValor(TFieldType::ftFMTBcd, Valor); }
// Dates, times and timestamps share the double alternative with Real, and the type tells them
// apart.
TKvValor TKvValor::Data(TDateTime Valor) { return TKvValor(TFieldType::ftDate, Valor); }
TKvValor TKvValor::Hora(TDateTime Valor) { return TKvValor(TFieldType::ftTime, Valor); }
TKvValor TKvValor::DataHora(TDateTime Valor) { return TKvValor(TFieldType::ftDateTime, Valor); }
TKvValor TKvValor::Bytes(TBytes Valor, TFieldType Tipo) { return TKvValor(Tipo, std::move(Valor)); }

// Never returns, which is why Le can end with this call and no return statement. A null is
// reported as such, whatever its type.
void TKvValor::Recusa(const char* Pedido) const {
  throw EConvertError(std::string(IsNull() ? "Valor nulo" : NomeTipoCampo(FTipo)) +
                      " não pode ser lido como " + Pedido);
}

template <class T>
const T& TKvValor::Le(const char* Pedido) const {
  if (const T* Valor = std::get_if<T>(&FValor)) return *Valor;
  Recusa(Pedido);
}

int32_t TKvValor::AsInteger() const {
  // A largeint lies in the same alternative as the smaller integers, so Le would accept it and the
  // cast could cut off its high bits.
  if (FTipo == TFieldType::ftLargeint) Recusa("Integer");
  return static_cast<int32_t>(Le<int64_t>("Integer"));
}
int64_t TKvValor::AsLargeInt() const { return Le<int64_t>("Largeint"); }
bool TKvValor::AsBoolean() const { return Le<bool>("Boolean"); }
double TKvValor::AsFloat() const { return Le<double>("Float"); }
Currency TKvValor::AsCurrency() const { return Le<Currency>("Currency"); }
TDecimal TKvValor::AsDecimal() const { return Le<TDecimal>("FMTBcd"); }
// The reference leads into this value and holds while the value lives and is not assigned to.
const std::string& TKvValor::AsString() const { return Le<std::string>("String"); }
const TBytes& TKvValor::AsBytes() const { return Le<TBytes>("Bytes"); }

TDateTime TKvValor::AsDateTime() const {
  // The type is tested because a float is a double as well and would pass Le. A null of a date
  // type passes this test and is refused by Le.
  if (FTipo != TFieldType::ftDate && FTipo != TFieldType::ftTime && FTipo != TFieldType::ftDateTime)
    Recusa("DateTime");
  return Le<double>("DateTime");
}
