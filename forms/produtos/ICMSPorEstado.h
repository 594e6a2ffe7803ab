#pragma once
// The ICMS rates from one origin state to every destination, changed one row
// at a time. Opened on a state (its abbreviation) it shows that state as the
// origin, positioned on it as the destination (its internal rate); with none,
// on the company's state.
#include <string>

class TComponent;

void AbreICMSPorEstado(TComponent* Dono, const std::string& Estado);
