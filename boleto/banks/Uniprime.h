#pragma once
// Uniprime Norte PR (bank 084, "SISPRIME") and Uniprime (bank 099) on
// Bradesco's slip: nosso número of 11 digits with a modulo-11 digit (weights
// 2 to 7) that may be "P"; Bradesco's return codes, each with its own motive
// texts.
#include <string>

#include "boleto/BancoClass.h"
#include "boleto/banks/EstiloBradesco.h"

extern const LayoutBanco LayoutUniprimeNortePR;
extern const LayoutBanco LayoutUniprime;

class TVEZuUniprimeNortePR : public TVEZuBancoClass {
public:
  using TVEZuBancoClass::TVEZuBancoClass;

  std::string PegaDigitoNossoNumero() override;
  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;  // 06/00075896452-5

  std::string DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) override;
  TVEZuTipoOcorrencia ConverteCodigoParaOcorrencia(int Codigo) override;
  std::string ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) override;
  std::string DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) override;

protected:
  virtual TVarianteMotivos VarianteMotivos() const { return vmUniprimeNortePR; }
};

class TVEZuUniprime : public TVEZuUniprimeNortePR {
public:
  using TVEZuUniprimeNortePR::TVEZuUniprimeNortePR;

protected:
  TVarianteMotivos VarianteMotivos() const override { return vmUniprime; }
};
