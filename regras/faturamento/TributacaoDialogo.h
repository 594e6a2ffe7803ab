#pragma once
// The taxation dialog of an item without its window: the values of its edits
// (at their pictures' decimals), which controls are enabled and editable, the
// recalculation permissions, the opening, the calculations, the situation
// handlers, the effects of leaving an edit, the confirmation and the writing
// back into the item. The window only moves values between its controls and
// this object.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "regras/faturamento/TributacaoItem.h"

// The dialog's edits and combos, named as the window's controls. A combo's
// value is its key (the CSOSN code in the Simples list).
enum class TControleTributacao {
  ENValorMercadoria,
  ENFreteProporcional,
  ENSeguroProporcional,
  ENDespAcessProporcional,
  ENDescProporcional,
  ENValorTotal,
  DBLCBOrigemMercadoria,
  ENBaseII,
  ENAliquotaII,
  ENValorII,
  ENValorDespesasAduaneiras,
  ENValorIOFImportacao,
  ENValorAFRMM,
  DbLCBSituacaoTributariaIcms,
  ENReducaoIcms,
  ENBaseCalcIcms,
  ENAliquotaICMS,
  ENValorIcms,
  ENPercIcmsDiferido,
  ENValorIcmsDiferido,
  ENValorIcmsOper,
  ENAliquotaIcmsSimples,
  ENValorIcmsSimples,
  ENIVAST,
  ENReducaoIcmsST,
  ENBaseCalculoIcmsST,
  ENAliquotaIcmsST,
  ENValorIcmsST,
  ENBaseFCPST,
  ENPercFCPST,
  ENValorFCPST,
  ENValorIcmsSubstituto,
  ENBaseIcmsSTAnterior,
  ENAliquotaIcmsSTAnterior,
  ENValorIcmsSTAnterior,
  ENBaseFCPSTAnterior,
  ENAliquotaFCPSTAnterior,
  ENValorFCPSTAnterior,
  ENReducaoIcmsEfetivo,
  ENBaseIcmsEfetivo,
  ENAliquotaIcmsEfetivo,
  ENValorIcmsEfetivo,
  ENBaseIcmsUFDestino,
  ENAliquotaFCPUFDestino,
  ENAliquotaIcmsUFDestino,
  ENAliquotaIcmsInterestadual,
  ENPercPartilhaInterestadual,
  ENValorFCPUFDestino,
  ENValorIcmsInterestUFDestino,
  ENValorIcmsInterestUFRemetente,
  DBLCBSituacaoTributariaIpi,
  DBLCBEnquadramentoIPI,
  ENBaseCalcIpi,
  ENAliquotaIPI,
  ENValorIpi,
  ENPercentualIpiDevolvido,
  ENValorIpiDevolvido,
  DBLCBTipoCalculoPisCofins,
  DBLCBSituacaoTributariaPis,
  ENBasePis,
  ENAliquotaPis,
  ENValorUnitarioPis,
  ENValorPis,
  DBLCBSituacaoTributariaCofins,
  ENBaseCofins,
  ENAliquotaCofins,
  ENValorUnitarioCofins,
  ENValorCofins,
};
inline constexpr int QuantidadeControlesTributacao = static_cast<int>(TControleTributacao::ENValorCofins) + 1;

// The dialog's group boxes; Valores is the panel of the item's values.
enum class TGrupoTributacao {
  Valores,
  OrigemImportacao,
  Icms,
  SimplesCredito,
  IcmsST,
  STAnterior,
  IcmsEfetivo,
  Partilha,
  Ipi,
  Pis,
  Cofins,
};
inline constexpr int QuantidadeGruposTributacao = static_cast<int>(TGrupoTributacao::Cofins) + 1;

// The ten recalculation permissions; the ICMS ones also govern ST, FCP-ST,
// the Simples credit and the effective ICMS.
enum class TPermissaoRecalculo {
  ValorII,
  ValorIcms,
  ValorIpi,
  ValorPis,
  ValorCofins,
  BaseII,
  BaseIcms,
  BaseIpi,
  BasePis,
  BaseCofins,
};
inline constexpr int QuantidadePermissoesRecalculo = static_cast<int>(TPermissaoRecalculo::BaseCofins) + 1;

// The facts the caller hands over besides the item's fields.
struct TArgumentosTributacao {
  bool Exibe = true;  // false: a silent run, always written back
  bool CalculaIcms = true, CalculaIpi = true, CalculaPis = true, CalculaCofins = true;
  long double Quantidade = 0;  // for the per-unit PIS and COFINS
  long double ValorMercadoria = 0;
  long double ValorMatPrimaBenef = 0;
  int TipoCalculoIcms = 1;
  std::string FreteSeguroDespAcessBaseIpi = "N";
  std::string OperacaoImportacao = "N";
  std::string RecalculoAutomaticoImpostos = "S";
  bool Devolucao = false;
  bool RecebeIcmsEfetivo = false;
  bool IpiNaBaseIcms = false;  // the law lets the IPI into the ICMS base
  long double AliquotaIcmsOpPropria = 0, ReducaoIcmsOpPropria = 0;
  bool TemValorAFRMM = true;  // false: the caller has no AFRMM field
  long double AliquotaIcmsSimples = 0;
  bool STPorCargaMedia = false;
  std::string BasePisCofinsManual = "N";
  // The origin row's CODIGO for its key (the origin is tested by code).
  std::function<int(int Chave)> CodigoOrigemMercadoria;
};

// The outgoing invoice's arguments for its current item; the origin's code
// lookup is left to the caller.
TArgumentosTributacao ArgumentosTributacaoNota(const TValoresTributosItem& Item, const TContextoTributacao& Contexto);

class TTributacaoDialogo {
public:
  static constexpr const char* MensagemEnquadramentoIncompativel =
      "Código de Situação Tributária do IPI incompatível com o Código de Enquadramento Legal do "
      "IPI.";

  TTributacaoDialogo(const TConfiguracaoTributacao& Configuracao, const TArgumentosTributacao& Argumentos,
                     TValoresTributosItem& Item, bool ModoServico, bool SomenteConsulta);

  // Loads the item, chooses the situations, recalculates what the operation
  // allows; the item's regime situation is written at once.
  void Abre();
  // Whether the window is shown modally.
  bool Exibe() const { return FArgumentos.Exibe || FSomenteConsulta; }
  // Writes the item back when confirmed or silent; answers whether it did.
  bool Conclui();

  // The decimals of the control's picture (0 for a combo) and its group.
  static int Decimais(TControleTributacao Controle);
  static TGrupoTributacao Grupo(TControleTributacao Controle);
  // Whether confirming needs the combo filled.
  static bool Obrigatorio(TControleTributacao Controle);

  long double Valor(TControleTributacao Controle) const;
  void AtribuiValor(TControleTributacao Controle, long double Valor);
  // A combo showing a new key runs its situation handler.
  void EscolheChave(TControleTributacao Combo, int Chave);
  void EntraNoControle(TControleTributacao Controle);
  // Runs the effects of leaving an edit whose value changed since it was entered.
  void SaiDoControle(TControleTributacao Controle);

  bool Habilitado(TControleTributacao Controle) const;
  bool Editavel(TControleTributacao Controle) const;
  bool GrupoVisivel(TGrupoTributacao Grupo) const;
  bool Permissao(TPermissaoRecalculo P) const { return FPermissoes[static_cast<int>(P)]; }
  bool ConfirmaVisivel() const { return !FSomenteConsulta; }
  bool ForcaRecalculoVisivel() const { return !FSomenteConsulta; }
  std::string TextoCancela() const { return FSomenteConsulta ? "Fechar" : "C&ancela"; }
  bool SimplesNacional() const { return FConfiguracao.SimplesNacional == "S"; }
  bool ModoServico() const { return FModoServico; }

  void ForcaRecalculo();
  // The first empty required control, in tab order; none: confirmed.
  std::optional<TControleTributacao> Confirma();
  bool Confirmado() const { return FConfirmado; }
  // Code: the IPI situation's CODIGO (0 to 5, 9); Grupo: the enquadramento's GRUPOCST.
  static bool EnquadramentoCompativel(int CodigoSituacaoIpi, std::string_view Grupo);
  // The item's fields in the order the last write-back wrote them.
  const std::vector<std::string>& CamposEscritos() const { return FCamposEscritos; }

  void CalculaBaseII();
  void CalculaValorII();
  void CalculaBaseIpi();
  void CalculaValorIpi();
  void CalculaBaseIcms();
  void CalculaValorIcms();
  void CalculaBaseIcmsEfetivo();
  void CalculaValorIcmsEfetivo();
  void CalculaBaseIcmsST();
  void CalculaValorIcmsST();
  void CalculaValorFCPST();
  void CalculaIcmsSimples();
  void CalculaBasePis();
  void CalculaValorPis();
  void CalculaBaseCofins();
  void CalculaValorCofins();
  void RecalculaPisCofins();

private:
  using enum TControleTributacao;
  // The controls of one of the two contributions, PIS or COFINS.
  struct TPisCofins {
    TControleTributacao Situacao, Base, Aliquota, Unitario, Valor;
    long double AliquotaAbertura, UnitarioAbertura;
    void (TTributacaoDialogo::*CalculaBase)();
    void (TTributacaoDialogo::*CalculaValor)();
  };
  TPisCofins DadosPis() const;
  TPisCofins DadosCofins() const;

  long double V(TControleTributacao C) const { return Valor(C); }
  void Poe(TControleTributacao C, long double Valor) { AtribuiValor(C, Valor); }
  void Habilita(TControleTributacao C, bool Sim = true);
  void DesabilitaZera(TControleTributacao C);
  void HabilitaGrupo(TGrupoTributacao Grupo, bool Sim);
  bool Permite(TPermissaoRecalculo P) const { return Permissao(P); }
  void LigaPermissoes(bool Sim);

  bool Importacao() const { return FArgumentos.OperacaoImportacao == "S"; }
  bool Automatico() const { return FArgumentos.RecalculoAutomaticoImpostos == "S"; }
  bool Cif() const { return FConfiguracao.UsaValorUnitarioCIF == "S"; }
  bool DiferidoTemBase() const { return FConfiguracao.CalculaBaseIcmsDiferido == "S"; }
  bool AbateIcms() const { return FConfiguracao.AbateIcmsBasePisCofins == "S"; }
  int ChaveIcms() const;
  int Chave(TControleTributacao Combo) const { return static_cast<int>(V(Combo)); }
  long double MercadoriaIcms() const;
  long double BaseIcmsDosValores(int Situacao, bool Importa, bool ComCif, bool Diferido, bool Exclusao, int TipoCalculo,
                                 long double Reducao, long double Aliquota) const;
  bool CalculaValoresST() const;
  bool PorPercentual() const;

  void TrataOrigem();
  void TrataSituacaoIcms();
  void TrataSituacaoIcmsSimples(int Chave);
  void TrataSituacaoIcmsNormal(int Chave);
  void TrataSituacaoIpi();
  void TrataSituacaoPisCofins(const TPisCofins& Tributo);
  void TrataTipoCalculoPisCofins();
  void ExecutaTratamento(TControleTributacao Combo);

  void EscolheSituacaoIcms();
  void EscolheSituacaoIpi();
  void EscolheSituacaoPisCofins(const TPisCofins& Tributo, bool OperacaoCalcula, int ChaveItem);
  void RecalculoInicial();
  void EscreveItem();

  TConfiguracaoTributacao FConfiguracao;
  TArgumentosTributacao FArgumentos;
  TValoresTributosItem& FItem;
  bool FModoServico, FSomenteConsulta;
  bool FConfirmado = false, FConfirmando = false, FBaseManual = false;
  long double FDesconto = 0, FMateriaPrima = 0;
  long double FAliquotaIIAbertura = 0, FAliquotaIpiAbertura = 0, FAliquotaPisAbertura = 0, FAliquotaCofinsAbertura = 0,
              FUnitarioPisAbertura = 0, FUnitarioCofinsAbertura = 0;
  std::array<long double, QuantidadeControlesTributacao> FValores{};
  std::array<bool, QuantidadeControlesTributacao> FHabilitados{};
  std::array<bool, QuantidadeControlesTributacao> FEditaveis{};
  std::array<bool, QuantidadeGruposTributacao> FGruposVisiveis{};
  std::array<bool, QuantidadePermissoesRecalculo> FPermissoes{};
  TControleTributacao FControleEntrado = ENValorMercadoria;
  long double FValorAoEntrar = 0;
  int FSTDigitada = 0;  // 1: the ST base or value typed, 0 again with a margin typed
  std::vector<std::string> FCamposEscritos;
};
