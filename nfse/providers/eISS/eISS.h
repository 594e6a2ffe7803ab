#pragma once
// The provider of the municipalities on eISS: a REST service that gives a
// bearer token for the emitter's access key and takes the batch of RPS as
// JSON documents, Base64-encoded. Its documents are read as Bauhaus's.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/RequisicaoRest.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservice.h"
#include "nfse/providers/Bauhaus/Bauhaus.h"

namespace NFSe {

const TPerfilProvedor& PerfileISS();

class TNFSeW_eISS : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_eISS"; }
  // {"NotaFiscal":{...}} in the text output, every text without accents.
  bool GeraXml() override;

private:
  using ojson = nlohmann::ordered_json;
  ojson GeraJsonNotaFiscal();
  ojson GeraTomador();
  ojson GeraDocumento();
  ojson GeraEndereco();
  ojson GeraItens();
};

using TNFSeR_eISS = TNFSeR_Bauhaus;

class TVEZuNFSeXWebserviceeISS : public TVEZuNFSeXWebserviceRest {
public:
  using TVEZuNFSeXWebserviceRest::TVEZuNFSeXWebserviceRest;

  std::string Recepcionar(const std::string& Cabecalho, const std::string& Mensagem) override;
  std::string GerarToken(const std::string& Cabecalho, const std::string& Mensagem) override;

protected:
  // The bearer token and its companions on every request but the token's.
  void IncluiAutorizacao(std::vector<std::string>& Cabecalhos) override;
  // As it came, the first declaration and the line breaks removed and the
  // object's close repaired.
  std::string AjustaXmlRetorno(const std::string& Retorno) override;
  // A token answer is saved with the token blanked.
  void SalvaRetornoSoap(const std::string& Retorno) override;
  void SalvaRetorno(const std::string& Retorno) override;

private:
  std::string Envia(const std::string& Mensagem);
  std::string SemToken(const std::string& Retorno) const;
};

class TVEZuNFSeProvidereISS : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // The request of the next web service.
  TRequisicaoRest Requisicao;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The document followed by ",".
  std::string TrocaRaizRps(const std::string& Xml) override { return Xml + ","; }

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaGeraToken(TNFSeGerarTokenResponse& Resposta) override;
  void GeraMsgDadosGeraToken(TNFSeGerarTokenResponse&, TNFSeParamsResponse&) override {}
  void TrataRetornoGeraToken(TNFSeGerarTokenResponse& Resposta) override;

private:
  // "X999" with the "message" of a JSON answer, when it has one.
  void LeMensagem(const std::string& Retorno, TNFSeWebserviceResponse& Resposta);
};

}  // namespace NFSe
