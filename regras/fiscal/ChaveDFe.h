#pragma once
// The access key as the operations show and check it: readable groups, and
// the reasons a key typed for an incoming invoice does not fit its data.
// A state code's abbreviation is ConverteCodigoUfEmSigla (fiscal/core).
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DataHora.h"

// Empty for a blank key; otherwise the key (untrimmed) in 11 groups of 4
// characters joined by Separador, the characters after the 44th dropped.
std::string FormataChaveDFe(std::string_view Chave, std::string_view Separador);

// Why the key (its "." removed) does not fit the supplier's state
// abbreviation and CNPJ, the issue date, model, series and number: its
// length alone, or state, month, CNPJ, model, series and number in that
// order, and only when they all fit, the check digit. Empty when it fits.
// A numeric part that is not a number raises the integer conversion's error.
std::vector<std::string> MotivosErroChaveNFe(std::string_view Chave, std::string_view SiglaUF, std::string_view Cnpj,
                                             TDateTime Emissao, int Modelo, int Serie, int Numero);

// "Erro na Chave da NF-e.\r" and each reason after a CR.
std::string MensagemErroChaveNFe(const std::vector<std::string>& Motivos);
