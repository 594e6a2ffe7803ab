#pragma once
// "Movimento do Caixa": the movements of the open batch that the caller read
// (its dataset stays the caller's and open), with the money by payment kind.
class TComponent;
class TKvClientDataSet;

void AbreConCaixaAberto(TComponent* Dono, TKvClientDataSet& Movimentos);
