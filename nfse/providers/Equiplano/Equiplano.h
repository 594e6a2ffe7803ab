#pragma once
// The provider of the municipalities on Equiplano: a flat rps with
// type-prefixed names, an explicit service list and a withholding group;
// six signed messages sent escaped inside small SOAP operations with the
// layout version, and every NFS-e returned kept as a compNfse built from the
// returned identification and the note's own RPS.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"

namespace NFSe {

const TPerfilProvedor& PerfilEquiplano();

class TNFSeW_Equiplano : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_Equiplano"; }
  // The rps element of the note.
  bool GeraXml() override;
  // A service code as its item and sub-item: 01.07 gives 1 and 7, 1401
  // gives 14 and 1; a part that cannot be read is 0.
  static std::pair<int, int> SeparaCodigoServico(const std::string& Codigo);

private:
  void Texto(TElementoXml Pai, const char* Tag, int Min, int Max, int Ocorrencias,
             const std::string& Valor, const std::string& Descricao = {});
  void Decimal(TElementoXml Pai, const char* Tag, int Max, double Valor);
  // An integer element; 0 is written empty.
  void Inteiro(TElementoXml Pai, const char* Tag, int Max, int Valor);
  TElementoXml GeraTomador();
  TElementoXml GeraDocumento();
  TElementoXml GeraListaServicos();
  TElementoXml GeraServico(const std::string& Codigo, double Valor, double Aliquota, double Base,
                           double Iss, const std::string& Discriminacao);
  TElementoXml GeraDeducao();
  TElementoXml GeraRetencoes();
};

class TNFSeR_Equiplano : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_Equiplano"; }
  // An rps root is an RPS; any other document an NFS-e.
  bool LeXml() override;
  // The date and time of a value read; 0 when it holds none.
  static TDateTime DataHora(const TValorCampoXml& Valor);

private:
  void LeNFSe(TElementoXml Raiz);
  void LeCancelamento(TElementoXml No);
  void LeRps(TElementoXml No);
  void LeServicos(TElementoXml No);
  void LeRetencoes(TElementoXml No);
};

class TVEZuNFSeProviderEquiplano : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  std::string DescreveSituacaoLoteRps(TSituacaoLoteRps Valor) override;
  // The kept NFS-e: the returned identification before the RPS number,
  // then the whole content of the RPS.
  std::string MontaXmlNFSe(const std::string& XmlRps, const std::string& Retorno) const;

protected:
  void ConfiguraProvedor() override;
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The content of the first rps in a bare rps.
  std::string TrocaRaizRps(const std::string& Xml) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) override;
  void TrataRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) override;
  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  // The query by number, sent to the NFS-e query service.
  void PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) override;
  void AssinaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override;
  // The only query kind offered is by number.
  void TrataRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

private:
  std::string FIdEntidade;  // CodigoCidade of the municipality's parameters

  // "X201" for an empty answer; else the document, its messages read and
  // Sucesso set.
  std::optional<TArvoreXml> LeRetorno(TNFSeWebserviceResponse& Resposta);
  // The root es:Raiz declaring the provider namespace, around Conteudo.
  std::string Mensagem(const std::string& Raiz, const std::string& Conteudo) const;
  // The prestador block of the queries.
  std::string Prestador() const;
  // "X101" and "X111" when both are empty; else the protocol or the batch.
  bool ProtocoloOuLote(TNFSeWebserviceResponse& Resposta, std::string& Conteudo);
  // The NFS-e composed from the note's RPS and the returned text, given to
  // the note and saved.
  void AnexaNFSe(TNotaFiscal& Nota, const std::string& Retorno);
  // The component's last note when its RPS number is Numero.
  TNotaFiscal* UltimaNotaDoRps(const std::string& Numero);
};

}  // namespace NFSe
