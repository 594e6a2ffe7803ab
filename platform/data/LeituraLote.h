#pragma once
// A data packet's bytes decoded straight into a batch of records: no TValor
// per value, texts read in place. Internal to platform/data.
#include <memory>
#include <string>
#include <vector>

#include "platform/data/FieldDef.h"

struct TLote;
struct TRegistro;

struct TPacoteLote {
  TFieldDefs Campos;
  bool Fim = true;
  std::shared_ptr<TLote> Lote;
  std::vector<TRegistro*> Linhas;  // the top level's; each nested column's rows hang on their master
};

// Raises EDatabaseError as DecodificaPacote does.
TPacoteLote DecodificaLote(std::string Bytes);
