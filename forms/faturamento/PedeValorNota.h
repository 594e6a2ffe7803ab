#pragma once
// The value dialog of the product forms ("AbreAlteraValor", reached by name)
// for the invoicing dialogs.
#include <string>

class TComponent;

// Asks Valor under Caption with Decimais decimals; Maximo 0 sets no limit.
// True when confirmed, Valor then holding the value typed.
bool PedeValorNota(TComponent* Dono, const std::string& Caption, int Decimais, long double Maximo,
                   long double& Valor);
