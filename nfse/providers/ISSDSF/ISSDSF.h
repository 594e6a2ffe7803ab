#pragma once
// The provider of the municipalities on the ISSDSF layout: batches of flat
// RPS elements under a header of totals, the batch, by-RPS and period
// queries, the cancellation and the next RPS number, each request sent in
// the body element of its operation.
#include <memory>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservice.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

class TMensagemXml;

// The ISSDSF settings.
const TPerfilProvedor& PerfilISSDSF();

class TVEZuNFSeProviderISSDSF : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // The eleven pieces the note's Assinatura signs.
  std::string TextoAssinaturaNota(const TNFSe& NFSe);
  // The text above signed with the certificate (SHA-1, Base64) into Assinatura.
  void GeraAssinaturaNota(TNFSe& NFSe);

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  // The service's address of the environment, or the message that it has none.
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The web service of the layout at that address.
  virtual std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWebNaUrl(TOperacaoNFSe Servico,
                                                                     const std::string& URL,
                                                                     const std::string& NameSpace);

  void PreparaEmite(TNFSeEmiteResponse& Resposta) override;
  void AssinaEmite(TNFSeEmiteResponse& Resposta) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void PreparaConsultaSeqRps(TNFSeConsultarSeqRpsResponse& Resposta) override;
  void TrataRetornoConsultaSeqRps(TNFSeConsultarSeqRpsResponse& Resposta) override;

  // The errors ("Erro" of "Erros") and alerts ("Alerta" of "Alertas") of a
  // reply element, or of its own children when it has no list.
  void LeMensagensRetorno(TElementoXml Elemento, TNFSeWebserviceResponse& Resposta);
  // The NumeroNFe of a ChaveNFe child, the NumeroRPS of a ChaveRPS child.
  static std::string LeNumeroNFe(TElementoXml Nota);
  static std::string LeNumeroRps(TElementoXml Nota);

private:
  // The request element opened with its declarations and schema location;
  // the prefix it is closed with returned.
  std::string AbreDocumento(TMensagemXml& M, const TDocElement& Documento, const std::string& Schema);
  // "Cabecalho" opened with the city and the sender's CNPJ.
  TMensagemXml& AbreCabecalho(TMensagemXml& M);
  std::string CodigoCidade();
  // Each Nota of the list loaded into the note of its numbers, or a new one.
  void CarregaNotas(TElementoXml Lista, TNFSeWebserviceResponse& Resposta, bool SoChaves);
};

// One operation of the layout's web services: the request wrapped as the
// row says, the body prefix declared with NameSpace, the answer cut by the
// row's path.
std::string EnviaPelaLinha(TVEZuNFSeXWebservice& Servico, const TPerfilServicoWeb& Linha,
                           const std::string& Mensagem, const std::string& NameSpace);
// The SOAP body with its entities decoded once, no XML declaration, no
// blanks between tags nor line breaks and, with SemPrefixos, no standard
// prefixes.
std::string AjustaRetornoISSDSF(const std::string& Corpo, bool SemPrefixos);

class TVEZuNFSeXWebserviceISSDSF : public TVEZuNFSeXWebserviceSoap11 {
public:
  TVEZuNFSeXWebserviceISSDSF(TVEZuNFSeX& Componente, std::string URL, TOperacaoNFSe Operacao,
                             std::string NameSpace);

  std::string Recepcionar(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string RecepcionarSincrono(const std::string& Cabecalho,
                                  const std::string& Mensagem) override;
  std::string TesteEnvio(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarLote(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarNFSePorRps(const std::string& Cabecalho,
                                  const std::string& Mensagem) override;
  std::string ConsultarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarSeqRps(const std::string& Cabecalho, const std::string& Mensagem) override;

protected:
  std::string AjustaXmlRetorno(const std::string& Retorno) override;

private:
  std::string Envia(TOperacaoNFSe Operacao, const std::string& Mensagem);
  std::string FNameSpace;
};

}  // namespace NFSe
