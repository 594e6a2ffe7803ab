#pragma once
// "Seleção Consulta Pré Notas" (SelConPreNota.cpp): the operation, period,
// customer, pre-invoice, product, item description and consolidation of
// the pre-invoice query.
class TComponent;

void AbreSelConPreNota(TComponent* Dono);
