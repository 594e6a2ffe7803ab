#pragma once
// Money Plus (274) on Bradesco's conventions: a modulo-11 nosso-número digit
// (weights 2 to 7) that may be "P", Bradesco's free field and return tables.
#include <string>

#include "boleto/BancoClass.h"

extern const LayoutBanco LayoutMoneyPlus;

class TVEZuBancoBradescoMoneyPlus : public TVEZuBancoClass {
public:
  using TVEZuBancoClass::TVEZuBancoClass;

  std::string PegaDigitoNossoNumero() override;
  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;  // 09/00000000123-9

  // Bradesco's code lists and motive texts, unchanged.
  std::string DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) override;
  TVEZuTipoOcorrencia ConverteCodigoParaOcorrencia(int Codigo) override;
  std::string ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) override;
  std::string DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) override;
};
