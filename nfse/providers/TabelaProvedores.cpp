#include "nfse/providers/TabelaProvedores.h"

namespace NFSe {

// Each provider adds its rows here, in the order of the provider list.
void RegistraProvedoresNFSe(TRegistroProvedores&) {}

}  // namespace NFSe
