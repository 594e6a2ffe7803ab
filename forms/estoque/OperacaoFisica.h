#pragma once
// What a stock movement reads of its physical operation, and the lot rows
// stamped with it.
#include <string>

class TClientDataSet;

// The operation's first posting ("E" or "S"); empty without an operation.
std::string PrimeiroLancamentoDaOperacao(int Operacao);

// The stock of the operation's first posting; 0 without one.
int EstoqueLcto1DaOperacao(int Operacao);

// Every lot row given the direction and the stock (cleared when 0).
void EstampaLotes(TClientDataSet& Lotes, const std::string& Direcao, int Estoque);
