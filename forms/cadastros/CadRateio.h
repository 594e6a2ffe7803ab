#pragma once
// The apportionment templates' screen: lines that split a value by
// percentage, at most 100 % in all. "% Total Rateado" shows the lines' sum;
// a new line starts at what is left and is refused when nothing is left; a
// percentage that would bring the sum above 100 is refused; a line that
// brings it to 100 ends a continued insert.
#include <string>

#include "forms/comum/TelaGenerica.h"
#include "platform/base/Decimal.h"

class TKvEditNum;

struct DefinicaoRateio {
  std::string Detalhe;      // the lines' detail (DefinicaoDetalhe::Nome)
  std::string Percentual;   // the lines' percentage field
  std::string Chave;        // the lines' lookup field (the area, the cost centre)
  std::string CodigoEscolha;  // the code column of its lookup
  std::string CodigoLinha;  // the chosen record's code and description copied into the line
  std::string DescricaoLinha;
};

class TCadRateio : public TTelaGenerica {
public:
  TCadRateio(TComponent* Dono, const DefinicaoTela& Definicao, const DefinicaoRateio& Rateio);

  // The sum of the lines' percentages as saved in the template's lines.
  TDecimal TotalRateado();
  TKvEditNum* EdTotalRateado;

private:
  TDetalhe& Linhas();
  void MostraTotal();
  void Inclusao();
  void NovaLinha();
  void ConferePercentual();
  void LinhaGravada();
  void CopiaEscolha();

  const DefinicaoRateio& FRateio;
  bool FEncerraInclusao = false;
};
