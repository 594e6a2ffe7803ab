#pragma once
// The RPS writer of the ABRASF 2.00 to 2.04 layouts: the root "Rps" holding
// one "InfDeclaracaoPrestacaoServico". A municipality changes the settings of
// AjustesEscritorABRASFv2.def through its profile; a municipal writer exists
// only where a group truly differs, and overrides that group's operation.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "nfse/core/NFSeEscritorLeitor.h"

namespace NFSe {

class TNFSeW_ABRASFv2 : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;

#define OCORRENCIA(Elemento, Padrao) int32_t NrOcorr##Elemento = Padrao;
#define CAMPO(Tipo, Nome, Padrao) Tipo Nome = Padrao;
#include "nfse/providers/ABRASF/AjustesEscritorABRASFv2.def"
  bool Layout203 = false;  // set by GeraXml from the version

  // Whether the profile may name this setting.
  static bool ExisteAjuste(std::string_view Nome);

  std::string NomeClasse() const override { return "TNFSeW_ABRASFv2"; }
  bool GeraXml() override;
  void ConfiguraParametros() override;
  void AplicaAjuste(const TAjusteEscritor& Ajuste) override;

  virtual void NamespaceDeclaracao(std::string& Namespace);
  virtual TElementoXml GeraInfDeclaracaoPrestacaoServico();
  virtual TElementoXml GeraRps();
  virtual TElementoXml GeraIdentificacaoRps();
  virtual TElementoXml GeraRpsSubstituido();
  virtual TElementoXml GeraServico();
  virtual TElementoXml GeraValores();
  virtual TElementoXml GeraPrestador();
  virtual TElementoXml GeraTomador();
  virtual TElementoXml GeraIdentificacaoTomador();
  virtual TElementoXml GeraEnderecoTomador();
  virtual TElementoXml GeraContatoTomador();
  virtual TElementoXml GeraIntermediario();
  virtual TElementoXml GeraIdentificacaoIntermediario();
  virtual TElementoXml GeraConstrucaoCivil();
  virtual TElementoXml GeraStatus();
  virtual TElementoXml GeraTipoRps();
  // Hooks where a layout puts the groups this one lacks; the base writes
  // none of them.
  virtual TElementoXml GeraListaServicos();
  virtual void GeraServicos(std::vector<TElementoXml>& Nos);
  virtual void GeraValoresServico(int Indice, std::vector<TElementoXml>& Nos);
  virtual TElementoXml GeraGrupoFinalDeclaracao();
  virtual TElementoXml GeraListaItensServico();
  virtual void GeraItensServico(std::vector<TElementoXml>& Nos);
  virtual TElementoXml GeraEnderecoExteriorTomador();
  virtual TElementoXml GeraQuartos();
  virtual void GeraItensQuarto(std::vector<TElementoXml>& Nos);
};

}  // namespace NFSe
