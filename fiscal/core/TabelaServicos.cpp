/*
 * Parses INI lines into sections of key and value pairs kept in file order, and looks them up
 * ignoring ASCII case. Carrega replaces the whole table, so references from LeSecao do not outlive
 * the next load.
 */
#include "fiscal/core/TabelaServicos.h"

#include "fiscal/core/CaixaAscii.h"
#include "platform/base/Texto.h"

void TTabelaServicos::Carrega(const std::vector<std::string>& Linhas) {
  FSecoes.clear();
  for (const std::string& Bruta : Linhas) {
    const std::string Linha = Utf8::Apara(Bruta);
    if (Linha.empty() || Linha[0] == ';') continue;
    if (Linha.front() == '[' && Linha.back() == ']') {
      // The two brackets differ, so the line has at least two characters and the length cannot
      // wrap.
      FSecoes.emplace_back(Utf8::Apara(Linha.substr(1, Linha.size() - 2)), TValores());
      continue;
    }
    const size_t Igual = Linha.find('=');
    // Pairs before the first section are dropped. Only the first equals sign splits: a=b=c gives
    // key a and value b=c.
    if (Igual == std::string::npos || FSecoes.empty()) continue;
    FSecoes.back().second.emplace_back(Utf8::Apara(Linha.substr(0, Igual)),
                                       Utf8::Apara(Linha.substr(Igual + 1)));
  }
}

const TTabelaServicos::TValores* TTabelaServicos::Secao(std::string_view Nome) const {
  const std::string Procurada = MaiusculasAscii(Nome);
  // Repeated sections are not merged; the first one answers.
  for (const auto& [N, Valores] : FSecoes)
    if (MaiusculasAscii(N) == Procurada) return &Valores;
  return nullptr;
}

bool TTabelaServicos::ExisteSecao(std::string_view Secao) const {
  return this->Secao(Secao) != nullptr;
}

std::string TTabelaServicos::LeTexto(std::string_view Secao, std::string_view Chave) const {
  const std::string Procurada = MaiusculasAscii(Chave);
  for (const auto& [K, V] : LeSecao(Secao))
    if (MaiusculasAscii(K) == Procurada) return V;
  return {};
}

const TTabelaServicos::TValores& TTabelaServicos::LeSecao(std::string_view Secao) const {
  // Static, so the reference returned for an unknown section stays valid.
  static const TValores Nenhum;
  const TValores* Valores = this->Secao(Secao);
  return Valores ? *Valores : Nenhum;
}
