#pragma once
// The invoice operation's behaviour: the defaults of a new operation, the
// controls each choice enables (a disabled option is also unchecked, an
// enabled one keeps its state), the party the document asks for and the
// parameters of the lookups that follow the record.

class TTelaGenerica;

namespace RegrasOpNotaFiscal {

// The four tax switches by the company's Simples Nacional and kind.
void NovaOperacao(TTelaGenerica& Tela);
// Enabled only for an incoming or only for an outgoing operation; then the
// own-invoice rule.
void AplicaTipo(TTelaGenerica& Tela);
// The installment options only while "Gera Financeiro" is checked.
void AplicaGeraFinanceiro(TTelaGenerica& Tela);
// "Operação de Beneficiamento" only while "Emissão em Nota Própria" is checked.
void AplicaNotaPropria(TTelaGenerica& Tela);
// A goods operation (classification code 1) keeps only the conjugated
// service operation of the "Serviço" page; any other the whole page, with
// the ISS situation's rule.
void AplicaClassificacao(TTelaGenerica& Tela);
// Only the ISS situation of code 1 takes a rate and the withholding.
void AplicaSituacaoIss(TTelaGenerica& Tela);
// Entering edit mode: the financial, type and classification rules.
void ModoEdicao(TTelaGenerica& Tela);
// The type and the purpose as they were on entering their controls.
void GuardaTipoFinalidade(TTelaGenerica& Tela);
// Leaving either changed, while editing: the party asked for.
void DefineSolicitaClienteFornecedor(TTelaGenerica& Tela);
// The record's type and key in the lookups' parameters before they list.
void LigaParametrosLookups(TTelaGenerica& Tela);
// The rows in the order of their codes.
void Ordena(TTelaGenerica& Tela);

}  // namespace RegrasOpNotaFiscal
