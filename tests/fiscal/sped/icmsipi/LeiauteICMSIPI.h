#pragma once
// The field count of every EFD ICMS/IPI register the system writes, per
// layout version and period.
#include <span>

#include "tests/fiscal/sped/ConfereTextoSPED.h"

std::span<const TLeiauteRegistro> LeiauteICMSIPI();
