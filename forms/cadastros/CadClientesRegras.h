#pragma once
// The customer form's behaviour.
#include "forms/comum/DefinicaoTela.h"

namespace RegrasClientes {

// A new customer: today's registration, the store's default status (1 when
// none), credit limit and person kind.
void NovoCliente(TTelaGenerica& Tela);
// The controls that follow the row: the person kind's group of documents,
// the foreign document (cleared for Brazil, key 1), the addresses'
// municipality and IBGE code (only for Brazil), and the blocking's
// date and reason (cleared for the kind of code 1).
void TravaPorRegistro(TTelaGenerica& Tela);
// The record toolbar applies the same after each change of mode.
void LigaBarra(TTelaGenerica& Tela);
// The name as it was on entering its edit.
void GuardaNome(TTelaGenerica& Tela);
// On leaving the name: the trade name follows it (its first 30 characters)
// while empty or still equal to the name's before the change.
void NomeFantasia(TTelaGenerica& Tela);
// On leaving a CPF: check digits, then no other entity of the scope with it.
void ConfereCpf(TTelaGenerica& Tela);
// On leaving a CNPJ that another customer of the scope has: asks; Sim
// accepts it for this record until it changes, Não refuses it.
void ConfereCnpj(TTelaGenerica& Tela);
// On leaving the person kind with another kind: data of the former kind
// asks first (Não brings the kind back); a company loses the CPF, the R.G.
// and the personal complement but its own residence and becomes an ICMS
// contributor, a person loses the company documents and is not one.
void TrocaPessoa(TTelaGenerica& Tela);
// The address chain of a customer that had no address when its editing
// began: each new address takes the type after the last one saved (1 to 4
// for a person, 2 to 4 for a company); it stops at type 4, or with the
// store's reduced address after the principal one (1 for a person, 2 for a
// company), and the focus goes to the phones.
void NovoEndereco(TTelaGenerica& Tela);
void EnderecoGravado(TTelaGenerica& Tela);
void InclusaoEndereco(TTelaGenerica& Tela);
// On leaving an address's postal code: a partial one is refused for Brazil;
// an empty one on an address other than the principal copies the
// principal's street, number, complement, district, municipality, state and
// IBGE code (nothing when there is no principal address).
void ConfereCep(TTelaGenerica& Tela);
void NovoEnderecoInternet(TTelaGenerica& Tela);
void NovoContato(TTelaGenerica& Tela);
void NovaContaCorrente(TTelaGenerica& Tela);
// Saving a default contact while another is the default: asks; Sim saves it
// as the only default, Não unmarks it and keeps it in editing.
void ContatoPadrao(TTelaGenerica& Tela);
// Before the save: the phone and e-mail the store settings require; a
// company keeps no personal complement, a person no company documents.
void ConfereGravacao(TTelaGenerica& Tela);

}  // namespace RegrasClientes
