#pragma once
// Rules of the holiday calendar.
#include <string>
#include <vector>

// A holiday as the repetition check sees it; 0 is an empty year, state or
// municipality.
struct TFeriado {
  int Pk = 0;
  std::string DiaMes;  // "dd/mm"
  int Ano = 0;
  int Estado = 0;
  int Municipio = 0;
};

// The calendar order's key of "dd/mm": "mmdd".
std::string MesDiaFeriado(const std::string& DiaMes);

// Another holiday (other key) on the same day and month whose year, state
// and municipality are each empty on either side or equal.
bool FeriadoRepetido(const TFeriado& Feriado, const std::vector<TFeriado>& Outros);
