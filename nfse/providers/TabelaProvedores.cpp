#include "nfse/providers/TabelaProvedores.h"

#include "nfse/providers/ISSDSF/ISSDSF.h"
#include "nfse/providers/Siat/Siat.h"
#include "nfse/providers/PadraoNacional/PadraoNacional.h"
#include "nfse/providers/SigISSWeb/SigISSWeb.h"
#include "nfse/providers/SigISS/SigISS.h"
#include "nfse/providers/Siappa/Siappa.h"

namespace NFSe {

// Each provider adds its rows here, in the order of the provider list.
void RegistraProvedoresNFSe(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proISSDSF,
                    FabricaDe<TVEZuNFSeProviderISSDSF>(&PerfilISSDSF()));
  Registro.Registra(TnfseProvedor::proSiat, FabricaDe<TVEZuNFSeProviderSiat>(&PerfilSiat()));
  RegistraPadraoNacional(Registro);
  RegistraSigISSWeb(Registro);
  RegistraSigISS(Registro);
  RegistraSiappa(Registro);
}

}  // namespace NFSe
