#pragma once
// A contract's readjustment anniversaries: the day of an anniversary and the
// latest anniversary not after a date, which an item's implantation
// readjustment is dated on.
#include "platform/base/DataHora.h"

// The date with the contract start's day when its month has more days than
// that day; else the date as it stands (a start on the 31st readjusted
// monthly runs 28 February, then 28 March).
TDateTime AjustaDiaAniversario(int DiaInicio, TDateTime Data);

// The latest anniversary every Meses months of Inicio on or before Hoje;
// 0 (the empty date) when less than one period has passed or the contract
// starts after Hoje, or when Meses is not positive.
TDateTime CalculaDataReajusteImplantacao(TDateTime Inicio, int Meses, TDateTime Hoje);
