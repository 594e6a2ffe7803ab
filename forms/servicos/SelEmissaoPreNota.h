#pragma once
// "Emissão de Pré-Nota" (SelEmissaoPreNota.cpp): the sales documents' print
// dialog over the company's pre-invoices, by code range, emission dates and
// the kind of payment of their titles, on print forms of purpose 12
// (document kind 11 to the layout editors), printed or mailed to the
// customer of the first pre-invoice.

class TComponent;
struct TEmissaoDocumentoVenda;

extern const TEmissaoDocumentoVenda EmissaoPreNota;

// Pk: the pre-invoice set as both ends of the range; 0: none.
void AbreSelEmissaoPreNota(TComponent* Dono, int Pk);
