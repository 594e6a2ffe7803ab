// The order's header and save checks as tables of cases: the customer's
// block and situation, the discount value, the delivery date, the customer
// order number's question, the credit for saving and the installments' sum.
#include "regras/vendas/ConferenciaPedido.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/regras/vendas/DecimalTexto.h"

namespace RCF = RegrasConferenciaPedido;

TEST(ConferenciaPedido, ValidacaoDoCliente) {
  const RCF::TClienteVenda Bloqueado{.TipoBloqueio = 2, .DescricaoBloqueio = "DÉBITOS", .ObservacaoBloqueio = "LIGAR"};
  const RCF::TClienteVenda SemObs{.TipoBloqueio = 2, .DescricaoBloqueio = "DÉBITOS"};
  const RCF::TClienteVenda Inativo{.TipoBloqueio = 1, .Situacao = 2};
  const struct {
    const char* Caso;
    RCF::TClienteVenda Cliente;
    bool Aceita, Reativa;
    const char *Aviso, *Erro;
  } Casos[] = {
      {"bloqueado", Bloqueado, false, false, "", "Cliente Bloqueado.\rMotivo: DÉBITOS\rLIGAR"},
      {"bloqueado aceito", Bloqueado, true, false, "Cliente Bloqueado.\rMotivo: DÉBITOS\rLIGAR", ""},
      {"sem observação", SemObs, false, false, "", "Cliente Bloqueado.\rMotivo: DÉBITOS"},
      {"inativo", Inativo, false, false, "", "Cliente Inativo."},
      {"inativo reativado", Inativo, false, true, "", ""},
      {"ativo", {}, false, false, "", ""},
  };
  for (const auto& C : Casos) {
    const RCF::TValidacaoCliente V = RCF::ValidaCliente(C.Cliente, C.Aceita, C.Reativa);
    EXPECT_EQ(V.Aviso, C.Aviso) << C.Caso;
    EXPECT_EQ(V.Erro, C.Erro) << C.Caso;
  }
}

TEST(ConferenciaPedido, CabecalhoDescontoEntregaENumeroDoCliente) {
  EXPECT_TRUE(RCF::DescontoMaiorQueTotal(Exato("300.01"), Exato("250"), Exato("50")));
  EXPECT_FALSE(RCF::DescontoMaiorQueTotal(Exato("300"), Exato("250"), Exato("50")));
  EXPECT_FALSE(RCF::DescontoMaiorQueTotal(Exato("300.00"), Exato("249.99"), Exato("50.01")));
  EXPECT_TRUE(RCF::EntregaAntesDaEmissao(100, 101));
  EXPECT_FALSE(RCF::EntregaAntesDaEmissao(0, 101));
  EXPECT_FALSE(RCF::EntregaAntesDaEmissao(101, 101));
  EXPECT_EQ(RCF::AcrescentaLinha("", "ENTREGAR CEDO"), "ENTREGAR CEDO");
  EXPECT_EQ(RCF::AcrescentaLinha("OBS", "ENTREGAR CEDO"), "OBS\r\nENTREGAR CEDO");
  EXPECT_EQ(RCF::AcrescentaLinha("OBS", ""), "OBS");
  EXPECT_EQ(RCF::PerguntaPedidoCliente(77),
            "Número do Pedido do Cliente já informado no Pedido de Venda: 77\rAceita este Número de Pedido do Clinte ?");
}

TEST(ConferenciaPedido, CreditoNaGravacao) {
  // An order of 1.000,00 changed for a customer with 200,00 available.
  const TDecimal Disponivel = RCF::CreditoDisponivel(Exato("200"), true, Exato("1000"));
  EXPECT_EQ(Disponivel, Exato("1200"));
  EXPECT_EQ(RCF::CreditoDisponivel(Exato("-50"), false, Exato("1000")), TDecimal());
  const RCF::TCreditoPedido Base{
      .Bloqueia = true, .LimiteCredito = Exato("1000"), .Disponivel = Disponivel, .TotalLiquido = Exato("1150")};
  EXPECT_FALSE(RCF::RecusaCredito(Base));
  RCF::TCreditoPedido Acima = Base;
  Acima.TotalLiquido = Exato("1250");
  EXPECT_EQ(RCF::RecusaCredito(Acima).value_or(""),
            "O Limite de Crédito Disponível para Venda é menor que o Total da Venda.\r\nTotal disponível: "
            "        1.200,00");
  for (auto Ajuste : {+[](RCF::TCreditoPedido& P) { P.Bloqueia = false; },
                      +[](RCF::TCreditoPedido& P) { P.LimiteCredito = TDecimal(); },
                      +[](RCF::TCreditoPedido& P) { P.ClientePadrao = true; },
                      +[](RCF::TCreditoPedido& P) { P.Disponivel = Exato("-1"); }}) {
    RCF::TCreditoPedido P = Acima;
    Ajuste(P);
    EXPECT_FALSE(RCF::RecusaCredito(P));
  }
}

TEST(ConferenciaPedido, SomaDasParcelas) {
  EXPECT_FALSE(RCF::RecusaParcelas({Exato("33.33"), Exato("33.33"), Exato("33.34")}, Exato("100")));
  EXPECT_EQ(RCF::RecusaParcelas({Exato("33.33"), Exato("33.33"), Exato("33.33")}, Exato("100")).value_or(""),
            "Soma das Parcelas: 99,99\r\nDifere do Total a Pagar: 100,00");
  EXPECT_FALSE(RCF::RecusaParcelas({}, Exato("100")));
  EXPECT_FALSE(RCF::RecusaParcelas({TDecimal(), TDecimal()}, Exato("100")));
  // Each installment rounded half up: 33.335 and 33.335 are 33.34 each; with 33.32 they make 100.00.
  EXPECT_FALSE(RCF::RecusaParcelas({Exato("33.335"), Exato("33.335"), Exato("33.32")}, Exato("100")));
  // A total of 1.005 is 1.01: one installment of 1.01 matches it.
  EXPECT_FALSE(RCF::RecusaParcelas({Exato("1.01")}, Exato("1.005")));
  // A thousand installments of 0.10 sum to 100.00 exactly.
  EXPECT_FALSE(RCF::RecusaParcelas(std::vector<TDecimal>(1000, Exato("0.10")), Exato("100")));
  EXPECT_EQ(RCF::RecusaParcelas(std::vector<TDecimal>(1000, Exato("0.10")), Exato("100.01")).value_or(""),
            "Soma das Parcelas: 100,00\r\nDifere do Total a Pagar: 100,01");
}
