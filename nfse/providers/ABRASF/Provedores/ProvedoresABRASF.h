#pragma once
// The providers of the ABRASF layouts written as profiles of the families:
// one source per provider name, each adding its rows to the registry.
#include "nfse/core/RegistroProvedores.h"

namespace NFSe {

// The municipality whose service descriptions go unprepared (accents,
// blanks and breaks as typed; "&", "<" and ">" still escaped).
inline constexpr const char* MunicipioDescricaoLivre = "3304557";

void RegistraProvedoresABRASF(TRegistroProvedores& Registro);

// The rows of each unit.
void RegistraBetha(TRegistroProvedores& Registro);
void RegistraGinfes(TRegistroProvedores& Registro);
void RegistraWebISS(TRegistroProvedores& Registro);
void RegistraTiplan(TRegistroProvedores& Registro);
void RegistraSilTecnologia(TRegistroProvedores& Registro);
void RegistraMetropolisWeb(TRegistroProvedores& Registro);
void RegistraLexsom(TRegistroProvedores& Registro);
void RegistraISSSJP(TRegistroProvedores& Registro);
void RegistraISSFortaleza(TRegistroProvedores& Registro);
void RegistraSimplISS(TRegistroProvedores& Registro);
void RegistraPronim(TRegistroProvedores& Registro);
void RegistraISSNet(TRegistroProvedores& Registro);
void RegistraDBSeller(TRegistroProvedores& Registro);
void RegistraContass(TRegistroProvedores& Registro);
void RegistraCIGA(TRegistroProvedores& Registro);
void RegistraAbaco(TRegistroProvedores& Registro);
void RegistraDSF(TRegistroProvedores& Registro);
void RegistraSpeedGov(TRegistroProvedores& Registro);
void RegistraGovBr(TRegistroProvedores& Registro);
void RegistrageNFe(TRegistroProvedores& Registro);
void RegistraISSCuritiba(TRegistroProvedores& Registro);
void RegistraISSNatal(TRegistroProvedores& Registro);
void RegistraISSIntel(TRegistroProvedores& Registro);
void RegistraThema(TRegistroProvedores& Registro);
void RegistraPublica(TRegistroProvedores& Registro);
void RegistraISSSalvador(TRegistroProvedores& Registro);
void RegistraISSRio(TRegistroProvedores& Registro);
void RegistraISSRecife(TRegistroProvedores& Registro);
void RegistraBHISS(TRegistroProvedores& Registro);
void RegistraHorus(TRegistroProvedores& Registro);
void RegistraFISSLex(TRegistroProvedores& Registro);
void RegistraTinus(TRegistroProvedores& Registro);
void RegistraVirtual(TRegistroProvedores& Registro);
void RegistraTcheInfo(TRegistroProvedores& Registro);
void RegistraSysISS(TRegistroProvedores& Registro);
void RegistraSystemPro(TRegistroProvedores& Registro);
void RegistraSudoeste(TRegistroProvedores& Registro);
void RegistraSistemas4R(TRegistroProvedores& Registro);
void RegistraSisPMJP(TRegistroProvedores& Registro);
void RegistraSintese(TRegistroProvedores& Registro);
void RegistraSiapSistemas(TRegistroProvedores& Registro);
void RegistraSiapNet(TRegistroProvedores& Registro);
void RegistraSiam(TRegistroProvedores& Registro);
void RegistraSH3(TRegistroProvedores& Registro);
void RegistraProdata(TRegistroProvedores& Registro);
void RegistraNotaInteligente(TRegistroProvedores& Registro);
void RegistraNEAInformatica(TRegistroProvedores& Registro);
void RegistraModernizacaoPublica(TRegistroProvedores& Registro);
void RegistraMitra(TRegistroProvedores& Registro);
void RegistraMegaSoft(TRegistroProvedores& Registro);
void RegistraLink3(TRegistroProvedores& Registro);
void RegistraSafeWeb(TRegistroProvedores& Registro);
void RegistraSaatri(TRegistroProvedores& Registro);
void RegistraISSCamacari(TRegistroProvedores& Registro);
void RegistraAEG(TRegistroProvedores& Registro);
void RegistraAsten(TRegistroProvedores& Registro);
void RegistraDataSmart(TRegistroProvedores& Registro);
void RegistraEloTech(TRegistroProvedores& Registro);
void RegistraFiorilli(TRegistroProvedores& Registro);
void RegistraiiBrasil(TRegistroProvedores& Registro);
void RegistraISSDigital(TRegistroProvedores& Registro);
void RegistraPublicSoft(TRegistroProvedores& Registro);
void RegistraSigep(TRegistroProvedores& Registro);
void RegistraSSInformatica(TRegistroProvedores& Registro);
void RegistraRLZ(TRegistroProvedores& Registro);
void RegistraNFSeBrasil(TRegistroProvedores& Registro);
void RegistraCenti(TRegistroProvedores& Registro);
void RegistraGestaoISS(TRegistroProvedores& Registro);
void RegistraFuturize(TRegistroProvedores& Registro);
void RegistraLibre(TRegistroProvedores& Registro);
void RegistraISSVitoria(TRegistroProvedores& Registro);
void RegistraISSPortoVelho(TRegistroProvedores& Registro);
void RegistraISSLegal(TRegistroProvedores& Registro);
void RegistraISSJoinville(TRegistroProvedores& Registro);
void RegistraISSe(TRegistroProvedores& Registro);
void RegistraGovDigital(TRegistroProvedores& Registro);
void RegistraGiss(TRegistroProvedores& Registro);
void RegistraeReceita(TRegistroProvedores& Registro);
void RegistraDigifred(TRegistroProvedores& Registro);
void RegistraDesenvolve(TRegistroProvedores& Registro);
void RegistraDeISS(TRegistroProvedores& Registro);
void RegistraCoplan(TRegistroProvedores& Registro);
void RegistraCitta(TRegistroProvedores& Registro);
void RegistraADPM(TRegistroProvedores& Registro);
void RegistraAdm(TRegistroProvedores& Registro);
void RegistraActcon(TRegistroProvedores& Registro);
void RegistraInfiscAbrasf(TRegistroProvedores& Registro);
void RegistraSmarAPDAbrasf(TRegistroProvedores& Registro);
void RegistraABase(TRegistroProvedores& Registro);
void RegistraFisco(TRegistroProvedores& Registro);
void RegistraEtherium(TRegistroProvedores& Registro);
void RegistraSigCorp(TRegistroProvedores& Registro);
void RegistraTributus(TRegistroProvedores& Registro);
void RegistrafintelISS(TRegistroProvedores& Registro);
void RegistraTecnos(TRegistroProvedores& Registro);
void RegistraISSGoiania(TRegistroProvedores& Registro);
void RegistraVersaTecnologia(TRegistroProvedores& Registro);
void RegistraEL204(TRegistroProvedores& Registro);

}  // namespace NFSe
