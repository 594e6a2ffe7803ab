#pragma once
// Rows read from the server by key that hold still while one document is
// built (an invoice from orders or from a file): each read once by its key
// and kept until forgotten.
#include <map>

template <class TChave, class TLido>
class TLeiturasMemorizadas {
public:
  // What Leitura() read for Chave, read only the first time.
  template <class FLeitura>
  const TLido& Le(const TChave& Chave, FLeitura&& Leitura) {
    auto It = FLidas.find(Chave);
    if (It == FLidas.end()) It = FLidas.emplace(Chave, Leitura()).first;
    return It->second;
  }
  void Esquece() { FLidas.clear(); }

private:
  std::map<TChave, TLido> FLidas;
};
