#pragma once
// The provider of the municipalities on Governa: RPS of short "ts"/"tc"
// elements sent in an asynchronous batch, the NFS-e query by RPS and the
// cancellation, each message headed by the registration, the file version
// and the access key and carried escaped in the one parameter of a SOAP 1.1
// operation.
#include <memory>
#include <optional>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservicePorPerfil.h"

namespace NFSe {

class TMensagemXml;

const TPerfilProvedor& PerfilGoverna();

class TNFSeW_Governa : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_Governa"; }
  // The tcRps of the note.
  bool GeraXml() override;

private:
  void Texto(TElementoXml Pai, const char* Tag, int Min, int Max, const std::string& Valor,
             const std::string& Descricao = {});
  void Decimal(TElementoXml Pai, const char* Tag, int Max, double Valor);
  TElementoXml GeraInfRps();
  // The regime and form with the dates, or the taxation kind without a regime.
  void GeraRecolhimento(TElementoXml Inf, const std::string& Regime);
  void GeraLocalPrestacao(TElementoXml Inf);
  TElementoXml GeraItensRps();
  void GeraListaItensRps(TElementoXml Itens);
};

class TNFSeR_Governa : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_Governa"; }
  // A text holding "tcRps" reads as an RPS, any other as an NFS-e.
  bool LeXml() override;

private:
  void LeXmlNfse(TElementoXml Raiz);
  void LeXmlRps(TElementoXml Raiz);
  void LeItensRps(TElementoXml Inf);
};

// The web service is the profile's: "tem:" + operation holding the message
// escaped in "tem:pArquivoXML".
using TVEZuNFSeXWebserviceGoverna = TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceSoap11>;

class TVEZuNFSeProviderGoverna : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

protected:
  void ConfiguraProvedor() override;
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The content of the first tcRps in a bare tcRps.
  std::string TrocaRaizRps(const std::string& Xml) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

  // The root's Lista entries into the errors, those flagged "V" left out.
  void LeMensagensRetorno(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta,
                          const std::string& Lista);

private:
  std::string FVersaoArquivo;

  // The message root opened, with the registration, the file version and the key.
  void Abertura(TMensagemXml& Xml, const char* Raiz) const;
  // "X201" for an empty answer; else the document with the validation list
  // read and Sucesso set.
  std::optional<TArvoreXml> LeRetorno(TNFSeWebserviceResponse& Resposta, const char* Lista);
  static void SemRetorno(TNFSeWebserviceResponse& Resposta);
};

}  // namespace NFSe
