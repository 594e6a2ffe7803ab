#pragma once
// Repeated items of a detail keyed by a field (DefinicaoDetalhe::CampoChave):
// accepted or refused by a condition read as the item's editing starts and
// as it is saved, and merged, when asked, into the item they repeat.
#include "forms/comum/TelaGenerica.h"

void LigaRepetidos(TTelaGenerica& Tela, TTelaGenerica::TDetalhe& Item);
