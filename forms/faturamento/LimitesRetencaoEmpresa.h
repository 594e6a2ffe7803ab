#pragma once
// The company's floors and dates of the retentions on services, from the
// store settings row; a setting left empty keeps its current-law default.
#include "regras/faturamento/TotaisNota.h"

RegrasTotaisNota::TLimitesRetencao LimitesRetencaoEmpresa();
