/*
 * Works only on the values handed in and keeps no state between calls. The constants below fix the
 * scale of computed quantities and installments.
 */
#include "regras/vendas/PedidoDoOrcamento.h"

namespace RegrasPedidoDoOrcamento {

namespace {

constexpr int CasasQuantidadeOrcamento = 6, CasasValorParcela = 2;

}  // namespace

TDecimal QuantidadeDisponivel(const TDecimal& Cotada, const TDecimal& JaLevada) {
  return (Cotada - JaLevada).ComEscala(CasasQuantidadeOrcamento);
}

int DiasEntregaItem(int DiasItem, int DiasOrcamento) { return DiasItem != 0 ? DiasItem : DiasOrcamento; }

std::string RecusaCliente(int TipoBloqueio, int Situacao, bool AceitaBloqueado, bool ReativaInativo) {
  if (!AceitaBloqueado && TipoBloqueio > 1) return "Cliente Bloqueado.";
  if (!ReativaInativo && Situacao == 2) return "Cliente Inativo.";
  return {};
}

bool GradeConfere(bool TemLinhas, const TDecimal& SomaGrade, const TDecimal& Selecionada) {
  return TemLinhas && SomaGrade == Selecionada;
}

std::vector<TDecimal> ValoresParcelas(const std::vector<TParcelaOrcamento>& Parcelas, const TDecimal& TotalOrcamento,
                                      const TDecimal& TotalPedido, int Ultima) {
  std::vector<TDecimal> Valores;
  // Equal totals copy the values untouched, with no new rounding, and Ultima plays no part.
  if (TotalOrcamento == TotalPedido) {
    for (const TParcelaOrcamento& P : Parcelas) Valores.push_back(P.Valor);
    return Valores;
  }
  TDecimal Soma(0, CasasValorParcela);
  for (const TParcelaOrcamento& P : Parcelas) {
    // The rest is taken against the installments already passed, so Ultima must come last in the
    // list. Three of 100.00 from a total of 300.00, for an order of 100.00, give 33.33, 33.33 and
    // 33.34.
    if (P.Numero == Ultima) {
      Valores.push_back((TotalPedido - Soma).ComEscala(CasasValorParcela));
      continue;
    }
    // A zero total cannot be a divisor, so these installments get 0 and Ultima the whole order.
    Valores.push_back(TotalOrcamento.EhZero()
                          ? TDecimal(0, CasasValorParcela)
                          : TDecimal::Proporcao(P.Valor, TotalPedido, TotalOrcamento, CasasValorParcela));
    Soma += Valores.back();
  }
  return Valores;
}

}  // namespace RegrasPedidoDoOrcamento
