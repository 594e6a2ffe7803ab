#pragma once
// The settings the reform's computation reads, as the server's selects give
// them once per document: the rates by year and the company's
// classification codes.
#include <optional>
#include <string_view>
#include <vector>

#include "regras/impostos/TributosReforma.h"

class TClientDataSet;

namespace CalculoReforma {

struct TParametrosReforma {
  std::vector<TAliquotaReforma> Aliquotas;
  std::vector<TClassificacaoTributaria> Classificacoes;
};

// Rows with ANO, TRIBUTO, CLASSEIS and ALIQUOTA.
std::vector<TAliquotaReforma> LeAliquotasReforma(TClientDataSet& Linhas);
// Rows with CODIGO, CST, REDUCAO, DIFERIMENTO ("S" sets a flag),
// PERCREDUCAOIBS, PERCREDUCAOCBS and PERCDIFERIMENTO.
std::vector<TClassificacaoTributaria> LeClassificacoesTributarias(TClientDataSet& Linhas);

// The item's codes with the registered shares of its classification; a code
// the company has not registered applies neither reduction nor deferral.
TClassificacaoTributaria ClassificacaoDoItem(const std::vector<TClassificacaoTributaria>& Classificacoes,
                                             std::string_view CST, std::string_view cClassTrib);

// The rate of Tributo for Ano; empty when the settings have none.
std::optional<Currency> AliquotaReformaVigente(const std::vector<TAliquotaReforma>& Aliquotas, int Ano,
                                               std::string_view Tributo);

}  // namespace CalculoReforma
