#pragma once
// The reader of the ABRASF 2.00 to 2.04 layouts: an RPS as the family's
// writer makes it, or an NFS-e a municipality returns ("CompNfse" or "Nfse"),
// with its cancellation and substitution. Later reads overwrite earlier ones.
#include <string>

#include "nfse/core/NFSeEscritorLeitor.h"
#include "nfse/core/PerfilProvedor.h"

namespace NFSe {

class TNFSeR_ABRASFv2 : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;

  std::string NomeClasse() const override { return "TNFSeR_ABRASFv2"; }
  bool LeXml() override;

  // Each date read with the provider's code for it, else the family's.
  virtual TDateTime LeDataHoraCancelamento(TElementoXml No);
  virtual TDateTime LeDataHoraConfirmacao(TElementoXml No);
  virtual TDateTime LeDataEmissaoNfse(TElementoXml No);
  virtual TDateTime LeDataEmissaoRps(TElementoXml No);
  virtual TDateTime LeCompetencia(TElementoXml No);
  virtual void LeEnderecoPrestador(TElementoXml No, const std::string& Nome);
  virtual void LeListaServicos(TElementoXml No);
  virtual void LeServicos(TElementoXml No);
  virtual void LeServico(TElementoXml No);
  virtual void LeEnderecoTomador(TElementoXml No);
  virtual bool LeXmlNfse(TElementoXml No);

  // The groups, for the family's municipal readers.
  bool LeXmlRps(TElementoXml No);
  void LeInfNfse(TElementoXml No);
  void LeValoresNfse(TElementoXml No);
  void LeDeclaracaoPrestacaoServico(TElementoXml No);
  void LeInfDeclaracaoPrestacaoServico(TElementoXml No);
  void LeRps(TElementoXml No);
  void LeIdentificacaoRps(TElementoXml No);
  void LeRpsSubstituido(TElementoXml No);
  void LeValores(TElementoXml No);
  void LePrestador(TElementoXml No);
  void LePrestadorServico(TElementoXml No);
  void LeIdentificacaoPrestador(TElementoXml No);
  void LeContatoPrestador(TElementoXml No);
  void LeTomador(TElementoXml No);
  void LeIdentificacaoTomador(TElementoXml No);
  void LeContatoTomador(TElementoXml No);
  void LeIntermediario(TElementoXml No);
  void LeConstrucaoCivil(TElementoXml No);
  void LeOrgaoGerador(TElementoXml No);
  void LeNfseCancelamento(TElementoXml No);
  void LeNfseSubstituicao(TElementoXml No);

protected:
  TipoCampoXml FormatoData(TDataLeitor Data, TipoCampoXml Padrao) const;
  TDateTime DataDe(TElementoXml No, const char* Nome, TipoCampoXml Codigo) const;

private:
  std::string Texto(TElementoXml No, const char* Nome) const;
  double Decimal(TElementoXml No, const char* Nome) const;
  int32_t Inteiro(TElementoXml No, const char* Nome) const;
  void CalculaDerivados();

  bool FOk = false;  // the decoders' answer, unused: unknown codes read as defaults
};

}  // namespace NFSe
