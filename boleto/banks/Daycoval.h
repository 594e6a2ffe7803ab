#pragma once
// Daycoval (707): a modulo-10 nosso-número digit over the carteira (and the
// agency for most carteiras), a free field with the beneficiary's operation.
#include <string>
#include <vector>

#include "boleto/BancoClass.h"

extern const LayoutBanco LayoutDaycoval;

class TVEZuBancoDaycoval : public TVEZuBancoClass {
 public:
  using TVEZuBancoClass::TVEZuBancoClass;

  std::string PegaLocalPagamento() override;
  std::string MontaTextoDigitoNossoNumero(const TVEZuTitulo& Titulo) override;
  // Weights 2, 1, 2, 1 ... from the right, products folded into their digit sum.
  std::string CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) override;
  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;
  std::string PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) override;
};
