#pragma once
// The clock each state keeps, read from the system's time-zone database
// (tzdata) whatever the computer's own zone.
#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/core/Auxiliar.h"

// The database's zone of the state's clock; Fernando de Noronha keeps
// Pernambuco's. Empty for an unknown state.
std::string_view ZonaHorariaDaUf(std::string_view Uf);
// The state's wall clock at an instant (seconds since 1970-01-01 UTC) with
// its offset then ("-03:00"). An unknown state or a zone missing from the
// database raises EVEZuException.
TFusoLido HoraLocalDaUf(std::string_view Uf, int64_t SegundosUnix);
// The offset of the state's clock when it read HoraLocal.
std::string FusoDaHoraLocalDaUf(std::string_view Uf, TDateTime HoraLocal);
// The instant (seconds since 1970-01-01 UTC) when the computer's own clock
// read HoraLocal.
int64_t InstanteDoRelogioDoComputador(TDateTime HoraLocal);
