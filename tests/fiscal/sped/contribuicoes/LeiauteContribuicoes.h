#pragma once
// The field count of every EFD-Contribuições register the system writes.
#include <span>

#include "tests/fiscal/sped/ConfereTextoSPED.h"

std::span<const TLeiauteRegistro> LeiauteContribuicoes();
