#pragma once
// Banco Mercantil (389): a nosso-número field of agency, modality, carteira,
// 6 digits and their check digit, and CNAB 400 remittances; returns are read
// as the base reads them.
#include <string>
#include <vector>

#include "boleto/BancoClass.h"

extern const LayoutBanco LayoutMercantil;

class TVEZuBancoMercantil : public TVEZuBancoClass {
public:
  TVEZuBancoMercantil(TVEZuBanco& Banco, const LayoutBanco& Layout);

  std::string CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) override;
  std::string MontaCodigoBarras(const TVEZuTitulo& Titulo) override;
  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;   // 22010001234
  std::string PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) override;  // 1234-5/123456789
  TVEZuTipoOcorrencia ConverteCodigoParaOcorrenciaRemessa(int Codigo) override;

  // Records upper-cased from a to z only.
  void EscreveCabecalhoRemessa400(int NumeroRemessa, TVEZuRemessa Remessa) override;
  void MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                              TVEZuRemessa Remessa) override;
  // No CNAB 240 remittance: each raises EVEZuException.
  std::string EscreveCabecalhoRemessa240(int NumeroRemessa) override;
  std::string MontaDetalheRemessa240(const TVEZuTitulo& Titulo) override;
  std::string MontaRodapeRemessa240(TVEZuRemessa Remessa) override;

private:
  // The beneficiary's Modalidade when it has two characters, else "22".
  std::string PegaModalidade(const TVEZuTitulo& Titulo);
  // Agency (4), modality, carteira (2), nosso número (6) and its digit.
  std::string MontaCampoNossoNumero(const TVEZuTitulo& Titulo);
};
