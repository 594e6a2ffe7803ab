#include "nfse/providers/TabelaProvedores.h"

#include "nfse/providers/PadraoNacional/PadraoNacional.h"

namespace NFSe {

// Each provider adds its rows here, in the order of the provider list.
void RegistraProvedoresNFSe(TRegistroProvedores& Registro) { RegistraPadraoNacional(Registro); }

}  // namespace NFSe
