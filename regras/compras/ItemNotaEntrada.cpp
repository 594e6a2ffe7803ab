/*
 * Fills an incoming invoice item from the product's purchase data and calculates its taxes, prices
 * and quantities. The tax path is IPI, then ICMS, then ST, then PIS and COFINS, each step reading
 * and writing the same item, so the order is part of the result. ICMS and ST rules are called
 * directly with the supplier's data, while IPI, PIS and COFINS go through a context built for the
 * purpose.
 */
#include "regras/compras/ItemNotaEntrada.h"

#include "regras/faturamento/ItemNota.h"
#include "regras/impostos/LibImpostos.h"

namespace RegrasItemNotaEntrada {

namespace {

const TDecimal ZeroEntrada, CemEntrada(100, 0);

template <int N>
const TDecimal& DecEntrada(const TValorColuna<N>& Valor) {
  return Valor.Decimal();
}

// Clears margin, rates and reduction along with the amounts. If the item later gets a situation
// with ST, CalculaSTEntrada stops at its zero test until margin and rates are filled again.
void ZeraSTEntrada(TValoresTributosItem& I) {
  I.IvaSubstTrib = 0;
  I.BaseIcmsSubstTrib = 0;
  I.ValorIcmsSubstTrib = 0;
  I.AliquotaIcmsSubstTrib = 0;
  I.ReducaoIcmsSubstTrib = 0;
  I.ValorFCPST = 0;
  I.BaseFCPST = 0;
  I.PercFCPST = 0;
}

// The outgoing item's IPI and PIS/COFINS rules read the supplier through
// the seller's flags: no import, no CIF price, the shares in the PIS/COFINS
// base, the unconditional discount out of the IPI base.
TContextoTributacao ContextoEntrada(const TNotaEntradaTributacao& Nota) {
  TContextoTributacao C;
  // Any value other than "S", an empty one included, becomes "N".
  C.Configuracao.SimplesNacional = Nota.SimplesNacional == "S" ? "S" : "N";
  C.Configuracao.AbateIcmsBasePisCofins = Nota.AbateIcmsBasePisCofins;
  C.Configuracao.FreteSeguroDespAcessPisCofins = "S";
  C.Operacao.OperacaoImportacao = "N";
  C.Operacao.BasePisCofinsManual = "N";
  C.FreteSeguroDespAcessBaseIpi = Nota.FreteSeguroDespAcessBaseIpi;
  C.FK_TipoCalculoIcms = Nota.FK_TipoCalculoIcms;
  return C;
}

// The invoice's calculation kind says whether the supplier put the IPI in the base.
TDecimal BaseIcmsEntrada(const TValoresTributosItem& I, const TNotaEntradaTributacao& Nota, bool Simples) {
  // Takes the item's IPI as it stands, so the IPI must be calculated first. Simples is a parameter
  // apart from Nota because CalculaSTEntrada also needs the base of an ordinary taxpayer for a
  // Simples supplier.
  return CalculaBaseIcms(I.FK_SituacaoTributariaIcms, false, false, false, Simples, Nota.FK_TipoCalculoIcms,
                         DecEntrada(I.ValorTotal), DecEntrada(I.FreteProporcional), DecEntrada(I.SeguroProporcional),
                         DecEntrada(I.DespAcessoriaProporcional), ZeroEntrada, ZeroEntrada, ZeroEntrada,
                         DecEntrada(I.ValorIpi), ZeroEntrada, ZeroEntrada, DecEntrada(I.ReducaoIcms),
                         DecEntrada(I.DescontoProporcional), DecEntrada(I.AliquotaIcms), true);
}

void CalculaIcmsEntrada(TValoresTributosItem& I, const TNotaEntradaTributacao& Nota) {
  I.BaseIcms = BaseIcmsEntrada(I, Nota, Nota.SimplesNacional == "S");
  I.ValorIcms = CalculaValorIcms(DecEntrada(I.BaseIcms), DecEntrada(I.AliquotaIcms));
}

void CalculaSTEntrada(TValoresTributosItem& I, const TNotaEntradaTributacao& Nota) {
  // The item's situation is a CST key whatever the supplier's regime.
  if (Nota.CalculaIcmsSubstTrib != "S" || !SituacaoTemIcmsST(I.FK_SituacaoTributariaIcms, false))
    return ZeraSTEntrada(I);
  // With the own rate, the margin or the ST rate at zero there is nothing to calculate, and the ST
  // values already in the item are kept, unlike in the case above, which clears them.
  if (I.AliquotaIcms == 0 || I.IvaSubstTrib == 0 || I.AliquotaIcmsSubstTrib == 0) return;
  I.BaseIcmsSubstTrib = CalculaBaseIcmsST(
      I.FK_SituacaoTributariaIcms, false, false, DecEntrada(I.ValorTotal),
      DecEntrada(I.FreteProporcional) + DecEntrada(I.SeguroProporcional) + DecEntrada(I.DespAcessoriaProporcional),
      DecEntrada(I.ValorIpi), DecEntrada(I.DescontoProporcional), DecEntrada(I.IvaSubstTrib),
      DecEntrada(I.ReducaoIcmsSubstTrib));
  // With a zero percentage the FCP base keeps its earlier value.
  if (I.PercFCPST != 0) I.BaseFCPST = DecEntrada(I.BaseIcmsSubstTrib);
  // A Simples supplier's own ICMS is not on the invoice: the ST deducts the
  // own operation's at the item's rate, the one of other taxpayers.
  const bool Simples = Nota.SimplesNacional == "S";
  // Needs the ICMS value and the ST base of this same item, both set by the steps before.
  I.ValorIcmsSubstTrib = CalculaValorIcmsST(Simples, false, Simples ? BaseIcmsEntrada(I, Nota, false) : ZeroEntrada,
                                            DecEntrada(I.BaseIcmsSubstTrib), DecEntrada(I.AliquotaIcmsSubstTrib),
                                            DecEntrada(I.ValorIcms), DecEntrada(I.AliquotaIcms));
  I.ValorFCPST = CalculaValorFcpST(DecEntrada(I.BaseFCPST), DecEntrada(I.PercFCPST));
}

}  // namespace

TDecimal ValorUnitarioLiquido(const TDecimal& ValorBruto, const TDecimal& PercentualDesconto, int CasasValores) {
  // Applies the remaining percentage in one rounding: 200.00 with a 10% discount is 90% of 200.00,
  // or 180.00.
  return TDecimal::Percentual(CemEntrada - PercentualDesconto, ValorBruto, CasasValores);
}

TDecimal ValorTotalItem(const TDecimal& Quantidade, const TDecimal& ValorUnitario) {
  return TDecimal::Produto(Quantidade, ValorUnitario, 2);
}

TDecimal PesoItem(const TDecimal& Quantidade, const TDecimal& PesoUnitario) {
  return TDecimal::Produto(Quantidade, PesoUnitario, 3);
}

TDecimal ValorUnitarioTributavel(const TDecimal& ValorTotal, const TDecimal& QuantidadeTributavel, int CasasValores) {
  // A zero quantity would divide by zero; the zero returned still has the asked decimals.
  // Otherwise 100.00 over 8 gives 12.50 at 2 decimals.
  if (ValorTotal.EhZero() || QuantidadeTributavel.EhZero()) return TDecimal(0, CasasValores);
  return TDecimal::Quociente(ValorTotal, QuantidadeTributavel, CasasValores);
}

TDecimal QuantidadeTributavel(const TDecimal& ValorTotal, const TDecimal& ValorUnitarioTributavel, int CasasQtde) {
  // The inverse of ValorUnitarioTributavel, with the same guard: 100.00 at 12.50 each gives 8.
  if (ValorTotal.EhZero() || ValorUnitarioTributavel.EhZero()) return TDecimal(0, CasasQtde);
  return TDecimal::Quociente(ValorTotal, ValorUnitarioTributavel, CasasQtde);
}

std::optional<std::string> RecusaQuantidadePedido(const TDecimal& QtdePedido, const TDecimal& Quantidade,
                                                  int CasasQtde) {
  // An ordered quantity of zero or less sets no limit, so nothing is refused.
  if (QtdePedido <= ZeroEntrada) return std::nullopt;
  return RegrasItemNota::RecusaQuantidadePedido(QtdePedido, Quantidade, CasasQtde, CasasQtde);
}

bool QuantidadeEstoqueEditavel(bool ControlaEstoque, int Unidade, int UnidadeEstoque, const TDecimal& Fator) {
  // Editable only when the units differ and no factor is known to convert between them; a missing
  // unit on either side closes it.
  return ControlaEstoque && Unidade != 0 && UnidadeEstoque != 0 && Unidade != UnidadeEstoque && Fator.EhZero();
}

std::string PrefixoNatureza(int PaisFornecedor, int EstadoFornecedor, int EstadoEmpresa) {
  // A country other than 1 decides alone, before states are compared. Within country 1, an unknown
  // supplier state (0) counts as the company's own and gives "1".
  if (PaisFornecedor != 1) return "3";
  return EstadoFornecedor == 0 || EstadoFornecedor == EstadoEmpresa ? "1" : "2";
}

bool CarregaInformacoesProduto(TPadroesItem& Item, const TProdutoCompra& P, bool Sobrescreve, int Finalidade) {
  // A stored key of 0 counts as filled here, whereas the unit's own test below treats 0 as empty.
  const auto Vazio = [](const std::optional<int>& Chave) { return !Chave.has_value(); };
  // A key the product lacks leaves the item's empty.
  const auto Chave = [](int Valor) { return Valor ? std::optional<int>(Valor) : std::nullopt; };
  Item.FK_TipoProduto = P.FK_TipoProduto;
  // A service keeps its unit even when Sobrescreve is set.
  if (!ItemServico(P.FK_TipoProduto) && (Sobrescreve || Item.FK_UnidadeMedida.value_or(0) == 0))
    Item.FK_UnidadeMedida = Chave(P.FK_UnidadeCompra);
  // A classification without a single digit, such as one of only dots and blanks, counts as empty.
  if (Sobrescreve || Item.ClassificacaoIpi.find_first_of("0123456789") == std::string::npos)
    Item.ClassificacaoIpi = P.ClassificacaoFiscalIpi;
  if (Sobrescreve || Vazio(Item.FK_OrigemMercadoria)) Item.FK_OrigemMercadoria = Chave(P.FK_OrigemMercadoria);
  if (Sobrescreve || Vazio(Item.FK_EnquadramentoIpi)) Item.FK_EnquadramentoIpi = Chave(P.FK_EnquadramentoIpi);
  // Situation and rate are replaced together, so an item that keeps its situation keeps its rate
  // too. A product without a situation gives 4.
  if (Sobrescreve || Vazio(Item.FK_SituacaoTributariaIpi)) {
    Item.FK_SituacaoTributariaIpi = P.FK_SituacaoTributariaIpi ? P.FK_SituacaoTributariaIpi : 4;
    Item.AliquotaIpi = P.AliquotaIpi;
  }
  // The ICMS situation carries the own rate and the ST margin, rate and reduction with it; a
  // product without one gives 6.
  if (Sobrescreve || Vazio(Item.FK_SituacaoTributariaIcms)) {
    Item.FK_SituacaoTributariaIcms = P.FK_SituacaoTributariaIcms ? P.FK_SituacaoTributariaIcms : 6;
    Item.AliquotaIcms = P.AliquotaIcms;
    Item.IvaSubstTrib = P.IvaSubstTrib;
    Item.AliquotaIcmsSubstTrib = P.AliquotaIcmsST;
    Item.ReducaoIcmsSubstTrib = P.ReducaoIcmsST;
  }
  if (Sobrescreve || Vazio(Item.FK_SituacaoTributariaPis)) {
    Item.FK_SituacaoTributariaPis = Chave(P.FK_SituacaoTributariaPis);
    Item.AliquotaPis = P.AliquotaPis;
  }
  if (Sobrescreve || Vazio(Item.FK_SituacaoTributariaCofins)) {
    Item.FK_SituacaoTributariaCofins = Chave(P.FK_SituacaoTributariaCofins);
    Item.AliquotaCofins = P.AliquotaCofins;
  }
  // Other purposes stop here and keep their price, fiscal nature and both flags.
  if (Finalidade != 1 && Finalidade != 4) return false;
  bool Preco = false;
  // Sobrescreve plays no part: a price already present is kept. Only the gross price is set, and
  // the true result tells the caller so, since the net ValorUnitario stays zero.
  if (Item.ValorUnitario.EhZero()) {
    Item.ValorUnitarioBruto = P.PrecoUltimaCompra;
    Preco = true;
  }
  // Nature and flags are replaced even when Sobrescreve is false.
  Item.FK_NaturezaFiscal = Chave(P.FK_NaturezaFiscal);
  Item.IncorporaNoTotal = P.IncorporaNoTotal;
  Item.GeraFinanceiro = P.GeraFinanceiro;
  return Preco;
}

// ValorTotal and the proportional shares are inputs here and must be set before the call.
void CalculaImpostosItem(TValoresTributosItem& Item, const TNotaEntradaTributacao& Nota) {
  const TContextoTributacao Contexto = ContextoEntrada(Nota);
  // A service has its IPI, ICMS and ST cleared but still goes through PIS and COFINS below.
  if (ItemServico(Item.FK_TipoProduto)) {
    Item.BaseIpi = 0;
    Item.ValorIpi = 0;
    Item.BaseIcms = 0;
    Item.ValorIcms = 0;
    ZeraSTEntrada(Item);
  } else {
    // IPI comes first because the ICMS and ST bases read its value; ST comes last because it also
    // reads the ICMS value.
    CalculaIpiItem(Item, Contexto);
    CalculaIcmsEntrada(Item, Nota);
    CalculaSTEntrada(Item, Nota);
  }
  // Credits by rate.
  Item.FK_TipoCalculoPisCofins = 1;
  CalculaPisItem(Item, Contexto);
  CalculaCofinsItem(Item, Contexto);
}

}  // namespace RegrasItemNotaEntrada
