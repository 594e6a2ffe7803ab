#pragma once
// The changes of a dataset as they travel to the provider: one row per
// inserted, modified or deleted record, and the unmodified masters of changed
// details, each with the values before and after the change.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/FieldDef.h"
#include "platform/data/Valor.h"

enum class TUpdateStatus : uint8_t { usUnmodified, usModified, usInserted, usDeleted };
enum class TUpdateKind : uint8_t { ukModify, ukInsert, ukDelete };

struct TLinhaDelta {
  int Id = 0;  // numbers the rows of one delta, details included; errors name rows by it
  TUpdateStatus Status = TUpdateStatus::usUnmodified;  // usUnmodified: a master that carries changed details
  // One value per column (a nested column's stays null). Originais for
  // modified, deleted and unmodified rows; Novos for inserted and modified ones.
  std::vector<TValor> Originais;
  std::vector<TValor> Novos;
  std::vector<std::vector<TLinhaDelta>> Aninhados;  // changed detail rows of each nested column
};

struct TDelta {
  TFieldDefs Campos;
  std::vector<TLinhaDelta> Linhas;
};

// A row the provider could not apply, with the database's SQL code (-901 lock
// conflict, -803 duplicate key, -530 relationship).
struct TErroAplicacao {
  int Linha = 0;  // TLinhaDelta::Id
  int ErrorCode = 0;
  std::string Mensagem;
  TUpdateKind UpdateKind = TUpdateKind::ukModify;
};
