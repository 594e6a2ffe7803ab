#pragma once
// The company's floors and dates of the retentions on services, from the
// store settings row; a setting left empty keeps its current-law default.
#include "regras/faturamento/TotaisNota.h"

class TClientDataSet;

RegrasTotaisNota::TLimitesRetencao LimitesRetencaoEmpresa();

// The customer's earlier base and retentions as the procedures module answers
// them (NBASEANTERIOR, NVALORPISRETIDO, ...); none when it answers no row.
RegrasTotaisNota::TRetencoesAnteriores RetencoesAnterioresLidas(const TClientDataSet& Resposta);
