#pragma once
// The owning list of a repeating group of a fiscal document model, under the names
// its users call: CriaItem appends a new item and answers it, PegaItem
// answers the item at an index from 0 (std::out_of_range outside the list).
#include <cstddef>

#include "fiscal/core/ListaDona.h"

template <class TItem>
class TColecao : private TListaDona<TItem> {
public:
  TItem& CriaItem() { return this->Acrescenta(); }
  TItem& PegaItem(size_t Indice) const { return this->LeItem(Indice); }
  using TListaDona<TItem>::Quantidade;
  using TListaDona<TItem>::Limpa;
};
