#pragma once
// The seller form's behaviour.
#include "forms/comum/DefinicaoTela.h"

namespace RegrasVendedores {

// The commission kind of code 1 pays nothing: the rate 0, no representative
// and no supplier, their controls disabled; any other kind enables the rate
// and "Representante" unless the user's component rights disable them.
void TipoComissao(TTelaGenerica& Tela);
// The supplier only for a representative; unchecked, the supplier is cleared.
void Representante(TTelaGenerica& Tela);
// The record toolbar applies both rules when editing starts.
void LigaBarra(TTelaGenerica& Tela);
// A company keeps no CPF or R.G., a person no CNPJ or registrations; the
// person kind's group enabled.
void TrocaPessoa(TTelaGenerica& Tela);
// A postal code that changed since the edit was entered fills the street,
// district and city from the postal-code table.
void GuardaCep(TTelaGenerica& Tela);
void ConfereCep(TTelaGenerica& Tela);
// The chosen state's letters in SIGLAESTADOS.
void SiglaEstado(TTelaGenerica& Tela);

}  // namespace RegrasVendedores
