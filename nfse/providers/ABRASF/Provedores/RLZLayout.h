#pragma once
// RLZ's own "nota" layout (version 1.00): the note written for emission and
// the notes its service returns, read back.
#include <string>

#include "nfse/core/NFSeEscritorLeitor.h"

namespace NFSe {

class TNFSeW_RLZ : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_RLZ"; }
  bool GeraXml() override;

private:
  TElementoXml GeraServicos();
  TElementoXml GeraTomador();
};

class TNFSeR_RLZ : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_RLZ"; }
  bool LeXml() override;

private:
  void LeNota(TElementoXml No);
  void LeServicos(TElementoXml No);
  void LePrestador(TElementoXml No);
  void LeTomador(TElementoXml No);
  void LeEndereco(TElementoXml No, TEndereco& Endereco);
};

}  // namespace NFSe
