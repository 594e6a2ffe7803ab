#pragma once
// Cresol: through Bradesco (bank 237, correspondent 133) and on its own
// (bank 133). Bradesco's slip: nosso número of 11 digits with a modulo-11
// digit (weights 2 to 7) that may be "P", the agency as a number of 4 digits
// in the barcode and the printout.
#include <string>

#include "boleto/BancoClass.h"

extern const LayoutBanco LayoutCresolSCRS;
extern const LayoutBanco LayoutCresol;

class TVEZuBancoCresolSCRS : public TVEZuBancoClass {
public:
  using TVEZuBancoClass::TVEZuBancoClass;

  std::string PegaDigitoNossoNumero() override;
  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;  // 06/00075896452-5
  std::string PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) override;  // 1172-5/0403005-7
};

class TVEZuBancoCresol : public TVEZuBancoCresolSCRS {
public:
  using TVEZuBancoCresolSCRS::TVEZuBancoCresolSCRS;

  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;  // 00075896452-5
};
