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
