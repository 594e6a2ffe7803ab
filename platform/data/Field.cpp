#include "platform/data/Field.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numero.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Conversao.h"

namespace {

// A binary value as an exact decimal of its 15 significant digits, as it shows.
TDecimal DecimalDeReal(double Valor) {
  const double Magnitude = std::fabs(Valor);
  const int Inteiros = Magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(Magnitude))) + 1;
  std::string Texto = TextoDecimal(Valor, std::clamp(15 - Inteiros, 0, TDecimal::EscalaMaxima));
  if (Texto.find('.') != std::string::npos) {
    Texto.erase(Texto.find_last_not_of('0') + 1);
    if (Texto.back() == '.') Texto.pop_back();
  }
  return TDecimal::DeTexto(Texto);
}

}  // namespace

TField::TField(TClientDataSet& DataSet, std::string Nome, TFieldType Tipo, TFieldKind Kind, int Size)
    : FDataSet(DataSet), FFieldName(std::move(Nome)), FDataType(Tipo), FFieldKind(Kind), FSize(Size) {}

int TField::Index() const {
  for (int I = 0; I < FDataSet.FieldCount(); ++I)
    if (&FDataSet.Fields(I) == this) return I;
  return -1;
}

TValor TField::Value() const { return FDataSet.LeCampo(*this); }

void TField::SetValue(const TValor& Valor) { FDataSet.GravaCampo(*this, Valor); }

TValor TField::OldValue() const { return FDataSet.LeCampoOriginal(*this); }

std::string TField::AsString() const { return ValorParaTexto(Value()); }

void TField::SetAsString(std::string_view Texto) { SetValue(TValor::Texto(std::string(Texto))); }

int TField::AsInteger() const {
  const TValor V = Value();
  return V.EhNulo() ? 0 : static_cast<int>(ConverteValor(V, TFieldType::ftInteger, 0).ComoInteiro());
}

void TField::SetAsInteger(int Valor) { SetValue(TValor::Inteiro32(Valor)); }

int64_t TField::AsLargeInt() const {
  const TValor V = Value();
  return V.EhNulo() ? 0 : ConverteValor(V, TFieldType::ftLargeint, 0).ComoInteiro();
}

void TField::SetAsLargeInt(int64_t Valor) { SetValue(TValor::Inteiro64(Valor)); }

double TField::AsFloat() const {
  const TValor V = Value();
  return V.EhNulo() ? 0 : ConverteValor(V, TFieldType::ftFloat, 0).ComoReal();
}

void TField::SetAsFloat(double Valor) { SetValue(TValor::Real(Valor)); }

Currency TField::AsCurrency() const {
  const TValor V = Value();
  return V.EhNulo() ? Currency() : ConverteValor(V, TFieldType::ftCurrency, 0).ComoDecimal().ParaCurrency();
}

void TField::SetAsCurrency(Currency Valor) { SetValue(TValor::Decimal(TDecimal::DeCurrency(Valor))); }

TDecimal TField::AsBCD() const {
  const TValor V = Value();
  if (V.EhNulo()) return TDecimal();
  if (V.Tipo() == TTipoValor::Decimal) return V.ComoDecimal();
  if (V.EhInteiro()) return TDecimal(V.ComoInteiro(), 0);
  return DecimalDeReal(ConverteValor(V, TFieldType::ftFloat, 0).ComoReal());
}

void TField::SetAsBCD(const TDecimal& Valor) { SetValue(TValor::Decimal(Valor)); }

TDateTime TField::AsDateTime() const {
  const TValor V = Value();
  return V.EhNulo() ? 0 : ConverteValor(V, TFieldType::ftDateTime, 0).ComoDataHora();
}

void TField::SetAsDateTime(TDateTime Valor) { SetValue(TValor::DataHora(Valor)); }

bool TField::AsBoolean() const {
  const TValor V = Value();
  return !V.EhNulo() && ConverteValor(V, TFieldType::ftBoolean, 0).ComoBooleano();
}

void TField::SetAsBoolean(bool Valor) { SetValue(TValor::Booleano(Valor)); }

std::string TField::DisplayText() const {
  const TValor V = Value();
  if (DisplayFormat.empty() || V.EhNulo()) return ValorParaTexto(V);
  if (V.EhNumero()) return FormataNumero(DisplayFormat, V);
  if (V.EhDataOuHora()) return FormatDateTime(DisplayFormat, V.ComoDataHora());
  return ValorParaTexto(V);
}
