/*
 * Adds to the generic screen the entry values compared on leaving a box.
 */
#pragma once
// The transport manifest registration.
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/CadMDFRegras.h"

class TCadMDF : public TTelaGenerica {
public:
  explicit TCadMDF(TComponent* Dono);

  RegrasCadMDF::TEntradas Entradas;
};
