#pragma once
// The rows of the program's providers, registered once at start.
#include "nfse/core/RegistroProvedores.h"

namespace NFSe {

void RegistraProvedoresNFSe(TRegistroProvedores& Registro);

}  // namespace NFSe
