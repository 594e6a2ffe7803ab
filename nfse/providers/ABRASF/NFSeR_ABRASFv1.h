#pragma once
// The reader of the ABRASF 1.x layouts: an RPS as the family's writer makes
// it ("Rps"/"InfRps"), or an NFS-e a municipality returns ("CompNfse",
// "tcCompNfse" or a bare "Nfse") with its cancellation and substitution.
#include <string>

#include "nfse/core/NFSeEscritorLeitor.h"

namespace NFSe {

class TNFSeR_ABRASFv1 : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;

  std::string NomeClasse() const override { return "TNFSeR_ABRASFv1"; }
  bool LeXml() override;

  // The dates, for municipal readers of other names or formats.
  virtual TDateTime LeDataHoraCancelamento(TElementoXml No);
  virtual TDateTime LeDataHora(TElementoXml No);
  virtual TDateTime LeDataEmissao(TElementoXml No);
  virtual TDateTime LeDataEmissaoRps(TElementoXml No);
  virtual TDateTime LeCompetencia(TElementoXml No);
  virtual void LeInfNfse(TElementoXml No);
  virtual void LeConstrucaoCivil(TElementoXml No);
  virtual bool LeInfRps(TElementoXml No);

  // The groups, for the family's municipal readers.
  bool LeXmlNFSe(TElementoXml Raiz);
  void LeIdentificacaoRps(TElementoXml No);
  void LeRpsSubstituido(TElementoXml No);
  void LeServico(TElementoXml No);
  void LeValores(TElementoXml No);
  void LeItensServico(TElementoXml No);
  void LeIdentificacaoPrestador(TElementoXml No);
  void LePrestador(TElementoXml No);
  void LePrestadorServico(TElementoXml No);
  void LeTomadorServico(TElementoXml No);
  void LeIdentificacaoTomador(TElementoXml No);
  void LeEnderecoPrestador(TElementoXml No);
  void LeEnderecoTomador(TElementoXml No);
  void LeIntermediarioServico(TElementoXml No);
  void LeOrgaoGerador(TElementoXml No);
  void LeNfseCancelamento(TElementoXml No);
  void LeNfseSubstituicao(TElementoXml No);

private:
  std::string Texto(TElementoXml No, const char* Nome) const;
  double Decimal(TElementoXml No, const char* Nome, TipoCampoXml Codigo = tcxDecimal2) const;
  // The document of a "CpfCnpj" group: "Cpf", else "Cnpj".
  std::string CpfOuCnpj(TElementoXml No) const;
  // An address into the party's, the country code only for the provider.
  void LeEndereco(TElementoXml No, TEndereco& Endereco, bool ComPais);

  bool FOk = false;  // the decoders' answer, unused: unknown codes read as defaults
};

}  // namespace NFSe
