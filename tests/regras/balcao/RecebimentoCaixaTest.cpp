// The cash register's receipt plan and payment rows without a window,
// against values worked by hand: the discount by percentage or value with
// the condition's, its shares over the orders and the titles, the
// installments summed per number, and the payment row's installment, open
// amount, change, credit and next cheque number.
#include "regras/balcao/RecebimentoCaixa.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace RRC = RegrasRecebimentoCaixa;

TDecimal Drc(const char* Texto) { return TDecimal::DeTexto(Texto); }

std::string TextosRecebimento(const std::vector<TDecimal>& Valores) {
  std::string T;
  for (const TDecimal& V : Valores) T += (T.empty() ? "" : " ") + V.ComEscala(2).ParaTexto();
  return T;
}

// 100 + 50 at 10 % typed: 15.00 off, 15 x 100 / 150 = 10.00 and the rest 5.00.
// 3 x 10.00 with 1.00 typed as value: 1 x 10 / 30 = 0.333 -> 0.33, 0.33, rest 0.34.
// A condition of 5 % replaces 10 % typed: 7.50 off, 7.5 x 100 / 150 = 5.00, rest 2.50.
// A condition without percentage keeps 10 % typed: 10.00 off 100.00.
// Orders summing 0 share nothing.
TEST(PlanoRecebimentoCaixa, DescontoECotasPorPedido) {
  struct TCaso {
    std::vector<const char*> Pedidos;
    const char *Percentual, *Valor, *PercentualCondicao;
    const char *Desconto, *Cotas, *Titulos, *Total;
  };
  const std::vector<TCaso> Casos{
      {{"100.00", "50.00"}, "10", "0", "0", "15.00", "10.00 5.00", "90.00 45.00", "135.00"},
      {{"10.00", "10.00", "10.00"}, "0", "1.00", "0", "1.00", "0.33 0.33 0.34", "9.67 9.67 9.66", "29.00"},
      {{"100.00", "50.00"}, "10", "0", "5", "7.50", "5.00 2.50", "95.00 47.50", "142.50"},
      {{"100.00"}, "10", "0", "0", "10.00", "10.00", "90.00", "90.00"},
      {{"0.00", "0.00"}, "0", "1.00", "0", "1.00", "0.00 0.00", "0.00 0.00", "-1.00"},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(TextosRecebimento({Drc(C.Percentual), Drc(C.Valor)}));
    std::vector<TDecimal> Pedidos;
    for (const char* P : C.Pedidos) Pedidos.push_back(Drc(P));
    RRC::TCabecalhoRecebimento Cabecalho{.PercentualDesconto = Drc(C.Percentual), .ValorDesconto = Drc(C.Valor)};
    const RRC::TPlanoRecebimento Plano = RRC::PlanoRecebimento(Cabecalho, Drc(C.PercentualCondicao), 0, Pedidos);
    EXPECT_EQ(Plano.Cabecalho.ValorDesconto.ComEscala(2).ParaTexto(), C.Desconto);
    EXPECT_EQ(TextosRecebimento(Plano.Cotas), C.Cotas);
    EXPECT_EQ(TextosRecebimento(Plano.ValoresTitulos), C.Titulos);
    EXPECT_EQ(Plano.Cabecalho.ValorTotal.ComEscala(2).ParaTexto(), C.Total);
  }
}

// The condition's installments replace the header's; 0 keeps them.
TEST(PlanoRecebimentoCaixa, ParcelasDaCondicao) {
  RRC::TCabecalhoRecebimento Cabecalho{.QuantidadeParcelas = 1};
  RRC::AplicaCondicaoPagamento(Cabecalho, TDecimal(), 3);
  EXPECT_EQ(Cabecalho.QuantidadeParcelas, 3);
  RRC::AplicaCondicaoPagamento(Cabecalho, TDecimal(), 0);
  EXPECT_EQ(Cabecalho.QuantidadeParcelas, 3);
}

// Two titles of 90.00 and 45.00 in three installments (30 + 30 + 30 and
// 15 + 15 + 15): the list holds 45.00 per number with the first title's
// dates; the payment kind of the last title naming one.
TEST(PlanoRecebimentoCaixa, ParcelasSomadasPorNumero) {
  const auto Parcela = [](int N, const char* V, TDateTime Vencimento, int Tipo) {
    return RRC::TParcelaRecebimento{
        .Numero = N, .ValorParcela = Drc(V), .ValorTotal = Drc(V), .DataVencimento = Vencimento, .TipoPagamento = Tipo};
  };
  const std::vector<std::vector<RRC::TParcelaRecebimento>> Titulos{
      {Parcela(1, "30.00", 100, 0), Parcela(2, "30.00", 130, 0), Parcela(3, "30.00", 160, 0)},
      {Parcela(1, "15.00", 101, 2), Parcela(2, "15.00", 131, 2), Parcela(3, "15.00", 161, 2)}};
  const std::vector<RRC::TParcelaRecebimento> Lista = RRC::AcumulaParcelas(Titulos, 3);
  ASSERT_EQ(Lista.size(), 3u);
  for (int N = 0; N < 3; ++N) {
    EXPECT_EQ(Lista[N].Numero, N + 1);
    EXPECT_EQ(Lista[N].ValorParcela, Drc("45.00"));
    EXPECT_EQ(Lista[N].ValorTotal, Drc("45.00"));
    EXPECT_EQ(Lista[N].DataVencimento, 100 + 30 * N);
    EXPECT_EQ(Lista[N].TipoPagamento, 2);
  }
  EXPECT_TRUE(RRC::AcumulaParcelas(Titulos, 0).empty());
}

// Installment 1 of 100.00 paid 60.00: the next row proposes installment 1
// with 40.00 open; settled, installment 2; no row yet, installment 1.
TEST(PagamentoRecebimentoCaixa, ParcelaEValorEmAberto) {
  EXPECT_EQ(RRC::ProximaParcelaRecebimento(0, false), 1);
  EXPECT_EQ(RRC::ProximaParcelaRecebimento(1, false), 1);
  EXPECT_EQ(RRC::ProximaParcelaRecebimento(1, true), 2);
  const TDecimal Aberto = RRC::ValorEmAbertoParcela(Drc("100.00"), Drc("60.00"));
  EXPECT_EQ(Aberto, Drc("40.00"));
  EXPECT_TRUE(RRC::ValorPagoAceito(Drc("40.00"), Aberto));
  EXPECT_TRUE(RRC::ValorPagoAceito(Drc("40.004"), Aberto));
  EXPECT_FALSE(RRC::ValorPagoAceito(Drc("40.01"), Aberto));
}

// 40.00 paid with 50.00 handed over: 10.00 change; 30.00 refused; exact: 0.00.
TEST(PagamentoRecebimentoCaixa, TrocoDoDinheiro) {
  const RRC::TTrocoRecebimento Com = RRC::TrocoRecebimento(Drc("40.00"), Drc("50.00"));
  EXPECT_TRUE(Com.Aceito);
  EXPECT_EQ(Com.Troco, Drc("10.00"));
  EXPECT_FALSE(RRC::TrocoRecebimento(Drc("40.00"), Drc("30.00")).Aceito);
  EXPECT_EQ(RRC::TrocoRecebimento(Drc("40.00"), Drc("40.00")).Troco, Drc("0.00"));
}

// A credit of 30.00 against 50.00 open pays 30.00; of 80.00, the 50.00; none, 0.
TEST(PagamentoRecebimentoCaixa, CreditoProposto) {
  EXPECT_EQ(RRC::ValorCreditoProposto(Drc("30.00"), Drc("50.00")), Drc("30.00"));
  EXPECT_EQ(RRC::ValorCreditoProposto(Drc("80.00"), Drc("50.00")), Drc("50.00"));
  EXPECT_EQ(RRC::ValorCreditoProposto(Drc("0.00"), Drc("50.00")), Drc("0.00"));
}

TEST(PagamentoRecebimentoCaixa, ProximoCheque) {
  EXPECT_EQ(RRC::ProximoNumeroCheque("000123"), "124");
  EXPECT_EQ(RRC::ProximoNumeroCheque("999"), "1000");
  EXPECT_EQ(RRC::ProximoNumeroCheque("12A"), "");
  EXPECT_EQ(RRC::ProximoNumeroCheque(""), "");
}

// A payment row over the titles' installments of its number, by what each
// has open: 60.00 of 60.00 + 40.00 open gives 36.00 and 24.00, and the
// 40.00 that completes them 24.00 and 16.00; 10.00 over three of 10.00
// gives 3.33, 3.33 and the rest 3.34; a settled installment takes nothing,
// the last one open the rest.
TEST(PagamentoRecebimentoCaixa, PagamentoRateadoPeloEmAberto) {
  const struct {
    const char* Valor;
    std::vector<const char*> EmAberto, Cotas;
  } Casos[] = {
      {"60.00", {"60.00", "40.00"}, {"36.00", "24.00"}},
      {"40.00", {"24.00", "16.00"}, {"24.00", "16.00"}},
      {"10.00", {"10.00", "10.00", "10.00"}, {"3.33", "3.33", "3.34"}},
      {"50.00", {"0.00", "50.00"}, {"0.00", "50.00"}},
      {"25.00", {"30.00", "0.00"}, {"25.00", "0.00"}},
      {"100.00", {"100.00"}, {"100.00"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Valor);
    std::vector<TDecimal> EmAberto, Esperadas;
    for (const char* A : C.EmAberto) EmAberto.push_back(Drc(A));
    for (const char* Q : C.Cotas) Esperadas.push_back(Drc(Q));
    EXPECT_EQ(RRC::RateiaPagamentoParcelas(Drc(C.Valor), EmAberto), Esperadas);
  }
}

}  // namespace
