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

  // Return codes and kinds by the component's LayoutRemessa; a kind without
  // a code in it raises "Tipo de Ocorrência de Retorno não suportada!".
  std::string DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) override;
  TVEZuTipoOcorrencia ConverteCodigoParaOcorrencia(int Codigo) override;
  std::string ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) override;
  // Rejection, tariff and liquidation motives by the kind's code.
  std::string DescreveMotivoRejeicaoTexto(TVEZuTipoOcorrencia Tipo,
                                          const std::string& CodigoMotivo) override;
};
