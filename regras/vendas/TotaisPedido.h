#pragma once
// An order's money on its header: the shares of the header's discount,
// freight, insurance and other expenses carried by each item, the taxes
// withheld on services, the Manaus Free Zone relief and the totals down to
// the net total, summed and rounded once in decimal at the columns' decimals; the last
// included item takes the rest of each share.
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "regras/faturamento/TotaisNota.h"

namespace RegrasPedidoVenda {

// The Free Zone relief's ICMS rate, a percentage.
inline const TDecimal AliquotaIcmsZonaFranca{7, 0};

// The four amounts spread over the items.
struct TRateio {
  TDecimal Desconto, Frete, Seguro, DespAcessoria;
};

// What the apportionment reads of an item.
struct TItemRateio {
  bool IncorporaNoTotal = false;
  TDecimal ValorTotal;
  TDecimal PesoBruto;  // 0 counts as 1
};

// Valor spread over the items marked in Incluidos by their Pesos: each gets
// round(Valor x its weight / the weights' sum, 2) while that leaves something
// of Valor, else the rest; the last one marked takes the rest; the others,
// or all when the weights add up to 0, get 0.
std::vector<TDecimal> RateiaPorPeso(const std::vector<TDecimal>& Pesos, const std::vector<bool>& Incluidos,
                                    const TDecimal& Valor);

// Discount, insurance and other expenses by value, freight by gross weight;
// items not incorporated into the total, or a goods total of 0, get 0.
std::vector<TRateio> RateiaPedido(const std::vector<TItemRateio>& Itens, const TRateio& Cabecalho);

struct TPercentuaisServico {
  TDecimal Iss, Ir, Pis, Cofins, Csll;
};

struct TRetencoesServico {
  TDecimal Iss, Ir, Pis, Cofins, Csll;
  TDecimal OutrosImpServ;  // PIS + COFINS + CSLL
};

// The taxes on the services of a legal person's document of that issue date:
// the ISS and the outgoing invoice's retentions of IR, PIS, COFINS and CSLL
// with the company's floors, the document on its own.
TRetencoesServico RetencoesServico(const TDecimal& Servicos, bool PessoaJuridica,
                                   const TPercentuaisServico& Percentuais, TDateTime DataEmissao,
                                   const RegrasTotaisNota::TLimitesRetencao& Limites);

// An item as the totals read it.
struct TItemTotais {
  bool Servico = false;  // FK_TipoProduto 10: counted in the services total, apart from the goods
  bool IncorporaNoTotal = false;
  TDecimal Quantidade, ValorTotal;
  TDecimal BaseIcms, ValorIcms, BaseIcmsSubstTrib, ValorIcmsSubstTrib;
  TDecimal BaseFCPST, ValorFCPST, BaseIpi, ValorIpi;
  TDecimal PesoBruto, PesoLiquido;
  TRateio Rateio;  // written by the apportionment
};

// The order's header inputs with the order type's, the customer's and the
// store settings' flags.
struct TEntradaTotais {
  TDateTime DataEmissao = 0;
  int TipoCalculoIcms = 0;
  TDecimal DescontoPercentual, DescontoValor;
  TDecimal ValorFrete, ValorSeguro, ValorDespAcessoria;
  TPercentuaisServico Percentuais;
  RegrasTotaisNota::TLimitesRetencao Limites;
  bool OperacaoVenda = false;
  bool PessoaJuridica = false;
  int MotivoIsencaoIcms = 0;
  bool SimplesNacional = false, TotalizaPesoNoPedido = false, SomaQuantidadeVolumes = false;
  bool DescontaImpostosZFM = false;
  bool DescontoSobreMercadorias = false;  // the percentage on the goods without the services
  bool ForcaRateio = false;
};

struct TTotaisPedido {
  TDecimal TotalBruto, ValorServico;
  TRetencoesServico Retencoes;
  bool TotalizaPeso = false;
  TDecimal PesoBruto, PesoLiquido;
  TDecimal DescontoValor;
  bool TotalizaVolumes = false;
  int Volumes = 0;
  TDecimal ValorIcmsZFM, ValorPisZFM, ValorCofinsZFM;
  TDecimal BaseIcms, BaseIcmsSubstTrib, TotalIcms, ValorIcmsSubstTrib;
  TDecimal TotalIpi, BaseIpi, BaseFCPST, ValorFCPST;
  TDecimal TotalLiquido;
};

// The totals of an order being edited; when forced or when the header has a
// discount, freight, insurance or other expenses, the items' shares are
// apportioned again.
TTotaisPedido CalculaTotaisPedido(std::vector<TItemTotais>& Itens, const TEntradaTotais& Entrada);

// The payment plan's state before a recomputation: the taxes billed on
// installment 1 (E) and the plan's amount without them (P).
struct TPlanoAnterior {
  TDecimal ImpostosPrimeiraParcela;
  TDecimal ValorSemImpostos;
};
TPlanoAnterior PlanoAnterior(const TDecimal& ValorTotalDefinicao, bool IcmsST1aParcela, bool Ipi1aParcela,
                             const TDecimal& ValorIcmsSubstTrib, const TDecimal& ValorFCPST, const TDecimal& TotalIpi);

}  // namespace RegrasPedidoVenda
