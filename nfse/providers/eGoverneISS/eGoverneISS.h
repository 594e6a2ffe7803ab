#pragma once
// The provider of the eGoverneISS municipalities: one NotaFiscal document
// per note, whose prefixes only the SOAP envelope declares, sent in batches
// or one at a time with the access key; the batch code of the last
// emission kept for the next batch query; the cancellation by number.
#include <memory>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"

namespace NFSe {

const TPerfilProvedor& PerfileGoverneISS();

class TNFSeW_eGoverneISS : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_eGoverneISS"; }
  // The "eis:NotaFiscal" document of the note, its prefixes undeclared.
  bool GeraXml() override;

private:
  TElementoXml GeraTomador();
  void Texto(TElementoXml Pai, const char* Tag, int Min, int Max, int Ocorrencias,
             const std::string& Valor);
  void Decimal(TElementoXml Pai, const char* Tag, TipoCampoXml Tipo, int Ocorrencias,
               double Valor);
};

class TNFSeR_eGoverneISS : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_eGoverneISS"; }
  // A text holding "eis:NotaFiscal" gives only the link; any other is an RPS.
  bool LeXml() override;

private:
  void LeRps(TElementoXml Raiz);
};

class TVEZuNFSeProvidereGoverneISS : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

  // The batch code of the last emission, sent by the next batch query.
  const std::string& CodigoLote() const { return FCodigoLote; }

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The content of "eis:NotaFiscal" in a root without attributes.
  std::string TrocaRaizRps(const std::string& Xml) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

private:
  // The items named Item of the node: "Erro" exactly "false" makes a filled
  // "Mensagem" an alert; anything else is an error.
  void LeMensagensRetorno(TElementoXml No, TNFSeWebserviceResponse& Resposta,
                          const std::string& Item);
  // The emitter's access key, which every request carries.
  const std::string& Chave();

  std::string FCodigoLote;
};

}  // namespace NFSe
