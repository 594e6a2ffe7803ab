#pragma once
// Enveloped XML signatures (XML-DSig) made and checked with xmlsec over
// OpenSSL. Only references inside the same document and the canonical,
// enveloped, digest and RSA transforms are accepted.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCertificado;

// Puts Modelo, an empty Signature element that names the algorithms and the
// reference, as the last child of the first element named ElementoDocumento
// (the root when empty; a name without prefix matches any prefix), fills it
// with the certificate's key and answers the signed text. Attributes named
// AtributoId are the identifiers the reference may point at. Raises
// ECriptografia with the reason when the document cannot be signed.
std::string AssinaXml(std::string_view Xml, std::string_view Modelo,
                      std::string_view ElementoDocumento, std::string_view AtributoId,
                      const TCertificado& Certificado);

// The document with its signatures made anew over the text as it stands, in
// document order: every one whose reference points at an element by its
// AtributoId attribute, and a whole-document one placed under the root. A
// whole-document signature below the root is kept. For a document changed
// after it was signed; raises ECriptografia like AssinaXml.
std::string ReassinaXml(std::string_view Xml, std::string_view AtributoId,
                        const TCertificado& Certificado);

// Checks every signature of the document against the certificate carried in
// its KeyInfo: the signed content and the key are checked, the certificate's
// chain is not judged. False, with the reason in Motivo, when one fails or
// there is none.
bool VerificaAssinaturaXml(std::string_view Xml, std::string_view AtributoId, std::string& Motivo);

// As VerificaAssinaturaXml for the Numero-th signature alone (from 1, in
// document order), the elements identified by any attribute named in
// AtributosId, and the certificate's chain judged: it must lead to the
// authority in the PEM file Autoridade or to one of the system's.
bool VerificaAssinaturaXmlPelaAutoridade(std::string_view Xml,
                                         const std::vector<std::string>& AtributosId,
                                         const std::filesystem::path& Autoridade, int Numero,
                                         std::string& Motivo);
