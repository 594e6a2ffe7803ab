#pragma once
// "Emissão de Orcamento de Manutenção" (SelEmissaoOrcamentoManutencao.cpp):
// the sales documents' print dialog over maintenance quotations, their print
// forms of purpose 8 (document kind 7 to the layout editors), printed or
// mailed to the customer and the product row's contact.
#include <string>

class TComponent;
struct TEmissaoDocumentoVenda;

extern const TEmissaoDocumentoVenda EmissaoOrcamentoManutencao;

// Lista: keys separated by ";" (empty: the range the user types).
void AbreSelEmissaoOrcamentoManutencao(TComponent* Dono, int Pk, const std::string& Lista, bool FechaAposImprimir);
