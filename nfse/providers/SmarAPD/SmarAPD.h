#pragma once
// The provider of the municipalities on SmarAPD with its own layout: flat
// nfd RPS joined in a signed tbnfd and sent escaped over SOAP 1.1 with the
// user and the SHA-1 of the upper-cased password; the batch query by
// receipt, the link query and the cancellation. Returned notes come as a
// data set whose issuer is known only by its printed letterhead lines.
#include <functional>
#include <memory>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeXWebservicePorPerfil.h"

namespace NFSe {

const TPerfilProvedor& PerfilSmarAPD();

class TNFSeW_SmarAPD : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_SmarAPD"; }
  // The nfd of the note.
  bool GeraXml() override;

private:
  // Numero is a positive integer.
  bool NotaTemNumero() const;
  TElementoXml GeraTbFatura();
  void GeraFaturas(TElementoXml TbFatura);
  TElementoXml GeraTbServico();
  void GeraServicos(TElementoXml TbServico);
  void No(TElementoXml Pai, TipoCampoXml Tipo, const char* ID, const char* Tag, int Max,
          int Ocorrencia, const TValorCampoXml& Valor);
};

class TNFSeR_SmarAPD : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_SmarAPD"; }
  // An NFS-e when the text holds "nfdok" anywhere, else an RPS.
  bool LeXml() override;
  bool LeXmlRps(TElementoXml Raiz);
  bool LeXmlNfse(TElementoXml Raiz);

private:
  void LeTbFatura(TElementoXml Raiz);
  void LeFaturas(TElementoXml TbFatura);
  void LeTbServico(TElementoXml Raiz);
  void LeServicos(TElementoXml TbServico);
  void LeItens(TElementoXml NotaFiscal);
  void LeTimbre(TElementoXml NotaFiscal);
};

using TVEZuNFSeXWebserviceSmarAPD = TVEZuNFSeXWebservicePorPerfil<TVEZuNFSeXWebserviceSoap11>;

class TVEZuNFSeProviderSmarAPD : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override;
  // The content of the first nfd (any prefix, letter case aside) in a bare nfd.
  std::string TrocaRaizRps(const std::string& Xml) override;

  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void PreparaConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& Resposta) override;
  void TrataRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& Resposta) override;
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

  // The Lista children of No's child Grupo (of No itself without one): a
  // text holding "Erro:" is an error, else Codigo and Descricao both filled.
  void LeMensagensRetorno(TElementoXml No, TNFSeWebserviceResponse& Resposta,
                          const std::string& Lista, const std::string& Grupo);

private:
  // The reply's messages, success without errors, then Le on the reply's
  // root; "X201" for an empty reply, "X999" for one that does not read.
  void TrataRetorno(TNFSeWebserviceResponse& Resposta,
                    const std::function<void(TElementoXml)>& Le);
};

}  // namespace NFSe
