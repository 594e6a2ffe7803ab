#pragma once
// The NF-e other companies issue to this one, as the national distribution
// service delivers them: the document row taken from a summary, the
// recipient's manifestation kinds, and where the received files go.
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

// One manifestation kind of the NF-e component: its event code, the event
// type stored for it and its name.
struct TTipoManifestacaoDFe {
  int Tipo;
  int CodigoEvento;
  int TipoGuardado;
  const char* Nome;
};
// The rows of kinds 3 (confirmation), 4, 5 and 6; raises for any other kind.
const TTipoManifestacaoDFe& ManifestacaoDFe(int Tipo);
inline constexpr int ManifestacaoConfirmacao = 3;
inline constexpr int ManifestacaoOperacaoNaoRealizada = 6;
// The event counts as registered: lot 128 and event 135, 136, 151, 155 or 573.
bool ManifestacaoRegistrada(int StatusLote, int StatusEvento);
inline constexpr int EventoJaRegistrado = 573;

// A received NF-e's key of 44 digits, an event's key of 52: only these name files.
bool ChaveNFeRecebidaValida(std::string_view Digitos);
bool ChaveEventoDFeValida(std::string_view Digitos);

// PastaEntrada/Recebidas/ + ChaveSomenteDigitos + "-nfe.xml", whether the file exists or not.
std::string MontaCaminhoXMLNFeRecebida(std::string_view PastaEntrada, std::string_view Chave);
// PastaEntrada/Eventos/ + ChaveSomenteDigitos of the event's key + ".xml".
std::string MontaCaminhoXMLEventoDFe(std::string_view PastaEntrada, std::string_view ChaveEvento);
