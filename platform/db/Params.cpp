#include "platform/db/Params.h"

#include "platform/base/Texto.h"
#include "platform/db/ErroBanco.h"

TKvParam* TKvParams::FindParam(std::string_view Nome) {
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
