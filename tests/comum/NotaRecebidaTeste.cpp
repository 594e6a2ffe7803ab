/*
 * Replaces the signature of a note: it cuts out the old Signature element, builds a template with
 * empty values that points at the note's Id, and passes both to AssinaXml with the test client's
 * certificate.
 */
#include "tests/comum/NotaRecebidaTeste.h"

#include "platform/crypto/AssinaturaXml.h"
#include "platform/crypto/Certificado.h"
#include "tests/comum/CertificadosTeste.h"

std::string AssinaNotaRecebidaTeste(std::string Xml) {
  // 12 is the length of the closing tag, so the cut includes it. The text must already hold a
  // signature.
  const size_t Inicio = Xml.find("<Signature"), Fim = Xml.find("</Signature>") + 12;
  Xml.erase(Inicio, Fim - Inicio);
  // Takes the first Id attribute: Id="NFe35" gives NFe35, and the reference becomes #NFe35.
  const size_t IdInicio = Xml.find("Id=\"") + 4;
  const std::string Id = Xml.substr(IdInicio, Xml.find('"', IdInicio) - IdInicio);
  const std::string Modelo =
      "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
      "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
      "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"#" +
      Id +
      "\"><Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
      "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
      "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue></DigestValue></Reference>"
      "</SignedInfo><SignatureValue></SignatureValue><KeyInfo><X509Data><X509Certificate></X509Certificate>"
      "</X509Data></KeyInfo></Signature>";
  return AssinaXml(Xml, Modelo, "NFe", "Id",
                   TCertificado::DeArquivoPkcs12(CertificadosTeste().ClientePfx(), TCertificadosTeste::Senha));
}
