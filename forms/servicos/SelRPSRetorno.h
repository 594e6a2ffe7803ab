#pragma once
// The municipality's return file of an RPS batch imported on the invoices
// (SelRPSRetorno.cpp).
#include <string>

class TComponent;

// Shows the form modally; ListaRps (each RPS code as 10 digits and ";",
// empty from the menu) limits the e-mails and print pages to the batch just
// written. The file is chosen from the remembered return folder.
void AbreSelRPSRetorno(TComponent* Dono, const std::string& ListaRps);

// Without showing the form, the stored NFS-e of that RPS: its link mailed to
// the client's NF-e addresses, or its print page handed to the desktop.
void AbreSelRPSRetornoEmail(TComponent* Dono, const std::string& SerieRPS, int CodigoRps);
void AbreSelRPSRetornoImpressao(TComponent* Dono, const std::string& SerieRPS, int CodigoRps);
