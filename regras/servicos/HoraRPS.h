#pragma once
// The emission time of an RPS where the municipality orders the RPS of a
// day and series by their times: the typed time's check and its place
// among the times of the RPS numbered around it.
#include <optional>
#include <string>

#include "platform/base/DataHora.h"

namespace RegrasNotaServico {

// The time typed as "hh:mm:ss", blanks read as "0"; none when the hours are
// not below 24, the minutes not below 60 or the seconds above 59.
std::optional<TDateTime> HoraRPS(const std::string& Texto);

// The refusal of Hora against the latest time of the RPS before it and the
// earliest of those after it (0: none): "Horário deve ser superior à:" or
// "Horário deve ser inferior à:" with that time; empty when it fits, an
// equal time included.
std::string RecusaHoraRPS(TDateTime Hora, TDateTime Anterior, TDateTime Posterior);

}  // namespace RegrasNotaServico
