#pragma once
// The taxes of one goods item of an outgoing invoice, recalculated straight
// into the item's values: II, IPI, the ICMS family (own ICMS with deferral,
// the Simples Nacional credit, the Free Trade Zone discount, the effective
// ICMS, ST with FCP-ST and the interstate sharing with the destination's FCP),
// PIS, COFINS and the approximate total of taxes.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/ArredondaInteiro.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/funcoes/LibFuncoesNumero.h"

// A number held at its column's decimals: a value written is rounded half away
// from zero, as the dataset's decimal field stores it. It keeps the same value
// as a decimal beside it, so the rules read and write it exactly.
template <int Decimais>
class TValorColuna {
public:
  TValorColuna(long double Valor = 0) { *this = Valor; }
  TValorColuna(const TDecimal& Valor) { *this = Valor; }
  TValorColuna& operator=(long double Valor) {
    if (Valor == 0 || !std::isfinite(Valor)) {
      // What is no number has no decimal.
      FValor = static_cast<double>(Valor);
      FDecimal = TDecimal();
      return *this;
    }
    FValor = static_cast<double>(Arredonda(Decimais, Valor));
    const double Escalado = FValor * Potencia();
    FDecimal = std::fabs(Escalado) < 0x1p50 ? TDecimal(static_cast<int64_t>(ArredondaParaInteiro(Escalado)), Decimais)
                                            : TDecimal::DeDuplo(FValor, Decimais);
    return *this;
  }
  // The same value as writing Valor.ParaReal().
  TValorColuna& operator=(const TDecimal& Valor) {
    if (Valor.EhZero()) {
      FDecimal = TDecimal(0, Decimais);
      FValor = 0;
      return *this;
    }
    FDecimal = Valor.Escala() == Decimais ? Valor : Valor.ComEscala(Decimais);
    const int64_t Unidades = FDecimal.Unidades();
    if (Unidades > -(int64_t{1} << 40) && Unidades < (int64_t{1} << 40))
      FValor = Unidades == 0 ? 0.0 : static_cast<double>(Unidades) / Potencia();
    else
      FValor = static_cast<double>(Arredonda(Decimais, Valor.ParaReal()));
    return *this;
  }
  operator long double() const { return FValor; }
  const TDecimal& Decimal() const { return FDecimal; }

private:
  static constexpr double Potencia() {
    double P = 1;
    for (int I = 0; I < Decimais; ++I) P *= 10;
    return P;
  }
  // What rounding at the column leaves is a double.
  double FValor = 0;
  TDecimal FDecimal;
};

using TValor2 = TValorColuna<2>;
using TValor4 = TValorColuna<4>;
using TQuantidade = TValorColuna<6>;

// The tax fields of an item (ITENSNOTAFISCALSAIDA), at their columns' scales.
// FK_SituacaoTributariaSimples holds the CSOSN code; the other situations
// hold their keys.
struct TValoresTributosItem {
  int FK_GradeProdutos = 0;
  int FK_TipoProduto = 0;  // 10: a service
  TQuantidade QuantidadeItem, QuantidadeEstoque;
  TQuantidade ValorUnitario;
  TValor2 ValorTotal;
  TValor2 FreteProporcional, SeguroProporcional, DespAcessoriaProporcional, DescontoProporcional;
  std::string Faturamento = "S";
  std::string LancaMatPrimaBenef = "N";
  TValor2 CalcPercMatPrimaBenef, ValorMatPrimaBenef;
  TValor2 PercentualTotalImpostos, ValorTotalImpostos;

  int FK_OrigemMercadoria = 0;
  TValor2 BaseII, AliquotaII, ValorII, DespesasAduaneiras, ValorIOFImportacao, ValorAFRMM;

  int FK_SituacaoTributariaIcms = 0;
  int FK_SituacaoTributariaSimples = 0;
  TValor4 ReducaoIcms;
  TValor2 BaseIcms, AliquotaIcms, ValorIcms;
  TValor2 PercIcmsDiferido, ValorIcmsDiferido, ValorIcmsOperacao;
  TValor2 ValorIcmsSimples, ValorIcmsZFM;
  TValor2 AliquotaIcmsOpPropria, ReducaoIcmsOpPropria;
  std::string CalculaSTPorCargaMedia = "N";
  int STDigitada = 0;  // 1: the ST base and value typed on the tax dialog
  TValor4 IvaSubstTrib, ReducaoIcmsSubstTrib;
  TValor2 BaseIcmsSubstTrib, AliquotaIcmsSubstTrib, ValorIcmsSubstTrib;
  TValor2 BaseFCPST, PercFCPST, ValorFCPST, ValorIcmsSubstituto;
  TValor2 BaseIcmsSTAnterior, PercIcmsSTAnterior, ValorIcmsSTAnterior;
  TValor2 BaseFCPSTAnterior, PercFCPSTAnterior, ValorFCPSTAnterior;
  TValor4 ReducaoIcmsEfetivo;
  TValor2 BaseIcmsEfetivo, AliquotaIcmsEfetivo, ValorIcmsEfetivo;
  TValor2 BaseIcmsUFDestino, AliquotaFCPUFDestino, AliquotaIcmsUFDestino, AliquotaIcmsInterestadual,
      PercPartilhaInterestadual, ValorFCPUFDestino, ValorIcmsInterestUFDestino, ValorIcmsInterestUFRemetente;

  int FK_SituacaoTributariaIpi = 0;
  int FK_EnquadramentoIpi = 0;
  TValor2 BaseIpi, AliquotaIpi, ValorIpi, PercentualIpiDevolvido, ValorIpiDevolvido;

  int FK_TipoCalculoPisCofins = 0;  // 1 and 3 by percentage, others by quantity
  int FK_SituacaoTributariaPis = 0;
  TValor2 BasePis, AliquotaPis;
  TValor4 ValorUnitarioPis;
  TValor2 ValorPis, ValorPisZFM;
  int FK_SituacaoTributariaCofins = 0;
  TValor2 BaseCofins, AliquotaCofins;
  TValor4 ValorUnitarioCofins;
  TValor2 ValorCofins, ValorCofinsZFM;
};

// The store settings the rules read ("S" turns a flag on).
struct TConfiguracaoTributacao {
  std::string SimplesNacional = "N";  // "S", "N", or "E" above the sub-limit
  std::string UsaValorUnitarioCIF = "N";
  std::string CalculaBaseIcmsDiferido = "N";
  std::string AbateIcmsBasePisCofins = "N";
  std::string FreteSeguroDespAcessPisCofins = "N";
  std::string DescontaImpostosZFM = "N";
  std::string CalculaPartilhaIcms = "N";
  std::string DescontoForaBaseIpi = "S";  // the unconditional discount leaves the IPI base

  bool operator==(const TConfiguracaoTributacao&) const = default;
};

// The invoice's operation row.
struct TOperacaoTributacao {
  std::string OperacaoImportacao = "N";
  std::string CalculaIcmsSubstTrib = "S";
  std::string CalculaPartilhaIcms = "S";
  std::string OperacaoVenda = "S";
  int FK_FinalidadeEmissaoNF = 1;  // 4: a return of goods
  std::string BasePisCofinsManual = "N";
  TValor2 PercentualPis, PercentualCofins;
  std::string RecalculoAutomaticoImpostos = "S";
  std::string CalculaII = "N", CalculaIcms = "S", CalculaIpi = "S", CalculaPis = "S", CalculaCofins = "S";

  bool operator==(const TOperacaoTributacao&) const = default;
};

// The invoice's customer row.
struct TClienteTributacao {
  int FK_Paises = 1;  // 1: Brazil
  int FK_Estados = 0;
  std::string SiglaEstado;
  std::string PessoaJuridica = "S";
  std::string CPF;
  std::string InscricaoEstadual;
  std::string ConsumidorFinal = "N";
  std::string ContribuinteIcms = "S";
  int FK_MotivoIsencaoIcms = 0;  // 8: the Free Trade Zone
  std::string SimplesNacional = "N";
  // The customer's state: the difference of rates on a double base, with its FCP in the gross-up.
  std::string DifalBaseDupla = "N";
  std::string FcpNaBaseDupla = "N";

  bool operator==(const TClienteTributacao&) const = default;
};

// What the rules read outside the item: settings, operation, customer, the
// company's state and the invoice's header.
struct TContextoTributacao {
  TConfiguracaoTributacao Configuracao;
  TOperacaoTributacao Operacao;
  TClienteTributacao Cliente;
  int FK_EstadosEmpresa = 0;
  TDateTime DataEmissao = 0;
  int FK_TipoCalculoIcms = 1;
  TValor2 AliquotaIcmsSimples;  // taken from AliquotaIcmsSimplesVigente while 0
  std::string FreteSeguroDespAcessBaseIpi = "N";
  std::function<TDecimal()> AliquotaIcmsSimplesVigente;
};

// The product's earlier-ST values per stock unit.
struct TSTAnteriorProduto {
  TDecimal BaseIcmsSTAnterior, PercIcmsSTAnterior, ValorIcmsSTAnterior;
  TDecimal BaseFCPSTAnterior, PercFCPSTAnterior, ValorFCPSTAnterior;
  TDecimal ValorIcmsSubstituto;
};

// II, IPI, the ICMS family and PIS/COFINS in the order the ICMS and the
// PIS/COFINS bases need, then the total of taxes.
void RecalculaImpostosItem(TValoresTributosItem& Item, TContextoTributacao& Contexto);
void CalculaIIItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto);
void CalculaIpiItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto);
// Writes the invoice's Simples rate when it is 0.
void CalculaIcmsItem(TValoresTributosItem& Item, TContextoTributacao& Contexto);
void CalculaIcmsSTItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto);
void CalculaPartilhaIcmsItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto);
void CalculaPisItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto);
void CalculaCofinsItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto);
void CalculaTotalImpostosItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto);
void CalculaMatPrimaBenefItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto);
// The percentage of a typed raw-material value; 0 on an item whose total is 0.
void CalculaPercMatPrimaBenefItem(TValoresTributosItem& Item);
void CalculaValorTotalItem(TValoresTributosItem& Item, const TContextoTributacao& Contexto);
void CarregaSTAnteriorItem(TValoresTributosItem& Item, const TSTAnteriorProduto& Produto);

bool ClienteRecebeIcmsEfetivo(const TClienteTributacao& Cliente);
// The buyer's NF-e registration indicator (1, 2 or 9).
int IndicadorIEDoCliente(const TClienteTributacao& Cliente);
// Whether the law lets the item's IPI into its ICMS base for this buyer.
bool IpiNaBaseIcmsDoCliente(const TContextoTributacao& Contexto);
