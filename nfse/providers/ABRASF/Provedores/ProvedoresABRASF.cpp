#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"

namespace NFSe {

void RegistraProvedoresABRASF(TRegistroProvedores& Registro) {
  RegistraBetha(Registro);
  RegistraGinfes(Registro);
  RegistraWebISS(Registro);
  RegistraTiplan(Registro);
  RegistraSilTecnologia(Registro);
  RegistraMetropolisWeb(Registro);
  RegistraLexsom(Registro);
  RegistraISSSJP(Registro);
  RegistraISSFortaleza(Registro);
  RegistraSimplISS(Registro);
  RegistraPronim(Registro);
  RegistraISSNet(Registro);
  RegistraDBSeller(Registro);
  RegistraContass(Registro);
  RegistraCIGA(Registro);
  RegistraAbaco(Registro);
  RegistraDSF(Registro);
  RegistraSpeedGov(Registro);
  RegistraGovBr(Registro);
  RegistrageNFe(Registro);
  RegistraISSCuritiba(Registro);
  RegistraISSNatal(Registro);
  RegistraISSIntel(Registro);
  RegistraSafeWeb(Registro);
  RegistraSaatri(Registro);
  RegistraSSInformatica(Registro);
  RegistraRLZ(Registro);
  RegistraNFSeBrasil(Registro);
  RegistraCenti(Registro);
  RegistraISSCamacari(Registro);
}

}  // namespace NFSe
