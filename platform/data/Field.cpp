#include "platform/data/Field.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numero.h"
#include "platform/data/Celula.h"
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

// The field's value read as a field of type Tipo keeps it; Nulo for null.
template <typename T, typename TExtrai>
T Le(const TField& Campo, TFieldType Tipo, T Nulo, TExtrai Extrai) {
  const TValor V = Campo.Value();
  return V.EhNulo() ? Nulo : Extrai(ConverteValor(V, Tipo, 0));
}

}  // namespace

// Numbers are read from the record's cell; other kinds through the value.
bool TField::LeCelula(TCelula& Celula) const {
  if (FFieldKind == TFieldKind::fkAggregate) return false;
  Celula = FDataSet.CelulaCampo(*this);
  return true;
}

TField::TField(TClientDataSet& DataSet, std::string Nome, TFieldType Tipo, TFieldKind Kind, int Size)
    : FDataSet(DataSet), FFieldName(std::move(Nome)), FDataType(Tipo), FFieldKind(Kind), FSize(Size) {}

TClientDataSet* TField::NestedDataSet() const {
  for (TClientDataSet* D : FDataSet.FDetalhes)
    if (D->FDataSetField == this) return D;
  return nullptr;
}

TValor TField::Value() const { return FDataSet.LeCampo(*this); }

void TField::SetValue(const TValor& Valor) { FDataSet.GravaCampo(*this, Valor); }

TValor TField::OldValue() const { return FDataSet.LeCampoOriginal(*this); }

bool TField::IsNull() const {
  TCelula C;
  return LeCelula(C) ? C.EhNulo() : Value().EhNulo();
}

std::string TField::AsString() const {
  TCelula C;
  if (LeCelula(C)) {
    if (C.EhNulo()) return "";
    if (C.EhTexto()) return std::string(C.ComoTexto());
  }
  return ValorParaTexto(Value());
}

void TField::SetAsString(std::string_view Texto) { SetValue(TValor::Texto(std::string(Texto))); }

int TField::AsInteger() const {
  TCelula C;
  if (LeCelula(C)) {
    if (C.EhNulo()) return 0;
    if (C.Tipo == TTipoValor::Inteiro16 || C.Tipo == TTipoValor::Inteiro32) return static_cast<int>(C.Inteiro);
  }
  return Le(*this, TFieldType::ftInteger, 0,
            [](const TValor& V) { return static_cast<int>(V.ComoInteiro()); });
}

void TField::SetAsInteger(int Valor) { SetValue(TValor::Inteiro32(Valor)); }

int64_t TField::AsLargeInt() const {
  return Le(*this, TFieldType::ftLargeint, int64_t{0}, [](const TValor& V) { return V.ComoInteiro(); });
}

void TField::SetAsLargeInt(int64_t Valor) { SetValue(TValor::Inteiro64(Valor)); }

double TField::AsFloat() const {
  TCelula C;
  if (LeCelula(C)) {
    if (C.EhNulo()) return 0;
    if (C.Tipo == TTipoValor::Real) return C.Real;
    if (C.Tipo == TTipoValor::Decimal) return static_cast<double>(TDecimal(C.Inteiro, C.Escala).ParaReal());
  }
  return Le(*this, TFieldType::ftFloat, 0.0, [](const TValor& V) { return V.ComoReal(); });
}

void TField::SetAsFloat(double Valor) { SetValue(TValor::Real(Valor)); }

Currency TField::AsCurrency() const {
  return Le(*this, TFieldType::ftCurrency, Currency(),
            [](const TValor& V) { return V.ComoDecimal().ParaCurrency(); });
}

void TField::SetAsCurrency(Currency Valor) { SetValue(TValor::Decimal(TDecimal::DeCurrency(Valor))); }

TDecimal TField::AsBCD() const {
  TCelula C;
  if (LeCelula(C)) {
    if (C.EhNulo()) return TDecimal();
    if (C.Tipo == TTipoValor::Decimal) return TDecimal(C.Inteiro, C.Escala);
    if (C.EhInteiro()) return TDecimal(C.Inteiro, 0);
  }
  const TValor V = Value();
  if (V.EhNulo()) return TDecimal();
  if (V.Tipo() == TTipoValor::Decimal) return V.ComoDecimal();
  if (V.EhInteiro()) return TDecimal(V.ComoInteiro(), 0);
  return DecimalDeReal(ConverteValor(V, TFieldType::ftFloat, 0).ComoReal());
}

void TField::SetAsBCD(const TDecimal& Valor) { SetValue(TValor::Decimal(Valor)); }

TDateTime TField::AsDateTime() const {
  return Le(*this, TFieldType::ftDateTime, TDateTime{0}, [](const TValor& V) { return V.ComoDataHora(); });
}

void TField::SetAsDateTime(TDateTime Valor) { SetValue(TValor::DataHora(Valor)); }

bool TField::AsBoolean() const {
  return Le(*this, TFieldType::ftBoolean, false, [](const TValor& V) { return V.ComoBooleano(); });
}

void TField::SetAsBoolean(bool Valor) { SetValue(TValor::Booleano(Valor)); }

std::string TField::DisplayText() const {
  const TValor V = Value();
  if (DisplayFormat.empty() || V.EhNulo()) return ValorParaTexto(V);
  if (V.EhNumero()) return FormataNumero(DisplayFormat, V);
  if (V.EhDataOuHora()) return FormatDateTime(DisplayFormat, V.ComoDataHora());
  return ValorParaTexto(V);
}
