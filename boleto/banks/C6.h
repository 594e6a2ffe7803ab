#pragma once
// C6 Bank (336): the beneficiary's code, nosso número and carteira in the
// free field, a modulo-11 digit (weights 2 to 7) that may be "P"; no CNAB 240.
#include <string>
#include <vector>

#include "boleto/BancoClass.h"

extern const LayoutBanco LayoutC6;

class TVEZuBancoC6 : public TVEZuBancoClass {
public:
  using TVEZuBancoClass::TVEZuBancoClass;

  std::string PegaDigitoNossoNumero() override;
  std::string MontaCampoLivre(const TVEZuTitulo& Titulo) override;
  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;
  std::string PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) override;
  // The one-character code of the authorisation to receive a divergent value.
  std::string PegaCodigoTipoAutorizacao(TVEZuTipoPagamento Tipo);

  // A kind without a row reads as empty and is written "02".
  std::string DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) override;
  TVEZuTipoOcorrencia ConverteCodigoParaOcorrencia(int Codigo) override;
  std::string ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) override;
  // The kind's own motives, then the common ones, then the code's four
  // digits and " - Outros Motivos".
  std::string DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) override;
  TVEZuTipoOcorrencia ConverteCodigoParaOcorrenciaRemessa(int Codigo) override;
  std::string ConverteOcorrenciaRemessaParaCodigo(TVEZuTipoOcorrencia Tipo) override;

  std::string MontaCabecalhoRemessa240(int NumeroRemessa) override;
  void LeRetorno240(const std::vector<std::string>& Linhas) override;
};
