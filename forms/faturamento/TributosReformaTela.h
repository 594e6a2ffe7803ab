#pragma once
// The reform's taxes of the order or invoice on a screen, computed when it is
// saved over the settings the server gives: the rates by year, the company's
// classification codes and its Simples start date.
#include <optional>
#include <string>

class TKvClientDataSet;

// Each item's IBS, CBS and IS and the header's totals written. The message
// that stops the save when a rate is missing, nothing written.
std::optional<std::string> CalculaTributosReformaTela(TKvClientDataSet& Cabecalho, TKvClientDataSet& Itens);
