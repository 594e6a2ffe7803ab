#pragma once
// The reader of Centi's notes and RPS: the ABRASF 2 structure with the RPS
// number directly in the note's "IdentificacaoRps", "Observacao", the ISS
// retention and "ValoresNfse" in "InfNfse", the taker's address and contact
// also in "IdentificacaoTomador" and "TomadorServico" for "Tomador".
#include <string>

#include "nfse/core/NFSeEscritorLeitor.h"

namespace NFSe {

class TNFSeR_Centi202 : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_Centi202"; }
  bool LeXml() override;

protected:
  virtual TDateTime LeCompetencia(TElementoXml No);
  virtual TDateTime LeDataEmissaoRps(TElementoXml No);
  virtual TDateTime LeDataEmissao(TElementoXml No);

private:
  void LeNfse(TElementoXml No);
  void LeInfNfse(TElementoXml No);
  void LeValoresNfse(TElementoXml No);
  void LeDeclaracaoPrestacaoServico(TElementoXml No);
  void LeInfDeclaracaoPrestacaoServico(TElementoXml No);
  void LeRps(TElementoXml No);
  void LeIdentificacaoRps(TElementoXml No);
  void LeRpsSubstituido(TElementoXml No);
  void LeServico(TElementoXml No);
  void LeValores(TElementoXml No);
  void LePrestador(TElementoXml No);
  void LeIdentificacaoPrestador(TElementoXml No);
  void LeEnderecoPrestador(TElementoXml No);
  void LeContatoPrestador(TElementoXml No);
  void LeTomador(TElementoXml No);
  void LeIdentificacaoTomador(TElementoXml No);
  void LeEnderecoTomador(TElementoXml No);
  void LeContatoTomador(TElementoXml No);
  void LeIntermediario(TElementoXml No);
  void LeConstrucaoCivil(TElementoXml No);

  std::string Texto(TElementoXml No, const char* Nome) const;
  double Decimal(TElementoXml No, const char* Nome) const;
  int32_t Inteiro(TElementoXml No, const char* Nome) const;
  TDateTime Data(TElementoXml No, const char* Nome, TipoCampoXml Tipo) const;
  // "Cpf", else "Cnpj", of the node's "CpfCnpj".
  std::string CpfOuCnpj(TElementoXml No) const;
  void LeEndereco(TElementoXml Grupo, TEndereco& E, bool ComPais);
  bool FOk = false;
};

}  // namespace NFSe
