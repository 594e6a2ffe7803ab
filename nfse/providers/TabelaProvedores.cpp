#include "nfse/providers/TabelaProvedores.h"

#include "nfse/providers/ISSDSF/ISSDSF.h"
#include "nfse/providers/Siat/Siat.h"
#include "nfse/providers/PadraoNacional/PadraoNacional.h"
#include "nfse/providers/WebFisco/WebFisco.h"
#include "nfse/providers/SoftPlan/SoftPlan.h"
#include "nfse/providers/Simple/Simple.h"

namespace NFSe {

// Each provider adds its rows here, in the order of the provider list.
void RegistraProvedoresNFSe(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proISSDSF,
                    FabricaDe<TVEZuNFSeProviderISSDSF>(&PerfilISSDSF()));
  Registro.Registra(TnfseProvedor::proSiat, FabricaDe<TVEZuNFSeProviderSiat>(&PerfilSiat()));
  RegistraPadraoNacional(Registro);
  Registro.Registra(TnfseProvedor::proWebFisco,
                    FabricaDe<TVEZuNFSeProviderWebFisco>(&PerfilWebFisco()));
  Registro.Registra(TnfseProvedor::proPriMax, FabricaDe<TVEZuNFSeProviderPriMax>(&PerfilPriMax()));
  Registro.Registra(TnfseProvedor::proSoftPlan,
                    FabricaDe<TVEZuNFSeProviderSoftPlan>(&PerfilSoftPlan()));
  Registro.Registra(TnfseProvedor::proSimple, FabricaDe<TVEZuNFSeProviderSimple>(&PerfilSimple()));
}

}  // namespace NFSe
