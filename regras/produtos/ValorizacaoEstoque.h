#pragma once
// The spread of a stock valuation over the items of an issued invoice.
#include <vector>

#include "platform/base/Currency.h"

// The share of Valor of each item, in the items' order, by its part of
// TotalMercadorias: every item but the last rounded to two decimals, the
// last taking what is left, so that the shares add up to Valor exactly.
// No items give no shares; TotalMercadorias must not be 0.
std::vector<Currency> RateiaValorizacao(Currency Valor, Currency TotalMercadorias,
                                        const std::vector<Currency>& ValoresItens);
