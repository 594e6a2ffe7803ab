#pragma once
// The CEST codes, browse only: AbreCadCEST answers in Codigo the code of the
// record returned, and leaves it as it was when none is.
#include <string>

class TComponent;

void AbreCadCEST(TComponent* Dono, int Chave, std::string& Codigo);
