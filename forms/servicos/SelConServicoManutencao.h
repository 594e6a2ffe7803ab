#pragma once
// The selection of the maintenance queries (SelConServicoManutencao.cpp):
// dates, customer, status, serial number, asset tag and warranty handed to
// the quotation query (kind 0) or the order query (kind 1).
class TComponent;

void AbreSelConServicoManutencao(TComponent* Dono, int Tipo);
