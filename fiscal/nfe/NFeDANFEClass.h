#pragma once
// What the DANFE of an NF-e shows that depends on the note but not on a page
// layout: the options the layouts read and the texts of an item's
// description and of the complementary information.
#include <bitset>
#include <string>

#include "fiscal/nfe/ConversaoNFe.h"
#include "platform/base/Currency.h"
#include "platform/base/Decimal.h"
#include "fiscal/nfe/DFeDANFeReport.h"

enum TDetVeiculo : uint8_t {
  dv_tpOp, dv_chassi, dv_cCor, dv_xCor, dv_pot, dv_cilin, dv_pesoL, dv_pesoB, dv_nSerie,
  dv_tpComb, dv_nMotor, dv_CMT, dv_dist, dv_anoMod, dv_anoFab, dv_tpPint, dv_tpVeic,
  dv_espVeic, dv_VIN, dv_condVeic, dv_cMod, dv_cCorDENATRAN, dv_lota, dv_tpRest
};
enum TDetMedicamento : uint8_t { dm_nLote, dm_qLote, dm_dFab, dm_dVal, dm_vPMC };
enum TDetArmamento : uint8_t { da_tpArma, da_nSerie, da_nCano, da_descr };
enum TDetCombustivel : uint8_t {
  dc_cProdANP, dc_CODIF, dc_qTemp, dc_UFCons, dc_CIDE, dc_qBCProd, dc_vAliqProd, dc_vCIDE
};
enum TDetRastro : uint8_t { dr_nLote, dr_qLote, dr_dFab, dr_dVal, dr_cAgreg };

// Sets of the detail fields, one bit per member in member order.
using TDetVeiculos = std::bitset<24>;
using TDetMedicamentos = std::bitset<5>;
using TDetArmamentos = std::bitset<4>;
using TDetCombustiveis = std::bitset<8>;
using TDetRastros = std::bitset<5>;

class TVEZuNFeDANFEClass : public TVEZuDFeDANFeReport {
public:
  TVEZuNFeDANFEClass();

  TImprimirUnidQtdeValor ImprimeValor = iuComercial;
  bool ImprimeDescPorPercentual = false;
  bool ImprimeDetalhamentoEspecifico = true;
  TdfImprimeDescAcrescItem ImprimeDescAcrescItem = idaiSempre;
  TPosRecibo PosCanhoto = prCabecalho;
  TPosReciboLayout PosCanhotoLayout = prlPadrao;
  bool ExibeResumoCanhoto = true;
  std::string TextoResumoCanhoto;
  bool ExibeCampoFatura = true;
  bool ExibeDadosISSQN = false;
  bool ExibeDadosDocReferenciados = true;
  bool ExibeDadosInscricaoSuframa = true;
  TDetVeiculos DetVeiculos;
  TDetMedicamentos DetMedicamentos;
  TDetArmamentos DetArmamentos;
  TDetCombustiveis DetCombustiveis;
  TDetRastros DetRastros;
  bool ExpandirDadosAdicionaisAuto = false;
  TdfInformacoesDePagamento ExibeCampoDePagamento = eipNunca;

  TdfPercentualTributos TributosPercentual() const { return FTributosPercentual; }
  // Any base but ptPersonalizado zeroes the fixed percentage.
  void AtribuiTributosPercentual(TdfPercentualTributos Valor);
  double TributosPercentualPersonalizado() const { return FTributosPercentualPersonalizado; }
  // Kept only under ptPersonalizado; 0 otherwise.
  void AtribuiTributosPercentualPersonalizado(double Valor);

  std::string MontaComplementoItem(const TNFe& NFe, int Item) const override;
  virtual std::string MontaDetalheVeiculo(const TNFe& NFe, int Item) const;
  virtual std::string MontaDetalheMedicamentos(const TNFe& NFe, int Item) const;
  virtual std::string MontaDetalheArmamentos(const TNFe& NFe, int Item) const;
  virtual std::string MontaDetalheCombustivel(const TNFe& NFe, int Item) const;
  virtual std::string MontaDetalheRastros(const TNFe& NFe, int Item) const;
  // The discount, or with ImprimeDescPorPercentual its percentage of the
  // quantity times the unit price, exact and rounded once to two places.
  virtual TDecimal CalculaDescontoItem(Currency vDesc, const TDecimal& vUnCom, Currency qCom) const;
  virtual std::string MontaDocumentosReferenciados(const TNFe& NFe) const;
  virtual std::string MontaTextoContingencia(const TNFe& NFe) const;
  virtual double CalculaPercentualTributos(double vTotTrib, double vProd, double vNF) const;
  virtual std::string MontaTributosItem(const TNFe& NFe, int Item) const;

  bool MostraDescAcrescItem(double Valor) const;
  std::string MontaProtocoloAutorizacao(const TNFe& NFe) const;
  std::string MontaInscricaoSuframa(const TNFe& NFe) const;
  std::string MontaPagamentos(const TNFe& NFe) const;
  // Every ";" made a line break.
  std::string MontaInformacoesComplementares(const TNFe& NFe) const;

protected:
  std::string NomeClasse() const override { return "TVEZuNFeDANFEClass"; }

private:
  TdfPercentualTributos FTributosPercentual = ptValorProdutos;
  double FTributosPercentualPersonalizado = 0;
};
