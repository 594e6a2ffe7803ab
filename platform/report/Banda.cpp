/*
 * Builds and walks the tree of bands that makes up a report design. A level owns its groups and an
 * ordered list of elements, each holding either a band or a sub-detail, which is a level itself.
 * ParaCadaBanda is the shared walk over that tree, and both the searches by name and the scaling
 * rest on it. Changes of structure raise a version counter.
 */
#include "platform/report/Banda.h"

#include <algorithm>
#include <cassert>

namespace Rel {

TBanda& TGrupo::AdicionaCabecalho(std::string Nome, double Altura) {
  // Counts in the group alone: the Versao of the level that holds the group does not change, so
  // code that watches for changes must look at both.
  ++FVersao;
  return *FCabecalhos.emplace_back(std::make_unique<TBanda>(TTipoBanda::CabecalhoGrupo, std::move(Nome), Altura));
}

TBanda& TGrupo::AdicionaRodape(std::string Nome, double Altura) {
  ++FVersao;
  return *FRodapes.emplace_back(std::make_unique<TBanda>(TTipoBanda::RodapeGrupo, std::move(Nome), Altura));
}

// Defined here, where TSubDetalhe is complete: the unique_ptr members need the full type to
// destroy it, and the header only declares it at that point.
TNivelDados::TNivelDados() = default;
TNivelDados::~TNivelDados() = default;

TBanda& TNivelDados::AdicionaBanda(TTipoBanda Tipo, std::string Nome, double Altura) {
  assert(Tipo != TTipoBanda::CabecalhoGrupo && Tipo != TTipoBanda::RodapeGrupo);
  // Page bands belong to the report.
  assert(!dynamic_cast<TSubDetalhe*>(this) ||
         (Tipo != TTipoBanda::CabecalhoPagina && Tipo != TTipoBanda::CabecalhoColuna &&
          Tipo != TTipoBanda::RodapePagina));
  // The band lives on the heap, so the reference returned stays valid when the vector grows or
  // Move reorders it.
  FElementos.push_back({std::make_unique<TBanda>(Tipo, std::move(Nome), Altura), nullptr});
  Mudou();
  return *FElementos.back().Banda;
}

TSubDetalhe& TNivelDados::AdicionaSubDetalhe(std::string Nome) {
  FElementos.push_back({nullptr, std::make_unique<TSubDetalhe>(std::move(Nome))});
  Mudou();
  return *FElementos.back().SubDetalhe;
}

TGrupo& TNivelDados::AdicionaGrupo(std::string Nome, std::function<std::string()> Chave) {
  Mudou();
  return *FGrupos.emplace_back(std::make_unique<TGrupo>(std::move(Nome), std::move(Chave)));
}

// Banda must be an element of this very level, not of a group or a sub-detail. Posicao counts
// after the removal: in A, B, C, moving A to 1 gives B, A, C, and a position past the end means
// last.
void TNivelDados::Move(const TBanda& Banda, size_t Posicao) {
  auto It = std::find_if(FElementos.begin(), FElementos.end(),
                         [&](const TElemento& E) { return E.Banda.get() == &Banda; });
  assert(It != FElementos.end());
  TElemento Elemento = std::move(*It);
  FElementos.erase(It);
  FElementos.insert(FElementos.begin() + static_cast<std::ptrdiff_t>(std::min(Posicao, FElementos.size())),
                    std::move(Elemento));
  Mudou();
}

// Group bands come before the level's own elements, and this order decides which one a search by
// name finds first. Faz must not add or move bands, as that would invalidate the iterators in use.
void TNivelDados::ParaCadaBanda(const std::function<void(TBanda&)>& Faz) const {
  for (const auto& G : FGrupos) {
    for (const auto& B : G->Cabecalhos()) Faz(*B);
    for (const auto& B : G->Rodapes()) Faz(*B);
  }
  for (const auto& E : FElementos) {
    if (E.Banda) Faz(*E.Banda);
    if (E.SubDetalhe) E.SubDetalhe->ParaCadaBanda(Faz);
  }
}

TObjeto* TNivelDados::Procura(std::string_view Nome) const {
  TObjeto* Achado = nullptr;
  ParaCadaBanda([&](TBanda& B) {
    // The walk cannot be stopped, so the first match is kept and later bands are passed over.
    if (!Achado) Achado = B.Procura(Nome);
  });
  return Achado;
}

TBanda* TNivelDados::ProcuraBanda(std::string_view Nome) const {
  TBanda* Achada = nullptr;
  ParaCadaBanda([&](TBanda& B) {
    if (!Achada && B.Nome == Nome) Achada = &B;
  });
  return Achada;
}

void Escala(const TContainer& Container, double Fator) {
  for (const auto& O : Container.Objetos()) {
    O->Esquerda *= Fator;
    O->Topo *= Fator;
    O->Largura *= Fator;
    O->Altura *= Fator;
    if (auto* R = dynamic_cast<TRotulo*>(O.get())) R->Fonte.Tamanho *= Fator;
    if (const TContainer* Dentro = O->Conteudo()) Escala(*Dentro, Fator);
  }
}

void Escala(const TNivelDados& Nivel, double Fator) {
  Nivel.ParaCadaBanda([Fator](TBanda& B) {
    B.Altura *= Fator;
    Escala(static_cast<const TContainer&>(B), Fator);
  });
}

}  // namespace Rel
