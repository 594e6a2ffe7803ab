#pragma once
// The NCM classifications. CadastraClassificacaoFiscalIPI, for a product made
// from an invoice's item, answers the key of the first classification whose
// code begins with the code, or of a new one saved with the code as its code
// and description; 0 when the user may not use the screen.
#include <string>

class TComponent;

int CadastraClassificacaoFiscalIPI(TComponent* Dono, const std::string& Codigo);
