#pragma once
// An outgoing invoice's money without a window: the sums of its items, the
// taxes a company customer retains on its services (with the base of his
// earlier invoices) and the invoice total. Values come back unrounded
// where the rules compare them unrounded; a two-decimal field rounds them
// half away from zero when they are written into it.
#include <functional>

#include "platform/base/DataHora.h"

namespace RegrasTotaisNota {

// An item as the sums read it.
struct TItemSoma {
  bool Servico = false;  // FK_TipoProduto 10
  bool IncorporaNoTotal = false;
  bool TributadoInss = false;
  int TipoCalculoPisCofins = 0;
  long double ValorTotal = 0;  // currency, four decimals
  double ValorPis = 0, ValorCofins = 0, ValorTotalImpostos = 0, ValorMaoObraBenef = 0, ValorMatPrimaBenef = 0;
  double PesoBruto = 0, PesoLiquido = 0, Quantidade = 0;
  double ValorII = 0, BaseIcms = 0, ValorIcms = 0, ValorIcmsZFM = 0, ValorIcmsSimples = 0;
  double BaseIcmsST = 0, ValorIcmsST = 0, BaseFCPST = 0, ValorFCPST = 0, ValorFCPSTAnterior = 0;
  double BaseIpi = 0, ValorIpi = 0, ValorIpiDevolvido = 0, ValorPisZFM = 0, ValorCofinsZFM = 0;
  double IcmsUFDestino = 0, IcmsUFRemetente = 0, FCPUFDestino = 0;
};

struct TSomasNota {
  long double Impostos = 0, MaoObra = 0, MatPrima = 0;
  long double Servicos = 0, PisServico = 0, CofinsServico = 0, BaseInssItens = 0;
  long double Produtos = 0, PesoBruto = 0, PesoLiquido = 0, Mercadorias = 0;
  long double II = 0, BaseIcms = 0, Icms = 0, IcmsZFM = 0, IcmsSimples = 0, BaseIcmsST = 0, IcmsST = 0;
  long double BaseFCPST = 0, FCPST = 0, FCPSTAnterior = 0, BaseIpi = 0, Ipi = 0, IpiDevolvido = 0;
  long double PisZFM = 0, CofinsZFM = 0, Quantidade = 0, IcmsUFDestino = 0, IcmsUFRemetente = 0, FCPUFDestino = 0;
  long double PisMercadorias = 0, CofinsMercadorias = 0;
};

// The item added where it counts: a service only to the services' and
// every item's sums; goods outside the total only to the products and weights.
void SomaItemNota(TSomasNota& Somas, const TItemSoma& Item);

// The operation's retention rates and flags.
struct TOperacaoRetencoes {
  double PercentualInss = 0, PercentualIr = 0, PercentualPis = 0, PercentualCofins = 0, PercentualCsll = 0;
  bool AbateEquiptosVT = false;
};

// The customer's earlier invoices that count towards this one: their
// service base and what they already retained.
struct TRetencoesAnteriores {
  double Base = 0, Pis = 0, Cofins = 0, Csll = 0, Ir = 0;
};

struct TEntradaRetencoes {
  long double Servicos = 0, BaseInssItens = 0;
  double PercentualIss = 0;
  bool PessoaJuridica = false;
  int Pais = 0;  // 1: the home country
  TDateTime DataEmissao = 0;
  bool IrCumulativo = false;
  TOperacaoRetencoes Operacao;
  double BaseIrAtual = 0;  // kept when nothing is retained
};

struct TRetencoesNota {
  long double Iss = 0, BaseInss = 0, Inss = 0, VTServico = 0, EquiptosServico = 0;
  long double BaseIr = 0, Ir = 0, Pis = 0, Cofins = 0, Csll = 0, OutrosImpServ = 0;
};

// INSS is retained above 29,00.
constexpr double LimiteRetencaoInss = 29.00;

// The retentions of the invoice's services. Anteriores is asked only when
// the customer is a company of the home country with services.
TRetencoesNota RetencoesNota(const TEntradaRetencoes& Entrada, const std::function<TRetencoesAnteriores()>& Anteriores);

// The header values the total reads back.
struct TEntradaTotal {
  bool OperacaoImportacao = false, UsaValorUnitarioCIF = false, RetemIss = false;
  int TipoCalculoIcms = 0;
  long double Mercadorias = 0, Servicos = 0;  // sums of the last item pass
  double TotalMercadorias = 0, ValorFrete = 0, ValorSeguro = 0, ValorDespAcessoria = 0, DespesasAduaneiras = 0;
  double TotalIcms = 0, TotalIpi = 0, ValorPisMercadorias = 0, ValorCofinsMercadorias = 0, ValorII = 0;
  double ValorAFRMM = 0;
  double ValorIcmsZFM = 0, ValorPisZFM = 0, ValorCofinsZFM = 0, ValorTotalDesconto = 0;
  double ValorIcmsSubstTrib = 0, ValorFCPST = 0, ValorIpiDevolvido = 0;
  double ValorIrRetido = 0, ValorInss = 0, ValorIss = 0, ValorOutrosImpServ = 0;
};

// TotalNotaSaida: an import adds its taxes and expenses and subtracts
// nothing; any other invoice subtracts the reliefs, discount and retentions.
long double TotalNotaSaida(const TEntradaTotal& E);

}  // namespace RegrasTotaisNota
