#pragma once
// The file component set up for a period, keeping every message of OnError,
// for the tests of the block writers that reach their events through it.
#include <string>
#include <vector>

#include "fiscal/sped/icmsipi/SPEDFiscal.h"
#include "tests/fiscal/sped/ConfereTextoSPED.h"
#include "tests/fiscal/sped/icmsipi/LeiauteICMSIPI.h"

struct TComponenteTeste {
  SPEDFiscal::TVEZuSPEDFiscal C;
  std::vector<std::string> Mensagens;

  TComponenteTeste(TDateTime Inicio, TDateTime Fim, SPEDFiscal::TEFDCodVer Versao,
                   SPEDFiscal::TEFDIndPerfil Perfil = SPEDFiscal::pfPerfilA)
      : FVersao(Versao), FPerfil(Perfil) {
    C.AtribuiOnError([this](const std::string& M) { Mensagens.push_back(M); });
    C.AtribuiDataInicial(Inicio);
    C.AtribuiDataFinal(Fim);
    SPEDFiscal::TRegistro0000& R = C.EscritorBloco0().PegaRegistro0000();
    R.COD_VER = Versao;
    R.IND_PERFIL = Perfil;
  }
  TComponenteTeste(const TComponenteTeste&) = delete;
  TComponenteTeste& operator=(const TComponenteTeste&) = delete;

  // The faults the independent check finds in a text of this period and of
  // the layout and profile given at construction.
  std::vector<std::string> Confere(const std::string& Texto) const {
    return ConfereTextoSPED(Texto, LeiauteICMSIPI(),
                            {FVersao + 1, SPEDFiscal::IndPerfilToStr(FPerfil), C.DT_INI(),
                             C.DT_FIN()});
  }

private:
  SPEDFiscal::TEFDCodVer FVersao;
  SPEDFiscal::TEFDIndPerfil FPerfil;
};
