#pragma once
// The RPS writer of the ABRASF 1.x layouts: the root "Rps" holding one
// "InfRps". A municipality changes the settings of AjustesEscritorABRASFv1.def
// through its profile; a municipal writer overrides a group's operation only
// where the group truly differs.
#include <cstdint>
#include <string_view>
#include <vector>

#include "nfse/core/NFSeEscritorLeitor.h"

namespace NFSe {

class TNFSeW_ABRASFv1 : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;

#define OCORRENCIA(Elemento, Padrao) int32_t NrOcorr##Elemento = Padrao;
#include "nfse/providers/ABRASF/AjustesEscritorABRASFv1.def"

  // Whether the profile may name this setting.
  static bool ExisteAjuste(std::string_view Nome);

  std::string NomeClasse() const override { return "TNFSeW_ABRASFv1"; }
  bool GeraXml() override;
  void ConfiguraParametros() override;
  void AplicaAjuste(const TAjusteEscritor& Ajuste) override;

  virtual TElementoXml GeraInfRps();
  virtual TElementoXml GeraIdentificacaoRps();
  virtual TElementoXml GeraRpsSubstituido();
  virtual TElementoXml GeraServico();
  virtual TElementoXml GeraValores();
  // Elements a layout appends at the end of Servico; none here.
  virtual void GeraItensServico(std::vector<TElementoXml>& Nos);
  virtual TElementoXml GeraPrestador();
  virtual TElementoXml GeraTomador();
  virtual TElementoXml GeraIdentificacaoTomador();
  virtual TElementoXml GeraEnderecoTomador();
  virtual TElementoXml GeraContatoTomador();
  virtual TElementoXml GeraIntermediarioServico();
  virtual TElementoXml GeraConstrucaoCivil();
  // The group closing InfRps and its instalments; none here.
  virtual TElementoXml GeraCondicaoPagamento();
  virtual void GeraParcelas(std::vector<TElementoXml>& Nos);
  virtual TElementoXml GeraCodigoMunicipioServico();
  // CodigoMunicipio, Uf and, abroad or when asked, CodigoPais of the taker.
  virtual void GeraCodigoMunicipioTomador(std::vector<TElementoXml>& Nos);
};

}  // namespace NFSe
