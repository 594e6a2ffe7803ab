#pragma once
// The selection of the rentals query (SelConLocacao.cpp): customer, renewal
// status, product, item description and the start and end periods, the end
// period's last day set by the days before the end.
class TComponent;

void AbreSelConLocacao(TComponent* Dono, int Dias);
