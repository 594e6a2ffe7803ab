#pragma once
// ISSNet 1.x: the ABRASF 1 family on the ISSNet schema set, its RPS under
// "tc", the provider's document in "CpfCnpj" and the cancellation under
// "p1:CancelarNfseEnvio".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nfse/providers/ABRASF/NFSeR_ABRASFv1.h"
#include "nfse/providers/ABRASF/NFSeR_ABRASFv2.h"
#include "nfse/providers/ABRASF/NFSeW_ABRASFv1.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

class TMensagemXml;

// An ISSNet answer cleaned as the family does, then without the standard
// prefixes and line breaks; shared by the readers of both layouts.
std::string LimpaTextoISSNet(std::string_view Texto);

// The request's first "tc:Cnpj" (or "tc:Cpf") inside "tc:CpfCnpj", unless
// it is already there or belongs to an RPS.
std::string EnvolveCpfCnpjISSNet(std::string_view Texto);

class TNFSeW_ISSNet : public TNFSeW_ABRASFv1 {
public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;

  std::string NomeClasse() const override { return "TNFSeW_ISSNet"; }
  TElementoXml GeraPrestador() override;
  // "MunicipioPrestacaoServico" in place of "CodigoMunicipio".
  TElementoXml GeraCodigoMunicipioServico() override;
  // "Cidade" and "Estado", never a country.
  void GeraCodigoMunicipioTomador(std::vector<TElementoXml>& Nos) override;
};

class TNFSeR_ISSNet : public TNFSeR_ABRASFv1 {
public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;

  std::string NomeClasse() const override { return "TNFSeR_ISSNet"; }
  std::string AjustaTextoLimpo(std::string Limpo) const override;
};

class TVEZuNFSeProviderISSNet : public TVEZuNFSeProviderABRASFv1 {
public:
  using TVEZuNFSeProviderABRASFv1::TVEZuNFSeProviderABRASFv1;

  // The declarations the cancellation carries.
  std::string NamespacesCancelamento() const;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;

  // The bare "Pedido" carrying the cancellation's declarations.
  void GeraMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta,
                               TNFSeParamsResponse& Params) override;
  // The cancellation wrapped in "p1:CancelarNfseEnvio", unvalidated; every
  // other request with its provider document in "tc:CpfCnpj", validated.
  void ValidaSchema(TNFSeWebserviceResponse& Resposta, TOperacaoNFSe Servico) override;
};

// ISSNet 2.04: queries and cancellation without prefixes, their criteria
// inside "Pedido", the cancellation's municipality fixed outside production.
class TNFSeR_ISSNet204 : public TNFSeR_ABRASFv2 {
public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;

  std::string NomeClasse() const override { return "TNFSeR_ISSNet204"; }
  std::string AjustaTextoLimpo(std::string Limpo) const override;
};

class TVEZuNFSeProviderISSNet204 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

  std::string DescreveNaturezaOperacao(TnfseNaturezaOperacao Valor) override;

protected:
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;

  void GeraMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta,
                                   TNFSeParamsResponse& Params) override;
  void GeraMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta,
                                      TNFSeParamsResponse& Params) override;
  void GeraMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta,
                                        TNFSeParamsResponse& Params) override;
  void GeraMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& Resposta,
                                               TNFSeParamsResponse& Params) override;
  void GeraMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& Resposta,
                                             TNFSeParamsResponse& Params) override;
  void GeraMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta,
                               TNFSeParamsResponse& Params) override;

  // The link query: the first failed check reported, else the message with
  // the first criterion given; each link returned a summary.
  void PreparaConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& Resposta) override;
  void GeraMsgDadosConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& Resposta,
                                    TNFSeParamsResponse& Params) override;
  void TrataRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& Resposta) override;

private:
  // The emitter's "CpfCnpj" and registration inside the element Grupo.
  TMensagemXml& GravaEmitente(TMensagemXml& M, const std::string& Grupo);
  // Root inside "Pedido": the provider group, the content and the page.
  void ConsultaComPedido(TNFSeConsultaNFSeResponse& Resposta, const TNFSeParamsResponse& Params,
                         const std::string& Raiz, const std::string& Grupo);
};

}  // namespace NFSe
