#pragma once
// The provider of the municipalities on Simple: a synchronous batch of Nota
// documents with type-prefixed fields, answered note by note with
// "Atualizado OK" or an error text, the queries by RPS, by number and by
// period and the cancellation, each call carrying the emitter's municipal
// registration, login and password.
#include <memory>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservice.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

const TPerfilProvedor& PerfilSimple();

class TNFSeW_Simple : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_Simple"; }
  bool GeraXml() override;

private:
  TElementoXml GeraTomador();
  TElementoXml GeraItens();
};

class TNFSeR_Simple : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_Simple"; }
  // A text holding "Nota" is a returned note; any other is taken unread.
  bool LeXml() override;

private:
  void LeXmlNFSe(TElementoXml Raiz);
  void LeTomador(TElementoXml Tomador);
  void LeItens(TElementoXml Itens);
};

class TVEZuNFSeXWebserviceSimple : public TVEZuNFSeXWebserviceSoap11 {
public:
  // Linhas: the profile's rows of the operations.
  TVEZuNFSeXWebserviceSimple(TVEZuNFSeX& Componente, std::string URL, TOperacaoNFSe Operacao,
                             const TPerfilProvedor& Linhas);

  std::string RecepcionarSincrono(const std::string& Cabecalho,
                                  const std::string& Mensagem) override;
  std::string ConsultarNFSePorRps(const std::string& Cabecalho,
                                  const std::string& Mensagem) override;
  std::string ConsultarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarNFSePorFaixa(const std::string& Cabecalho,
                                    const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;

protected:
  // The body's content without blanks next to tags, line breaks or the
  // standard prefixes.
  std::string AjustaXmlRetorno(const std::string& Retorno) override;

private:
  // iCMC, sLogin and sSenha, each escaped.
  std::string Credenciais() const;
  std::string Envia(TOperacaoNFSe Operacao, const std::string& Mensagem,
                    bool CredenciaisAntes);
  const TPerfilProvedor& FLinhas;
};

class TVEZuNFSeProviderSimple : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;

  std::string TrocaRaizRps(const std::string& Xml) override { return Xml; }
  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) override;

  // Each Nota (else CancelamentoNota) whose answer is not one of success
  // as an error.
  void LeMensagensRetorno(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta);

private:
  // The emitter's document, digits only.
  std::string DocumentoEmitente();
  // The answer of the three queries: the messages, then every Nota loaded.
  void TrataRetornoConsulta(TNFSeWebserviceResponse& Resposta);
};

}  // namespace NFSe
