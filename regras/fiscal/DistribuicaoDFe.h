#pragma once
// The NF-e other companies issue to this one, as the national distribution
// service delivers them: the document row taken from a summary and where
// the received files go.
#include <string>
#include <string_view>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/DistDFeInt.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

// The DISTRIBUICAODFE columns a summary (or a full document's data) gives.
struct TLinhaDistribuicaoDFe {
  int Codigo = 0;  // characters 26 to 34 of the key
  TDateTime Emissao = 0;
  std::string EntradaSaida;  // "E" for the issuer's entry document, else "S"
  std::string NomeEmitente;
  std::string CNPJEmitente;  // 99.999.999/9999-99
  Currency Valor;
  std::string Chave;      // 11 groups of 4 digits joined by "."
  std::string StatusDFe;  // "A", "D", "C" or "E"
};
TLinhaDistribuicaoDFe LinhaDistribuicaoDFe(const TresDFe& Resumo);

// "A" authorised, "D" denied, "C" cancelled, "E" (4).
std::string LetraSituacaoDFe(TdfCSitNFe Situacao);

// The document number in the key: characters 26 to 34 of its digits; 0 when shorter.
int NumeroDaChaveDFe(std::string_view Chave);

// Only the summaries and the full NF-e make or change a document row.
bool DocumentoDeNFeDistribuido(TSchemaDFe Schema);
// A full document: its XML holds "<nfeProc".
bool DocumentoCompletoDFe(std::string_view Xml);

// A received NF-e's key of 44 digits: only such a key names a file.
bool ChaveNFeRecebidaValida(std::string_view Digitos);

// PastaEntrada/Recebidas/ + ChaveSomenteDigitos + "-nfe.xml", whether the file exists or not.
std::string MontaCaminhoXMLNFeRecebida(std::string_view PastaEntrada, std::string_view Chave);
