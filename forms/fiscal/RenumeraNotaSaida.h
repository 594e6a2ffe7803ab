#pragma once
// The renumbering of a range of outgoing invoices of a series, or of their
// RPS numbers.
#include <string>

class TComponent;

// Modo "R" renumbers the RPS numbers, any other the invoice numbers; nothing
// shown without the right.
void AbreRenumeraNotaSaida(TComponent* Dono, const std::string& Modo);
