// The quotation's rules as tables of cases: the situations against changing
// and deleting with their refusals, and the form each caller opens.
#include "regras/vendas/Orcamento.h"

#include <gtest/gtest.h>

namespace RO = RegrasOrcamento;

// Situations 1 and 2 allow both operations, and 4 and 5 refuse both. Situation 3 is where the
// rules part: it can still be deleted but no longer changed, so one check can't stand in for the
// other.
TEST(RegrasOrcamento, SituacoesQuePermitemAlterarEExcluir) {
  const struct {
    int Situacao;
    bool Altera, Exclui;
  } Casos[] = {{1, true, true}, {2, true, true}, {3, false, true}, {4, false, false}, {5, false, false}};
  for (const auto& C : Casos) {
    EXPECT_EQ(RO::PermiteAlterar(C.Situacao), C.Altera) << C.Situacao;
    EXPECT_EQ(RO::PermiteExcluir(C.Situacao), C.Exclui) << C.Situacao;
  }
  EXPECT_EQ(RO::MensagemNaoAltera("Cancelado"), "Orçamento não pode ser alterado, pois sua situação é: \r\nCancelado");
  EXPECT_EQ(RO::MensagemNaoExclui("Pedido"), "Orçamento não pode ser excluído, pois sua situação é: \r\nPedido");
}

// "N" and "R" decide the form alone, whoever calls. With an empty or unknown type the caller
// decides: "X" opens the complete form from the main button and the reduced one elsewhere.
TEST(RegrasOrcamento, TelaPorTipoTelaOrcamentoEChamador) {
  using T = RO::TTelaOrcamento;
  const struct {
    const char* Tipo;
    bool BotaoPrincipal;
    T Esperada;
  } Casos[] = {{"N", true, T::Completa}, {"N", false, T::Completa}, {"R", true, T::Reduzida},
               {"R", false, T::Reduzida}, {"", true, T::Completa},  {"", false, T::Reduzida},
               {"X", true, T::Completa}, {"X", false, T::Reduzida}};
  for (const auto& C : Casos)
    EXPECT_TRUE(RO::TelaOrcamento(C.Tipo, C.BotaoPrincipal) == C.Esperada) << C.Tipo << " " << C.BotaoPrincipal;
}

TEST(RegrasOrcamento, ClienteBloqueadoEInativo) {
  // An empty second text adds no trailing \r; a filled one becomes a third line.
  EXPECT_EQ(RO::MensagemClienteBloqueado("Inadimplente", ""), "Cliente Bloqueado.\rMotivo: Inadimplente");
  EXPECT_EQ(RO::MensagemClienteBloqueado("Inadimplente", "Ligar antes"),
            "Cliente Bloqueado.\rMotivo: Inadimplente\rLigar antes");
  // Only situation 2 without reactivation is refused; 0 passes like 1.
  const struct {
    int Situacao;
    bool Reativa, Recusa;
  } Casos[] = {{1, false, false}, {2, false, true}, {2, true, false}, {0, false, false}};
  for (const auto& C : Casos)
    EXPECT_EQ(RO::RecusaClienteInativo(C.Situacao, C.Reativa), C.Recusa) << C.Situacao << " " << C.Reativa;
}
