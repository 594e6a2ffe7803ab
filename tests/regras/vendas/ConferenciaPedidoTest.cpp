// The order's header and save checks as tables of cases: the customer's
// block and situation, the discount value, the delivery date, the customer
// order number's question, the credit for saving and the installments' sum.
#include "regras/vendas/ConferenciaPedido.h"

#include <gtest/gtest.h>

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
  EXPECT_TRUE(RCF::DescontoMaiorQueTotal(300.01, 250, 50));
  EXPECT_FALSE(RCF::DescontoMaiorQueTotal(300, 250, 50));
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
  const double Disponivel = RCF::CreditoDisponivel(200, true, 1000);
  EXPECT_DOUBLE_EQ(Disponivel, 1200);
  EXPECT_DOUBLE_EQ(RCF::CreditoDisponivel(-50, false, 1000), 0);
  const RCF::TCreditoPedido Base{.Bloqueia = true, .LimiteCredito = 1000, .Disponivel = Disponivel, .TotalLiquido = 1150};
  EXPECT_FALSE(RCF::RecusaCredito(Base));
  RCF::TCreditoPedido Acima = Base;
  Acima.TotalLiquido = 1250;
  EXPECT_EQ(RCF::RecusaCredito(Acima).value_or(""),
            "O Limite de Crédito Disponível para Venda é menor que o Total da Venda.\r\nTotal disponível: "
            "        1.200,00");
  for (auto Ajuste : {+[](RCF::TCreditoPedido& P) { P.Bloqueia = false; },
                      +[](RCF::TCreditoPedido& P) { P.LimiteCredito = 0; },
                      +[](RCF::TCreditoPedido& P) { P.ClientePadrao = true; },
                      +[](RCF::TCreditoPedido& P) { P.Disponivel = -1; }}) {
    RCF::TCreditoPedido P = Acima;
    Ajuste(P);
    EXPECT_FALSE(RCF::RecusaCredito(P));
  }
}

TEST(ConferenciaPedido, SomaDasParcelas) {
  EXPECT_FALSE(RCF::RecusaParcelas({33.33, 33.33, 33.34}, 100));
  EXPECT_EQ(RCF::RecusaParcelas({33.33, 33.33, 33.33}, 100).value_or(""),
            "Soma das Parcelas: 99,99\r\nDifere do Total a Pagar: 100,00");
  EXPECT_FALSE(RCF::RecusaParcelas({}, 100));
  EXPECT_FALSE(RCF::RecusaParcelas({0, 0}, 100));
}
