#pragma once
// The checks of the codes typed in the tax tables that need no database:
// the NCM and its reduced code, and the CFOP of a fiscal nature. Each
// answers the message of the refusal, empty when the code passes.
#include <string>

// The NCM as shown in the picture "9999.99.99": a position left blank is
// refused, but for "99" alone.
std::string ConfereCodigoNCM(const std::string& Codigo);

// The reduced code printed on pre-printed invoice forms: below the company's
// first reduced code (InicioClassFiscalReduzidaNF, compared as text) it is
// reserved, unless the class is marked as pre-printed.
std::string ConfereClassFiscalReduzida(const std::string& Reduzida, bool PreImpressa, const std::string& Inicio);

// The nature as shown in the picture "9.999.99": its first four digits typed,
// an entry (1, 2, 3) or exit (5, 6, 7) first digit.
std::string ConfereCodigoNatureza(const std::string& Codigo);

// A nature whose first character is below "5".
bool NaturezaDeEntrada(const std::string& Codigo);

// The sub-code left blank: the next code is asked for.
bool PedeProximoCodigoNatureza(const std::string& Codigo);
