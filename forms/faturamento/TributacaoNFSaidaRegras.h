#pragma once
// The taxation dialog's values between the caller's item fields and the
// model's item.
#include <string>
#include <vector>

#include "forms/faturamento/TributacaoNFSaida.h"

TValoresTributosItem LeItemTributacao(const TCamposTributacaoNFSaida& Campos);
// The fields whose value the model changed since Lido, as the model's
// immediate writes on opening.
void EscreveMudancasTributacao(const TCamposTributacaoNFSaida& Campos, const TValoresTributosItem& Lido,
                               const TValoresTributosItem& Item);
// The named fields in that order, the items dataset put into edit first.
void EscreveItemTributacao(const TCamposTributacaoNFSaida& Campos, const TValoresTributosItem& Item,
                           const std::vector<std::string>& Nomes);
