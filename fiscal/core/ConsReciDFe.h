#pragma once
// The receipt query of a batch sent asynchronously ("consReciNFe",
// "consReciMDFe") and its answer, one protocol per document of the batch.
// The kind suffix ("NFe", "MDFe") ends the element names.
#include <cstdint>
#include <string>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Gerador.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/core/ListaDona.h"

class TConsReciDFe {
public:
  TConsReciDFe(std::string Versao, std::string SufixoTipo, std::string AtributoNamespace);

  TGerador Gerador;
  TdfTipoAmbiente tpAmb = taProducao;
  std::string nRec;
  std::string versao;

  // True when the writer recorded no alert.
  bool GeraXml();

private:
  std::string FAtributoNamespace;
  std::string FSufixoTipo;
};

struct TProtDFeCollectionItem {
  std::string Id;
  TdfTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  std::string chDFe;
  TDateTime dhRecbto = 0;
  std::string nProt;
  std::string digVal;
  int32_t cStat = 0;
  std::string xMotivo;
  std::string XmlProtocolo;  // the protocol element as it came
  int32_t cMsg = 0;
  std::string xMsg;
};

using TProtDFeCollection = TListaDona<TProtDFeCollectionItem>;

class TRetConsReciDFe {
public:
  explicit TRetConsReciDFe(std::string SufixoTipo) : FSufixoTipo(std::move(SufixoTipo)) {}

  TLeitor Leitor;  // holds the answer
  std::string versao;
  TdfTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  std::string nRec;
  int32_t cStat = 0;  // 104: batch processed
  std::string xMotivo;
  int32_t cUF = 0;
  int32_t cMsg = 0;
  std::string xMsg;
  TProtDFeCollection ProtDFe;

  // False, without raising, when the root is missing or a value does not
  // read. Protocols are read only from a processed batch.
  bool LeXml();

private:
  std::string FSufixoTipo;
};
