/*
 * Gives parameters their values and finds them by name, with a linear search that ignores case.
 */
#include "platform/db/Params.h"

#include "platform/base/Texto.h"
#include "platform/db/ErroBanco.h"

namespace {

TFieldType TipoDoValor(TTipoValor Tipo) {
  switch (Tipo) {
    case TTipoValor::Booleano: return TFieldType::ftBoolean;
    case TTipoValor::Inteiro16: return TFieldType::ftSmallint;
    case TTipoValor::Inteiro32: return TFieldType::ftInteger;
    case TTipoValor::Inteiro64: return TFieldType::ftLargeint;
    case TTipoValor::Real: return TFieldType::ftFloat;
    case TTipoValor::Decimal: return TFieldType::ftBCD;
    case TTipoValor::Texto: return TFieldType::ftString;
    case TTipoValor::Data: return TFieldType::ftDate;
    case TTipoValor::Hora: return TFieldType::ftTime;
    case TTipoValor::DataHora: return TFieldType::ftDateTime;
    case TTipoValor::Bytes: return TFieldType::ftBlob;
    case TTipoValor::Nulo: break;
  }
  return TFieldType::ftUnknown;
}

}  // namespace

void TKvParam::SetValue(TValor Valor, bool Bound) {
  // The type follows the value's kind, so a text given to an ftMemo parameter makes it ftString; a
  // caller wanting another type sets it afterwards, as ParametrosDoCliente does. After
  // AsInteger(5), Clear() leaves a null that is still ftInteger and still bound.
  if (!Valor.EhNulo()) FDataType = TipoDoValor(Valor.Tipo());
  FValor = std::move(Valor);
  FBound = Bound;
}

void TKvParam::CopiaValor(const TKvParam& Origem) {
  // The name and the input or output kind stay this parameter's own.
  FDataType = Origem.FDataType;
  FValor = Origem.FValor;
  FBound = Origem.FBound;
}

TKvParam* TKvParams::FindParam(std::string_view Nome) {
  // With a repeated name only the first occurrence is reached; setting it leaves the others
  // unchanged.
  for (auto& P : FItens)
    if (Utf8::IguaisSemCaixa(P.Name(), Nome)) return &P;
  return nullptr;
}

const TKvParam* TKvParams::FindParam(std::string_view Nome) const {
  return const_cast<TKvParams*>(this)->FindParam(Nome);
}

TKvParam& TKvParams::ParamByName(std::string_view Nome) {
  if (TKvParam* P = FindParam(Nome)) return *P;
  throw EKvErroBanco("Parameter '" + std::string(Nome) + "' not found");
}
