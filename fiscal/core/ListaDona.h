#pragma once
// The list of a repeating group of a fiscal model or message: it owns its
// items, which keep their place while others are appended.
#include <cstddef>
#include <memory>
#include <vector>

template <class TItem>
class TListaDona {
public:
  TItem& Acrescenta() { return *FItens.emplace_back(std::make_unique<TItem>()); }
  // Raises std::out_of_range outside the list.
  TItem& LeItem(size_t Indice) const { return *FItens.at(Indice); }
  size_t Quantidade() const { return FItens.size(); }
  void Limpa() { FItens.clear(); }

private:
  std::vector<std::unique_ptr<TItem>> FItens;
};
