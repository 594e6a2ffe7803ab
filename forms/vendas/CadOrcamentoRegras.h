#pragma once
// The behaviour of the full quotation form's header (CadOrcamento.cpp):
// opening the quotations, a new quotation's defaults, the change and delete
// rules, the number, the validity, the delivery days, the contact, the
// payment type, the cancel and the store settings.
#include "forms/comum/DefinicaoTela.h"

class TTelaGenerica;

namespace RegrasCadOrcamento {

// The record toolbar of both quotation forms: the table, its numbering, the
// printout and the search fields.
DefinicaoBarra BarraOrcamento();

// cdsOrcamento's parameters: the company and the user's seller when
// FiltraVendasDoVendedor is "S" (else 0, every seller).
void AtribuiParametros(TTelaGenerica& Tela);
// A new quotation's defaults from the store settings and the caller's customer.
void NovoOrcamento(TTelaGenerica& Tela);
// "Altera" and "Exclue" by the quotation's situation; a change accepted is in situation 2.
void ConfereAlteracao(TTelaGenerica& Tela);
void AlteracaoAceita(TTelaGenerica& Tela);
void ConfereExclusao(TTelaGenerica& Tela);
// Leaving the customer: a blocked one is refused, or only warned about
// (AceitaClienteBloqueadoOrcamento "S"); then an inactive one is refused.
// A refused customer keeps the focus. True: a customer taken while the
// header is edited and the focus stays on the form.
bool ConfereCliente(TTelaGenerica& Tela);
// Leaving the number: a number of another quotation of the company is refused and the focus stays.
void ConfereNumero(TTelaGenerica& Tela);
// Leaving the validity changed: moved by the business-day check; before the emission it is refused.
void ConfereValidade(TTelaGenerica& Tela);
// Leaving the delivery days changed: the items that had the old days take the new ones.
void PropagaDiasEntrega(TTelaGenerica& Tela);
// The focus comes to the field's control: its value kept to tell a change on leaving.
void GuardaValorAnterior(TTelaGenerica& Tela, const char* Campo);
// A contact picked: its name and department.
void PreencheContato(TTelaGenerica& Tela);
void DescreveTipoPagamento(TTelaGenerica& Tela);
void IniciaInclusao(TTelaGenerica& Tela);
void IniciaCancelamento(TTelaGenerica& Tela);
void TerminaCancelamento(TTelaGenerica& Tela);
// The store settings on the header's controls and the company's captions.
void AplicaConfiguracoes(TTelaGenerica& Tela);
// An operation chosen that does not define the plan on the order: no
// condition, installments or payment type, and no plan rows.
void AjustaPagamentoPelaOperacao(TTelaGenerica& Tela);
// The tab "Definição do Pagamento": an operation that makes receivables and defines the plan on the order.
bool OperacaoDefinePagamento(TTelaGenerica& Tela);

}  // namespace RegrasCadOrcamento
