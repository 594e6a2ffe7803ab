#pragma once
// The São Paulo layout of one note: the RPS element, the fixed-width text
// its Assinatura signs, and a returned NFe or an RPS read back.
#include <string>

#include "nfse/core/NFSeEscritorLeitor.h"

namespace NFSe {

// The twelve pieces of the RPS signature: 86 characters without an
// intermediary, 102 with one. LetraTributacao is the taxation kind's code.
std::string TextoAssinaturaRpsISSSaoPaulo(const TNFSe& NFSe, const std::string& LetraTributacao);

class TNFSeW_ISSSaoPaulo : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_ISSSaoPaulo"; }
  bool GeraXml() override;

private:
  TElementoXml GeraChaveRPS();
  // None when the document has no digits.
  TElementoXml GeraCPFCNPJTomador();
  TElementoXml GeraCPFCNPJIntermediario();
  TElementoXml GeraEnderecoTomador();
};

class TNFSeR_ISSSaoPaulo : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_ISSSaoPaulo"; }
  bool LeXml() override;

private:
  bool LeXmlNFSe(TElementoXml NFe);
  bool LeXmlRps(TElementoXml Rps);
  void LeChaveNFe(TElementoXml Raiz);
  void LeChaveRPS(TElementoXml Raiz);
  void LeCPFCNPJPrestador(TElementoXml Raiz);
  void LeCPFCNPJTomador(TElementoXml Raiz);
  void LeCPFCNPJIntermediario(TElementoXml Raiz);
  void LeEnderecoPrestador(TElementoXml Raiz);
  void LeEnderecoTomador(TElementoXml Raiz);
  void LeCodigoServico(const std::string& Codigo);
  std::string Texto(TElementoXml Raiz, const char* Nome) const;
  double Decimal(TElementoXml Raiz, const char* Nome) const;
  TTipoTributacaoRPS Tributacao(const std::string& Letra) const;
};

}  // namespace NFSe
