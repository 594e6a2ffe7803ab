#pragma once
// The invoice helper routines that counter sales, order invoicing, service
// invoices, form printing and the outgoing invoice share: the message
// macros, the digital authentication, the cash desk's model-22 series and
// the all-or-nothing address check.
#include <functional>
#include <string>

class TClientDataSet;
class TTelaGenerica;

// Every "[[expression]]" of the message evaluated by the formula interpreter
// over the invoice's row (ResolveVariavelMacroNota). Without an invoice, or
// on a "[[" without "]]", an error box tells so; the latter gives the text
// unexpanded from that macro on. Interpreter errors reach the caller.
void ExpandeMacrosMensagemNota(TClientDataSet* Nota, int FK_MotivoIsencaoIcms, const std::string& UFDestinatario,
                               const std::string& Mensagem, std::string& Resultado);
// The text of the standard message of that key (MENSAGEMPADRAO) expanded as
// above over the invoice, with its client's ICMS exemption reason and the
// state of its billing address (none: no state); empty for no message.
std::string ExpandeMensagemPadraoNota(TClientDataSet& Nota, const TClientDataSet* EnderecoFaturamento, int Mensagem);
// The fiscal-message picker ("DbLCBObservacaoFiscal", standard messages of
// the invoices' text) beside the calculated message's description
// ("EdBMensagemCalculada"), bound to no field: the key picked is handed to
// Inclui and the picker emptied. Nothing without that description.
void CriaSeletorMensagemFiscal(TTelaGenerica& Tela, std::function<void(int Chave)> Inclui);
// A macro name's value as an interpreter literal, while a message is being
// expanded; an unknown name, or no invoice, gives the empty text.
std::string ResolveVariavelMacroNota(const std::string& Nome);

// AutenticacaoDigital of the current row from its document, number and
// totals, the row put in edit and posted; an empty dataset is left alone.
void GeraAutenticacaoDigital(TClientDataSet& DataSet);
// The cash desk's invoice series has document model 22; false without one.
bool VerificaSerieCaixaModelo22();
// The address field may stay as it is: it is filled, or the whole address
// is empty (else an error box). Kinds 4 and 5 also count the CNPJ.
bool ValidaCampoEnderecoEntrega(TClientDataSet& Endereco, const std::string& Campo);
