#pragma once
// A rental's term cut into billing periods, without a window: the monthly
// periods after the last one, the gaps the periods leave in the term and
// whether there are any. Dates are whole days (TDateTime); 0 is the empty date.
#include <vector>

#include "platform/base/DataHora.h"

struct TPeriodoLocacao {
  TDateTime Inicial = 0;
  TDateTime Final = 0;
  friend bool operator==(const TPeriodoLocacao&, const TPeriodoLocacao&) = default;
};

// The monthly periods from the day after Ultimo (the last period's last day;
// 0: none, from Inicio) to Termino. Each runs one month less a day from its
// first day, kept on the rental's day of month (the day before Inicio's day
// of month, or the month's last day when the month is shorter); a rental
// starting on its month's last day ends each period on the day before the
// last of its month; the last period ends on Termino.
std::vector<TPeriodoLocacao> PeriodosMensaisLocacao(TDateTime Inicio, TDateTime Termino, TDateTime Ultimo);

// The gaps the periods (in any order) leave between Inicio and Termino: one
// from Inicio to Termino without periods, none when either date is empty.
std::vector<TPeriodoLocacao> PeriodosFaltantesLocacao(TDateTime Inicio, TDateTime Termino,
                                                      std::vector<TPeriodoLocacao> Periodos);
