#pragma once
// "Manutenção de Parcelas a Pagar/Receber" (ManParcPagarReceber.cpp): the
// collection terms of one open installment: dates, discount, interest, fine,
// account, document, rebate and observation.
#include <string>

class TComponent;

// Lado "P" payables, anything else receivables. With an installment key:
// that one, answering its VALORTOTAL as confirmed (as loaded when not);
// without one (0): installments looked up one after another, answering 0.
double AbreManParcPagarReceber(TComponent* Dono, const std::string& Lado, int PkParcela);
