#pragma once
// State registrations (inscrição estadual): display masks per UF. The check
// itself is the validator's docInscEst kind.
#include <string>
#include <string_view>

// The mask of the UF for this registration, "*" standing for one character.
std::string ObtemMascaraInscricaoEstadual(std::string_view Inscricao, std::string_view UF);
std::string FormataInscricaoEstadual(std::string_view Inscricao, std::string_view UF);
