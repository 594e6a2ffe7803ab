#pragma once
// Betha 1.x: the ABRASF 1 family whose requests are re-wrapped under "ns3"
// and whose RPS carries the payment condition with its instalments.
#include <memory>
#include <string>
#include <vector>

#include "nfse/providers/ABRASF/NFSeR_ABRASFv1.h"
#include "nfse/providers/ABRASF/NFSeW_ABRASFv1.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

class TNFSeW_Betha : public TNFSeW_ABRASFv1 {
public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;

  std::string NomeClasse() const override { return "TNFSeW_Betha"; }
  // Only "A_VISTA" unless the note is on term with instalments.
  TElementoXml GeraCondicaoPagamento() override;
  // One "Parcelas" per instalment; more than 10 add the "#54" alert.
  void GeraParcelas(std::vector<TElementoXml>& Nos) override;
};

class TNFSeR_Betha : public TNFSeR_ABRASFv1 {
public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;

  std::string NomeClasse() const override { return "TNFSeR_Betha"; }
  bool LeInfRps(TElementoXml No) override;
  void LeCondicaoPagamento(TElementoXml InfRps);
};

class TVEZuNFSeProviderBetha : public TVEZuNFSeProviderABRASFv1 {
public:
  using TVEZuNFSeProviderABRASFv1::TVEZuNFSeProviderABRASFv1;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override;
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;

  void PreparaEmite(TNFSeEmiteResponse& Resposta) override;
  void PreparaConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) override;
  void PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override;
  void PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
  void PreparaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override;
  // Leaves the bare "Pedido" as the request, so the signature covers it.
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;
  // Signs the "Pedido", then wraps it in "ns3:CancelarNfseEnvio".
  void AssinaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override;

private:
  // The family's message without prefix, with the content of Elemento in
  // the Betha namespace, kept as the request; answers that content.
  template <class TResposta, class TPrepara>
  std::string PreparaSemPrefixo(TResposta& Resposta, const std::string& Elemento,
                                TPrepara Prepara);
  // Content under Elemento of prefix "ns3" declaring the Betha namespace.
  std::string EnvolveNs3(const std::string& Elemento, const std::string& Conteudo) const;
};

}  // namespace NFSe
