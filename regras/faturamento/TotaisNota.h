#pragma once
// An outgoing invoice's money without a window: the sums of its items, the
// taxes a company customer retains on its services (with the base of his
// earlier invoices) and the invoice total. The sums and the total are exact
// decimals of the items' columns; each retention is rounded once, half away
// from zero, to the cent its column keeps, and its floor compares the exact
// value.
#include <functional>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

namespace RegrasTotaisNota {

// An item as the sums read it: its columns' exact values.
struct TItemSoma {
  bool Servico = false;  // FK_TipoProduto 10
  bool IncorporaNoTotal = false;
  bool TributadoInss = false;
  int TipoCalculoPisCofins = 0;
  TDecimal ValorTotal, ValorPis, ValorCofins, ValorTotalImpostos, ValorMaoObraBenef, ValorMatPrimaBenef;
  TDecimal PesoBruto, PesoLiquido, Quantidade;
  TDecimal ValorII, BaseIcms, ValorIcms, ValorIcmsZFM, ValorIcmsSimples;
  TDecimal BaseIcmsST, ValorIcmsST, BaseFCPST, ValorFCPST, ValorFCPSTAnterior;
  TDecimal BaseIpi, ValorIpi, ValorIpiDevolvido, ValorPisZFM, ValorCofinsZFM;
  TDecimal IcmsUFDestino, IcmsUFRemetente, FCPUFDestino;
};

// Exact sums of the items' values as their columns hold them (up to 6 decimals).
struct TSomasNota {
  TDecimal Impostos, MaoObra, MatPrima;
  TDecimal Servicos, PisServico, CofinsServico, BaseInssItens;
  TDecimal Produtos, PesoBruto, PesoLiquido, Mercadorias;
  TDecimal II, BaseIcms, Icms, IcmsZFM, IcmsSimples, BaseIcmsST, IcmsST;
  TDecimal BaseFCPST, FCPST, FCPSTAnterior, BaseIpi, Ipi, IpiDevolvido;
  TDecimal PisZFM, CofinsZFM, Quantidade, IcmsUFDestino, IcmsUFRemetente, FCPUFDestino;
  TDecimal PisMercadorias, CofinsMercadorias;
};

// The item added where it counts: a service only to the services' and
// every item's sums; goods outside the total only to the products and weights.
void SomaItemNota(TSomasNota& Somas, const TItemSoma& Item);
// What SomaItemNota added, taken back.
void RetiraItemNota(TSomasNota& Somas, const TItemSoma& Item);

// The operation's retention rates and flags.
struct TOperacaoRetencoes {
  TDecimal PercentualInss, PercentualIr, PercentualPis, PercentualCofins, PercentualCsll;
  bool AbateEquiptosVT = false;
};

// The customer's earlier invoices that count towards this one: their
// service base and what they already retained.
struct TRetencoesAnteriores {
  TDecimal Base, Pis, Cofins, Csll, Ir;
};

// A retention's floor: the value it is dropped below, or at and below.
struct TLimiteRetencao {
  enum TComparacao { AbaixoDe, NaoMaiorQue };
  TDecimal Valor;
  TComparacao Comparacao = NaoMaiorQue;
  bool Dispensa(const TDecimal& Retencao) const {
    return Comparacao == AbaixoDe ? Retencao < Valor : Retencao <= Valor;
  }
};

// The retentions' floors and dates, current law by default: INSS below the
// 10,00 minimum of a collection document; IR of 10,00 or less; PIS, COFINS
// and CSLL of 10,00 or less together. Before InicioRetencaoPorNota the three
// follow the monthly 5.000,00 floor over the earlier invoices; from it each
// invoice on its own value, or with AcumulaRetencoesMes over the earlier
// invoices of the month less what they retained.
struct TLimitesRetencao {
  TLimiteRetencao Inss{TDecimal(1000, 2), TLimiteRetencao::AbaixoDe};
  TLimiteRetencao Ir{TDecimal(1000, 2), TLimiteRetencao::NaoMaiorQue};
  TLimiteRetencao PisCofinsCsll{TDecimal(1000, 2), TLimiteRetencao::NaoMaiorQue};
  TDecimal PisoMensalPisCofinsCsll{500000, 2};
  TDateTime InicioRetencaoPorNota = EncodeDate(2015, 6, 22);
  bool AcumulaRetencoesMes = false;
};

// The other values of each setting: INSS dropped when not above 29,00, the
// monthly floor up to 22/06/2015 inclusive and the month accumulated after it.
TLimitesRetencao LimitesRetencaoMensais();

struct TEntradaRetencoes {
  TDecimal Servicos, BaseInssItens;
  TDecimal PercentualIss;
  bool PessoaJuridica = false;
  int Pais = 0;  // 1: the home country
  TDateTime DataEmissao = 0;
  bool IrCumulativo = false;
  TOperacaoRetencoes Operacao;
  TDecimal BaseIrAtual;  // kept when nothing is retained
  TLimitesRetencao Limites;
  bool SemIssNoExterior = false;  // an exported service bears no ISS
};

// Every value to the cent.
struct TRetencoesNota {
  TDecimal Iss, BaseInss, Inss, VTServico, EquiptosServico;
  TDecimal BaseIr, Ir, Pis, Cofins, Csll, OutrosImpServ;
};

// The retentions of the invoice's services. Anteriores is asked only when
// the customer is a company of the home country with services and IR is
// cumulative, the invoice falls before InicioRetencaoPorNota or the month
// accumulates.
TRetencoesNota RetencoesNota(const TEntradaRetencoes& Entrada, const std::function<TRetencoesAnteriores()>& Anteriores);

// The header values the total reads back.
struct TEntradaTotal {
  bool OperacaoImportacao = false, UsaValorUnitarioCIF = false;
  TDecimal Mercadorias, Servicos;  // sums of the last item pass
  TDecimal TotalMercadorias, ValorFrete, ValorSeguro, ValorDespAcessoria, DespesasAduaneiras;
  TDecimal TotalIcms, TotalIpi, ValorPisMercadorias, ValorCofinsMercadorias, ValorII;
  TDecimal ValorAFRMM;
  TDecimal ValorIcmsZFM, ValorPisZFM, ValorCofinsZFM, ValorTotalDesconto;
  TDecimal ValorIcmsSubstTrib, ValorFCPST, ValorIpiDevolvido;
};

// TotalNotaSaida, the NF-e's vNF: an import adds its taxes and expenses and
// subtracts nothing; any other invoice adds to its goods and services the
// expenses, IPI, ST and FCP-ST and subtracts the reliefs and discount, never
// the own ICMS nor a withheld tax. Summed exactly and rounded once to the cent.
TDecimal TotalNotaSaida(const TEntradaTotal& E);

// What the customer withholds and pays apart: IR, INSS, the ISS where the
// operation withholds it, and PIS, COFINS and CSLL. The receivable takes the
// invoice's total less it.
struct TRetidoNota {
  bool RetemIss = false;
  TDecimal Ir, Inss, Iss, OutrosImpServ;
};
TDecimal TotalRetido(const TRetidoNota& R);

}  // namespace RegrasTotaisNota
