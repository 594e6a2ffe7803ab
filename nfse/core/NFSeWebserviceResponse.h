#pragma once
// The outcome of each web-service operation of the service-invoice
// component: the caller fills the request part, the provider the texts sent
// and received and what it read from the answer. Limpa runs before each
// operation.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nfse/core/NFSe.h"
#include "nfse/tables/VEZuNFSeXConversao.h"
#include "platform/base/DataHora.h"

namespace NFSe {

// One error or alert, the municipality's or the framework's ("X202").
struct TNFSeEventoCollectionItem {
  std::string Codigo, Descricao, Correcao;
};
using TNFSeEventoCollection = TColecaoNFSe<TNFSeEventoCollectionItem>;

// One note an answer returned.
struct TNFSeResumoCollectionItem {
  std::string NumeroNota, CodigoVerificacao, NumeroRps, SerieRps, Situacao, DescSituacao, Link;
  TDateTime Data = 0;
  int32_t NSU = 0;
  std::string ChaveAcesso;
  std::string TipoDocumento;  // for an event, "Evento de " + its description
  std::string IdNota, NomeArq;
};
using TNFSeResumoCollection = TColecaoNFSe<TNFSeResumoCollectionItem>;

class TNFSeWebserviceResponse {
public:
  TNFSeWebserviceResponse() { TNFSeWebserviceResponse::Limpa(); }
  virtual ~TNFSeWebserviceResponse() = default;
  TNFSeWebserviceResponse(const TNFSeWebserviceResponse&) = delete;
  TNFSeWebserviceResponse& operator=(const TNFSeWebserviceResponse&) = delete;

  std::string Situacao, DescSituacao, NumeroLote;
  bool Sucesso = false;
  std::string NumeroNota, SerieNota, CodigoVerificacao;
  TDateTime Data = 0;
  TDateTime DataCanc = 0;  // kept by Limpa
  std::string IdNota, Link, Protocolo, NumeroRps, idEvento;
  TTipoEventoNFSe tpEvento{};
  int32_t nSeqEvento = 0;
  TNFSeEventoCollection Alertas;
  TNFSeEventoCollection Erros;
  TNFSeResumoCollection Resumos;
  std::string EnvelopeEnvio, EnvelopeRetorno, XmlEnvio, XmlRetorno, HtmlRetorno;

  // Every field back to empty, 0 or false, but DataCanc.
  virtual void Limpa();
};

class TNFSeEmiteResponse : public TNFSeWebserviceResponse {
public:
  TNFSeEmiteResponse() { TNFSeEmiteResponse::Limpa(); }

  int32_t MaxRps = 0, MinRps = 0;  // the most and fewest notes of one batch
  TModoEnvioNFSe ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  std::string NomeArq;

  void Limpa() override;
};

class TNFSeConsultaSituacaoResponse : public TNFSeWebserviceResponse {};

// A session opened or closed around an operation: its identifier.
class TNFSeAbreSessaoResponse : public TNFSeWebserviceResponse {
public:
  std::string HashIdentificador;
};
class TNFSeFechaSessaoResponse : public TNFSeWebserviceResponse {
public:
  std::string HashIdentificador;
};

class TNFSeConsultaLoteRpsResponse : public TNFSeWebserviceResponse {
public:
  TNFSeConsultaLoteRpsResponse() { TNFSeConsultaLoteRpsResponse::Limpa(); }

  std::string SerieRps;  // of the first RPS of a returned file

  void Limpa() override {
    TNFSeWebserviceResponse::Limpa();
    SerieRps.clear();
  }
};

// The cancellation of a note an answer returned.
struct TNFSeCancelamento {
  TDateTime DataHora = 0;
  std::string Motivo;
};

class TNFSeConsultaNFSeporRpsResponse : public TNFSeWebserviceResponse {
public:
  TNFSeConsultaNFSeporRpsResponse() { TNFSeConsultaNFSeporRpsResponse::Limpa(); }

  std::string SerieRps, TipoRps;
  std::string NumeroNotaSubstituidora;  // the note that replaced the one returned
  // Replaced by a new one on each Limpa.
  TNFSeCancelamento& Cancelamento() const { return *FCancelamento; }

  void Limpa() override;

private:
  std::unique_ptr<TNFSeCancelamento> FCancelamento;
};

// The filter of an NFS-e query.
struct TInfConsultaNFSe {
  uint8_t tpConsulta = 0;  // the kind of query, which selects the operation
  uint8_t TipoRetorno = 0;  // 0 the structured answer, 1 a PDF document
  std::string NumeroIniNFSe, NumeroFinNFSe;
  std::string ChaveNFSe;  // the access key, for the query by key
  TDateTime DataInicial = 0, DataFinal = 0;
  // The documents and municipal registrations of the parties sought.
  std::string CNPJPrestador, IMPrestador, CNPJTomador, IMTomador, CNPJIntermediario,
      IMIntermediario;
  std::string RazaoIntermediario;  // the intermediary's name, for the layouts that ask it
  int32_t Pagina = 1;
  std::string CodServico, CodVerificacao;  // the service code and verification code sought
  // The notes' series and the provider's economic registration, for the layouts that ask them.
  std::string SerieNFSe, CadEconomico;
};

class TNFSeConsultaNFSeResponse : public TNFSeWebserviceResponse {
public:
  TNFSeConsultaNFSeResponse() { TNFSeConsultaNFSeResponse::Limpa(); }

  TOperacaoNFSe Metodo = TOperacaoNFSe::opConsultarNFSe;
  // Replaced by a new one on each Limpa.
  TInfConsultaNFSe& InfConsultaNFSe() const { return *FInfConsultaNFSe; }

  void Limpa() override;

private:
  std::unique_ptr<TInfConsultaNFSe> FInfConsultaNFSe;
};

// The filter of a link query; its fields come with the providers that use it.
// The link query's criteria and page.
struct TInfConsultaLinkNFSe {
  TDateTime Competencia = 0;
  std::string NumeroNFSe, SerieNFSe;
  int32_t NumeroRps = 0;
  std::string SerieRps, TipoRps;
  TDateTime DtEmissao = 0;
  int32_t NumeroPagina = 0;
};

class TNFSeConsultaLinkNFSeResponse : public TNFSeWebserviceResponse {
public:
  TNFSeConsultaLinkNFSeResponse() { TNFSeConsultaLinkNFSeResponse::Limpa(); }

  TOperacaoNFSe Metodo = TOperacaoNFSe::opConsultarLinkNFSe;
  std::string SerieRps;  // of the first note returned
  // Replaced by a new one on each Limpa.
  TInfConsultaLinkNFSe& InfConsultaLinkNFSe() const { return *FInfConsultaLinkNFSe; }

  void Limpa() override;

private:
  std::unique_ptr<TInfConsultaLinkNFSe> FInfConsultaLinkNFSe;
};

// The cancellation request the caller fills.
struct TInfCancelamento {
  std::string NumeroNFSe, SerieNFSe, ChaveNFSe;
  TDateTime DataEmissaoNFSe = 0;
  std::string CodigoCancelamento, MotivoCancelamento, NumeroLote;
  int32_t NumeroRps = 0;  // for layouts that cancel by RPS
  std::string SerieRps;
  double ValorNFSe = 0;  // the note's value, for layouts that ask for it
  std::string CodigoVerificacao;
  std::string NumeroNFSeSubst, SerieNFSeSubst;  // the replacing note
  std::string email;  // where the municipality sends the cancellation notice
  std::string CodServico;  // the note's service code
};

// The result of a cancellation.
struct TRetCancelamento {
  std::string Situacao;
  TDateTime DataHora = 0;
  std::string Mensagem;
  std::string Sucesso;  // as returned
  std::string Link;
  TPedidoCancelamento Pedido;
};

class TNFSeCancelaNFSeResponse : public TNFSeWebserviceResponse {
public:
  TNFSeCancelaNFSeResponse() { TNFSeCancelaNFSeResponse::Limpa(); }

  // Both replaced by new ones on each Limpa.
  TInfCancelamento& InfCancelamento() const { return *FInfCancelamento; }
  TRetCancelamento& RetCancelamento() const { return *FRetCancelamento; }

  void Limpa() override;

private:
  std::unique_ptr<TInfCancelamento> FInfCancelamento;
  std::unique_ptr<TRetCancelamento> FRetCancelamento;
};

class TNFSeSubstituiNFSeResponse : public TNFSeCancelaNFSeResponse {
public:
  // Not touched by Limpa.
  std::string PedCanc;  // the inner content of the cancellation request
  std::string NumeroNFSeSubstituida, NumeroNFSeSubstituidora;
};

class TNFSeGerarTokenResponse : public TNFSeWebserviceResponse {
public:
  TNFSeGerarTokenResponse() { TNFSeGerarTokenResponse::Limpa(); }

  std::string Token;
  TDateTime DataExpiracao = 0;

  void Limpa() override;
};

// An event request of the national standard.
struct TpedRegEvento {
  std::string Id;  // access key, event code and the three-digit request number
  int32_t tpAmb = 0;
  std::string verAplic;
  TDateTime dhEvento = 0;
  std::string chNFSe;
  int32_t nPedRegEvento = 0;
  TTipoEventoNFSe tpEvento{};
  int32_t cMotivo = 0;
  std::string xMotivo;
  std::string chSubstituta;  // access key of the replacing note
};

struct TInfEvento {
  TpedRegEvento pedRegEvento;
};

class TNFSeEnviarEventoResponse : public TNFSeWebserviceResponse {
public:
  TInfEvento InfEvento;
};

class TNFSeConsultarEventoResponse : public TNFSeWebserviceResponse {
public:
  TNFSeConsultarEventoResponse() { TNFSeConsultarEventoResponse::Limpa(); }

  std::string ChaveNFSe;

  void Limpa() override;
};

class TNFSeConsultarDFeResponse : public TNFSeWebserviceResponse {
public:
  TNFSeConsultarDFeResponse() { TNFSeConsultarDFeResponse::Limpa(); }

  int32_t NSU = -1;
  std::string ChaveNFSe;

  void Limpa() override;
};

class TNFSeConsultarParamResponse : public TNFSeWebserviceResponse {
public:
  TNFSeConsultarParamResponse() { TNFSeConsultarParamResponse::Limpa(); }

  TGrupoParametroMunicipal TipoParametro = TGrupoParametroMunicipal::gpmConvenio;
  int32_t CodigoMunicipio = 0;
  std::string CodigoServico;
  TDateTime Competencia = 0;
  std::string NumeroBeneficio;
  std::vector<std::string> Parametros;

  void Limpa() override;
};

class TNFSeConsultarSeqRpsResponse : public TNFSeWebserviceResponse {
public:
  TNFSeConsultarSeqRpsResponse() { TNFSeConsultarSeqRpsResponse::Limpa(); }
  // As the municipality answers them: city code, provider registration and
  // sender document, and the last RPS number it holds.
  std::string CodCid, IMPrestador, CPFCNPJRemetente;
  int32_t NroUltimoRps = 0;
  void Limpa() override;
};

// What a provider's prepare step hands to its message-building step.
struct TNFSeParamsResponse {
  std::string Xml, TagEnvio, Prefixo, Prefixo2, NameSpace, NameSpace2, IdAttr, Versao, Serie,
      Motivo, CodigoVerificacao;

  void Limpa() { *this = TNFSeParamsResponse(); }
};

// One response of each kind, for the component's whole life.
class TWebServices {
public:
  TNFSeEmiteResponse GerarLote;
  TNFSeEmiteResponse Emite;
  TNFSeConsultaSituacaoResponse ConsultaSituacao;
  TNFSeConsultaLoteRpsResponse ConsultaLoteRps;
  TNFSeConsultaNFSeporRpsResponse ConsultaNFSeporRps;
  TNFSeConsultaNFSeResponse ConsultaNFSe;
  TNFSeConsultaLinkNFSeResponse ConsultaLinkNFSe;
  TNFSeCancelaNFSeResponse CancelaNFSe;
  TNFSeSubstituiNFSeResponse SubstituiNFSe;
  TNFSeGerarTokenResponse GerarToken;
  TNFSeEnviarEventoResponse EnviarEvento;
  TNFSeConsultarEventoResponse ConsultarEvento;
  TNFSeConsultarDFeResponse ConsultarDFe;
  TNFSeConsultarParamResponse ConsultarParam;
  TNFSeConsultarSeqRpsResponse ConsultarSeqRps;
};

}  // namespace NFSe
