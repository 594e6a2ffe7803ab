#include "regras/vendas/EmissaoDocumento.h"

#include <algorithm>

#include "platform/base/Texto.h"

std::vector<std::string> ChavesDaLista(const std::string& Lista) {
  std::vector<std::string> Chaves;
  size_t Inicio = 0;
  while (Inicio <= Lista.size()) {
    const size_t Fim = std::min(Lista.find(';', Inicio), Lista.size());
    const std::string Chave = Utf8::Apara(Lista.substr(Inicio, Fim - Inicio));
    if (!Chave.empty()) Chaves.push_back(Chave);
    Inicio = Fim + 1;
  }
  return Chaves;
}

std::string TituloEmissao(const std::string& Prefixo, const std::string& Inicial, const std::string& Final) {
  return Prefixo + (Inicial == Final ? Inicial : Inicial + " a " + Final);
}
