/*
 * Fills the registry with the NFSe providers by pairing each provider key with a factory that ties
 * a provider class to its settings profile. RegistraProvedoresNFSe runs straight through, with no
 * branches. Some providers are added by a direct call to Registra, while others hand the registry
 * to a Registra function of their own, which adds the rows itself. Either way all rows land in the
 * one registry passed by reference, so the caller owns it and must keep it alive during the call.
 */
#include "nfse/providers/TabelaProvedores.h"

#include "nfse/providers/ISSDSF/ISSDSF.h"
#include "nfse/providers/Siat/Siat.h"
#include "nfse/providers/PadraoNacional/PadraoNacional.h"
#include "nfse/providers/ISSCambe/ISSCambe.h"
#include "nfse/providers/ISSBarueri/ISSBarueri.h"
#include "nfse/providers/ISSSaoPaulo/ISSSaoPaulo.h"
#include "nfse/providers/ISSLencois/ISSLencois.h"
#include "nfse/providers/Prescon/Prescon.h"
#include "nfse/providers/WebFisco/FGMaissFacundo.h"
#include "nfse/providers/WebFisco/WebFisco.h"
#include "nfse/providers/SoftPlan/SoftPlan.h"
#include "nfse/providers/Simple/Simple.h"
#include "nfse/providers/SigISSWeb/SigISSWeb.h"
#include "nfse/providers/SigISS/SigISS.h"
#include "nfse/providers/Siappa/Siappa.h"
#include "nfse/providers/Bauhaus/Bauhaus.h"
#include "nfse/providers/eISS/eISS.h"
#include "nfse/providers/Giap/Giap.h"
#include "nfse/providers/GeisWeb/GeisWeb.h"
#include "nfse/providers/CTA/CTA.h"
#include "nfse/providers/IPM/IPM.h"
#include "nfse/providers/Infisc/Infisc.h"
#include "nfse/providers/eGoverneISS/eGoverneISS.h"
#include "nfse/providers/EL/EL.h"
#include "nfse/providers/Agili/Agili.h"
#include "nfse/providers/AssessorPublico/AssessorPublico.h"
#include "nfse/providers/CTAConsult/CTAConsult.h"
#include "nfse/providers/Governa/Governa.h"
#include "nfse/providers/SmarAPD/SmarAPD.h"
#include "nfse/providers/Equiplano/Equiplano.h"
#include "nfse/providers/Conam/Conam.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"

namespace NFSe {

// Each provider adds its rows here, in the order of the provider list.
void RegistraProvedoresNFSe(TRegistroProvedores& Registro) {
  // FabricaDe receives the address of the profile, not a copy, so the Perfil function has to
  // return a reference to a lasting object. The WebFisco family does this with function-local
  // statics, which live until the program ends.
  Registro.Registra(TnfseProvedor::proISSDSF,
                    FabricaDe<TVEZuNFSeProviderISSDSF>(&PerfilISSDSF()));
  Registro.Registra(TnfseProvedor::proSiat, FabricaDe<TVEZuNFSeProviderSiat>(&PerfilSiat()));
  // The registry is handed over whole here, so the keys, classes and versions of these rows are
  // set in the provider's own function and not in this table.
  RegistraPadraoNacional(Registro);
  Registro.Registra(TnfseProvedor::proISSCambe,
                    FabricaDe<TVEZuNFSeProviderISSCambe>(&PerfilISSCambe()));
  Registro.Registra(TnfseProvedor::proISSBarueri,
                    FabricaDe<TVEZuNFSeProviderISSBarueri>(&PerfilISSBarueri()));
  Registro.Registra(TnfseProvedor::proISSSaoPaulo,
                    FabricaDe<TVEZuNFSeProviderISSSaoPaulo>(&PerfilISSSaoPaulo()));
  Registro.Registra(TnfseProvedor::proISSLencois,
                    FabricaDe<TVEZuNFSeProviderISSLencois>(&PerfilISSLencois()));
  Registro.Registra(TnfseProvedor::proPrescon,
                    FabricaDe<TVEZuNFSeProviderPrescon>(&PerfilPrescon()));
  Registro.Registra(TnfseProvedor::proWebFisco,
                    FabricaDe<TVEZuNFSeProviderWebFisco>(&PerfilWebFisco()));
  // PriMax, FGMaiss and Facundo each get their own key, class and profile, although their classes
  // derive from those of WebFisco or share its settings. A change to the WebFisco classes
  // therefore reaches these rows too.
  Registro.Registra(TnfseProvedor::proPriMax, FabricaDe<TVEZuNFSeProviderPriMax>(&PerfilPriMax()));
  Registro.Registra(TnfseProvedor::proFGMaiss,
                    FabricaDe<TVEZuNFSeProviderFGMaiss>(&PerfilFGMaiss()));
  Registro.Registra(TnfseProvedor::proFacundo,
                    FabricaDe<TVEZuNFSeProviderFacundo>(&PerfilFacundo()));
  Registro.Registra(TnfseProvedor::proSoftPlan,
                    FabricaDe<TVEZuNFSeProviderSoftPlan>(&PerfilSoftPlan()));
  Registro.Registra(TnfseProvedor::proSimple, FabricaDe<TVEZuNFSeProviderSimple>(&PerfilSimple()));
  RegistraSigISSWeb(Registro);
  RegistraSigISS(Registro);
  RegistraSiappa(Registro);
  Registro.Registra(TnfseProvedor::proBauhaus,
                    FabricaDe<TVEZuNFSeProviderBauhaus>(&PerfilBauhaus()));
  Registro.Registra(TnfseProvedor::proeISS, FabricaDe<TVEZuNFSeProvidereISS>(&PerfileISS()));
  Registro.Registra(TnfseProvedor::proGiap, FabricaDe<TVEZuNFSeProviderGiap>(&PerfilGiap()));
  // Intertec has a class of its own but shares Giap's profile object, so an edit to PerfilGiap
  // changes the settings of both providers.
  Registro.Registra(TnfseProvedor::proIntertec,
                    FabricaDe<TVEZuNFSeProviderIntertec>(&PerfilGiap()));
  Registro.Registra(TnfseProvedor::proGeisWeb,
                    FabricaDe<TVEZuNFSeProviderGeisWeb>(&PerfilGeisWeb()));
  Registro.Registra(TnfseProvedor::proCTA, FabricaDe<TVEZuNFSeProviderCTA200>(&PerfilCTA200()));
  RegistraIPM(Registro);
  RegistraInfisc(Registro);
  Registro.Registra(TnfseProvedor::proeGoverneISS,
                    FabricaDe<TVEZuNFSeProvidereGoverneISS>(&PerfileGoverneISS()));
  // This overload also takes a list of versions, here just ve100. SmarAPD below is registered the
  // same way, while the other direct rows of this function name no version.
  Registro.Registra(TnfseProvedor::proEL, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderEL>(&PerfilEL()));
  Registro.Registra(TnfseProvedor::proAgili, FabricaDe<TVEZuNFSeProviderAgili>(&PerfilAgili()));
  Registro.Registra(TnfseProvedor::proAssessorPublico,
                    FabricaDe<TVEZuNFSeProviderAssessorPublico>(&PerfilAssessorPublico()));
  Registro.Registra(TnfseProvedor::proCTAConsult,
                    FabricaDe<TVEZuNFSeProviderCTAConsult>(&PerfilCTAConsult()));
  Registro.Registra(TnfseProvedor::proGoverna,
                    FabricaDe<TVEZuNFSeProviderGoverna>(&PerfilGoverna()));
  Registro.Registra(TnfseProvedor::proSmarAPD, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderSmarAPD>(&PerfilSmarAPD()));
  Registro.Registra(TnfseProvedor::proEquiplano,
                    FabricaDe<TVEZuNFSeProviderEquiplano>(&PerfilEquiplano()));
  Registro.Registra(TnfseProvedor::proConam, FabricaDe<TVEZuNFSeProviderConam>(&PerfilConam()));
  // The ABRASF providers come last, after the rows of the other providers, which keeps them at the
  // end of the registration order.
  RegistraProvedoresABRASF(Registro);
}

}  // namespace NFSe
