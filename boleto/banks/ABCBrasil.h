#pragma once
// Banco ABC Brasil (246): agency, carteira, operation and nosso número in the
// free field with a modulo-10 digit over agency, carteira and nosso número.
#include <string>

#include "boleto/BancoClass.h"

extern const LayoutBanco LayoutABCBrasil;

class TVEZuBancoABCBrasil : public TVEZuBancoClass {
public:
  using TVEZuBancoClass::TVEZuBancoClass;

  std::string PegaLocalPagamento() override;
  std::string CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) override;
  std::string MontaCampoLivre(const TVEZuTitulo& Titulo) override;
  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;  // 00015/110/0000000123-6
  std::string PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) override;
};
