#pragma once
// Sofisa (637) collected through Santander (33): Santander's slip and barcode,
// Sofisa's own nosso-número digit and printed fields.
#include <string>
#include <vector>

#include "boleto/BancoClass.h"

extern const LayoutBanco LayoutSofisaSantander;

class TVEZuBancoSofisaSantander : public TVEZuBancoClass {
 public:
  using TVEZuBancoClass::TVEZuBancoClass;

  // Weights 2 to 9 over the nosso número alone.
  std::string CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) override;
  // Carteiras read from a return as 4, 5 or 6 are set back to 101, 102 or 201.
  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;
  std::string PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) override;
  std::string MontaCabecalhoRemessa240(int NumeroRemessa) override;
  void MontaCabecalhoRemessa400(int NumeroRemessa, std::vector<std::string>& Remessa) override;
  // The detail (with the invoice key past 400 when the title has invoices)
  // and, when the title has messages, the message record. Carteiras other
  // than 101, 102 and 201 are refused.
  void MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                              std::vector<std::string>& Remessa) override;
};
