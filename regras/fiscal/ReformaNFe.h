#pragma once
// The year's rates of the reform for the authority's rules of an NF-e.
#include "regras/fiscal/RegrasNFe.h"

class TClientDataSet;

// The rates of Ano from rows with ANO, TRIBUTO, CLASSEIS and ALIQUOTA; a
// rate the rows lack for that year stays empty.
TAliquotasReforma AliquotasReformaDoAno(TClientDataSet& Linhas, int Ano);
