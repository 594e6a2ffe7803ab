/*
 * Keeps parameters in the order they were created and finds them by a linear search in which the
 * first match wins.
 */
#include "platform/data/Params.h"

#include "platform/base/Texto.h"
#include "platform/data/ErrosDados.h"

TParam* TParams::FindParam(std::string_view Nome) {
  for (TParam& P : FItens)
    if (Utf8::IguaisSemCaixa(P.Name, Nome)) return &P;
  return nullptr;
}

const TParam* TParams::FindParam(std::string_view Nome) const {
  return const_cast<TParams*>(this)->FindParam(Nome);
}

TParam& TParams::ParamByName(std::string_view Nome) {
  if (TParam* P = FindParam(Nome)) return *P;
  throw EDatabaseError("Parâmetro '" + std::string(Nome) + "' não encontrado");
}

// Does not look for an existing name. Adding may reallocate the vector, so references returned
// earlier can dangle.
TParam& TParams::CreateParam(TFieldType Tipo, std::string Nome) {
  FItens.push_back({std::move(Nome), Tipo, TValor()});
  return FItens.back();
}
