#pragma once
// The entry dialog of a reinforcement or another cash entry.
#include <string>

#include "platform/base/Decimal.h"

class TComponent;

// The dialog under Caption; only when confirmed the typed history text and
// value are written to Historico and Valor (true).
bool AbreCadOutrosLctosCaixa(TComponent* Dono, const std::string& Caption, std::string& Historico, TDecimal& Valor);
