#pragma once
// The national NFS-e standard: the DPS writer, the reader of an NFS-e or a
// DPS, the provider that sends the signed DPS and the event requests packed
// in JSON over REST and reads the JSON answers, and its web service.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/RequisicaoRest.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"

namespace NFSe {

class TNFSeW_PadraoNacional : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;

  std::string NomeClasse() const override { return "TNFSeW_PadraoNacional"; }
  bool GeraXml() override;
  // Municipality (7), "1" for a CPF or "2", document (14), series (5) and
  // number (15): each trimmed, zero-filled on the left or cut to its first
  // characters.
  static std::string MontaIdDps(const std::string& CodigoMunicipio, const std::string& CpfCnpj,
                                const std::string& Serie, const std::string& Numero);

private:
  TElementoXml GeraInfDps();
  TElementoXml GeraSubstituicao();
  // The person groups: prest, toma, interm and a document's fornec.
  TElementoXml GeraPessoa(const std::string& Grupo, const TIdentificacao& Identificacao,
                          const std::string& Nome, const TEndereco& Endereco,
                          const TContato& Contato, bool Prestador);
  void GeraIdentificacao(TElementoXml Grupo, const TIdentificacao& Identificacao);
  TElementoXml GeraEndereco(const TEndereco& Endereco, bool Prestador);
  TElementoXml GeraEnderecoSimples(const TEndereco& Endereco);
  void GeraLogradouro(TElementoXml Grupo, const TEndereco& Endereco);
  TElementoXml GeraRegimeTributacao();
  TElementoXml GeraServico();
  TElementoXml GeraComercioExterior();
  TElementoXml GeraLocacao();
  TElementoXml GeraObra();
  TElementoXml GeraEvento();
  TElementoXml GeraExploracaoRodoviaria();
  TElementoXml GeraInformacoesComplementares();
  TElementoXml GeraValores();
  TElementoXml GeraDeducaoReducao();
  TElementoXml GeraDocumentoDeducao(const TDocDeducaoCollectionItem& Documento);
  TElementoXml GeraTributacao();
  TElementoXml GeraTributacaoMunicipal();
  TElementoXml GeraTributacaoFederal();
  TElementoXml GeraTotalTributos();
  TElementoXml Texto(const std::string& Tag, int Min, int Max, int Ocorrencias,
                     const std::string& Valor, const std::string& Descricao = {});
  TElementoXml Decimal(const std::string& Tag, int Min, int Max, int Ocorrencias, double Valor,
                       const std::string& Descricao = {});
};

class TNFSeR_PadraoNacional : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;

  std::string NomeClasse() const override { return "TNFSeR_PadraoNacional"; }
  // Answers the kind: 1 for an NFS-e (root NFSe), 0 for a DPS.
  bool LeXml() override;

private:
  void LeInfNFSe(TElementoXml Raiz);
  void LeEmitente(TElementoXml No);
  void LeValoresNFSe(TElementoXml No);
  void LeInfDPS(TElementoXml No);
  void LeSubstituicao(TElementoXml No);
  void LePessoa(TElementoXml No, TIdentificacao& Identificacao, std::string& Nome,
                TEndereco& Endereco, TContato& Contato, bool Prestador);
  void LeEndereco(TElementoXml No, TEndereco& Endereco, bool Prestador);
  void LeEnderecoSimples(TElementoXml No, TEndereco& Endereco);
  void LeRegimeTributacao(TElementoXml No);
  void LeServico(TElementoXml No);
  void LeValores(TElementoXml No);
  std::string LeTexto(TElementoXml No, const char* Nome) const;
  double LeDecimal(TElementoXml No, const char* Nome) const;
  int32_t LeInteiro(TElementoXml No, const char* Nome) const;
  TDateTime LeData(TElementoXml No, const char* Nome, TipoCampoXml Tipo) const;
};

class TVEZuNFSeXWebservicePadraoNacional : public TVEZuNFSeXWebserviceRest {
public:
  TVEZuNFSeXWebservicePadraoNacional(TVEZuNFSeX& Componente, std::string ContentType,
                                     std::string MetodoHttp, std::string URL,
                                     TOperacaoNFSe Operacao);

  std::string GerarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarNFSePorRps(const std::string& Cabecalho,
                                  const std::string& Mensagem) override;
  std::string ConsultarNFSePorChave(const std::string& Cabecalho,
                                    const std::string& Mensagem) override;
  std::string EnviarEvento(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarEvento(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarDFe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarParam(const std::string& Cabecalho, const std::string& Mensagem) override;

protected:
  // A PDF keeps its bytes; any other reply is UTF-8 text (Windows-1252 when
  // it is not valid UTF-8).
  std::string AjustaXmlRetorno(const std::string& Retorno) override;

private:
  std::string Envia(const std::string& Mensagem);
};

class TVEZuNFSeProviderPadraoNacional : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  std::string CodificaRegimeEspecialTributacao(TnfseRegimeEspecialTributacao Valor) override;
  TnfseRegimeEspecialTributacao DecodificaRegimeEspecialTributacao(
      bool& Ok, const std::string& Codigo) override;
  std::string DescreveRegimeEspecialTributacao(TnfseRegimeEspecialTributacao Valor) override;

  // The request of the next web service.
  TRequisicaoRest Requisicao;
  std::string ChaveEvento;
  int TipoConsultaEvento = 1;  // 1 every event, 2 of one type, 3 one of them

protected:
  void ConfiguraProvedor() override;
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  void ValidaSchema(TNFSeWebserviceResponse& Resposta, TOperacaoNFSe Servico) override;

  void PreparaEmite(TNFSeEmiteResponse& Resposta) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void PreparaConsultaNFSeporChave(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporChave(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaEnviaEvento(TNFSeEnviarEventoResponse& Resposta) override;
  void GeraMsgDadosEnviaEvento(TNFSeEnviarEventoResponse&, TNFSeParamsResponse&) override {}
  void TrataRetornoEnviaEvento(TNFSeEnviarEventoResponse& Resposta) override;
  void PreparaConsultaEvento(TNFSeConsultarEventoResponse& Resposta) override;
  void GeraMsgDadosConsultaEvento(TNFSeConsultarEventoResponse&, TNFSeParamsResponse&) override {}
  void TrataRetornoConsultaEvento(TNFSeConsultarEventoResponse& Resposta) override;
  void PreparaConsultaDFe(TNFSeConsultarDFeResponse& Resposta) override;
  void GeraMsgDadosConsultaDFe(TNFSeConsultarDFeResponse&, TNFSeParamsResponse&) override {}
  void TrataRetornoConsultaDFe(TNFSeConsultarDFeResponse& Resposta) override;
  void PreparaConsultaParametros(TNFSeConsultarParamResponse& Resposta) override;
  void GeraMsgDadosConsultaParametros(TNFSeConsultarParamResponse&,
                                      TNFSeParamsResponse&) override {}
  void TrataRetornoConsultaParametros(TNFSeConsultarParamResponse& Resposta) override;

  // The service's messages of a JSON answer: the lists under Chave, "erros"
  // and "erro" into Erros, "Alertas" and "alertas" into Alertas.
  void LeMensagensJson(const nlohmann::json& Json, TNFSeWebserviceResponse& Resposta,
                       const std::string& Chave);
  // The validity lines of the object's "hist" array.
  void LeHistoricoParametro(const nlohmann::json& Objeto, TNFSeConsultarParamResponse& Resposta);

private:
  // The JSON object of a reply; none, with "X201", for an empty one.
  bool LeRespostaJson(TNFSeWebserviceResponse& Resposta, nlohmann::json& Json);
  // Reads the event document into the response's event fields and saves it.
  void LeEventoRetornado(const std::string& Xml, TNFSeWebserviceResponse& Resposta);
  // Loads an NFS-e returned for a DPS into the note of its number.
  void CarregaNFSeDoDps(const std::string& Xml);
};

// The profile of the national provider.
extern const TPerfilProvedor PerfilPadraoNacional;

void RegistraPadraoNacional(TRegistroProvedores& Registro);

}  // namespace NFSe
