#pragma once
// The provider of the municipalities on Giap (and Intertec, the same service
// under other names): a batch of notaFiscal documents posted as a plain XML
// body with two authorisation headers, the query by verification code and
// the cancellation by number and reason code.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservice.h"

namespace NFSe {

const TPerfilProvedor& PerfilGiap();

class TNFSeW_Giap : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_Giap"; }
  // The notaFiscal document of the note.
  bool GeraXml() override;

private:
  TElementoXml GeraDadosPrestador();
  TElementoXml GeraDadosServico();
  TElementoXml GeraDadosTomador();
  TElementoXml GeraDetalheServico();
  TElementoXml GeraItem();
  void Texto(TElementoXml Pai, const char* Tag, int Max, int Ocorrencias,
             const std::string& Valor);
  void Inteiro(TElementoXml Pai, const char* Tag, int Max, int Ocorrencias,
               const std::string& Valor);
  void Decimal(TElementoXml Pai, const char* Tag, double Valor);
  // The text with each ";" made the provider's line-break marker.
  std::string ComMarca(const std::string& Texto);
};

class TNFSeR_Giap : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_Giap"; }
  bool LeXml() override;

private:
  void LeNotaFiscal(TElementoXml Raiz);
  void LeDadosPrestador(TElementoXml No);
  void LeDadosServico(TElementoXml No);
  void LeDadosTomador(TElementoXml No);
  void LeDetalheServico(TElementoXml No);
  void LeItem(TElementoXml No);
};

class TVEZuNFSeXWebserviceGiap : public TVEZuNFSeXWebserviceNoSoap {
public:
  using TVEZuNFSeXWebserviceNoSoap::TVEZuNFSeXWebserviceNoSoap;

  std::string Recepcionar(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string ConsultarNFSePorRps(const std::string& Cabecalho,
                                  const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;

protected:
  // "Authorization" = registration + "-" + key; "postman-token" = key.
  void IncluiAutorizacao(std::vector<std::string>& Cabecalhos) override;
  // A plain-text answer as a notaFiscal message; any other cleaned.
  std::string AjustaXmlRetorno(const std::string& Retorno) override;

private:
  std::string Envia(const std::string& Mensagem);
};

class TVEZuNFSeProviderGiap : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // Withheld "1", not withheld "0", substitution empty.
  std::string CodificaSituacaoTributaria(TnfseSituacaoTributaria Valor) override;
  TnfseSituacaoTributaria DecodificaSituacaoTributaria(bool& Ok,
                                                       const std::string& Codigo) override;
  std::string DescreveSituacaoTributaria(TnfseSituacaoTributaria Valor) override;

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

  // The messages of the root's notaFiscal, unless its status is 200.
  void LeMensagensRetorno(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta);

private:
  // "X201" for an empty answer; else the document, its messages read and
  // Sucesso set.
  std::optional<TArvoreXml> LeRetorno(TNFSeWebserviceResponse& Resposta);
};

// Intertec serves the same layout under its own names.
using TNFSeW_Intertec = TNFSeW_Giap;
using TNFSeR_Intertec = TNFSeR_Giap;
using TVEZuNFSeXWebserviceIntertec = TVEZuNFSeXWebserviceGiap;
using TVEZuNFSeProviderIntertec = TVEZuNFSeProviderGiap;

}  // namespace NFSe
