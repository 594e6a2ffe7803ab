#pragma once
// The lot-result request of the GNRE portal ("TConsLote_GNRE").
#include <string>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Gerador.h"

class TConsResLoteGNRE {
public:
  TGerador Gerador;
  TdfTipoAmbiente ambiente = taProducao;
  std::string numeroRecibo;

  // True when no alert was recorded.
  bool GeraXml();
};
