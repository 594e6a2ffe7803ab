#pragma once
// The XML digital signature of a document that was read or signed, written
// again when the document is rewritten from its model.
#include <string>

#include "fiscal/core/Gerador.h"

class TSignature {
public:
  TGerador Gerador;             // its own writer
  std::string URI;              // "#" + the signed element's Id
  std::string DigestValue;      // Base64
  std::string SignatureValue;   // Base64
  std::string X509Certificate;  // Base64

  // The block into Gerador.ArquivoFormatoXML, from level 0 of that writer;
  // true when the writer holds no alert.
  bool GeraXml();
  // The four texts; Gerador stays as it is.
  void Copia(const TSignature& Origem);
};
