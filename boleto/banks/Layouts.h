#pragma once
#include "boleto/BancoClass.h"
#include "boleto/Enumerados.h"

// The layout row of a collection kind; a value outside the table gives the
// base layout (cobNenhum).
const LayoutBanco& LayoutDaCobranca(TVEZuTipoCobranca Tipo);
