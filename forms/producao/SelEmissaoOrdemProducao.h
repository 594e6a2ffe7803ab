#pragma once
// The print of production orders on their print forms (purposes 10 and 11,
// the layout editors' document kinds 9 and 10), a range of order codes or
// the caller's list of keys, as the sales documents print.
#include <string>

#include "forms/vendas/SelEmissaoDocumentoVenda.h"

extern const TEmissaoDocumentoVenda EmissaoOrdemProducao;

class TSelEmissaoOrdemProducao : public TSelEmissaoDocumentoVenda {
  KV_CLASSE
public:
  TSelEmissaoOrdemProducao(TComponent* AOwner, int Pk, const std::string& Lista, bool FechaAposImprimir)
      : TSelEmissaoDocumentoVenda(AOwner, EmissaoOrdemProducao, Pk, Lista, FechaAposImprimir) {}
};

// Lista: keys separated by ";" (empty: the range the user types).
void AbreSelEmissaoOrdemProducao(TComponent* Dono, int Pk, const std::string& Lista, bool FechaAposImprimir);
