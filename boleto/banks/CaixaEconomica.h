#pragma once
// Caixa Econômica Federal (104): a 17-digit nosso número made of the
// modality ("RG" or "SR", issued by the bank or by the beneficiary) and 15
// digits, and a 6-digit beneficiary code with its own check digit.
#include <string>

#include "boleto/BancoClass.h"
#include "boleto/banks/TabelaOcorrencias.h"

extern const LayoutBanco LayoutCaixaEconomica;

class TVEZuCaixaEconomica : public TVEZuBancoClass {
public:
  TVEZuCaixaEconomica(TVEZuBanco& Banco, const LayoutBanco& Layout);

  // The address that ends the orientation printed on the boleto.
  void AtribuiSiteCaixa(const std::string& Site);

  std::string PegaLocalPagamento() override;
  std::string CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) override;
  std::string MontaCodigoBarras(const TVEZuTitulo& Titulo) override;
  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;  // 14000000000000123-1
  std::string PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) override;  // 1234/123456-0
  std::string PegaAceiteSN(const TVEZuTitulo& Titulo) override;              // "A" or "N"
  void ValidaDigitoAgencia() override;                                        // none required

  // The tables of the component's LayoutRemessa: c240 or else CNAB 400.
  TVEZuTipoOcorrencia ConverteCodigoParaOcorrencia(int Codigo) override;
  std::string ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) override;
  std::string DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) override;
  std::string DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) override;
  TVEZuTipoOcorrencia ConverteCodigoParaOcorrenciaRemessa(int Codigo) override;
  std::string ConverteOcorrenciaRemessaParaCodigo(TVEZuTipoOcorrencia Tipo) override;
  // The channel through which a title was paid; empty for an unknown code.
  std::string DescreveCanalLiquidacao(int Codigo);

private:
  TTabelaOcorrencias TabelaAtual() const;
  // The Caixa digit: weights 9 down to 2 from the right, remainder 10 as "0".
  std::string DigitoCaixa(const std::string& Texto);
  // 7 characters for file version 7, or 107 with batch version 67; else 6.
  std::string FormataCodigoCedente();
  std::string CalculaDigitoCodigoCedente();
  // "11"/"14" for "RG", "21"/"24" for "SR", by who issues the boleto.
  std::string PegaCodigoModalidade(const TVEZuTitulo& Titulo);
  std::string MontaNossoNumeroCompleto(const TVEZuTitulo& Titulo);
};
