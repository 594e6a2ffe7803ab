// The delivery schedule's rules: the balance an item sees (a saved item
// takes back its own quantity), the refusal above it with its message, and
// the lines of the customer-change question.
#include "regras/vendas/ProgramacaoEntrega.h"

#include <gtest/gtest.h>

#include "tests/regras/vendas/DecimalTexto.h"

namespace RPE = RegrasProgramacaoEntrega;

// Delivery 101 of 10 with a saved item of 10: the database's balance is 0.
TEST(ProgramacaoEntrega, SaldoDoItem) {
  const struct {
    const char* Caso;
    const char* Saldo;
    int Entrega, Gravada;
    const char* QuantidadeGravada;
    const char* Esperado;
  } Casos[] = {
      {"a new item sees the kept balance", "3.5", 101, 0, "0", "3.5"},
      {"the saved item of 10 on its delivery takes it back", "0", 101, 101, "10", "10"},
      {"a negative saved quantity by its size", "2", 101, 101, "-4", "6"},
      {"moved to another delivery: that one's balance", "7", 102, 101, "10", "7"},
      {"no delivery chosen", "0", 0, 101, "10", "0"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(RPE::SaldoDoItem(Exato(C.Saldo), C.Entrega, C.Gravada, Exato(C.QuantidadeGravada)), Exato(C.Esperado));
  }
}

TEST(ProgramacaoEntrega, QuantidadeAcimaDoSaldo) {
  EXPECT_TRUE(RPE::QuantidadeAceita(Exato("3.5"), Exato("3.500000")));
  EXPECT_TRUE(RPE::QuantidadeAceita(Exato("0"), Exato("0")));
  EXPECT_FALSE(RPE::QuantidadeAceita(Exato("3.501"), Exato("3.500000")));
  EXPECT_EQ(RPE::MensagemSaldoExcedido(Exato("3.500000")), "Quantidade superior ao saldo a entregar.\nSaldo a Entregar = 3.5");
  EXPECT_EQ(RPE::MensagemSaldoExcedido(Exato("10.000000")), "Quantidade superior ao saldo a entregar.\nSaldo a Entregar = 10");
  EXPECT_EQ(RPE::MensagemSaldoExcedido(Exato("0.125000")), "Quantidade superior ao saldo a entregar.\nSaldo a Entregar = 0.125");
}

TEST(ProgramacaoEntrega, LinhasDaTrocaDeCliente) {
  EXPECT_EQ(RPE::LinhasTrocaCliente(false, false), "");
  EXPECT_EQ(RPE::LinhasTrocaCliente(true, false), "- Eliminar todos os itens de entrega já cadastrados.");
  EXPECT_EQ(RPE::LinhasTrocaCliente(false, true), "- Redefinir o Endereço de Entrega conforme o cadastro.");
  EXPECT_EQ(RPE::LinhasTrocaCliente(true, true),
            "- Eliminar todos os itens de entrega já cadastrados.\r- Redefinir o Endereço de Entrega conforme o cadastro.");
}
