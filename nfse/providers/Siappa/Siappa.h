#pragma once
// The municipalities on Siappa: one SOAP operation per task (token, issue,
// cancellation, query), each a flat element whose children are named after
// the task's number, every request carrying the registration sequence, the
// CNPJ, the password and the access token.
#include <memory>
#include <optional>
#include <string>

#include "nfse/core/ConfiguracoesNFSe.h"
#include "nfse/core/MensagensNFSe.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"

namespace NFSe {

class TMensagemXml;

class TNFSeW_Siappa : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;

  std::string NomeClasse() const override { return "TNFSeW_Siappa"; }
  bool GeraXml() override;
};

class TNFSeR_Siappa : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;

  std::string NomeClasse() const override { return "TNFSeR_Siappa"; }
  // A text holding "NFS_E_XML" is an NFS-e; any other is not read.
  bool LeXml() override;

private:
  void LeXmlNFSe(TElementoXml Raiz);
  void LeTomadorSiappa(TElementoXml Registro);
};

class TVEZuNFSeXWebserviceSiappa : public TVEZuNFSeXWebserviceSoap11 {
public:
  TVEZuNFSeXWebserviceSiappa(TVEZuNFSeX& Componente, const TPerfilServicoWeb& Linha,
                             std::string URL);

  std::string RecepcionarSincrono(const std::string& Cabecalho,
                                  const std::string& Mensagem) override;
  std::string ConsultarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string GerarToken(const std::string& Cabecalho, const std::string& Mensagem) override;

protected:
  // The body with the spaces between tags and the line breaks removed.
  std::string AjustaXmlRetorno(const std::string& Retorno) override;
  // The copies of a token answer show asterisks in place of the token.
  void SalvaRetornoSoap(const std::string& Retorno) override;
  void SalvaRetorno(const std::string& Retorno) override;

private:
  std::string SemToken(const std::string& Retorno) const;
  // The message inside the row's element, answered by the row's element.
  std::string Envia(const std::string& Mensagem);
  const TPerfilServicoWeb& FLinha;
};

class TVEZuNFSeProviderSiappa : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // Line breaks as "&#10;", and "&amp;#10;" as "&#10;".
  std::string TrataQuebraLinhaRps(const std::string& Texto, const std::string& Troca) override;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  std::string TrocaRaizRps(const std::string& Xml) override { return Xml; }

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void PreparaGeraToken(TNFSeGerarTokenResponse& Resposta) override;
  void GeraMsgDadosGeraToken(TNFSeGerarTokenResponse&, TNFSeParamsResponse&) override {}
  void TrataRetornoGeraToken(TNFSeGerarTokenResponse& Resposta) override;

  // Each Grupo child of the root whose status (or, without one, token) is
  // "N" or empty is an error with the task's code.
  void LeMensagensRetorno(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta,
                          const std::string& Prefixo, const std::string& Grupo);

private:
  // The reply's document with its messages read and Sucesso set; none,
  // with "X201" or "X999", when there is none.
  std::optional<TArvoreXml> LeRetorno(TNFSeWebserviceResponse& Resposta, const std::string& Xml,
                                      const std::string& Prefixo, const std::string& Grupo);
  // The credentials of every request: sequence, CNPJ, password and, unless
  // it is the token request, the token.
  void Credenciais(TMensagemXml& Xml, const std::string& Prefixo, bool ComToken) const;
  // The request of one note: the credentials, the note's year and month of
  // Data, its number, kind, activity and validation code, the e-mail option
  // when asked, then the execution option.
  std::string PedidoDaNota(const std::string& Prefixo, const char* Raiz, TDateTime Data,
                           const std::string& Numero, const std::string& Atividade,
                           const std::string& Validacao, bool ComEmail);
  // "T" in homologation, "D" in production.
  std::string CodigoExecucao();
  // The first missing input of a query or cancellation, as its error.
  bool ConfereEntradas(TNFSeWebserviceResponse& Resposta, TDateTime Data, TMensagemNFSe FaltaData,
                       const std::string& Numero, const std::string& Servico, const std::string& Verificacao);
};

extern const TPerfilProvedor PerfilSiappa;

void RegistraSiappa(TRegistroProvedores& Registro);

}  // namespace NFSe
