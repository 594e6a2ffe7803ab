#pragma once
// An outgoing invoice's address panel: its fields on the address's one-row
// detail Linha, each control named by the panel (DbECCepFaturamento); with
// Obrigatorio, every field but the complement required; with ComCnpj, the
// delivery's CNPJ.
#include <string>

class TClientDataSet;
class TComponent;
class TKvClientDataSet;

#include "forms/comum/DefinicaoTela.h"

DefinicaoGrupo PainelEndereco(const char* Nome, const char* Caption, const char* Linha, const std::string& Painel,
                              bool Obrigatorio, bool ComCnpj);

// The entity's address of that row (dspLeEnderecosEntidade of DMProcedures)
// copied into the invoice's one-row address detail, as kind Tipo of the
// invoice PkNota: into its row, or a new one; a delivery (4) also takes
// the entity's CNPJ.
void CopiaEnderecoEntidadeNota(const TClientDataSet& Entidade, TKvClientDataSet& Endereco, int PkNota, int Tipo);

// "Seleciona": the invoice's client's address list (AbreManEnderecosEntidade)
// opened for the kind Letra ("F" billing, "E" delivery, "S" service); the
// address chosen, while the invoice is edited, copied into the one-row
// address detail as kind Tipo.
void SelecionaEnderecoEntidadeNota(TComponent* Dono, TKvClientDataSet& Nota, TKvClientDataSet& Endereco, int Tipo,
                                   const std::string& Letra);
