#pragma once
// The installment plan text of payment terms: one entry of days, "-",
// percentage and ";" per installment, as "30-33,333333;60-33,333333;90-33,333334;",
// percentages with a decimal comma and six decimals.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/Decimal.h"

// The next entry, taken off the plan's front: the days before "-", the
// percentage up to ";" as the plan's exact decimal of six places, rounded
// once half away from zero (a decimal comma with "." grouping thousands, or
// a decimal point alone); a missing part is 0.
struct TParPlano {
  int Dias = 0;
  TDecimal Percentual;
};
TParPlano ExtraiParPlano(std::string& Plano);

// A percentage as the plan writes it: six decimals and a comma.
std::string TextoPercentualPlano(long double Percentual);

// N installments on day 0, each 100 / N % and the last the rest of 100.
std::string PlanoPadrao(int NumeroParcelas);

// The rows of the display grid, one per entry of the plan.
struct TLinhaPlano {
  int Parcela = 0;
  int Dias = 0;
  TDecimal Percentual;
};
std::vector<TLinhaPlano> LinhasPlano(std::string Plano);

// The texts of the plan dialog's edits: the k-th entry's days and percentage,
// empty for the installments the plan has no entry for.
struct TEntradaPlano {
  std::string Dias, Percentual;
};
std::vector<TEntradaPlano> EntradasPlano(std::string Plano, int NumeroParcelas);
// The plan from the dialog's texts, each trimmed.
std::string MontaPlano(const std::vector<TEntradaPlano>& Entradas);

// After the percentage at Indice changed: every later installment but the
// last shares the rest of 100 (6 decimals), the last takes what is left (0
// when negative). A change of the last changes nothing.
void RepartePercentuais(std::vector<long double>& Percentuais, size_t Indice);
// The percentages' sum rounded to whole units is 100.
bool PercentuaisFecham(const std::vector<long double>& Percentuais);
