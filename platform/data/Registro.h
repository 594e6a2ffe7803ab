#pragma once
// The records behind the datasets of one nest (a master and its nested
// details). Records come in batches: the rows of one packet share one array
// of records and one array of cells over the packet's bytes, so a batch is a
// few allocations whatever its size. A record takes values of its own (a
// std::vector<TValor>) only when it is edited or calculated. Internal to platform/data.
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Celula.h"
#include "platform/data/Delta.h"
#include "platform/data/Valor.h"

struct TLote;
struct TTabela;

// What a record holds only once it changes, is calculated or has details.
struct TAlteracoes {
  bool Proprios = false;          // Valores holds the record's values instead of its cells
  std::vector<TValor> Valores;    // by field slot; slots past the end are null
  std::vector<TValor> Originais;  // the values as read, while modified or deleted
  std::vector<std::shared_ptr<TTabela>> Detalhes;  // by nested column; empty ones made on demand
};

struct TRegistro {
  TLote* Lote = nullptr;
  std::unique_ptr<TAlteracoes> Extra;
  // Its cells in the batch: slot S at Inicio + S * Passo. The rows of a level
  // without nested columns keep each column's cells side by side (Passo is
  // their count), so a search reads one column in a run.
  uint32_t Inicio = 0;
  uint32_t Passo = 1;
  uint16_t Colunas = 0;  // slots past them are null
  TUpdateStatus Status = TUpdateStatus::usUnmodified;
  bool NaTabela = false;
  // 0 as read; a number no record had before each time its values may change.
  uint64_t Versao = 0;

  bool TemProprios() const { return Extra && Extra->Proprios; }
  TCelula Celula(size_t Slot) const;
  TValor Valor(size_t Slot) const;
  TCelula CelulaComAlteracoes(size_t Slot) const;  // Celula's way once Extra exists
  const TCelula& CelulaDoLote(size_t Slot) const;
  // Celula read in place when it lies in the batch; Copia holds it otherwise.
  const TCelula& CelulaEm(size_t Slot, TCelula& Copia) const;
  // The values as the record's own, taken from its cells the first time.
  std::vector<TValor>& Valores();
  void Atribui(std::vector<TValor> Novos);
  std::vector<TValor> CopiaValores() const;
  // Same values, a missing slot being null.
  bool MesmosValores(const std::vector<TValor>& Outros) const;
  TAlteracoes& Alteracoes();
  std::vector<std::shared_ptr<TTabela>>& Detalhes() { return Alteracoes().Detalhes; }
  // Shares the ownership of its batch.
  std::shared_ptr<TRegistro> Compartilhado();
};

// Leaves the elements a vector grows by unset: a batch's cells are written as
// they are read, so setting them first would only cost.
template <typename T>
struct TAlocadorSemValor : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = TAlocadorSemValor<U>;
  };
  TAlocadorSemValor() = default;
  template <typename U>
  TAlocadorSemValor(const TAlocadorSemValor<U>&) noexcept {}
  template <typename U>
  void construct(U* P) noexcept {
    ::new (static_cast<void*>(P)) U;
  }
  template <typename U, typename... TArgs>
  void construct(U* P, TArgs&&... Args) {
    ::new (static_cast<void*>(P)) U(std::forward<TArgs>(Args)...);
  }
};

// The records of one packet (or one record made in memory), their cells and
// the packet's bytes the cells read their texts from.
struct TLote : std::enable_shared_from_this<TLote> {
  std::string Bytes;
  std::vector<TCelula, TAlocadorSemValor<TCelula>> Celulas;
  std::vector<TRegistro> Registros;  // never grows once records are handed out
};

inline const TCelula& TRegistro::CelulaDoLote(size_t Slot) const {
  return Lote->Celulas.data()[Inicio + Slot * Passo];
}

inline const TCelula& TRegistro::CelulaEm(size_t Slot, TCelula& Copia) const {
  if (!Extra && Slot < Colunas) return CelulaDoLote(Slot);
  Copia = Celula(Slot);
  return Copia;
}

inline TCelula TRegistro::Celula(size_t Slot) const {
  if (Extra) [[unlikely]]
    return CelulaComAlteracoes(Slot);
  return Slot < Colunas ? CelulaDoLote(Slot) : TCelula();
}

// A record of values of its own (none yet), in a batch of its own.
std::shared_ptr<TRegistro> NovoRegistro();

// One level's records in the order they arrived or were added, deleted ones
// included until the deletion is applied. The nest keeps their batches.
struct TTabela {
  std::vector<TRegistro*> Registros;

  void Insere(size_t Posicao, TRegistro& Registro);
  void Remove(const TRegistro& Registro);
  size_t Posicao(const TRegistro& Registro) const;
  void Adiciona(const std::vector<TRegistro*>& Novos);
};
