#pragma once
// The provider of the municipalities on CTA 2.00: a flat Rps batch and the
// cancellation, each posted as a single-file form and carrying a security
// key digested from the CNPJ, the access key and the moment of the request.
#include <memory>
#include <optional>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservice.h"

namespace NFSe {

const TPerfilProvedor& PerfilCTA200();

class TNFSeW_CTA200 : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_CTA200"; }
  bool GeraXml() override;

private:
  void Texto(TElementoXml Pai, const char* Tag, int Min, int Max, int Ocorrencias,
             const std::string& Valor, const std::string& Descricao = {});
  void Decimal(TElementoXml Pai, const char* Tag, int Max, double Valor);
  TElementoXml Grupo(TElementoXml Pai, const char* Tag);
  // The five service lines; answers their total.
  double GeraServicos(TElementoXml Raiz);
};

class TNFSeR_CTA200 : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_CTA200"; }
  // An NFS-e ("NOTA" in the text) gets its link; an RPS reads nothing.
  bool LeXml() override;
};

class TVEZuNFSeXWebserviceCTA200 : public TVEZuNFSeXWebserviceMulti2 {
public:
  // Chave is the security key the request carries, blanked like every secret.
  TVEZuNFSeXWebserviceCTA200(TVEZuNFSeX& Componente, std::string MetodoHttp, std::string URL,
                             TOperacaoNFSe Operacao, std::string Chave);

  std::string Recepcionar(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem) override;

protected:
  // An answer holding "</" cleaned; any other made a one-message document.
  std::string AjustaXmlRetorno(const std::string& Retorno) override;

private:
  std::string Envia(const std::string& Mensagem, const std::string& Elemento);
  std::string FChave;
};

class TVEZuNFSeProviderCTA200 : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // The method of the requests, set by every request builder.
  std::string MetodoHttp = "POST";
  // The key of the request built last.
  std::string ChaveSeguranca;

  std::string CodificaTipoTributacaoRPS(TTipoTributacaoRPS Valor) override;
  TTipoTributacaoRPS DecodificaTipoTributacaoRPS(bool& Ok, const std::string& Codigo) override;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The content of the first Rps in a bare Rps.
  std::string TrocaRaizRps(const std::string& Xml) override;
  // The Id attribute with the batch number itself.
  std::string MontaAtributoIdLote(const std::string& Lote) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

  // Each entry of the reply's list with text, as an error without code.
  void LeMensagensRetorno(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta);

private:
  // The moment of the request, "yyyy-mm-ddThh:nn:ss", and its key: the
  // emission's over SHA-256 in hexadecimal, the cancellation's over SHA-1.
  std::string MomentoEChave(bool Emissao);
  std::optional<TArvoreXml> LeRetorno(TNFSeWebserviceResponse& Resposta);
  // The seven values of an nf (or the root) into the response and a summary.
  void LeNota(TElementoXml No, TNFSeWebserviceResponse& Resposta);
};

}  // namespace NFSe
