/*
 * Turns what is typed and held on the express order into the values its screen needs. The items
 * and the header entry are copied into the shared order calculation together with this order's own
 * withholding floors, and the net total that comes back is what the two functions on change
 * compare the tendered amount with. No state is kept between calls. Acceptance of the tendered
 * amount has to be asked first, because the calculation of the change does not refuse a short
 * amount: 50.00 against 80.00 gives -30.00.
 */
#include "regras/balcao/PedidoExpresso.h"

#include "platform/funcoes/LibFuncoesTexto.h"

namespace RegrasPedidoExpresso {

std::optional<TDecimal> Multiplicador(const std::string& Texto) {
  // A text that the digit filter would alter holds some other character, so "2,5" gives none.
  if (Texto.empty() || SoNumerico(Texto, true) != Texto) return std::nullopt;
  TDecimal Quantidade;
  try {
    // A leading point gets a zero before it, so ".5" is read as 0.5.
    Quantidade = TDecimal::DeTexto(Texto.front() == '.' ? "0" + Texto : Texto);
  } catch (...) {
    return std::nullopt;  // more than one point
  }
  if (Quantidade.EhZero()) return TDecimal(1, 0);
  return Quantidade;
}

RegrasTotaisNota::TLimitesRetencao LimitesRetencaoExpresso() {
  using RegrasTotaisNota::TLimiteRetencao;
  RegrasTotaisNota::TLimitesRetencao L;
  // TDecimal takes the unscaled integer and its number of places, so 1000 with 2 is 10.00. The
  // other floors keep the defaults of TLimitesRetencao.
  L.Ir = {TDecimal(1000, 2), TLimiteRetencao::AbaixoDe};
  return L;
}

RegrasPedidoVenda::TTotaisPedido TotaisPedidoExpresso(const std::vector<TItemExpresso>& Itens,
                                                      const TEntradaExpresso& Entrada) {
  std::vector<RegrasPedidoVenda::TItemTotais> Totais;
  Totais.reserve(Itens.size());
  // The flag is forced for services here, so the shared calculation cannot leave one out of the
  // total.
  for (const TItemExpresso& I : Itens)
    Totais.push_back({.Servico = I.Servico,
                      .IncorporaNoTotal = I.Servico || I.IncorporaNoTotal,
                      .Quantidade = I.Quantidade,
                      .ValorTotal = I.ValorTotal,
                      .BaseIcms = I.BaseIcms,
                      .ValorIcms = I.ValorIcms,
                      .BaseIcmsSubstTrib = I.BaseIcmsSubstTrib,
                      .ValorIcmsSubstTrib = I.ValorIcmsSubstTrib,
                      .BaseFCPST = I.BaseFCPST,
                      .ValorFCPST = I.ValorFCPST,
                      .BaseIpi = I.BaseIpi,
                      .ValorIpi = I.ValorIpi});
  return RegrasPedidoVenda::CalculaTotaisPedido(Totais, {.DataEmissao = Entrada.DataEmissao,
                                                         .TipoCalculoIcms = Entrada.TipoCalculoIcms,
                                                         .DescontoPercentual = Entrada.DescontoPercentual,
                                                         .DescontoValor = Entrada.DescontoValor,
                                                         .ValorFrete = Entrada.ValorFrete,
                                                         .ValorSeguro = Entrada.ValorSeguro,
                                                         .ValorDespAcessoria = Entrada.ValorDespAcessoria,
                                                         .Percentuais = Entrada.Percentuais,
                                                         .Limites = LimitesRetencaoExpresso(),
                                                         .PessoaJuridica = Entrada.PessoaJuridica,
                                                         .DescontoSobreMercadorias = true});
}

TDecimal CalculaTroco(const TDecimal& TrocoPara, const TDecimal& TotalLiquido) {
  if (TrocoPara <= TDecimal()) return TDecimal(0, 2);
  // The difference is rounded once, after the subtraction; rounding the operands first could move
  // a cent.
  return (TrocoPara - TotalLiquido).ComEscala(2);
}

bool TrocoParaAceito(const TDecimal& TrocoPara, const TDecimal& TotalLiquido) {
  // Zero means that no change was asked for. An amount equal to the total is refused, since it
  // leaves no change.
  return TrocoPara.EhZero() || TrocoPara > TotalLiquido;
}

}  // namespace RegrasPedidoExpresso
