/*
 * Parses the rate rows once, then picks the year's state IBS, municipal IBS and CBS rates from
 * that one list by tribute name.
 */
#include "regras/fiscal/ReformaNFe.h"

#include <vector>

#include "regras/impostos/ParametrosReforma.h"

TAliquotasReforma AliquotasReformaDoAno(TClientDataSet& Linhas, int Ano) {
  const std::vector<CalculoReforma::TAliquotaReforma> Aliquotas = CalculoReforma::LeAliquotasReforma(Linhas);
  return {.IBSUF = CalculoReforma::AliquotaReformaVigente(Aliquotas, Ano, "IBSUF"),
          .IBSMun = CalculoReforma::AliquotaReformaVigente(Aliquotas, Ano, "IBSMUN"),
          .CBS = CalculoReforma::AliquotaReformaVigente(Aliquotas, Ano, "CBS")};
}
