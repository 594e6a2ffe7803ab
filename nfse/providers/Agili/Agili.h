#pragma once
// The provider of the municipalities on Agili: service declarations of its
// own layout carrying the issuer's digital key and negative codes, posted as
// plain XML bodies for the batch, the unit emission, the queries by batch,
// by RPS and by number range, the cancellation and the substitution.
#include <memory>
#include <optional>
#include <string>

#include "nfse/core/NotasRetornadas.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservicePorPerfil.h"

namespace NFSe {

class TMensagemXml;

const TPerfilProvedor& PerfilAgili();

class TNFSeW_Agili : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_Agili"; }
  // The base's settings, then the activity element's name and the line
  // elements the municipality's parameters leave out.
  void ConfiguraParametros() override;
  // The Rps holding the note's service declaration.
  bool GeraXml() override;
  // The digits; seven of them masked "99.9.9-9.99".
  static std::string FormataCnae(const std::string& Texto);

private:
  std::string FTagAtividade = "CodigoCnaeAtividadeEconomica";
  int FOcorrenciasCnae = 1, FOcorrenciasItemLei116 = 1;

  void Texto(TElementoXml Pai, const char* Tag, int Min, int Max, int Ocorrencias,
             const std::string& Valor, const std::string& Descricao = {});
  void Decimal(TElementoXml Pai, const char* Tag, TipoCampoXml Tipo, int Max, int Ocorrencias,
               double Valor);
  // A group holding only its Codigo.
  void Codigo(TElementoXml Pai, const char* Grupo, const std::string& Valor);
  TElementoXml GeraPrestador();
  TElementoXml GeraRps();
  TElementoXml GeraTomador();
  TElementoXml GeraEndereco();
  TElementoXml GeraIntermediario();
  TElementoXml GeraConstrucaoCivil();
  TElementoXml GeraListaServico();
  TElementoXml GeraServico(const TItemServicoCollectionItem& Item);
};

class TNFSeR_Agili : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_Agili"; }
  // An issued note when the root is Nfse, else an RPS.
  bool LeXml() override;
  bool LeXmlNfse(TElementoXml No);
  bool LeXmlRps(TElementoXml No);
  void LeInfDeclaracaoPrestacaoServico(TElementoXml No);

private:
  std::string FCnae, FItemLei116;  // of the last service line read

  void LeEndereco(TElementoXml No, TEndereco& Endereco);
  void LeListaServico(TElementoXml No);
};

using TVEZuNFSeXWebserviceAgili = TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceNoSoap>;

class TVEZuNFSeProviderAgili : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The content of InfDeclaracaoPrestacaoServico as a DeclaracaoPrestacaoServico.
  std::string TrocaRaizRps(const std::string& Xml) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void GeraMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta,
                                 TNFSeParamsResponse& Params) override;
  void TrataRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta) override;

private:
  // "X201" for an empty answer; else the document, its messages read and
  // Sucesso set.
  std::optional<TArvoreXml> LeRetorno(TNFSeWebserviceResponse& Resposta);
  // The Nfse children of No loaded into the notes of their RPS.
  size_t CarregaNotas(TElementoXml No, TNFSeWebserviceResponse& Resposta);
  // "IdentificacaoPrestador": the emitter's key, CpfCnpj and registration.
  TMensagemXml& GravaPrestador(TMensagemXml& M) const;
  // The root opened with the message's namespace, and the city hall's
  // "UnidadeGestora".
  TMensagemXml& AbreRaiz(TMensagemXml& M, const char* Raiz, const TDocElement& Mensagem) const;
};

}  // namespace NFSe
