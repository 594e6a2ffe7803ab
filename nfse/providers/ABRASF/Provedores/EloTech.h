#pragma once
// EloTech: the requester group in place of "Prestador", the RPS service
// items with their deductions written and read, its cancellation answer.
#include <memory>
#include <string>
#include <vector>

#include "nfse/providers/ABRASF/NFSeR_ABRASFv2.h"
#include "nfse/providers/ABRASF/NFSeW_ABRASFv2.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

class TNFSeW_Elotech203 : public TNFSeW_ABRASFv2 {
public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;
  std::string NomeClasse() const override { return "TNFSeW_Elotech203"; }

  // "ListaItensServico" closing "Servico", one "ItemServico" per item; more
  // than 10 add the "#54" alert.
  TElementoXml GeraListaItensServico() override;
  void GeraItensServico(std::vector<TElementoXml>& Nos) override;
  // None for the first deduction kind.
  TElementoXml GeraDadosDeducao(const TDadosDeducao& Dados);
};

class TNFSeR_EloTech203 : public TNFSeR_ABRASFv2 {
public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;

  void LeListaServicos(TElementoXml No) override;
  void LeItensServico(TElementoXml Lista);
  void LeDadosDeducao(TElementoXml No, TItemServicoCollectionItem& Item);

private:
  std::string Texto(TElementoXml No, const char* Nome) const;
  double Numero(TElementoXml No, const char* Nome) const;
};

class TVEZuNFSeProviderEloTech203 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

  // "IdentificacaoRequerente": the emitter's document as typed, registration
  // and password, and whether the request is a homologation one.
  std::string MontaIdentificacaoRequerente();

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void GeraMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta,
                                   TNFSeParamsResponse& Params) override;
  void GeraMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta,
                                      TNFSeParamsResponse& Params) override;
  // The range, services-rendered and services-taken queries.
  void GeraMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta,
                                        TNFSeParamsResponse& Params) override;
  void GeraMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& Resposta,
                                             TNFSeParamsResponse& Params) override;
  void GeraMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta,
                               TNFSeParamsResponse& Params) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void GeraMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta,
                                 TNFSeParamsResponse& Params) override;

private:
  // The emitter's "CpfCnpj" and registration, prefixed t.
  std::string DocumentoEmitente(const std::string& t);
};

}  // namespace NFSe
