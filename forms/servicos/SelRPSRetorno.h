#pragma once
// The municipality's return file of an RPS batch imported on the invoices
// (SelRPSRetorno.cpp).
#include <string>

class TComponent;

// Shows the form modally; ListaRps (each RPS code as 10 digits and ";",
// empty from the menu) limits the e-mails and print pages to the batch just
// written. The file is chosen from the remembered return folder.
void AbreSelRPSRetorno(TComponent* Dono, const std::string& ListaRps);
