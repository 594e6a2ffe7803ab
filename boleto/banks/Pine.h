#pragma once
// Banco Pine (643): a modulo-10 nosso-número digit over agency, carteira and
// nosso número, a free field with the beneficiary's operation; and Pine's
// slips paid through Bradesco (237 on the slip, Bradesco's digit and free
// field, Pine as the correspondent bank).
#include <string>

#include "boleto/BancoClass.h"

extern const LayoutBanco LayoutPine;
extern const LayoutBanco LayoutPineBradesco;

class TVEZuBancoPine : public TVEZuBancoClass {
public:
  TVEZuBancoPine(TVEZuBanco& Banco, const LayoutBanco& Layout);

  // True on the slips paid through Bradesco.
  bool CorrespondenteBradesco = false;

  std::string PegaLocalPagamento() override;
  std::string CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) override;
  // Agency, carteira, the last 7 of the operation, nosso número and its digit.
  std::string MontaCampoLivre(const TVEZuTitulo& Titulo) override;
  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;   // 0000000123-1
  std::string PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) override;  // 0278/4567890
};

class TVEZuBancoPineBradesco : public TVEZuBancoPine {
public:
  TVEZuBancoPineBradesco(TVEZuBanco& Banco, const LayoutBanco& Layout);

  // Modulo 11 of carteira and nosso número, weights 2 to 7; may be "P".
  std::string CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) override;
  std::string PegaDigitoNossoNumero() override;
  std::string MontaCampoLivre(const TVEZuTitulo& Titulo) override;
  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;   // 06/00002125525-6
  std::string PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) override;  // 0278-5/039232-7
};
