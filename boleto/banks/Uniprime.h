#pragma once
// Uniprime Norte PR (bank 084, "SISPRIME") and Uniprime (bank 099) on
// Bradesco's slip: nosso número of 11 digits with a modulo-11 digit (weights
// 2 to 7) that may be "P".
#include <string>

#include "boleto/BancoClass.h"

extern const LayoutBanco LayoutUniprimeNortePR;
extern const LayoutBanco LayoutUniprime;

class TVEZuUniprimeNortePR : public TVEZuBancoClass {
public:
  using TVEZuBancoClass::TVEZuBancoClass;

  std::string PegaDigitoNossoNumero() override;
  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;  // 06/00075896452-5
};

class TVEZuUniprime : public TVEZuUniprimeNortePR {
public:
  using TVEZuUniprimeNortePR::TVEZuUniprimeNortePR;
};
