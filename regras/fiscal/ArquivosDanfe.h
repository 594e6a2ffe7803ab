#pragma once
// The names of the DANFE and correction-letter PDFs, of the monthly ZIP
// archives and the period they cover, and the DANFE's decimal masks; "/"
// separates the folders, every name passes LimpaNomeArquivo.
#include <string>
#include <string_view>

#include "platform/base/DataHora.h"

// The invoice's number with " - SCAN " for a key of the SCAN series and
// " (Cancelada)" for StatusNota "C".
std::string TextoNumeroNota(std::string_view CodigoNota, std::string_view ChaveNFe, std::string_view StatusNota);

// "Danfe - NF-e " + TextoNumeroNota, with " - " + the trimmed customer's
// name when ComNomeCliente, + ".pdf".
std::string NomeArquivoPDFDanfe(std::string_view CodigoNota, std::string_view ChaveNFe, std::string_view StatusNota,
                                std::string_view NomeCliente, bool ComNomeCliente);
// PastaDanfe/yyyy-mm of the issue/ + the name; the bare name without a folder.
std::string MontaCaminhoPDFDanfe(std::string_view PastaDanfe, TDateTime DataEmissao, std::string_view NomeArquivo);

// "Carta Correção - NF-e " + number + " - Evento " + sequence, with the
// customer's name as the DANFE's, + ".pdf".
std::string NomeArquivoPDFCCe(std::string_view CodigoNota, int NumeroSequenciaCCe, std::string_view NomeCliente,
                              bool ComNomeCliente);
// PastaDanfe/yyyy-mm of the letter's receipt/ + the name; empty without a folder.
std::string MontaCaminhoPDFCCe(std::string_view PastaDanfe, TDateTime DataRecebimentoCCe, std::string_view NomeArquivo);

// "###,###,###,##0", with "." and that many zeros when CasasDecimais is above 0.
std::string MascaraCasasDecimais(int CasasDecimais);
// The company's decimal places limited to 0 to 4.
int CasasDecimaisEmpresa(int CasasDecimais);

// The period of an archive: empty without a first date; the accountant's
// (no customer) the first date's "mm_yyyy"; one day its "dd_mm_yyyy"; the
// days of one month "dd a dd de mm_yyyy"; else both dates "dd_mm_yyyy a dd_mm_yyyy".
std::string TextoPeriodoArquivos(TDateTime DataInicial, TDateTime DataFinal, bool ArquivoCliente);
// Prefixo ("XML NF-e - " or "Danfe - ") + the customer's name and " - " when
// not blank + the period + ".zip".
std::string NomeArquivoZip(std::string_view Prefixo, std::string_view NomeCliente, std::string_view Periodo);
