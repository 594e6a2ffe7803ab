#pragma once
// The reprocessing of the stock postings of a period, in one of five modes:
// "E" incoming invoices, "S" outgoing invoices, "C" counter-sale receipts,
// "L" batch postings, "Q" the quantities of every movement.
#include <string>

class TComponent;

void AbreReprocessaLancamentoEstoque(TComponent* Dono, const std::string& Modo);
