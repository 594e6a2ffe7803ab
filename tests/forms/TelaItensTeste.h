#pragma once
// A screen with items for the tests: report layouts over the library
// module, each layout's areas as items of its packet (numbered by CODIGO,
// one of each area kind, 12 the height of a new one), edited through the
// detail toolbar.
#include "forms/comum/DefinicaoTela.h"
#include "tests/forms/SessaoTelas.h"

const DefinicaoTela& TelaItensTeste();

// The layouts already stored cleared, the form's row, nine area kinds and the layout 1 with the areas
// 1..Areas (keys above the generator's first values): CODIGO i,
// FK_TIPOAREARELATORIO i, ALTURALINHA 10 * i.
void PreparaItens(TSessaoTelas& Sessao, int Areas);
