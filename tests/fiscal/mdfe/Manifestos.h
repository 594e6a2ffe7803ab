#pragma once
// Manifests shared by the MDF-e tests, their signing with the test
// certificate and their validation against the official schemas.
#include <string>
#include <vector>

#include "fiscal/mdfe/MDFe.h"

inline constexpr const char* CnpjEmitente = "12345678000195";
inline constexpr const char* CnpjOutro = "11222333000181";
inline constexpr const char* CpfValido = "11144477735";
// The key of the events' manifest.
inline constexpr const char* ChaveManifesto = "35240511222333000181580010000012341123456780";

// Sets the states' own UTC offsets while it lives.
struct FusoDosEstados {
  FusoDosEstados();
  ~FusoDosEstados();
};

// A 3.00 manifest of São Paulo with one loading and one unloading
// municipality and the totals; the modal and the documents are the caller's.
void PreencheBase(MDFe::TMDFe& Manifesto, MDFe::TModalTransporteMDFe Modal,
                  MDFe::TTipoEmitenteMDFe Emitente);
// The test set, one manifest of each modal, 3.00: the road one fills every
// group of its modal and the optional groups of the document.
void Rodoviario(MDFe::TMDFe& Manifesto);
void Aereo(MDFe::TMDFe& Manifesto);
void Aquaviario(MDFe::TMDFe& Manifesto);
void Ferroviario(MDFe::TMDFe& Manifesto);
// The key of an issuer CNPJ, model and number, valid.
std::string ChaveValida(const std::string& Modelo, int Numero);

// Signs with the test certificate (document MDFe, reference infMDFe).
std::string AssinaManifesto(const std::string& Xml, const std::string& Id);
// The signature values of a signed text, kept in the model as the reader would.
void CopiaAssinatura(const std::string& Assinado, TSignature& Assinatura);
// Signs with the test certificate (document eventoMDFe, reference infEvento).
std::string AssinaEvento(const std::string& Xml, const std::string& Id);
// Empty when xmlsec1 accepts the signatures of Xml (identifiers Id of
// Elemento, the test CA trusted); else what it said.
std::string VerificaComXmlsec(const std::string& Xml, const std::string& Elemento);
// The processed event as the event service builds it from the signed event
// and the authority's answer.
std::string ProcEventoMDFe(const std::string& EventoAssinado, const std::string& Resposta);
// A file of tests/fixtures/fiscal/mdfe.
std::string LeFixtureMDFe(const std::string& Nome);
// Empty when valid against the schema file of fiscal/Schemas/MDFe.
std::string ValidaMDFe(const std::string& Xml, const std::string& Esquema);

// Texto with its first De replaced by Para; the test fails without a De.
std::string Troca(std::string Texto, const std::string& De, const std::string& Para);

// The lines, each ended by a line break.
std::string Junta(const std::vector<std::string>& Linhas);

inline bool Contem(const std::string& Texto, const std::string& Trecho) {
  return Texto.find(Trecho) != std::string::npos;
}
