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
  RegistraThema(Registro);
  RegistraPublica(Registro);
  RegistraISSSalvador(Registro);
  RegistraISSRio(Registro);
  RegistraISSRecife(Registro);
  RegistraBHISS(Registro);
  RegistraHorus(Registro);
  RegistraFISSLex(Registro);
  RegistraTinus(Registro);
  RegistraVirtual(Registro);
  RegistraTcheInfo(Registro);
  RegistraSysISS(Registro);
  RegistraSystemPro(Registro);
  RegistraSudoeste(Registro);
  RegistraSistemas4R(Registro);
  RegistraSisPMJP(Registro);
  RegistraSintese(Registro);
  RegistraSiapSistemas(Registro);
  RegistraSiapNet(Registro);
  RegistraSiam(Registro);
  RegistraSH3(Registro);
  RegistraProdata(Registro);
  RegistraNotaInteligente(Registro);
  RegistraNEAInformatica(Registro);
  RegistraModernizacaoPublica(Registro);
  RegistraMitra(Registro);
  RegistraMegaSoft(Registro);
  RegistraLink3(Registro);
  RegistraSafeWeb(Registro);
  RegistraSaatri(Registro);
  RegistraSSInformatica(Registro);
  RegistraRLZ(Registro);
  RegistraNFSeBrasil(Registro);
  RegistraCenti(Registro);
  RegistraISSCamacari(Registro);
  RegistraAEG(Registro);
  RegistraAsten(Registro);
  RegistraDataSmart(Registro);
  RegistraEloTech(Registro);
  RegistraFiorilli(Registro);
  RegistraiiBrasil(Registro);
  RegistraISSDigital(Registro);
  RegistraPublicSoft(Registro);
  RegistraSigep(Registro);
  RegistraGestaoISS(Registro);
  RegistraFuturize(Registro);
}

}  // namespace NFSe
