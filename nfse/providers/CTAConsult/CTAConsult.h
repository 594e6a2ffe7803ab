#pragma once
// The provider of the municipalities on CTAConsult: one nfse note per
// request inside an nfseLote with the municipality's TOM code, the moment
// and the authorisation token, sent with a batch header as the two escaped
// arguments of one "executar" operation; the unit emission and the
// cancellation.
#include <memory>
#include <optional>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservice.h"

namespace NFSe {

class TMensagemXml;

const TPerfilProvedor& PerfilCTAConsult();

class TNFSeW_CTAConsult : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_CTAConsult"; }
  // The nfse element of the note.
  bool GeraXml() override;

private:
  void Texto(TElementoXml Pai, const char* Tag, int Min, int Max, int Ocorrencias,
             const std::string& Valor);
  void Decimal(TElementoXml Pai, const char* Tag, TipoCampoXml Tipo, int Max, double Valor);
  // tipoPessoa and cnpj or cpf, by the document's digits.
  void Pessoa(TElementoXml Pai, const std::string& CpfCnpj);
  TElementoXml Endereco(const TEndereco& E);
  // The provider's or the intermediary's group.
  TElementoXml Parte(const char* Tag, const TIdentificacao& Id, const std::string& Razao,
                     const TEndereco& E, const TContato& C);
  TElementoXml Tomador();
  TElementoXml Atividade();
  TElementoXml Detalhamento();
};

class TNFSeR_CTAConsult : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_CTAConsult"; }
  // An NFS-e (the text holds "NOTA") gets its link; an RPS reads nothing.
  bool LeXml() override;
};

class TVEZuNFSeXWebserviceCTAConsult : public TVEZuNFSeXWebserviceSoap11 {
public:
  TVEZuNFSeXWebserviceCTAConsult(TVEZuNFSeX& Componente, const std::string& URL,
                                 TOperacaoNFSe Operacao, std::string NamespaceWS);

  std::string GerarNFSe(const std::string& Cabecalho, const std::string& Mensagem) override;
  // The header as the cancellation's.
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;

protected:
  std::string AjustaXmlRetorno(const std::string& Retorno) override;

private:
  std::string FNamespaceWS;
  // "wsn:executar" with the header and the request escaped.
  std::string Executar(const std::string& Cabecalho, const std::string& Mensagem,
                       const char* Retorno);
};

class TVEZuNFSeProviderCTAConsult : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  std::string DescreveTributacao(TTributacao Valor) override;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The content of the first nfse.
  std::string TrocaRaizRps(const std::string& Xml) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

private:
  // The batch header of the environment configured now.
  std::string Cabecalho() const;
  // "X201" for an empty answer; else the document, its messages read and
  // Sucesso set.
  std::optional<TArvoreXml> LeRetorno(TNFSeWebserviceResponse& Resposta);
  // The request's root opened, with the municipality's code and the moment.
  void Abertura(TMensagemXml& Xml, const std::string& Raiz, TDateTime Momento) const;
  // The authentication group with the token.
  void Autenticacao(TMensagemXml& Xml) const;
};

}  // namespace NFSe
