#pragma once
// The XML digital signature of a document that was read or signed, written
// again when the document is rewritten from its model.
#include <string>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Gerador.h"

class TLeitor;

class TSignature {
public:
  TGerador Gerador;             // its own writer
  std::string URI;              // "#" + the signed element's Id
  std::string DigestValue;      // Base64
  std::string SignatureValue;   // Base64
  std::string X509Certificate;  // Base64
  // The algorithms named by the block: those of the signature made or read.
  std::string SignatureMethod{AlgoritmoRsaSha1};
  std::string DigestMethod{AlgoritmoSha1};

  // The algorithms of a signature made with Resumo.
  void AtribuiAlgoritmos(TSSLDgst Resumo);
  // The algorithms named in the signed text Xml; SHA-1 where it names none.
  void LeAlgoritmos(std::string_view Xml);

  // The block into Gerador.ArquivoFormatoXML, from level 0 of that writer;
  // true when the writer holds no alert.
  bool GeraXml();
  // The block appended to Destino when Opcao asks for it (taSomenteSeAssinada:
  // the three values filled; taSomenteParaNaoAssinada: none of them), with
  // URI set to Uri and Destino's indentation; true when it was appended.
  bool GravaEm(TGerador& Destino, TdfTagAssinatura Opcao, const std::string& Uri);
  // The texts and algorithms; Gerador stays as it is.
  void Copia(const TSignature& Origem);
  // The texts and algorithms of the whole document Leitor holds, which becomes its
  // group, taken as they stand: nothing is verified.
  void LeDoDocumento(TLeitor& Leitor);
  // The same from the group Leitor extracted last (a Signature element);
  // SHA-1 where it names no algorithm.
  void LeDoGrupo(TLeitor& Leitor);
};
