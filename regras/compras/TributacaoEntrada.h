#pragma once
// The tax dialog of an incoming invoice item without its window: the values
// of its edits and combos, which are enabled and editable, the eight
// recalculation locks, the opening, one calculation per value, the effect of
// leaving each edit, the situation changes, "Força Recalculo" and the values
// written back. Exact decimals, each tax rounded once to the cent; the
// window only moves values between its controls and this object.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Decimal.h"

namespace RegrasTributacaoEntrada {

// The item's 34 tax columns in the caller's order, then the panel's edits.
// A combo's value is its key (0 none).
enum class TCampoEntrada {
  OrigemMercadoria,
  SituacaoIcms,
  ReducaoIcms,
  BaseIcms,
  AliquotaIcms,
  ValorIcms,
  IvaST,
  ReducaoST,
  BaseST,
  AliquotaST,
  ValorST,
  BaseFCPST,
  PercFCPST,
  ValorFCPST,
  BaseSTAnterior,
  PercSTAnterior,
  ValorSTAnterior,
  BaseFCPSTAnterior,
  PercFCPSTAnterior,
  ValorFCPSTAnterior,
  ValorIcmsSubstituto,
  SituacaoIpi,
  EnquadramentoIpi,
  BaseIpi,
  AliquotaIpi,
  ValorIpi,
  SituacaoPis,
  BasePis,
  AliquotaPis,
  ValorPis,
  SituacaoCofins,
  BaseCofins,
  AliquotaCofins,
  ValorCofins,
  ValorMercadoria,
  ValorTotal,
  FreteProporcional,
  DescontoProporcional,
  SeguroProporcional,
  DespAcessProporcional,
};
inline constexpr int QuantidadeColunasItem = static_cast<int>(TCampoEntrada::ValorCofins) + 1;
inline constexpr int QuantidadeCamposEntrada = static_cast<int>(TCampoEntrada::DespAcessProporcional) + 1;

enum class TTravaEntrada { ValorIcms, BaseIcms, ValorIpi, BaseIpi, ValorPis, BasePis, ValorCofins, BaseCofins };
inline constexpr int QuantidadeTravasEntrada = static_cast<int>(TTravaEntrada::BaseCofins) + 1;

// What the caller hands over besides the item's columns.
struct TArgumentosEntrada {
  bool SomenteConsulta = false;
  bool Exibe = true;
  std::string SimplesNacional = "N";  // the supplier's
  bool CalculaIcms = false, CalculaIpi = false, CalculaPis = false, CalculaCofins = false;
  TDecimal ValorMercadoria, Frete, Seguro, Despesas, Desconto;  // the item's total and shares
  int TipoCalculoIcms = 2;
  std::string FreteSeguroDespAcessBaseIpi = "N";
  std::string RecalculoAutomaticoImpostos = "S";
  bool AbateIcmsBasePisCofins = false;
  bool CalculaBaseIcmsDiferido = false;  // the store's setting
};

class TTributacaoEntrada {
public:
  static constexpr const char* MensagemEnquadramentoIncompativel =
      "Código de Situação Tributária do IPI incompatível com o Código de Enquadramento Legal do IPI.";

  TTributacaoEntrada(const TArgumentosEntrada& Argumentos, const std::array<TDecimal, QuantidadeColunasItem>& Item);

  // Fills the controls, chooses the situations and recalculates what the
  // operation and the stored values allow.
  void Abre();
  bool Exibe() const { return FArgumentos.Exibe || FArgumentos.SomenteConsulta; }

  TDecimal Valor(TCampoEntrada Campo) const { return FValores[Indice(Campo)]; }
  int Chave(TCampoEntrada Combo) const { return static_cast<int>(Valor(Combo).Unidades()); }
  // The user's typing, kept as it is until the edit is left; nothing changes while read-only.
  void AtribuiValor(TCampoEntrada Campo, const TDecimal& Valor) {
    if (!SomenteConsulta()) FValores[Indice(Campo)] = Valor;
  }
  void EntraNoCampo(TCampoEntrada Campo);
  // The effects of leaving an edit whose value differs from its value on entering.
  void SaiDoCampo(TCampoEntrada Campo);
  // A combo given a new key runs its situation change (none while read-only or confirming).
  void EscolheChave(TCampoEntrada Combo, int Chave);

  bool Habilitado(TCampoEntrada Campo) const { return FHabilitados[Indice(Campo)]; }
  bool Editavel(TCampoEntrada Campo) const { return FEditaveis[Indice(Campo)]; }
  bool Trava(TTravaEntrada T) const { return FTravas[static_cast<int>(T)]; }
  bool SomenteConsulta() const { return FArgumentos.SomenteConsulta; }
  bool SimplesNacional() const { return FArgumentos.SimplesNacional == "S"; }
  std::string TextoCancela() const { return SomenteConsulta() ? "Fechar" : "C&ancela"; }

  void ForcaRecalculo();
  // The first enabled required combo left empty; none: confirmed.
  std::optional<TCampoEntrada> Confirma();
  bool Confirmado() const { return FConfirmado; }
  // Code: the IPI situation's code as its list shows it; Grupo: the framework's GRUPOCST.
  static bool EnquadramentoCompativel(int CodigoSituacaoIpi, std::string_view Grupo);
  static bool Obrigatorio(TCampoEntrada Campo);

  // The item's columns as written back: money and percentages at four
  // decimals, the four shares after them.
  std::array<TDecimal, QuantidadeColunasItem> ColunasItem() const;
  TDecimal DescontoEditado() const { return Valor(TCampoEntrada::DescontoProporcional); }

  void CalculaBaseIcms();
  void CalculaValorIcms();
  void CalculaBaseIcmsST();
  void CalculaValorIcmsST();
  void CalculaValorFCPST();
  void CalculaBaseIpi();
  void CalculaValorIpi();
  void CalculaBasePis();
  void CalculaValorPis();
  void CalculaBaseCofins();
  void CalculaValorCofins();

private:
  using enum TCampoEntrada;
  static int Indice(TCampoEntrada C) { return static_cast<int>(C); }
  TDecimal V(TCampoEntrada C) const { return Valor(C); }
  void Poe(TCampoEntrada C, const TDecimal& Valor) { FValores[Indice(C)] = Valor; }
  bool Pode(TTravaEntrada T) const { return Trava(T); }
  void Libera(TTravaEntrada T) {
    if (!Automatico()) FTravas[static_cast<int>(T)] = false;
  }
  void LigaTravas(bool Sim) { FTravas.fill(Sim); }
  void Habilita(TCampoEntrada C, bool Sim = true) { FHabilitados[Indice(C)] = Sim; }
  void DesabilitaZera(TCampoEntrada C);
  bool Automatico() const { return FArgumentos.RecalculoAutomaticoImpostos == "S"; }
  TDecimal BaseIcmsDosValores() const;
  bool GuardasST() const;

  void TrataSituacaoIcms();
  void TrataSituacaoIpi();
  void TrataSituacaoPisCofins(bool Pis);
  void RecalculaPisCofins();
  void RecalculaIcmsST();

  TArgumentosEntrada FArgumentos;
  std::array<TDecimal, QuantidadeCamposEntrada> FValores{};
  std::array<bool, QuantidadeCamposEntrada> FHabilitados{};
  std::array<bool, QuantidadeCamposEntrada> FEditaveis{};
  std::array<bool, QuantidadeTravasEntrada> FTravas{};
  TDecimal FDescontoEntrada, FAliquotaIpiEntrada, FAliquotaPisEntrada, FAliquotaCofinsEntrada;
  TCampoEntrada FCampoEntrado = ValorMercadoria;
  TDecimal FValorAoEntrar;
  bool FConfirmado = false, FConfirmando = false;
};

}  // namespace RegrasTributacaoEntrada
