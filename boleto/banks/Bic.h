#pragma once
// BIC Banco's titles collected through Bradesco: bank 237 on the slip,
// Bradesco's free field with the modality, the beneficiary's code and a
// nosso número of 6 digits; a CNAB 400 remittance to bank 320, whose returns
// the base reader reads.
#include <string>
#include <vector>

#include "boleto/BancoClass.h"

extern const LayoutBanco LayoutBic;

class TVEZuBancoBic : public TVEZuBancoClass {
public:
  using TVEZuBancoClass::TVEZuBancoClass;

  // Characters 2 and 3 of the modality, the beneficiary's code and the nosso número.
  static std::string MontaNossoNumeroBase(const TVEZuTitulo& Titulo);

  // Over the carteira and MontaNossoNumeroBase; weights 2 to 7, "P" for remainder 1.
  std::string MontaTextoDigitoNossoNumero(const TVEZuTitulo& Titulo) override;
  // The remittance's digit, over the whole modality and the nosso número:
  // weights 2 to 9, "1" for remainder 0 or 10, "0" for remainder 1.
  std::string CalculaDigitoNossoNumeroRemessa(const TVEZuTitulo& Titulo);
  std::string PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) override;  // 09/12345000001-6

  // A code without a kind is toRetornoOutrasOcorrencias (99 is a rejected
  // entry), a kind without a code "01" with an empty text.
  std::string DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) override;
  TVEZuTipoOcorrencia ConverteCodigoParaOcorrencia(int Codigo) override;
  std::string ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) override;
  // The Bradesco-style motive texts without motive 76 of a confirmed entry.
  std::string DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) override;
  // A numeric motive of the base reader goes to DescreveMotivoRejeicao.
  std::string DescreveMotivoRejeicaoTexto(TVEZuTipoOcorrencia Tipo,
                                          const std::string& CodigoMotivo) override;
  TVEZuTipoOcorrencia ConverteCodigoParaOcorrenciaRemessa(int Codigo) override;

  void EscreveCabecalhoRemessa400(int NumeroRemessa, TVEZuRemessa Remessa) override;
  // Records "1" and "2" (the guarantor) of the title; a carteira other than
  // "09", which has no code at position 108, is refused.
  void MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                              TVEZuRemessa Remessa) override;
};
