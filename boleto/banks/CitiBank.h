#pragma once
// Citibank (745): an 11-digit nosso número with a modulo 11 digit, a free
// field of its own, and a CNAB 240 remittance of segments P and Q whose lot
// trailer carries the total of the titles written since the last trailer.
// Returns are the base readers'; there is no CNAB 400 remittance.
#include <string>
#include <vector>

#include "boleto/BancoClass.h"
#include "platform/base/Currency.h"

extern const LayoutBanco LayoutCitiBank;

class TVEZuBancoCitiBank : public TVEZuBancoClass {
public:
  using TVEZuBancoClass::TVEZuBancoClass;

  // Sum of the documents written by MontaDetalheRemessa240 since the last trailers.
  Currency ValorTotalRemessa;

  // Agency and account digits are optional.
  void ValidaDigitoAgencia() override;
  void ValidaDigitoConta() override;
  // Weights 2 to 9 from the right; remainder 0 or 1 gives 0.
  std::string CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) override;
  // "3", carteira (3), characters 2-10 of account and digit, nosso número and digit.
  std::string MontaCampoLivre(const TVEZuTitulo& Titulo) override;
  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;
  std::string PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) override;

  std::string EscreveCabecalhoRemessa240(int NumeroRemessa) override;
  // Segments P and Q; an issuer other than the beneficiary or the bank is refused.
  std::string MontaDetalheRemessa240(const TVEZuTitulo& Titulo) override;
  // Lot and file trailers from the list's entry count; clears the total.
  std::string MontaRodapeRemessa240(TVEZuRemessa Remessa) override;
  void EscreveCabecalhoRemessa400(int NumeroRemessa, TVEZuRemessa Remessa) override;
  void MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                              TVEZuRemessa Remessa) override;
};
