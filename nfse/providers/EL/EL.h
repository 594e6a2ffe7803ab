#pragma once
// The provider of the EL municipalities with their own layout: each batch
// is sent inside a session (the taxpayer authenticated, the batch sent with
// the session's identifier, the session closed); the queries and the
// cancellation go without one, and the batch query rebuilds each returned
// NFS-e from the note's own RPS.
#include <memory>
#include <optional>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"

namespace NFSe {

const TPerfilProvedor& PerfilEL();

// The child read as "yyyy-mm-ddThh:nn:ss"; 0 when empty or unreadable.
TDateTime DataHoraDoFilhoEL(TElementoXml Pai, const char* Nome);

class TNFSeW_EL : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_EL"; }
  // Items as stored ("NN.NN" without a leading zero with the parameter
  // NaoFormatarItemServico); rates as fractions.
  void ConfiguraParametros() override;
  // The bare "Rps" document of the note.
  bool GeraXml() override;

private:
  TElementoXml GeraIdentificacaoRps();
  TElementoXml GeraDadosPrestador();
  TElementoXml GeraDadosTomador();
  TElementoXml GeraIntermediarioServico();
  TElementoXml GeraServicos();
  TElementoXml GeraValores();
  TElementoXml GeraRpsSubstituido();
  // The party's identification group: digits, the CPF/CNPJ indication and
  // the municipal registration.
  TElementoXml GeraIdentificacao(const char* Grupo, const std::string& CpfCnpj,
                                 const std::string& InscricaoMunicipal);
  // The party's group holding its identification and names.
  TElementoXml GeraParte(const char* Grupo, const char* GrupoId, const TIdentificacao& Id,
                         const std::string& RazaoSocial, const std::string& NomeFantasia);
  TElementoXml GeraEndereco(const TEndereco& E);
  TElementoXml GeraContato(const TContato& C);
  void No(TElementoXml Pai, TipoCampoXml Tipo, const char* Tag, int Min, int Max,
          int Ocorrencias, const TValorCampoXml& Valor, const char* Id = "#1",
          const std::string& Descricao = {});
};

class TNFSeR_EL : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_EL"; }
  // A text holding "<Nfse" is an NFS-e, any other an RPS.
  bool LeXml() override;

private:
  void LeXmlNfse(TElementoXml Raiz);
  void LeXmlRps(TElementoXml Raiz);
  // Id, DataEmissao, Observacao, Status and IssRetido of the node.
  void LeCabeca(TElementoXml No);
  void LeIdentificacaoNfse(TElementoXml No);
  void LeIdentificacaoRps(TElementoXml No);
  void LeDadosPrestador(TElementoXml No);
  void LeDadosTomador(TElementoXml No);
  void LeServicos(TElementoXml No);
  void LeValores(TElementoXml No);
  void LeObservacao(TElementoXml No);
};

class TVEZuNFSeXWebserviceEL : public TVEZuNFSeXWebserviceSoap11 {
public:
  TVEZuNFSeXWebserviceEL(TVEZuNFSeX& Componente, const std::string& URL, TOperacaoNFSe Operacao,
                         std::string NamespaceWS);

  std::string Recepcionar(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarLote(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarSituacao(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarNFSePorRps(const std::string& Cabecalho,
                                  const std::string& Mensagem) override;
  std::string ConsultarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;
  // The saved copy keeps an empty "senha"; the request sent is whole.
  std::string AbrirSessao(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string FecharSessao(const std::string& Cabecalho, const std::string& Mensagem) override;

  // The session's identifier, blanked from the saved copies and the log.
  std::string HashIdentificador;

protected:
  std::string AjustaXmlRetorno(const std::string& Retorno) override;
  std::string OcultaSegredos(std::string Texto) const override;

private:
  // The message as the SOAP body, under "xmlns:el", with no action.
  std::string Executar(const std::string& Mensagem);

  std::string FNamespaceWS;
};

class TVEZuNFSeProviderEL : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // The identifier of the last session opened.
  const std::string& HashIdentificador() const { return FHashIdentificador; }

  // The session opened, the batch sent and the session closed, whatever
  // the batch's fate; a session that does not open stops the emission.
  void Emite() override;

  std::string DescreveSituacaoLoteRps(TSituacaoLoteRps Valor) override;
  std::string DescreveSituacaoTributaria(TnfseSituacaoTributaria Valor) override;

  // The rebuilt NFS-e of one returned entry: its identifiers around the
  // groups of the note's RPS.
  std::string MontaNFSeRetornada(const std::string& XmlRps, TElementoXml Entrada) const;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The content of the first "Rps" in a bare "Rps".
  std::string TrocaRaizRps(const std::string& Xml) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) override;
  void TrataRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) override;
  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  // Only the query by number is served.
  void PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

private:
  bool AbreSessao(const std::string& Lote);
  void FechaSessao(const std::string& Lote);
  void PreparaAbreSessao(TNFSeAbreSessaoResponse& Sessao);
  void TrataRetornoAbreSessao(TNFSeAbreSessaoResponse& Sessao);
  void PreparaFechaSessao(TNFSeFechaSessaoResponse& Sessao);
  void TrataRetornoFechaSessao(TNFSeFechaSessaoResponse& Sessao);
  // The messages of the child RaizTag of No (else No): each ListaTag entry's
  // own "mensagens", else its whole text, as an error without code; an
  // empty entry is no message.
  void LeMensagensRetorno(TElementoXml No, TNFSeWebserviceResponse& Resposta,
                          const std::string& ListaTag = "mensagens",
                          const std::string& RaizTag = "return");
  // The note values of the reply's "return" (of its "nfeRpsNotaFiscal"
  // child when it holds one and Entrada is set).
  void LeRetornoNota(TNFSeWebserviceResponse& Resposta, bool Entrada);
  // The answer parsed and its messages read; the document, or none.
  std::optional<TArvoreXml> LeRetornoComMensagens(TNFSeWebserviceResponse& Resposta);
  // "<Nome>" + the value escaped + "</Nome>".
  std::string CnpjEmitente() const;
  // "<el:Nome>" with the emitter's identification and the field Campo.
  std::string Pedido(const char* Nome, const std::string& Numero, const char* Campo) const;

  std::string FHashIdentificador;
};

}  // namespace NFSe
