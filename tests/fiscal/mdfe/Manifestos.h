#pragma once
// Manifests shared by the MDF-e tests, their signing with the test
// certificate and their validation against the official schemas.
#include <string>

#include "fiscal/mdfe/MDFe.h"

inline constexpr const char* CnpjEmitente = "12345678000195";
inline constexpr const char* CnpjOutro = "11222333000181";
inline constexpr const char* CpfValido = "11144477735";

// Sets the states' own UTC offsets while it lives.
struct FusoDosEstados {
  FusoDosEstados();
  ~FusoDosEstados();
};

// A 3.00 manifest of São Paulo with one loading and one unloading
// municipality and the totals; the modal and the documents are the caller's.
void PreencheBase(MDFe::TMDFe& Manifesto, MDFe::TModalTransporteMDFe Modal,
                  MDFe::TTipoEmitenteMDFe Emitente);
// The key of an issuer CNPJ, model and number, valid.
std::string ChaveValida(const std::string& Modelo, int Numero);

// Signs with the test certificate (document MDFe, reference infMDFe).
std::string AssinaManifesto(const std::string& Xml, const std::string& Id);
// Empty when valid against the schema file of fiscal/Schemas/MDFe.
std::string ValidaMDFe(const std::string& Xml, const std::string& Esquema);

inline bool Contem(const std::string& Texto, const std::string& Trecho) {
  return Texto.find(Trecho) != std::string::npos;
}
