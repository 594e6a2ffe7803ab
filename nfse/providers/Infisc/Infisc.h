#pragma once
// The provider of the municipalities on Infisc with its own NFS-e document
// (layouts 1.00 and 1.01): the issuer composes each complete note, with its
// number, control number and access key, and sends them in an asynchronous
// batch over SOAP 1.1; the batch query, the queries by range and by key and
// the cancellation by key.
#include <memory>
#include <optional>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservicePorPerfil.h"

namespace NFSe {

class TMensagemXml;

const TPerfilProvedor& PerfilInfisc();
const TPerfilProvedor& PerfilInfisc101();

// The 39-character access key of the note: the issuer's state code (-1 for
// an unknown one), CNPJ, model, series, number and control number, each
// fitted to its width.
std::string ChaveAcessoInfisc(const TNFSe& NFSe);

class TNFSeW_Infisc : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_Infisc"; }
  void ConfiguraParametros() override;
  // The NFS-e document of the note, without namespace or signature.
  bool GeraXml() override;

protected:
  bool LayoutV101 = false;

private:
  double SomaBaseIss = 0, SomaValorIss = 0;

  // Adds the element to Pai when the writer gives one.
  void No(TElementoXml Pai, TipoCampoXml Tipo, const char* Tag, int Min, int Max, int Ocorrencia,
          const TValorCampoXml& Valor);
  TElementoXml Grupo(TElementoXml Pai, const char* Tag);
  void GeraId(TElementoXml Inf);
  void GeraEmitente(TElementoXml Inf);
  void GeraTomador(TElementoXml Inf);
  void GeraObra(TElementoXml Inf);
  void GeraTransportadora(TElementoXml Inf);
  void GeraItens(TElementoXml Inf);
  void GeraDespesas(TElementoXml Inf);
  void GeraTotal(TElementoXml Inf);
  void GeraParcelas(TElementoXml Inf);
  void GeraObservacoes(TElementoXml Inf);
};

class TNFSeW_Infisc101 : public TNFSeW_Infisc {
public:
  using TNFSeW_Infisc::TNFSeW_Infisc;
  std::string NomeClasse() const override { return "TNFSeW_Infisc101"; }
  void ConfiguraParametros() override;
};

class TNFSeR_Infisc : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_Infisc"; }
  // Either layout; a root without the note leaves the note as it was.
  bool LeXml() override;

private:
  void LeId(TElementoXml No);
  void LeEmitente(TElementoXml No);
  void LeEndereco(TElementoXml No, TEndereco& Endereco, TContato& Contato);
  void LeTomador(TElementoXml No);
  void LeObra(TElementoXml No);
  void LeItens(TElementoXml Nota);
  void LeTotal(TElementoXml No);
  void LeDespesas(TElementoXml Nota);
  void LeTransportadora(TElementoXml No);
  void LeParcelas(TElementoXml No);
  void LeObservacoes(TElementoXml Nota);
};

// The web service is the profile's: the message as child XML of the
// operation's request element, the namespace declared on the envelope.
using TVEZuNFSeXWebserviceInfisc = TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceSoap11>;

class TVEZuNFSeProviderInfisc : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  std::string CodificaSimNao(TnfseSimNao Valor) override;
  TnfseSimNao DecodificaSimNao(bool& Ok, const std::string& Codigo) override;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The content between the NFS-e tags in a bare NFS-e.
  std::string TrocaRaizRps(const std::string& Xml) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaConsultaNFSeporChave(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporChave(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

  // The "mot" items under the node's "motivos" (or the node itself): alerts
  // when Alertas, errors otherwise.
  void LeMensagensRetorno(TElementoXml No, TNFSeWebserviceResponse& Resposta,
                          bool Alertas = false);

private:
  // "X201" for an empty answer; else the document.
  std::optional<TArvoreXml> LeRetorno(TNFSeWebserviceResponse& Resposta);
  // The request element with the version attribute, the issuer and Conteudo.
  std::string Pedido(const TDocElement& Elemento, const TMensagemXml& Conteudo);
  // Both queries of notes: messages, then each returned note loaded.
  void TrataRetornoConsultaNotas(TNFSeConsultaNFSeResponse& Resposta);
};

class TVEZuNFSeProviderInfisc101 : public TVEZuNFSeProviderInfisc {
public:
  using TVEZuNFSeProviderInfisc::TVEZuNFSeProviderInfisc;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
};

void RegistraInfisc(TRegistroProvedores& Registro);

}  // namespace NFSe
