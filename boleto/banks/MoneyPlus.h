#pragma once
// Money Plus (274) on Bradesco's conventions: a modulo-11 nosso-número digit
// (weights 2 to 7) that may be "P", Bradesco's free field and return tables.
#include <string>
#include <vector>

#include "boleto/banks/BancoEstiloBradesco.h"

extern const LayoutBanco LayoutMoneyPlus;

class TVEZuBancoBradescoMoneyPlus : public TVEZuBancoEstiloBradesco {
public:
  using TVEZuBancoEstiloBradesco::TVEZuBancoEstiloBradesco;

  // Bradesco's motive texts, unchanged.
  std::string DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) override;
  // Bradesco's commands: by the remittance layout one way, one table back.
  TVEZuTipoOcorrencia ConverteCodigoParaOcorrenciaRemessa(int Codigo) override;
  std::string ConverteOcorrenciaRemessaParaCodigo(TVEZuTipoOcorrencia Tipo) override;

  // The type-1 record, the message record and, in file version 2 with a
  // guarantor, the type-7 record; all upper-cased from a to z only.
  void MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                              TVEZuRemessa Remessa) override;
  // Segments P, Q and R numbered by the title's place in the list.
  std::string MontaDetalheRemessa240(const TVEZuTitulo& Titulo) override;

  // The fine as a percent of the document's value, also when it is an amount.
  Currency CalculaPercentualMulta(const TVEZuTitulo& Titulo);  // two decimals

 private:
  std::string MontaRegistroTipo1(const TVEZuTitulo& Titulo,
                                 TVEZuRemessa Remessa);
  std::string MontaRegistroTipo7(const TVEZuTitulo& Titulo,
                                 TVEZuRemessa Remessa);
  std::string MontaSegmentoP(const TVEZuTitulo& Titulo, std::span<const TCampoCnab> Inicio);
  std::string MontaSegmentoQ(const TVEZuTitulo& Titulo, std::span<const TCampoCnab> Inicio);
  std::string MontaSegmentoR(const TVEZuTitulo& Titulo, std::span<const TCampoCnab> Inicio);
};
