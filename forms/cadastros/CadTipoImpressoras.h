#pragma once
// The printer-type registration opened on a Windows driver name: the row of
// that name edited, or a new row with the name.
#include <string>

class TComponent;

void AbreCadTipoImpressoras(TComponent* Dono, const std::string& NomeDriver);
