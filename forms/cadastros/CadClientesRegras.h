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
