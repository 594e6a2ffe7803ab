#pragma once
// The selection of the contracts' financial situation query
// (SelConSituacaoFinanContratos.cpp).
class TComponent;

void AbreSelConSituacaoFinanContratos(TComponent* Dono);
