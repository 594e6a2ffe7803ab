/*
 * Checks the limits on handling a requisition: how much is still pending, how much one line may
 * take, which date is accepted and whether the stock covers it. The pending quantity worked out
 * from the lines is the figure the acceptance rule receives as its limit. The balance check stands
 * apart from that limit and has its own refusal message.
 */
#include "regras/estoque/ControleRequisicao.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace RCR = RegrasControleRequisicao;

TDecimal QtdControle(const char* Texto) { return TDecimal::DeTexto(Texto); }

// Pending = requested less the lines not pending (key 1 left out).
TEST(ControleRequisicao, QuantidadePendente) {
  // The result is not held at zero: 10 - 6 - 7 gives -3. In the last row the 9 under key 1 is
  // ignored, 2.5 - 0.75 - 0.5 = 1.25.
  const struct {
    const char* Caso;
    const char* Requisitada;
    std::vector<RCR::TLinhaControle> Linhas;
    const char* Pendente;
  } Casos[] = {
      {"so a linha pendente", "10", {{1, QtdControle("10")}}, "10"},
      {"sem linhas", "10", {}, "10"},
      {"atendida 6", "10", {{4, QtdControle("6")}, {1, QtdControle("4")}}, "4"},
      {"toda tratada", "10", {{4, QtdControle("10")}}, "0"},
      {"outra situacao acima", "10", {{4, QtdControle("6")}, {2, QtdControle("7")}}, "-3"},
      {"decimais", "2.5", {{4, QtdControle("0.75")}, {2, QtdControle("0.5")}, {1, QtdControle("9")}}, "1.25"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(RCR::QuantidadePendente(QtdControle(C.Requisitada), C.Linhas), QtdControle(C.Pendente));
  }
}

// Only the stock's situation is limited: by the pending quantity, plus what
// an already counted line held.
TEST(ControleRequisicao, QuantidadeAceita) {
  // Code 4 is the limited one. A line that already held 6 with 4 pending may go up to 10, and 11
  // is refused; without a previous quantity the pending one is the whole limit.
  const struct {
    const char* Caso;
    int Codigo;
    const char* Quantidade;
    const char* Pendente;
    std::optional<TDecimal> Anterior;
    bool Aceita;
  } Casos[] = {
      {"toda a pendente", 4, "10", "10", std::nullopt, true},
      {"acima da pendente", 4, "10.000001", "10", std::nullopt, false},
      {"linha atendida 6 com 4 pendentes vai a 10", 4, "10", "4", QtdControle("6"), true},
      {"linha atendida 6 com 4 pendentes vai a 11", 4, "11", "4", QtdControle("6"), false},
      {"outra situacao sem limite", 2, "50", "4", std::nullopt, true},
      {"nada pendente", 4, "1", "0", std::nullopt, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(RCR::QuantidadeAceita(C.Codigo, QtdControle(C.Quantidade), QtdControle(C.Pendente), C.Anterior),
              C.Aceita);
  }
}

TEST(ControleRequisicao, DataESaldo) {
  // The same day is accepted and the day before is not.
  EXPECT_TRUE(RCR::DataAceita(46000, 46000));
  EXPECT_FALSE(RCR::DataAceita(45999, 46000));
  // Covering the quantity is not enough, the balance must also be above zero: 0 for 0 is refused,
  // while 0.001 for 0 passes.
  const struct {
    const char* Saldo;
    const char* Quantidade;
    bool Permite;
  } Casos[] = {{"10", "10", true}, {"10", "10.5", false}, {"0", "0", false}, {"-2", "0", false}, {"0.001", "0", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Saldo) + " " + C.Quantidade);
    EXPECT_EQ(RCR::SaldoPermite(QtdControle(C.Saldo), QtdControle(C.Quantidade)), C.Permite);
  }
}

// The balance right-aligned in 16 characters, Brazilian notation, rounded
// half-up at the decimals: 1234,5675 at 3 -> 1.234,568.
TEST(ControleRequisicao, MensagemDoSaldo) {
  // One blank separates the label from the field, then seven of padding and the nine characters of
  // the number.
  EXPECT_EQ(RCR::MensagemSaldoInsuficiente(QtdControle("1234.5675"), 3),
            "Saldo do produto em estoque insuficiente para a operação.\rSaldo Atual:        1.234,568");
  EXPECT_EQ(RCR::MensagemSaldoInsuficiente(QtdControle("-2"), 2),
            "Saldo do produto em estoque insuficiente para a operação.\rSaldo Atual:            -2,00");
}

}  // namespace
