#pragma once
// The base of every service-invoice provider: the configuration objects with
// their defaults and the municipality's addresses, the fixed driver of each
// service (prepare, sign, validate, send, read the reply), the helpers the
// providers share, and the code conversions, each reading a table that a
// provider's profile may replace. Everything outside a provider reaches it
// through IVEZuNFSeXProvider.
#include <memory>
#include <optional>
#include <string>

#include "nfse/core/ConfigProvedor.h"
#include "nfse/core/NFSeEscritorLeitor.h"
#include "nfse/core/NFSeWebserviceResponse.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeXWebservice.h"

namespace NFSe {

class TVEZuNFSeX;
class TNotaFiscal;

class IVEZuNFSeXProvider {
public:
  virtual ~IVEZuNFSeXProvider() = default;

  // The RPS of a note: success, the text and the writer's alerts.
  virtual bool GeraXmlRps(TNFSe& NFSe, std::string& Xml, std::string& Alertas) = 0;
  // A document read into a note: success, the text as read and its kind.
  virtual bool LeXmlNota(const std::string& Xml, TNFSe& NFSe, std::string& XmlLido,
                         TTipoXmlNFSe& Tipo) = 0;
  virtual void GeraLote() = 0;
  virtual void Emite() = 0;
  virtual void ConsultaSituacao() = 0;
  virtual void ConsultaLoteRps() = 0;
  virtual void ConsultaNFSeporRps() = 0;
  virtual void ConsultaNFSe() = 0;
  virtual void ConsultaLinkNFSe() = 0;
  virtual void CancelaNFSe() = 0;
  virtual void SubstituiNFSe() = 0;
  virtual void GeraToken() = 0;
  virtual void EnviaEvento() = 0;
  virtual void ConsultaEvento() = 0;
  virtual void ConsultaDFe() = 0;
  virtual void ConsultaParametros() = 0;
  virtual void ConsultaSeqRps() = 0;

  // Refuses the loaded municipality (RecusaMunicipio) when its table rows
  // give the provider no address in either environment, or lack a value of
  // the provider section that its requests need.
  virtual void ConfereTabelaMunicipio() const = 0;

  virtual TConfigGeral& PegaConfigGeral() = 0;
  virtual TConfigWebServices& PegaConfigWebServices() = 0;
  virtual TConfigMsgDados& PegaConfigMsgDados() = 0;
  virtual TConfigAssinar& PegaConfigAssinar() = 0;
  virtual TConfigSchemas& PegaConfigSchemas() = 0;
  virtual std::string MontaPathSchema() = 0;
  // The value code the reader reads that date with; Padrao: the family's.
  virtual TipoCampoXml FormatoDataLeitor(TDataLeitor Data, TipoCampoXml Padrao) {
    (void)Data;
    return Padrao;
  }

  virtual std::string CodificaSituacaoLoteRps(TSituacaoLoteRps Valor) = 0;
  virtual TSituacaoLoteRps DecodificaSituacaoLoteRps(bool& Ok, const std::string& Codigo) = 0;
  virtual std::string DescreveSituacaoLoteRps(TSituacaoLoteRps Valor) = 0;
  virtual std::string CodificaSimNao(TnfseSimNao Valor) = 0;
  virtual TnfseSimNao DecodificaSimNao(bool& Ok, const std::string& Codigo) = 0;
  virtual std::string DescreveSimNao(TnfseSimNao Valor) = 0;
  virtual std::string CodificaRegimeEspecialTributacao(TnfseRegimeEspecialTributacao Valor) = 0;
  virtual TnfseRegimeEspecialTributacao DecodificaRegimeEspecialTributacao(
      bool& Ok, const std::string& Codigo) = 0;
  virtual std::string DescreveRegimeEspecialTributacao(TnfseRegimeEspecialTributacao Valor) = 0;
  virtual std::string CodificaSituacaoTributaria(TnfseSituacaoTributaria Valor) = 0;
  virtual TnfseSituacaoTributaria DecodificaSituacaoTributaria(bool& Ok,
                                                               const std::string& Codigo) = 0;
  virtual std::string DescreveSituacaoTributaria(TnfseSituacaoTributaria Valor) = 0;
  virtual std::string CodificaResponsavelRetencao(TnfseResponsavelRetencao Valor) = 0;
  virtual TnfseResponsavelRetencao DecodificaResponsavelRetencao(bool& Ok,
                                                                 const std::string& Codigo) = 0;
  virtual std::string DescreveResponsavelRetencao(TnfseResponsavelRetencao Valor) = 0;
  virtual std::string DescreveNaturezaOperacao(TnfseNaturezaOperacao Valor) = 0;
  virtual std::string CodificaTipoPessoa(TTipoPessoa Valor) = 0;
  virtual TTipoPessoa DecodificaTipoPessoa(bool& Ok, const std::string& Codigo) = 0;
  virtual std::string CodificaExigibilidadeISS(TnfseExigibilidadeISS Valor) = 0;
  virtual TnfseExigibilidadeISS DecodificaExigibilidadeISS(bool& Ok,
                                                           const std::string& Codigo) = 0;
  virtual std::string DescreveExigibilidadeISS(TnfseExigibilidadeISS Valor) = 0;
  virtual std::string CodificaTipoRps(TTipoRps Valor) = 0;
  virtual TTipoRps DecodificaTipoRps(bool& Ok, const std::string& Codigo) = 0;
  virtual std::string CodificaSituacaoTrib(TSituacaoTrib Valor) = 0;
  virtual TSituacaoTrib DecodificaSituacaoTrib(bool& Ok, const std::string& Codigo) = 0;
  virtual std::string CodificaTributacao(TTributacao Valor) = 0;
  virtual TTributacao DecodificaTributacao(bool& Ok, const std::string& Codigo) = 0;
  virtual std::string DescreveTributacao(TTributacao Valor) = 0;
  virtual std::string CodificaTipoDeducao(TTipoDeducao Valor) = 0;
  virtual TTipoDeducao DecodificaTipoDeducao(bool& Ok, const std::string& Codigo) = 0;
  virtual std::string CodificaTipoTributacaoRPS(TTipoTributacaoRPS Valor) = 0;
  virtual TTipoTributacaoRPS DecodificaTipoTributacaoRPS(bool& Ok, const std::string& Codigo) = 0;
  virtual std::string CodificaCondicaoPagamento(TnfseCondicaoPagamento Valor) = 0;
  virtual TnfseCondicaoPagamento DecodificaCondicaoPagamento(bool& Ok,
                                                             const std::string& Codigo) = 0;
};

class TVEZuNFSeXProvider : public IVEZuNFSeXProvider {
public:
  // The set-up runs in Configura, called by whoever creates the provider
  // once it is fully built.
  TVEZuNFSeXProvider(TVEZuNFSeX& Componente, const TPerfilProvedor* Perfil = nullptr);
  ~TVEZuNFSeXProvider() override;

  void Configura() { ConfiguraProvedor(); }

  void ConfereTabelaMunicipio() const override;
  TConfigGeral& PegaConfigGeral() override { return *FConfigGeral; }
  TConfigWebServices& PegaConfigWebServices() override { return *FConfigWebServices; }
  TConfigMsgDados& PegaConfigMsgDados() override { return *FConfigMsgDados; }
  TConfigAssinar& PegaConfigAssinar() override { return *FConfigAssinar; }
  TConfigSchemas& PegaConfigSchemas() override { return *FConfigSchemas; }
  const TPerfilProvedor* Perfil() const { return FPerfil; }
  // The profile's code for the date, resolved by the municipality's parameters.
  TipoCampoXml FormatoDataLeitor(TDataLeitor Data, TipoCampoXml Padrao) override;

  // How the dates of the answers are read: "DataRecebimento" of a send,
  // "DataEmissao" of a returned NFS-e and "DataHora" of a cancellation.
  TipoCampoXml FormatoDataRecebimento = tcxDataHora;
  TipoCampoXml FormatoDataEmissao = tcxDataHora;
  TipoCampoXml FormatoDataHora = tcxDataHora;

  TNFSeEmiteResponse& PegaRespostaGeraLote();
  TNFSeEmiteResponse& PegaRespostaEmite();
  TNFSeConsultaSituacaoResponse& PegaRespostaConsultaSituacao();
  TNFSeConsultaLoteRpsResponse& PegaRespostaConsultaLoteRps();
  TNFSeConsultaNFSeporRpsResponse& PegaRespostaConsultaNFSeporRps();
  TNFSeConsultaNFSeResponse& PegaRespostaConsultaNFSe();
  TNFSeConsultaLinkNFSeResponse& PegaRespostaConsultaLinkNFSe();
  TNFSeCancelaNFSeResponse& PegaRespostaCancelaNFSe();
  TNFSeSubstituiNFSeResponse& PegaRespostaSubstituiNFSe();
  TNFSeGerarTokenResponse& PegaRespostaGeraToken();
  TNFSeEnviarEventoResponse& PegaRespostaEnviaEvento();
  TNFSeConsultarEventoResponse& PegaRespostaConsultaEvento();
  TNFSeConsultarDFeResponse& PegaRespostaConsultaDFe();
  TNFSeConsultarParamResponse& PegaRespostaConsultaParametros();
  TNFSeConsultarSeqRpsResponse& PegaRespostaConsultaSeqRps();

  // Helpers of the providers.
  // The address of the service in the configured environment; none for
  // opGerarLote and opTodos.
  std::string PegaUrlServico(TOperacaoNFSe Servico) const;
  // Every schema named so, and validation on.
  void DefineSchemas(const std::string& Nome);
  // The namespace of every message element and of the provider.
  void DefineNamespaces(const std::string& NameSpace);
  const std::string& NameSpaceProvedor() const { return FNameSpaceProvedor; }
  // The ABRASF header; an empty namespace takes the RPS element's.
  std::string MontaCabecalho(const std::string& NameSpace = "") const;
  // Of CaracteresCpfCnpj: Cnpj for 14 characters (a CNPJ with letters among
  // them), Cpf for any other number of digits; empty without any.
  static std::string MontaTagCnpjCpf(const std::string& Documento, const std::string& Prefixo);
  static std::string MontaTagInscricaoMunicipal(const std::string& Valor,
                                                const std::string& Prefixo);
  // Read into the note (as its NFS-e) or into a new note of the list.
  TNotaFiscal& CarregaNotaXml(TNotaFiscal* Nota, const std::string& Xml);
  void SalvaArquivoRps(TNotaFiscal& Nota);
  void SalvaArquivoNFSe(TNotaFiscal& Nota);
  void SalvaPdfNFSe(const std::string& Nome, const std::string& Bytes);
  void SalvaArquivoEvento(const std::string& Nome, const std::string& Conteudo);

  bool GeraXmlRps(TNFSe& NFSe, std::string& Xml, std::string& Alertas) override;
  bool LeXmlNota(const std::string& Xml, TNFSe& NFSe, std::string& XmlLido,
                 TTipoXmlNFSe& Tipo) override;
  std::string MontaPathSchema() override;

  void GeraLote() final;
  // A provider that wraps the emission in steps of its own calls this one.
  void Emite() override;
  void ConsultaSituacao() final;
  void ConsultaLoteRps() final;
  void ConsultaNFSeporRps() final;
  void ConsultaNFSe() final;
  void ConsultaLinkNFSe() final;
  void CancelaNFSe() final;
  void SubstituiNFSe() final;
  void GeraToken() final;
  void EnviaEvento() final;
  void ConsultaEvento() final;
  void ConsultaDFe() final;
  void ConsultaParametros() final;
  void ConsultaSeqRps() final;

  std::string CodificaSituacaoLoteRps(TSituacaoLoteRps Valor) override;
  TSituacaoLoteRps DecodificaSituacaoLoteRps(bool& Ok, const std::string& Codigo) override;
  std::string DescreveSituacaoLoteRps(TSituacaoLoteRps Valor) override;
  std::string CodificaSimNao(TnfseSimNao Valor) override;
  TnfseSimNao DecodificaSimNao(bool& Ok, const std::string& Codigo) override;
  std::string DescreveSimNao(TnfseSimNao Valor) override;
  std::string CodificaRegimeEspecialTributacao(TnfseRegimeEspecialTributacao Valor) override;
  TnfseRegimeEspecialTributacao DecodificaRegimeEspecialTributacao(
      bool& Ok, const std::string& Codigo) override;
  std::string DescreveRegimeEspecialTributacao(TnfseRegimeEspecialTributacao Valor) override;
  std::string CodificaSituacaoTributaria(TnfseSituacaoTributaria Valor) override;
  TnfseSituacaoTributaria DecodificaSituacaoTributaria(bool& Ok,
                                                       const std::string& Codigo) override;
  std::string DescreveSituacaoTributaria(TnfseSituacaoTributaria Valor) override;
  std::string CodificaResponsavelRetencao(TnfseResponsavelRetencao Valor) override;
  TnfseResponsavelRetencao DecodificaResponsavelRetencao(bool& Ok,
                                                         const std::string& Codigo) override;
  std::string DescreveResponsavelRetencao(TnfseResponsavelRetencao Valor) override;
  std::string DescreveNaturezaOperacao(TnfseNaturezaOperacao Valor) override;
  std::string CodificaTipoPessoa(TTipoPessoa Valor) override;
  TTipoPessoa DecodificaTipoPessoa(bool& Ok, const std::string& Codigo) override;
  std::string CodificaExigibilidadeISS(TnfseExigibilidadeISS Valor) override;
  TnfseExigibilidadeISS DecodificaExigibilidadeISS(bool& Ok, const std::string& Codigo) override;
  std::string DescreveExigibilidadeISS(TnfseExigibilidadeISS Valor) override;
  std::string CodificaTipoRps(TTipoRps Valor) override;
  TTipoRps DecodificaTipoRps(bool& Ok, const std::string& Codigo) override;
  std::string CodificaSituacaoTrib(TSituacaoTrib Valor) override;
  TSituacaoTrib DecodificaSituacaoTrib(bool& Ok, const std::string& Codigo) override;
  std::string CodificaTributacao(TTributacao Valor) override;
  TTributacao DecodificaTributacao(bool& Ok, const std::string& Codigo) override;
  std::string DescreveTributacao(TTributacao Valor) override;
  std::string CodificaTipoDeducao(TTipoDeducao Valor) override;
  TTipoDeducao DecodificaTipoDeducao(bool& Ok, const std::string& Codigo) override;
  std::string CodificaTipoTributacaoRPS(TTipoTributacaoRPS Valor) override;
  TTipoTributacaoRPS DecodificaTipoTributacaoRPS(bool& Ok, const std::string& Codigo) override;
  std::string CodificaCondicaoPagamento(TnfseCondicaoPagamento Valor) override;
  TnfseCondicaoPagamento DecodificaCondicaoPagamento(bool& Ok,
                                                     const std::string& Codigo) override;

protected:
  // Defaults, then the municipality's addresses. A family calls it first
  // and ends its own set-up with AplicaPerfil.
  virtual void ConfiguraProvedor();
  virtual void CarregaUrlsServicos();
  // The profile given at construction, when there is one.
  void AplicaPerfil();

  virtual std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) = 0;
  virtual std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) = 0;
  virtual std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) = 0;
  // The web service of the profile's operation (else its landed row) for the
  // service, at the service's address; raises "Serviço não implementado para
  // este provedor." without either, and for an operation without an address
  // the "Não informado a URL" message of the environment.
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWebDoPerfil(TOperacaoNFSe Servico);
  // What the profile's URI roles are resolved against now, and a role's value.
  TContextoUris ContextoUris() const;
  std::string Uri(const std::string& Papel) const;
  // The role's value as in production, whatever the environment.
  std::string UriProducao(const std::string& Papel) const;
  // The text with each "{Uri:role}" made the role's value (escaped; empty
  // when the table lacks it).
  std::string ComUris(std::string Texto) const;

  // The profile's rewrites of the service before and after ValidaNoSchema.
  virtual void ValidaSchema(TNFSeWebserviceResponse& Resposta, TOperacaoNFSe Servico);
  // The request against the service's schema when validation is on: "X001"
  // for a schema "***", "X800" for an invalid request.
  void ValidaNoSchema(TNFSeWebserviceResponse& Resposta, TOperacaoNFSe Servico);
  // ValidaSchema of the signed request; when its rewrites changed the
  // request, or a signature does not verify in it, its signatures are made
  // anew over the text that is sent ("X801" on failure).
  void ValidaSchemaAssinado(TNFSeWebserviceResponse& Resposta, TOperacaoNFSe Servico);
  // The RPS text's root start tag made a bare Rps of PrefixoTS.
  virtual std::string TrocaRaizRps(const std::string& Xml);
  // The values of the profile's identifier templates: the batch or note
  // number, and the note's RPS when given.
  TValoresId ValoresId(const std::string& Numero, TNFSe* NFSe = nullptr);
  // The profile's template when it has one, else "Lote_" + the batch.
  virtual std::string MontaAtributoIdLote(const std::string& Lote);
  virtual std::string MontaAtributoIdCancelamento(const std::string& A, const std::string& B,
                                                  const std::string& C);

  virtual void PreparaEmite(TNFSeEmiteResponse& Resposta) = 0;
  virtual void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) = 0;
  virtual void AssinaEmite(TNFSeEmiteResponse& Resposta);
  virtual void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) = 0;
#define PASSOS_DO_SERVICO(Servico, TResposta)                                            \
  virtual void Prepara##Servico(TResposta& Resposta) = 0;                                \
  virtual void GeraMsgDados##Servico(TResposta& Resposta, TNFSeParamsResponse& Params) = 0; \
  virtual void Assina##Servico(TResposta& Resposta);                                     \
  virtual void TrataRetorno##Servico(TResposta& Resposta) = 0;
  PASSOS_DO_SERVICO(ConsultaSituacao, TNFSeConsultaSituacaoResponse)
  PASSOS_DO_SERVICO(ConsultaLoteRps, TNFSeConsultaLoteRpsResponse)
  PASSOS_DO_SERVICO(ConsultaNFSeporRps, TNFSeConsultaNFSeporRpsResponse)
  PASSOS_DO_SERVICO(ConsultaNFSe, TNFSeConsultaNFSeResponse)
  PASSOS_DO_SERVICO(ConsultaLinkNFSe, TNFSeConsultaLinkNFSeResponse)
  PASSOS_DO_SERVICO(CancelaNFSe, TNFSeCancelaNFSeResponse)
  PASSOS_DO_SERVICO(SubstituiNFSe, TNFSeSubstituiNFSeResponse)
  PASSOS_DO_SERVICO(GeraToken, TNFSeGerarTokenResponse)
  PASSOS_DO_SERVICO(EnviaEvento, TNFSeEnviarEventoResponse)
  PASSOS_DO_SERVICO(ConsultaEvento, TNFSeConsultarEventoResponse)
  PASSOS_DO_SERVICO(ConsultaDFe, TNFSeConsultarDFeResponse)
  PASSOS_DO_SERVICO(ConsultaParametros, TNFSeConsultarParamResponse)
  PASSOS_DO_SERVICO(ConsultaSeqRps, TNFSeConsultarSeqRpsResponse)
#undef PASSOS_DO_SERVICO

  // The attribute the signatures' references name: the provider's
  // identifier when it uses one, else "ID".
  std::string AtributoIdAssinatura() const;
  // Signs XmlEnvio in place when Assinar is on, with the element's
  // document and inner names; "X801" on failure.
  void AssinaRequisicao(TNFSeWebserviceResponse& Resposta, bool Assinar,
                        const TDocElement& Elemento, const std::string& PrefixoInf = "");
  TVEZuNFSeX& Componente() const { return FComponente; }

  using TOperacaoWS = std::string (TVEZuNFSeXWebservice::*)(const std::string&,
                                                            const std::string&);
  // Steps 6 and 7 of every driver: create the web service and send; answers
  // whether the municipality answered.
  bool Envia(TNFSeWebserviceResponse& Resposta, TOperacaoNFSe Servico, TOperacaoWS Operacao,
             const std::string& Prefixo, const std::string& Pasta, int StatusEnvio,
             bool CopiaHtml);

private:
  template <class TResposta>
  void ExecutaServico(TResposta& Resposta, int Status, TOperacaoNFSe Servico,
                      void (TVEZuNFSeXProvider::*Prepara)(TResposta&),
                      void (TVEZuNFSeXProvider::*Assina)(TResposta&),
                      void (TVEZuNFSeXProvider::*TrataRetorno)(TResposta&),
                      TOperacaoWS Operacao,
                      const std::string& Prefixo, const std::string& Pasta = "");
  std::string Codifica(TTabelaConversao Tabela, int Valor) const;
  int Decodifica(TTabelaConversao Tabela, bool& Ok, const std::string& Codigo) const;
  std::string PastaNotas();
  std::string PastaEventos();
  // Trata reads an answer whose notes all go to one folder, made once.
  template <class TTrata>
  void ComPastaNotasUnica(TTrata Trata);
  // "X001" for a sending mode whose service the profile's web services lack.
  bool ModoNaoOferecido(TNFSeEmiteResponse& Resposta);

  std::unique_ptr<TConfigGeral> FConfigGeral;
  std::unique_ptr<TConfigWebServices> FConfigWebServices;
  std::unique_ptr<TConfigMsgDados> FConfigMsgDados;
  std::unique_ptr<TConfigAssinar> FConfigAssinar;
  std::unique_ptr<TConfigSchemas> FConfigSchemas;
  std::string FNameSpaceProvedor;
  TVEZuNFSeX& FComponente;
  const TPerfilProvedor* FPerfil;
  TTabelasConversao FTabelas;
  // While an answer is read: its notes' folder, empty until made.
  std::optional<std::string> FPastaNotasDoRetorno;
};

}  // namespace NFSe
