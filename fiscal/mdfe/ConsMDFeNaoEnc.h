#pragma once
// The query of an issuer's manifests not yet closed ("consMDFeNaoEnc") and
// its answer ("retConsMDFeNaoEnc", one key and protocol per manifest).
#include <cstdint>
#include <memory>
#include <string>

#include "fiscal/core/Colecao.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/core/Gerador.h"
#include "fiscal/core/Leitor.h"

namespace MDFe {

class TConsMDFeNaoEnc {
 public:
  TGerador Gerador;
  TdfTipoAmbiente tpAmb = taProducao;
  std::string CNPJCPF;  // the issuer
  std::string Versao;

  // The request into Gerador.ArquivoFormatoXML (the alerts are not cleared);
  // true when no alert was raised.
  bool GeraXml();
};

struct TRetInfMDFeCollectionItem {
  std::string chMDFe;
  std::string nProt;
};
using TRetInfMDFeCollection = TColecao<TRetInfMDFeCollectionItem>;

class TRetConsMDFeNaoEnc {
 public:
  TLeitor Leitor;  // holds the answer
  std::string versao;
  TdfTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  std::unique_ptr<TRetInfMDFeCollection> InfMDFe;  // made by each read

  // False, without raising, when the root is missing or a value does not
  // read; what was read stays.
  bool LeXml();
};

}  // namespace MDFe
