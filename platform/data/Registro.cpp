/*
 * Reads and changes records whose values lie either in the cells of a shared batch or in a vector
 * of their own, and keeps the ordered list of a level's records. The first call to Valores copies
 * the cells, and from then on that record is read from its copy. Each call that may change values
 * takes a new version from one counter for the whole program. The lists hold bare pointers, so the
 * batches must outlive them.
 */
#include "platform/data/Registro.h"

#include <algorithm>
#include <atomic>
#include <cassert>

TCelula TRegistro::CelulaComAlteracoes(size_t Slot) const {
  // Extra may exist just for details or original values, so TemProprios, not Extra, decides where
  // to read.
  if (TemProprios()) return Slot < Extra->Valores.size() ? CelulaDe(Extra->Valores[Slot]) : TCelula();
  return Slot < Colunas ? CelulaDoLote(Slot) : TCelula();
}

TValor TRegistro::Valor(size_t Slot) const {
  if (TemProprios()) return Slot < Extra->Valores.size() ? Extra->Valores[Slot] : TValor();
  return Slot < Colunas ? ValorDe(CelulaDoLote(Slot)) : TValor();
}

namespace {

std::atomic<uint64_t> UltimaVersaoRegistro{0};

uint64_t NovaVersaoRegistro() { return UltimaVersaoRegistro.fetch_add(1, std::memory_order_relaxed) + 1; }

}  // namespace

// Whoever takes the values may change them.
std::vector<TValor>& TRegistro::Valores() {
  // The version moves when the reference is taken, not when it is written through, so a caller
  // should ask again for each change.
  Versao = NovaVersaoRegistro();
  TAlteracoes& A = Alteracoes();
  if (!A.Proprios) {
    // Must come before Proprios is set: CopiaValores reads the cells only while the flag is false.
    A.Valores = CopiaValores();
    A.Proprios = true;
  }
  return A.Valores;
}

void TRegistro::Atribui(std::vector<TValor> Novos) {
  Versao = NovaVersaoRegistro();
  TAlteracoes& A = Alteracoes();
  A.Valores = std::move(Novos);
  A.Proprios = true;
}

std::vector<TValor> TRegistro::CopiaValores() const {
  if (TemProprios()) return Extra->Valores;
  std::vector<TValor> R;
  R.reserve(Colunas);
  for (size_t I = 0; I < Colunas; ++I) R.push_back(ValorDe(CelulaDoLote(I)));
  return R;
}

bool TRegistro::MesmosValores(const std::vector<TValor>& Outros) const {
  const size_t Proprios = TemProprios() ? Extra->Valores.size() : Colunas;
  // Runs to the longer of the two lengths, so (1, null) equals (1).
  for (size_t I = 0; I < std::max(Proprios, Outros.size()); ++I)
    if (!(Valor(I) == (I < Outros.size() ? Outros[I] : TValor()))) return false;
  return true;
}

TAlteracoes& TRegistro::Alteracoes() {
  if (!Extra) Extra = std::make_unique<TAlteracoes>();
  return *Extra;
}

// The pointer aims at the record but counts for the batch, so one record held keeps its whole
// batch alive. The batch must itself be owned by a shared_ptr.
std::shared_ptr<TRegistro> TRegistro::Compartilhado() { return {Lote->shared_from_this(), this}; }

std::shared_ptr<TRegistro> NovoRegistro() {
  auto Lote = std::make_shared<TLote>();
  TRegistro& R = Lote->Registros.emplace_back();
  R.Lote = Lote.get();
  // Gives the record an empty vector of its own, so the batch's empty cell array is not read.
  R.Atribui({});
  return {Lote, &R};
}

void TTabela::Insere(size_t Posicao, TRegistro& Registro) {
  Registro.NaTabela = true;
  Registros.insert(Registros.begin() + static_cast<std::ptrdiff_t>(std::min(Posicao, Registros.size())),
                   &Registro);
}

void TTabela::Remove(const TRegistro& Registro) {
  const size_t P = Posicao(Registro);
  assert(P < Registros.size());
  Registros[P]->NaTabela = false;
  Registros.erase(Registros.begin() + static_cast<std::ptrdiff_t>(P));
}

// Finds by address, not by values; an absent record gives the size of the list.
size_t TTabela::Posicao(const TRegistro& Registro) const {
  return static_cast<size_t>(std::find(Registros.begin(), Registros.end(), &Registro) - Registros.begin());
}

void TTabela::Adiciona(const std::vector<TRegistro*>& Novos) {
  Registros.insert(Registros.end(), Novos.begin(), Novos.end());
  for (TRegistro* R : Novos) R->NaTabela = true;
}
