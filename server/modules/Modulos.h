#pragma once
// The module definitions of the server, one file per module under its area.
#include "server/core/DefinicaoModulo.h"

// Every definition, for the server object's catalog.
const TCatalogoModulos& CatalogoModulos();
