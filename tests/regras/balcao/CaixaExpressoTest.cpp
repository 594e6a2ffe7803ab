// The counter sale's money without a window, against values worked by hand:
// the desk's running balance, the totals before taxes, the payments with
// the change and the settlements per payment kind.
#include "regras/balcao/CaixaExpresso.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace RCE = RegrasCaixaExpresso;

TDecimal Dn(const char* Texto) { return TDecimal::DeTexto(Texto); }

// Opening 100.00 in money, receipts of 50.00 in money, 20.00 in cheque and
// 30.00 by credit card, a withdrawal of 20.00 in money, a reinforcement of
// 10.00 and another entry of 5.00: 100 + 50 + 20 - 20 + 10 - 5 = 155.00, the
// card left out.
TEST(SaldoCaixaExpresso, MovimentosDoLote) {
  struct TMov {
    int Indice, Tipo;
    const char* Valor;
    const char* Saldo;
  };
  const std::vector<TMov> Movimentos{{RCE::Abertura, RCE::Dinheiro, "100.00", "100.00"},
                                     {RCE::Recebimento, RCE::Dinheiro, "50.00", "150.00"},
                                     {RCE::Recebimento, RCE::Cheque, "20.00", "170.00"},
                                     {RCE::Recebimento, RCE::CartaoCredito, "30.00", "170.00"},
                                     {RCE::Sangria, RCE::Dinheiro, "20.00", "150.00"},
                                     {RCE::Reforco, RCE::SemTipo, "10.00", "160.00"},
                                     {RCE::Avulso, RCE::SemTipo, "5.00", "155.00"},
                                     {RCE::Recebimento, RCE::CartaoDebito, "8.00", "155.00"},
                                     {RCE::Fechamento, RCE::Dinheiro, "155.00", "0.00"}};
  TDecimal Saldo;
  for (const TMov& M : Movimentos) {
    Saldo = RCE::SaldoAposMovimento(Saldo, M.Indice, M.Tipo, Dn(M.Valor));
    EXPECT_EQ(Saldo, Dn(M.Saldo)) << M.Indice << " " << M.Tipo << " " << M.Valor;
  }
}

TEST(TotaisCaixaExpresso, SemImpostos) {
  struct TCaso {
    std::string Caso;
    std::vector<RCE::TItemVenda> Itens;
    const char *Perc, *Valor;
    const char *Mercadorias, *Servico, *Desconto, *Total;
  };
  const RCE::TItemVenda Tres{.Quantidade = Dn("3"), .ValorUnitario = Dn("2.50")};
  const RCE::TItemVenda Servico{.Servico = true, .Quantidade = Dn("1"), .ValorUnitario = Dn("100.00")};
  const RCE::TItemVenda Dois{.Quantidade = Dn("2"), .ValorUnitario = RCE::ValorUnitarioItem(Dn("33.335"))};
  // 10 % of 7.50 + 100.00 = 10.75; 2 x 33.34 = 66.68.
  const std::vector<TCaso> Casos{
      {"sem desconto", {Tres}, "0", "0", "7.50", "0.00", "0.00", "7.50"},
      {"servico e 10 %", {Tres, Servico}, "10", "0", "7.50", "100.00", "10.75", "96.75"},
      {"percentual substitui o valor", {Tres, Servico}, "10", "3.00", "7.50", "100.00", "10.75", "96.75"},
      {"desconto em valor", {Dois}, "0", "5.00", "66.68", "0.00", "5.00", "61.68"},
      {"venda vazia", {}, "0", "0", "0.00", "0.00", "0.00", "0.00"},
  };
  for (const TCaso& C : Casos) {
    const RCE::TTotaisVenda T = RCE::TotaisVenda(C.Itens, Dn(C.Perc), Dn(C.Valor));
    EXPECT_EQ(T.TotalMercadorias, Dn(C.Mercadorias)) << C.Caso;
    EXPECT_EQ(T.ValorServico, Dn(C.Servico)) << C.Caso;
    EXPECT_EQ(T.ValorTotalDesconto, Dn(C.Desconto)) << C.Caso;
    EXPECT_EQ(T.TotalNotaSaida, Dn(C.Total)) << C.Caso;
    EXPECT_EQ(T.TotalNotaSaida.ParaTexto(), C.Total) << C.Caso;
  }
}

TEST(TotaisCaixaExpresso, ItemArredondadoUmaVez) {
  EXPECT_EQ(RCE::ValorUnitarioItem(Dn("33.335")), Dn("33.34"));
  EXPECT_EQ(RCE::ValorUnitarioItem(Dn("33.334")), Dn("33.33"));
  // 0.333 x 3.35 = 1.11555: 1.12, not the 1.11 of a truncation.
  EXPECT_EQ(RCE::ValorTotalItem(Dn("0.333"), Dn("3.35")), Dn("1.12"));
}

// Goods 100.00, IPI 10.00, ICMS 18.00, discount 5.00: 100 + 10 - 5 = 105.00,
// with the ICMS inside the total (kind 8) 105 + 18 = 123.00; ST 7.00, freight,
// insurance and other expenses of the item never enter it.
TEST(TotaisCaixaExpresso, ComImpostos) {
  RCE::TItemVenda Item{.Quantidade = Dn("1"), .ValorUnitario = Dn("100.00")};
  Item.Tributos.BaseIpi = Dn("100.00");
  Item.Tributos.ValorIpi = Dn("10.00");
  Item.Tributos.BaseIcms = Dn("100.00");
  Item.Tributos.ValorIcms = Dn("18.00");
  Item.Tributos.BaseIcmsST = Dn("140.00");
  Item.Tributos.ValorIcmsST = Dn("7.00");
  struct TCaso {
    int TipoCalculoIcms;
    const char* Total;
  };
  for (const TCaso& C : {TCaso{1, "105.00"}, TCaso{8, "123.00"}}) {
    const RCE::TTotaisVenda T = RCE::TotaisVenda({Item}, Dn("0"), Dn("5.00"), C.TipoCalculoIcms);
    EXPECT_EQ(T.TotalNotaSaida, Dn(C.Total)) << C.TipoCalculoIcms;
    EXPECT_EQ(T.TotalMercadorias, Dn("100.00"));
    EXPECT_EQ(T.ValorTotalDesconto, Dn("5.00"));
    EXPECT_EQ(T.Somas.Ipi, Dn("10.00"));
    EXPECT_EQ(T.Somas.Icms, Dn("18.00"));
    EXPECT_EQ(T.Somas.BaseIcmsST, Dn("140.00"));
    EXPECT_EQ(T.Somas.IcmsST, Dn("7.00"));
  }
}

TEST(RecebimentoCaixaExpresso, DinheiroComTroco) {
  // 87.35 paid with 100.00: change 12.65, the payment closes the sale exactly.
  const RCE::TPagamento P = RCE::ValidaPagamento(Dn("87.35"), Dn("0"), RCE::Dinheiro, Dn("100.00"));
  EXPECT_TRUE(P.Aceito);
  EXPECT_EQ(P.Troco, Dn("12.65"));
  EXPECT_EQ(P.ValorPago, Dn("87.35"));
  EXPECT_EQ(P.EmAberto, Dn("0"));
  EXPECT_TRUE(RCE::RecebimentoConcluido(Dn("87.35"), RCE::TotalRecebido({P.ValorPago})));
}

TEST(RecebimentoCaixaExpresso, PagamentosDaVenda) {
  struct TCaso {
    std::string Caso;
    std::vector<const char*> Anteriores;
    int Tipo;
    const char* Valor;
    bool Aceito;
    const char *Pago, *Troco, *EmAberto;
  };
  const std::vector<TCaso> Casos{
      {"dinheiro parcial", {}, RCE::Dinheiro, "50.00", true, "50.00", "0.00", "37.35"},
      {"segundo pagamento fecha", {"50.00"}, RCE::Dinheiro, "37.35", true, "37.35", "0.00", "0.00"},
      {"dinheiro acima do restante", {"50.00"}, RCE::Dinheiro, "40.00", true, "37.35", "2.65", "0.00"},
      {"cheque acima recusado", {"50.00"}, RCE::Cheque, "40.00", false, "0.00", "0.00", "37.35"},
      {"cartao acima recusado", {}, RCE::CartaoCredito, "87.36", false, "0.00", "0.00", "87.35"},
      {"cartao exato", {}, RCE::CartaoCredito, "87.35", true, "87.35", "0.00", "0.00"},
      {"arredondado ao centavo", {}, RCE::Dinheiro, "87.345", true, "87.35", "0.00", "0.00"},
  };
  for (const TCaso& C : Casos) {
    std::vector<TDecimal> Pagos;
    for (const char* V : C.Anteriores) Pagos.push_back(Dn(V));
    const RCE::TPagamento P = RCE::ValidaPagamento(Dn("87.35"), RCE::TotalRecebido(Pagos), C.Tipo, Dn(C.Valor));
    EXPECT_EQ(P.Aceito, C.Aceito) << C.Caso;
    EXPECT_EQ(P.Mensagem, C.Aceito ? "" : RCE::MensagemRecebimentoMaior) << C.Caso;
    EXPECT_EQ(P.ValorPago, Dn(C.Pago)) << C.Caso;
    EXPECT_EQ(P.Troco, Dn(C.Troco)) << C.Caso;
    EXPECT_EQ(P.EmAberto, Dn(C.EmAberto)) << C.Caso;
  }
}

TEST(RecebimentoCaixaExpresso, UmCentavoACurtoNaoConclui) {
  EXPECT_FALSE(RCE::RecebimentoConcluido(Dn("87.35"), RCE::TotalRecebido({Dn("50.00"), Dn("37.34")})));
  EXPECT_TRUE(RCE::RecebimentoConcluido(Dn("87.35"), RCE::TotalRecebido({Dn("50.00"), Dn("37.35")})));
  // Each payment to the cent before the sum: 0.005 + 0.005 is 0.02, not 0.01.
  EXPECT_EQ(RCE::TotalRecebido({Dn("0.005"), Dn("0.005")}), Dn("0.02"));
}

TEST(RecebimentoCaixaExpresso, TiposSemBaixa) {
  for (int Tipo : {1, 2, 3, 4, 5, 10, 11}) EXPECT_TRUE(RCE::TemBaixa(Tipo)) << Tipo;
  for (int Tipo : {6, 7, 8, 9}) EXPECT_FALSE(RCE::TemBaixa(Tipo)) << Tipo;
}

}  // namespace

namespace {

namespace RCEr = RegrasCaixaExpresso;

TDecimal Dr(const char* Texto) { return TDecimal::DeTexto(Texto); }

// ICMS situation 1 at 18 % is eligible; a situation without an own base
// (key 6) or a rate of 0 is not; deferral (key 8) only when it has a base.
TEST(RateioVendaCaixa, ItensElegiveis) {
  EXPECT_TRUE(RCEr::ElegivelRateio(1, false, Dr("18")));
  EXPECT_FALSE(RCEr::ElegivelRateio(1, false, Dr("0")));
  EXPECT_FALSE(RCEr::ElegivelRateio(6, false, Dr("18")));
  EXPECT_FALSE(RCEr::ElegivelRateio(8, false, Dr("18")));
  EXPECT_TRUE(RCEr::ElegivelRateio(8, true, Dr("18")));
}

// 10.00 × 100 / 150 = 6.666… → 6.67, the last eligible item the rest 3.33;
// freight by weight 2 and 0 (counted as 1): 10 × 2 / 3 = 6.67 and 3.33; an
// ineligible item takes nothing and the other the whole; with no eligible
// item nobody does.
TEST(RateioVendaCaixa, CotasDosItens) {
  struct TCaso {
    const char* Nome;
    std::vector<RCEr::TItemRateioVenda> Itens;
    RCEr::TValoresRateioVenda Venda;
    std::vector<const char*> Descontos, Fretes;
  };
  const TCaso Casos[] = {
      {"desconto por valor",
       {{.Elegivel = true, .ValorTotal = Dr("100.00")}, {.Elegivel = true, .ValorTotal = Dr("50.00")}},
       {.Desconto = Dr("10.00")},
       {"6.67", "3.33"},
       {"0.00", "0.00"}},
      {"frete por peso",
       {{.Elegivel = true, .ValorTotal = Dr("100.00"), .PesoBruto = Dr("2")},
        {.Elegivel = true, .ValorTotal = Dr("50.00")}},
       {.Frete = Dr("10.00")},
       {"0.00", "0.00"},
       {"6.67", "3.33"}},
      {"um fora do conjunto",
       {{.Elegivel = false, .ValorTotal = Dr("100.00")}, {.Elegivel = true, .ValorTotal = Dr("50.00")}},
       {.Desconto = Dr("10.00")},
       {"0.00", "10.00"},
       {"0.00", "0.00"}},
      {"nenhum no conjunto",
       {{.Elegivel = false, .ValorTotal = Dr("100.00")}, {.Elegivel = false, .ValorTotal = Dr("50.00")}},
       {.Desconto = Dr("10.00")},
       {"0.00", "0.00"},
       {"0.00", "0.00"}},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const auto Cotas = RCEr::RateiaValoresItens(C.Itens, C.Venda);
    ASSERT_EQ(Cotas.size(), C.Itens.size());
    for (size_t K = 0; K < Cotas.size(); ++K) {
      EXPECT_EQ(Cotas[K].Desconto, Dr(C.Descontos[K])) << K;
      EXPECT_EQ(Cotas[K].Frete, Dr(C.Fretes[K])) << K;
    }
  }
}

// Three items of 10.00 each and a discount of 10.00: 3.33, 3.33 and the
// rest 3.34; insurance, other expenses and customs (by the total less the
// import tax: 10 × 6 / 30 = 2.00) shared the same way.
TEST(RateioVendaCaixa, UltimoLevaORestoDeCadaValor) {
  const std::vector<RCEr::TItemRateioVenda> Itens(3, {.Elegivel = true, .ValorTotal = Dr("10.00"),
                                                      .ValorII = Dr("4.00")});
  const auto Cotas = RCEr::RateiaValoresItens(
      Itens, {.Desconto = Dr("10.00"), .Seguro = Dr("1.00"), .DespAcessoria = Dr("0.02"), .DespesasAduaneiras = Dr("10.00")});
  const char* Descontos[] = {"3.33", "3.33", "3.34"};
  const char* Seguros[] = {"0.33", "0.33", "0.34"};
  const char* Despesas[] = {"0.01", "0.01", "0.00"};
  const char* Aduaneiras[] = {"2.00", "2.00", "6.00"};
  for (size_t K = 0; K < 3; ++K) {
    EXPECT_EQ(Cotas[K].Desconto, Dr(Descontos[K])) << K;
    EXPECT_EQ(Cotas[K].Seguro, Dr(Seguros[K])) << K;
    EXPECT_EQ(Cotas[K].DespAcessoria, Dr(Despesas[K])) << K;
    EXPECT_EQ(Cotas[K].DespesasAduaneiras, Dr(Aduaneiras[K])) << K;
  }
}

// Seller 5 % summing the product's 2 %: 7 %. Items of 60.00 and 40.00 with a
// sale discount of 10.00: shares 0.60 × 10 = 6.00 and 0.40 × 10 = 4.00, bases
// 54.00 and 36.00, commissions 3.78 and 2.52; the seller's row 90.00 and 6.30.
TEST(ComissaoVendaCaixa, BasesPercentuaisEValores) {
  const auto C = RCEr::ComissaoVendedor({{Dr("60.00"), Dr("2")}, {Dr("40.00"), Dr("2")}}, Dr("100.00"), Dr("10.00"),
                                        Dr("5"), true);
  ASSERT_EQ(C.Itens.size(), 2u);
  EXPECT_EQ(C.Itens[0].PercentualComissao, Dr("7"));
  EXPECT_EQ(C.Itens[0].BaseComissao, Dr("54.00"));
  EXPECT_EQ(C.Itens[0].ValorComissao, Dr("3.78"));
  EXPECT_EQ(C.Itens[1].BaseComissao, Dr("36.00"));
  EXPECT_EQ(C.Itens[1].ValorComissao, Dr("2.52"));
  EXPECT_EQ(C.BaseComissao, Dr("90.00"));
  EXPECT_EQ(C.ValorComissao, Dr("6.30"));
}

// Without summing, the seller's 5 % alone; one item equal to the goods takes
// the whole discount; no discount, no share. Items of 33.50 and 66.50 of
// 100.00 with 10.05 off: ratio 0.34 × 10.05 = 3.417, base 33.50 − 3.417 =
// 30.083 → 30.08 (the share is not rounded before it is taken off).
TEST(ComissaoVendaCaixa, CotaDoDesconto) {
  const auto So = RCEr::ComissaoVendedor({{Dr("80.00"), Dr("2")}}, Dr("80.00"), Dr("8.00"), Dr("5"), false);
  EXPECT_EQ(So.Itens.at(0).PercentualComissao, Dr("5"));
  EXPECT_EQ(So.Itens.at(0).BaseComissao, Dr("72.00"));
  EXPECT_EQ(So.Itens.at(0).ValorComissao, Dr("3.60"));
  const auto Sem = RCEr::ComissaoVendedor({{Dr("80.00"), Dr("0")}}, Dr("100.00"), Dr("0.00"), Dr("5"), true);
  EXPECT_EQ(Sem.Itens.at(0).BaseComissao, Dr("80.00"));
  const auto Razao =
      RCEr::ComissaoVendedor({{Dr("33.50"), Dr("0")}, {Dr("66.50"), Dr("0")}}, Dr("100.00"), Dr("10.05"), Dr("5"), true);
  EXPECT_EQ(Razao.Itens.at(0).BaseComissao, Dr("30.08"));
  // 0.67 × 10.05 = 6.7335; 66.50 − 6.7335 = 59.7665 → 59.77.
  EXPECT_EQ(Razao.Itens.at(1).BaseComissao, Dr("59.77"));
}

}  // namespace

namespace {

namespace RCEs = RegrasCaixaExpresso;

TDecimal Ds(const char* Texto) { return TDecimal::DeTexto(Texto); }

// Limit 1000.00: 999.99 in the desk asks nothing, 1000.00 and beyond ask; a
// limit of 0 never asks; both sides are taken to the cent (999.995 is 1000.00).
TEST(LimiteSangriaCaixa, AtingidoNoLimite) {
  const struct {
    const char *Limite, *Saldo;
    bool Atingido;
  } Casos[] = {{"1000.00", "999.99", false}, {"1000.00", "1000.00", true}, {"1000.00", "1500.00", true},
               {"0.00", "5000.00", false},   {"0.004", "10.00", false},   {"1000.00", "999.995", true},
               {"1000.00", "-20.00", false}};
  for (const auto& C : Casos)
    EXPECT_EQ(RCEs::LimiteSangriaAtingido(Ds(C.Limite), Ds(C.Saldo)), C.Atingido) << C.Limite << " " << C.Saldo;
}

// 300.00 in money and 45.50 in cheques leave; a card kind of 0 and one of
// 0.004 (nothing to the cent) write nothing; 12.345 in debit vouchers leaves
// as 12.35; nothing in every kind is no movement at all.
TEST(LimiteSangriaCaixa, MovimentosDaSangria) {
  EXPECT_EQ(RCEs::MovimentosSangria({{RCEs::Dinheiro, Ds("300.00")},
                                     {RCEs::Cheque, Ds("45.50")},
                                     {RCEs::CartaoCredito, Ds("0.004")},
                                     {RCEs::CartaoDebito, Ds("12.345")}}),
            (std::vector<RCEs::TSangriaTipo>{
                {RCEs::Dinheiro, Ds("300.00")}, {RCEs::Cheque, Ds("45.50")}, {RCEs::CartaoDebito, Ds("12.35")}}));
  EXPECT_TRUE(RCEs::MovimentosSangria({{RCEs::Dinheiro, Ds("0")}, {RCEs::Cheque, Ds("0.00")}}).empty());
}

}  // namespace
