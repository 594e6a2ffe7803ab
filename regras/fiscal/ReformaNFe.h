#pragma once
// What the NF-e built from an invoice takes from the reform's settings and
// computation, apart from the NF-e model, whose groups bear the same names.
#include <string_view>

#include "regras/fiscal/RegrasNFe.h"

class TClientDataSet;

// The rates of Ano from rows with ANO, TRIBUTO, CLASSEIS and ALIQUOTA; a
// rate the rows lack for that year stays empty.
TAliquotasReforma AliquotasReformaDoAno(TClientDataSet& Linhas, int Ano);

// Whether an item of that IBS/CBS situation carries gIBSCBS, its rates and values.
bool CstComGrupoIBSCBS(std::string_view CST);
