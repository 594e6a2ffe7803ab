#pragma once
// The records behind the datasets of one nest (a master and its nested
// details). Internal to platform/data.
#include <memory>
#include <vector>

#include "platform/data/Delta.h"
#include "platform/data/Valor.h"

struct TTabela;

struct TRegistro : std::enable_shared_from_this<TRegistro> {
  std::vector<TValor> Valores;    // by field slot; slots past the end are null
  std::vector<TValor> Originais;  // the values as read, while modified or deleted
  TUpdateStatus Status = TUpdateStatus::usUnmodified;
  bool NaTabela = false;
  std::vector<std::shared_ptr<TTabela>> Detalhes;  // by nested column; empty ones made on demand

  const TValor& Valor(size_t Slot) const;
};

// One level's records in the order they arrived or were added, deleted ones
// included until the deletion is applied.
struct TTabela {
  std::vector<std::shared_ptr<TRegistro>> Registros;

  void Insere(size_t Posicao, std::shared_ptr<TRegistro> Registro);
  void Remove(const TRegistro& Registro);
  size_t Posicao(const TRegistro& Registro) const;
};
