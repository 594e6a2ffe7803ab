#pragma once
// The data module of the screens' named selects (Lib/consultas): one
// read-only provider of each select's name.
#include "server/core/DefinicaoModulo.h"

DefinicaoModulo ModuloConsultasTelas();
