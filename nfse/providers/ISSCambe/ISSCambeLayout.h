#pragma once
// The ISSCambe layout of one note: the flat declaracaoPrestacaoServico RPS
// without namespace, and the mirror of an issued NFS-e read back.
#include <string>

#include "nfse/core/NFSeEscritorLeitor.h"

namespace NFSe {

class TNFSeW_ISSCambe : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_ISSCambe"; }
  // CR LF for line breaks, blanks kept, the rate with 4 places and not divided.
  void ConfiguraParametros() override;
  bool GeraXml() override;

private:
  TElementoXml GeraTomador();
  TElementoXml GeraDemaisDados();
};

class TNFSeR_ISSCambe : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_ISSCambe"; }
  bool LeXml() override;

private:
  void LeIdentificacao(TElementoXml No);
  void LeSubstituicao(TElementoXml No);
  void LePrestador(TElementoXml No);
  void LeTomador(TElementoXml No);
  void LeDemaisDados(TElementoXml No);
  // The line-break marker made CR LF, letter case aside.
  std::string ComQuebras(const std::string& Texto) const;
};

}  // namespace NFSe
