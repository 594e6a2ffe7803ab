#pragma once
// "Seleção de Necessidade de Compra" (TSelecaoNecessidadeCompra): the needs'
// filters ("Fabricação Própria" on "Não"); "&Confirma" shows the needs of
// the selection. Mode 2, of production, is "Seleção de Necessidade de
// Produção", of own manufacture only.
#include "forms/comum/TelaGenerica.h"
#include "forms/compras/FiltrosNecessidadeCompra.h"

class TSelecaoNecessidadeCompra : public TTelaGenerica, public TFiltrosNecessidadeCompra {
public:
  TSelecaoNecessidadeCompra(TComponent* Dono, int Modo);
  void Confirma();

private:
  int FModo;
};
