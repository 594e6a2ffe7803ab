#pragma once
// The UF configuration request of the GNRE portal ("TConsultaConfigUf").
#include <string>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Gerador.h"

class TConsConfigUF {
public:
  TGerador Gerador;
  std::string UF;
  TdfTipoAmbiente ambiente = taProducao;
  int receita = 0;  // 0: none
  std::string courier;

  // True when no alert was recorded.
  bool GeraXml();
};
