#pragma once
// The provider of the municipalities on GeisWeb: a synchronous batch of
// signed Rps documents, the batch query, the query by number and the
// cancellation, each message sent as the one string parameter of an
// RPC-encoded SOAP 1.1 operation.
#include <memory>
#include <optional>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservicePorPerfil.h"

namespace NFSe {

const TPerfilProvedor& PerfilGeisWeb();

class TNFSeW_GeisWeb : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_GeisWeb"; }
  // The Rps document of the note, in the provider's schema namespace.
  bool GeraXml() override;

private:
  void Texto(TElementoXml Pai, const char* Tag, int Max, const std::string& Valor);
  void Decimal(TElementoXml Pai, const char* Tag, double Valor);
  TElementoXml Grupo(TElementoXml Pai, const char* Tag);
};

class TNFSeR_GeisWeb : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_GeisWeb"; }
  // An Nfse document when the text holds "Nfse", else an Rps.
  bool LeXml() override;

private:
  void LeNfse(TElementoXml Raiz);
  void LeRps(TElementoXml Raiz);
  void LeGrupos(TElementoXml Raiz);
  void LeServico(TElementoXml No);
  void LePrestadorServico(TElementoXml No);
  void LeTomadorServico(TElementoXml No);
  void LeOrgaoGerador(TElementoXml No);
  void LeOutrosImpostos(TElementoXml No);
};

// The web service is the profile's: its operations wrapped as the profile says.
using TVEZuNFSeXWebserviceGeisWeb = TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceSoap11>;

class TVEZuNFSeProviderGeisWeb : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The content of the Rps in an Rps declaring the schema namespace.
  std::string TrocaRaizRps(const std::string& Xml) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  // The query by NFS-e number.
  void PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

private:
  // "X201" for an empty answer; else the document, its Msg items read and
  // Sucesso set.
  std::optional<TArvoreXml> LeRetorno(TNFSeWebserviceResponse& Resposta);
  // Each Nfse of the root loaded into the note of its RPS (or a new one)
  // and saved; "X203" without any.
  void CarregaNotas(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta);
  // The request element around the issuer and the query or cancellation.
  std::string Pedido(const TDocElement& Elemento, const std::string& Interno,
                     const std::string& Conteudo);
};

}  // namespace NFSe
