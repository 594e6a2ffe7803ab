#pragma once
// The customer form's behaviour.
#include "forms/comum/DefinicaoTela.h"

class TKvClientDataSet;

namespace RegrasClientes {

// Before an insert: the search by document. Cancelled, no insert; an
// entity of the scope found is shown instead, and changed when the user
// wants (made a customer when it was not one); otherwise the new customer
// starts with the document and what the CNPJ query gave.
void InclusaoPelaPesquisa(TTelaGenerica& Tela);
// A new customer: today's registration, the store's default status (1 when
// none) and credit limit; the searched document (a CPF for a person, any
// other for a company) or else the store's person kind; the names the CNPJ
// query gave.
void NovoCliente(TTelaGenerica& Tela);
// Once keyed, the new customer's principal address from the CNPJ query.
void EnderecoDaPesquisa(TTelaGenerica& Tela);
// The controls that follow the row: the person kind's group of documents,
// the foreign document (cleared for Brazil, key 1), the addresses'
// municipality and IBGE code (only for Brazil), and the blocking's
// date and reason (cleared for the kind of code 1); a person's final
// consumer, the SUFRAMA registration (only for the exemption of key 8, else
// 0), the rent (locked and 0 for one's own residence) and the payment days.
void TravaPorRegistro(TTelaGenerica& Tela);
// The customer's data row of a new customer or of one without it: not
// exempt, not a final consumer, paying on every weekday, an ICMS
// contributor when a company; a new complement is of one's own residence.
void NovosDadosCliente(TTelaGenerica& Tela);
void NovoComplemento(TTelaGenerica& Tela);
// "Contribuinte do Icms" makes the customer a final consumer when unchecked, not one when checked.
void ContribuinteIcms(TTelaGenerica& Tela);
// One's own residence pays no rent.
void ResidenciaPropria(TTelaGenerica& Tela);
// A weekday box unchecked with no other weekday left is checked again.
void DiaSemana(TTelaGenerica& Tela, const char* Campo);
// The payment days by weekday (no month days) or by month day (every weekday).
void DiasPorSemana(TTelaGenerica& Tela);
void DiasPorMes(TTelaGenerica& Tela);
// A month day box: PagaNosDias holds the checked days in order ("05;20;").
void DiaMes(TTelaGenerica& Tela);
// The special prices of a customer's product: only the current company's
// are shown.
void FiltraPrecos(TTelaGenerica& Tela);
// The standard message picked is appended to the invoice message (after a
// line break when it is not empty) and the picker emptied.
void MensagemPadrao(TTelaGenerica& Tela);
// The buttons beside the toolbar, for the current customer (enabled while browsing).
void LimiteCredito(TTelaGenerica& Tela);
void Perfil(TTelaGenerica& Tela);
void Orcamentos(TTelaGenerica& Tela);
void Pedidos(TTelaGenerica& Tela);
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
// An address deleted or cancelled that leaves none starts the chain again.
void ReiniciaCadeia(TTelaGenerica& Tela);
void InclusaoEndereco(TTelaGenerica& Tela);
// On leaving an address's postal code: a partial one is refused for Brazil;
// an empty one on an address other than the principal copies the
// principal's street, number, complement, district, municipality, state and
// IBGE code (nothing when there is no principal address).
// A complete postal code that changed since the edit was entered fills the
// street, district, municipality, IBGE code and state from the postal-code table.
void GuardaCep(TTelaGenerica& Tela);
void ConfereCep(TTelaGenerica& Tela);
void NovoEnderecoInternet(TTelaGenerica& Tela);
void NovoContato(TTelaGenerica& Tela);
void NovaContaCorrente(TTelaGenerica& Tela);
// Saving a default contact while another is the default: asks; Sim saves it
// as the only default, Não unmarks it and keeps it in editing.
void ContatoPadrao(TTelaGenerica& Tela);
// The attached documents: the file picked while a document is edited, its
// type's icon, opened by the desktop (a missing file: "Arquivo não
// localizado.") and sent by e-mail while browsing.
void ProcuraDocumento(TTelaGenerica& Tela);
void MostraDocumento(TTelaGenerica& Tela);
void AbreDocumento(TTelaGenerica& Tela);
void EnviaDocumento(TTelaGenerica& Tela);
// Before the save: the phone and e-mail the store settings require; a
// company keeps no personal complement, a person no company documents.
void ConfereGravacao(TTelaGenerica& Tela);

}  // namespace RegrasClientes
