#pragma once
// An outgoing invoice's address panel: its fields on the address's one-row
// detail Linha, each control named by the panel (DbECCepFaturamento); with
// Obrigatorio, every field but the complement required; with ComCnpj, the
// delivery's CNPJ.
#include <string>

#include "forms/comum/DefinicaoTela.h"

DefinicaoGrupo PainelEndereco(const char* Nome, const char* Caption, const char* Linha, const std::string& Painel,
                              bool Obrigatorio, bool ComCnpj);
