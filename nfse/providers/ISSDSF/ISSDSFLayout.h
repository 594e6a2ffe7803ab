#pragma once
// The ISSDSF layout of one note: the flat RPS element, with the SHA-1
// digest of its key fields, and an RPS or a returned note read back.
#include <string>

#include "nfse/core/NFSeEscritorLeitor.h"

namespace NFSe {

class TNFSeW_ISSDSF : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_ISSDSF"; }
  bool GeraXml() override;
  // The fixed-width text whose SHA-1 is the RPS element's Assinatura.
  std::string TextoAssinatura() const;

private:
  std::string CodificaTributacao() const;
  TElementoXml GeraDeducoes();
  TElementoXml GeraItens();
};

class TNFSeR_ISSDSF : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_ISSDSF"; }
  bool LeXml() override;

private:
  void LeNFSe(TElementoXml Raiz);
  void LeRps(TElementoXml Raiz);
  void LeTomador(TElementoXml Raiz, bool Sempre);
  void LeValores(TElementoXml Raiz);
  void LeDeducoes(TElementoXml Raiz);
  void LeItens(TElementoXml Raiz);
  std::string Texto(TElementoXml Raiz, const char* Nome) const;
  double Decimal(TElementoXml Raiz, const char* Nome) const;
  // The line-break marker made CR LF, letter case aside.
  std::string ComQuebras(const std::string& Texto) const;
};

}  // namespace NFSe
