#pragma once
// The print of material requisitions on their print forms (document kind
// 3), a range of requisitions or the caller's list of keys, as the sales
// documents print.
#include <string>

#include "forms/vendas/SelEmissaoDocumentoVenda.h"

extern const TEmissaoDocumentoVenda EmissaoRequisicao;

class TSelEmissaoRequisicao : public TSelEmissaoDocumentoVenda {
  KV_CLASSE
public:
  TSelEmissaoRequisicao(TComponent* AOwner, int Pk, const std::string& Lista, bool FechaAposImprimir)
      : TSelEmissaoDocumentoVenda(AOwner, EmissaoRequisicao, Pk, Lista, FechaAposImprimir) {}
};

// Lista: keys separated by ";" (empty: the range the user types).
void AbreSelEmissaoRequisicao(TComponent* Dono, int Pk, const std::string& Lista, bool FechaAposImprimir);
