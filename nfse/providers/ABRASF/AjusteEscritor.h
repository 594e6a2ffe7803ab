#pragma once
// A writer setting of a profile given to the field it names, checked
// against the field's kind; shared by the ABRASF writers.
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "nfse/core/NFSeEscritorLeitor.h"
#include "nfse/core/NFSeException.h"

namespace NFSe {

template <class T>
void AtribuiAjuste(T& Campo, const TAjusteEscritor& Ajuste) {
  const auto Erro = [&] {
    return EVEZuNFSeException("ajuste de escritor com valor de outro tipo: " + Ajuste.Nome);
  };
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    const T* V = std::get_if<T>(&Ajuste.Valor);
    if (!V) throw Erro();
    Campo = *V;
  } else if constexpr (std::is_same_v<T, char>) {
    const std::string* V = std::get_if<std::string>(&Ajuste.Valor);
    if (!V || V->size() != 1) throw Erro();
    Campo = V->front();
  } else {
    const int32_t* V = std::get_if<int32_t>(&Ajuste.Valor);
    if (!V) throw Erro();
    Campo = static_cast<T>(*V);
  }
}

// Raises for a setting of the profile that the writer does not know.
inline void ConfereAjustes(const std::vector<TAjusteEscritor>& Ajustes, bool (*Existe)(std::string_view Nome)) {
  for (const TAjusteEscritor& Ajuste : Ajustes)
    if (!Existe(Ajuste.Nome)) throw EVEZuNFSeException("ajuste de escritor desconhecido: " + Ajuste.Nome);
}

}  // namespace NFSe
