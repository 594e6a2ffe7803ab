/*
 * Computes the amounts of invoice items in fixed-point decimals: taxable prices, discounts, price
 * changes, shares of header values and weights. RateiaValoresProporcionais prepares bases and
 * flags for RateiaPelosMaioresRestos, which hands out whole cents so that the shares add up to the
 * value shared. AtualizaDescontoNota chains the two discount functions, the second depending on
 * the first. The functions keep no state and return new values, leaving it to the caller to store
 * them.
 */
#include "regras/faturamento/ItemNota.h"

#include <algorithm>

#include "platform/base/Decimal.h"
#include "platform/base/Erros.h"
#include "platform/data/Conversao.h"
#include "platform/data/Valor.h"
#include "platform/funcoes/LibFuncoesNumero.h"

namespace RegrasItemNota {

namespace {

// Valor at 2 decimals shared by the bases of the items marked Incluido: each
// takes floor(cents x base / sum), then the cents left, fewer than the items,
// go to the largest remainders, the later item first on a tie. Nothing is
// shared over bases that add up to 0.
std::vector<TDecimal> RateiaPelosMaioresRestos(const TDecimal& Valor, const std::vector<TDecimal>& Bases,
                                               const std::vector<bool>& Incluido) {
  // One entry per item in the order of the bases; items left out keep 0.00.
  std::vector<TDecimal> Partes(Bases.size(), TDecimal(0, 2));
  const int64_t Centavos = Valor.ComEscala(2).Unidades();
  if (Centavos == 0) return Partes;
  // Cents times a base at six decimals can exceed 64 bits, so sums and products use 128.
  std::vector<__int128> Unidades(Bases.size());
  __int128 Soma = 0;
  for (size_t K = 0; K < Bases.size(); ++K) {
    if (!Incluido[K]) continue;
    Unidades[K] = Bases[K].ComEscala(6).Unidades();
    Soma += Unidades[K];
  }
  if (Soma == 0) return Partes;
  // The quotients floored, so the remainders lie in [0, Soma).
  const int Sinal = Soma < 0 ? -1 : 1;
  // Turning the sign of both the sum and the numerators leaves the quotients unchanged and makes
  // the divisor positive.
  Soma *= Sinal;
  std::vector<int64_t> Quocientes(Bases.size());
  std::vector<__int128> Restos(Bases.size());
  std::vector<size_t> Ordem;
  int64_t Dado = 0;
  for (size_t K = 0; K < Bases.size(); ++K) {
    if (!Incluido[K]) continue;
    // For 10.00 over three equal bases of 1, 1000 x 1000000 / 3000000 gives 333 with remainder
    // 1000000 for each. Dado becomes 999, one cent is missing, and the tie gives it to the last
    // item: 3.33, 3.33, 3.34.
    const __int128 Numerador = static_cast<__int128>(Centavos) * Unidades[K] * Sinal;
    __int128 Q = Numerador / Soma, R = Numerador % Soma;
    // Division truncates toward zero, so a negative quotient is moved down to its floor: -7 / 3
    // turns from -2 with remainder -1 into -3 with remainder 2. Dado therefore never exceeds
    // Centavos.
    if (R < 0) {
      R += Soma;
      --Q;
    }
    Quocientes[K] = static_cast<int64_t>(Q);
    Restos[K] = R;
    Dado += Quocientes[K];
    Ordem.push_back(K);
  }
  // Only the items taking a missing cent are put in order.
  const auto Falta = static_cast<size_t>(Centavos - Dado);
  // The remainders add up to Falta x Soma and each is below Soma, so Falta is smaller than the
  // size of Ordem and the middle iterator stays in range.
  std::partial_sort(Ordem.begin(), Ordem.begin() + static_cast<std::ptrdiff_t>(Falta), Ordem.end(),
                    [&Restos](size_t A, size_t B) { return Restos[A] != Restos[B] ? Restos[A] > Restos[B] : A > B; });
  for (size_t J = 0; J < Falta; ++J) ++Quocientes[Ordem[J]];
  for (size_t K : Ordem) Partes[K] = TDecimal(Quocientes[K], 2);
  return Partes;
}

// A * B / (C * D) rounded once half-up at Escala, both products in 128 bits.
TDecimal ProporcaoPorProduto(const TDecimal& A, const TDecimal& B, const TDecimal& C, const TDecimal& D, int Escala) {
  __int128 Numerador = static_cast<__int128>(A.Unidades()) * B.Unidades();
  __int128 Denominador = static_cast<__int128>(C.Unidades()) * D.Unidades();
  if (Denominador == 0) throw EOverflow("Divisão por zero.");
  // The power of ten that brings the quotient to Escala. With 10.00 x 90.00 / (100.00 x 3.000000)
  // at two decimals it is 2 + 2 + 6 - 2 - 2 = 6, so 9000000 x 10^6 / 30000000000 gives 300, that
  // is 3.00.
  const int Expoente = Escala + C.Escala() + D.Escala() - A.Escala() - B.Escala();
  for (int K = 0; K < (Expoente < 0 ? -Expoente : Expoente); ++K)
    if (__builtin_mul_overflow(Expoente < 0 ? Denominador : Numerador, 10, Expoente < 0 ? &Denominador : &Numerador))
      throw EOverflow("Valor fora do limite.");
  const bool Negativo = (Numerador < 0) != (Denominador < 0);
  using U128 = unsigned __int128;
  // Negating after the conversion to unsigned is defined even for the smallest 128-bit value.
  // Rounding then works on magnitudes, so a negative half goes away from zero.
  const U128 N = Numerador < 0 ? -static_cast<U128>(Numerador) : static_cast<U128>(Numerador);
  const U128 Dn = Denominador < 0 ? -static_cast<U128>(Denominador) : static_cast<U128>(Denominador);
  // Same test as twice the remainder against Dn, written so that nothing is doubled and can
  // overflow.
  const U128 Q = N / Dn + (N % Dn >= Dn - N % Dn ? 1 : 0);
  if (Q > static_cast<U128>(INT64_MAX)) throw EOverflow("Valor fora do limite.");
  const int64_t Unidades = static_cast<int64_t>(Q);
  return TDecimal(Negativo ? -Unidades : Unidades, Escala);
}

// An item without a net weight counts as 1, so it still takes a share of the freight.
TDecimal PesoRateio(const TItemRateio& Item) { return Item.PesoLiquido.EhZero() ? TDecimal(1, 0) : Item.PesoLiquido; }

}  // namespace

std::string MensagemSemCliente(const std::string& SolicitaClienteFornecedor) {
  return std::string(SolicitaClienteFornecedor == "C" ? "Cliente" : "Fornecedor") + " não definido.";
}

double QuantidadeInicialItem(bool EditaQuantidadeItem, bool NotaGeradaDePedido) {
  return EditaQuantidadeItem || NotaGeradaDePedido ? 0 : 1;
}

// Counterpart of QuantidadeTributavel: 10.00 over 3 gives 3.333333, and 10.00 over 3.333333 gives
// 3.000000 again. A zero on either side yields 0 instead of a division.
TDecimal ValorUnitarioTributavel(const TDecimal& ValorTotal, const TDecimal& QuantidadeTributavel) {
  if (ValorTotal.EhZero() || QuantidadeTributavel.EhZero()) return TDecimal(0, 6);
  return TDecimal::Quociente(ValorTotal, QuantidadeTributavel, 6);
}

TDecimal QuantidadeTributavel(const TDecimal& ValorTotal, const TDecimal& ValorUnitarioTributavel) {
  if (ValorTotal.EhZero() || ValorUnitarioTributavel.EhZero()) return TDecimal(0, 6);
  return TDecimal::Quociente(ValorTotal, ValorUnitarioTributavel, 6);
}

// A percentage other than 0 takes precedence over the amount already in the note.
TDecimal PrimeiroDesconto(const TDescontoNota& N) {
  if (N.PercPrimeiroDesconto.EhZero()) return N.ValorPrimeiroDesconto;
  return TDecimal::Percentual(N.PercPrimeiroDesconto, N.TotalMercadorias + N.ValorServico, 2);
}

TDecimal SegundoDesconto(const TDescontoNota& N) {
  if (N.PercSegundoDesconto.EhZero()) return N.ValorSegundoDesconto;
  // The base is what remains after the first discount, taken from ValorPrimeiroDesconto as it
  // stands; that field must be up to date before this call.
  return TDecimal::Percentual(N.PercSegundoDesconto, N.TotalMercadorias + N.ValorServico - N.ValorPrimeiroDesconto, 2);
}

TDescontosCalculados AtualizaDescontoNota(const TDescontoNota& Nota) {
  TDescontoNota N = Nota;
  // Stored in the copy before the second discount reads it: on 200.00, 10% gives 20.00, then 5% of
  // 180.00 gives 9.00, together 29.00.
  N.ValorPrimeiroDesconto = PrimeiroDesconto(N);
  N.ValorSegundoDesconto = SegundoDesconto(N);
  return {N.ValorPrimeiroDesconto, N.ValorSegundoDesconto,
          (N.ValorPrimeiroDesconto + N.ValorSegundoDesconto).ComEscala(2)};
}

// Looks at the amounts, not the percentages; a discount equal to the whole total is valid.
bool DescontoNotaValido(const TDescontoNota& N) {
  return (N.TotalMercadorias + N.ValorServico).ComEscala(2) >=
         (N.ValorPrimeiroDesconto + N.ValorSegundoDesconto).ComEscala(2);
}

// Scales each price by Total / TotalMercadorias. With a quantity, the price is derived from the
// item's total in a single rounding, so rounding already in the unit price is not carried over;
// without one, the unit price itself is scaled.
std::optional<std::vector<TDecimal>> RepartePrecoPorTotal(const std::vector<TItemPreco>& Itens,
                                                          const TDecimal& TotalMercadorias, const TDecimal& Total,
                                                          int Decimais) {
  // No value means there is no ratio to apply, which differs from the empty list returned for no
  // items.
  if (Total.EhZero() || TotalMercadorias.EhZero()) return std::nullopt;
  std::vector<TDecimal> Precos;
  Precos.reserve(Itens.size());
  for (const TItemPreco& I : Itens)
    Precos.push_back(I.Quantidade.EhZero()
                         ? TDecimal::Proporcao(I.ValorUnitario, Total, TotalMercadorias, Decimais)
                         : ProporcaoPorProduto(I.ValorTotal, Total, TotalMercadorias, I.Quantidade, Decimais));
  return Precos;
}

// Freight is shared by weight, the other values by item total. Items outside the total take part
// in neither.
std::vector<TValoresProporcionais> RateiaValoresProporcionais(const std::vector<TItemRateio>& Itens,
                                                              const TValoresProporcionais& Nota, bool Importacao) {
  std::vector<TDecimal> Valores, Pesos;
  std::vector<bool> Incluido;
  for (const TItemRateio& I : Itens) {
    Valores.push_back(I.ValorTotal);
    Pesos.push_back(PesoRateio(I));
    Incluido.push_back(I.IncorporaNoTotal);
  }
  std::vector<TValoresProporcionais> Partes(Itens.size());
  // The member pointer selects which field of every part receives the quotas, so one routine
  // serves all the values.
  const auto Reparte = [&](const TDecimal& Valor, const std::vector<TDecimal>& Bases,
                           TDecimal TValoresProporcionais::*Parte) {
    const std::vector<TDecimal> Quotas = RateiaPelosMaioresRestos(Valor, Bases, Incluido);
    for (size_t K = 0; K < Partes.size(); ++K) Partes[K].*Parte = Quotas[K];
  };
  // Nothing is shared when the items inside the total are worth 0, not even by weight.
  TDecimal Soma;
  for (size_t K = 0; K < Itens.size(); ++K)
    if (Incluido[K]) Soma += Valores[K];
  if (Soma.EhZero()) return Partes;
  Reparte(Nota.Desconto, Valores, &TValoresProporcionais::Desconto);
  Reparte(Nota.Frete, Pesos, &TValoresProporcionais::Frete);
  Reparte(Nota.Seguro, Valores, &TValoresProporcionais::Seguro);
  Reparte(Nota.DespAcessoria, Valores, &TValoresProporcionais::DespAcessoria);
  Reparte(Nota.DespesasAduaneiras, Valores, &TValoresProporcionais::DespesasAduaneiras);
  // Outside an import the AFRMM shares keep their initial value.
  if (Importacao) Reparte(Nota.AFRMM, Valores, &TValoresProporcionais::AFRMM);
  return Partes;
}

bool PesoPelaConversao(int Unidade, int UnidadeEstoque, int UnidadeSaida) {
  return Unidade != UnidadeEstoque && Unidade != UnidadeSaida;
}

// Tries the stock unit's weight first, then the weight of the item's own unit; with neither, the
// current weight is kept.
TDecimal PesoItem(const TPesoItem& I) {
  if (I.Unidade == I.UnidadeEstoque && !I.PesoUnidadeEstoque.EhZero())
    return TDecimal::Produto(I.Quantidade, I.PesoUnidadeEstoque, 3);
  if (I.PesoUnidade.EhZero()) return I.PesoAtual;
  // A packaging unit is turned into single units first: 2 packages of 12 at 0.500 each weigh
  // 12.000. The test against 0 keeps an item without a unit from matching a missing packaging
  // unit.
  const bool Embalagem = I.UnidadeEmbalagem != 0 && I.Unidade == I.UnidadeEmbalagem && I.QtdeEmbalagem > TDecimal(1, 0);
  const TDecimal Quantidade = Embalagem ? TDecimal::Produto(I.Quantidade, I.QtdeEmbalagem, 6) : I.Quantidade;
  return TDecimal::Produto(Quantidade, I.PesoUnidade, 3);
}

TDecimal ValorLiquidoItem(const TDecimal& ValorTotal, const TDecimal& DescontoProporcional) {
  return (ValorTotal - DescontoProporcional).ComEscala(4);
}

TDecimal ValorMaoObraBenef(bool LancaMatPrimaBenef, const TDecimal& ValorTotal, const TDecimal& ValorMatPrimaBenef) {
  return LancaMatPrimaBenef ? (ValorTotal - ValorMatPrimaBenef).ComEscala(2) : TDecimal().ComEscala(2);
}

std::optional<std::string> RecusaQuantidadePedido(const TDecimal& QtdePedido, const TDecimal& Quantidade, int Decimais,
                                                  int DecimaisTexto) {
  // Both sides are compared at the same number of decimals, so a finer difference does not refuse
  // the item; an equal quantity is accepted.
  if (QtdePedido.EhZero() || QtdePedido.ComEscala(Decimais) <= Quantidade.ComEscala(Decimais)) return std::nullopt;
  // Right-aligned in 16, never cut.
  const std::string Texto =
      FormataNumero(FormatoDecimais(DecimaisTexto), TValor::Decimal(QtdePedido.ComEscala(DecimaisTexto)));
  // The length is tested before the subtraction because size_t is unsigned and would wrap for a
  // text longer than 16.
  return "A quantidade não pode ser menor que a quantidade faturada de Pedidos. Quantidade Faturada: " +
         std::string(Texto.size() < 16 ? 16 - Texto.size() : 0, ' ') + Texto;
}

}  // namespace RegrasItemNota
