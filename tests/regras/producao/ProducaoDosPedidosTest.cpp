// The production of sales orders' tree and grouped displays, by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Decimal.h"
#include "regras/producao/ProducaoDosPedidos.h"

namespace {

using namespace ProducaoDosPedidos;

// Each node as "text" with its children indented by two blanks.
void DesenhaNo(const TNoArvore& No, int Nivel, std::vector<std::string>& Linhas) {
  Linhas.push_back(std::string(static_cast<size_t>(Nivel) * 2, ' ') + No.Texto);
  for (const TNoArvore& F : No.Filhos) DesenhaNo(F, Nivel + 1, Linhas);
}

}  // namespace

// Order 10 has components P1 (its sub-order 11, code 7) and P2 (none);
// order 11 has component P3. Children show in the reverse of the rows'
// order, the sub-order's under its component; a component without a
// sub-order has no " - OP: " and no children; a cycle ends.
TEST(ProducaoDosPedidos, ArvoreDaComposicao) {
  const std::vector<TComponenteArvore> Linhas{
      {10, "P1", "CHAPA", 11, 7}, {10, "P2", "PARAFUSO", 0, 0}, {11, "P3", "TINTA", 0, 0}};
  std::vector<std::string> Desenho;
  DesenhaNo(Arvore(10, "MESA", Linhas), 0, Desenho);
  EXPECT_EQ(Desenho, (std::vector<std::string>{"MESA", "  P2 - PARAFUSO", "  P1 - CHAPA - OP: 7", "    P3 - TINTA"}));
  const TNoArvore Raiz = Arvore(10, "MESA", Linhas);
  EXPECT_EQ(Raiz.Filhos[1].PkOP, 11);
  EXPECT_EQ(Raiz.Filhos[0].PkOP, 0);
  // 10 -> 11 -> 10 written by hand.
  std::vector<std::string> Ciclo;
  DesenhaNo(Arvore(10, "MESA", {{10, "P1", "CHAPA", 11, 7}, {11, "P9", "MESA", 10, 1}}), 0, Ciclo);
  EXPECT_EQ(Ciclo, (std::vector<std::string>{"MESA", "  P1 - CHAPA - OP: 7", "    P9 - MESA - OP: 1"}));
}

TEST(ProducaoDosPedidos, ExibicaoAgrupada) {
  EXPECT_EQ(PrimeirasDoItem({1, 1, 1, 2, 3, 3}), (std::vector<bool>{true, false, false, true, true, false}));
  const std::vector<TExibicaoProducao> E =
      ExibicaoProducao({{1, 10, 100}, {1, 10, 101}, {1, 11, 102}, {1, 11, 102}, {2, 20, 200}});
  const auto Texto = [](const TExibicaoProducao& X) {
    return std::string(X.Ordem ? "O" : "-") + (X.Fase ? "F" : "-") + (X.Programacao ? "P" : "-");
  };
  std::vector<std::string> R;
  for (const auto& X : E) R.push_back(Texto(X));
  EXPECT_EQ(R, (std::vector<std::string>{"OFP", "--P", "-FP", "---", "OFP"}));
}

TEST(ProducaoDosPedidos, QuantidadeEstimada) {
  EXPECT_EQ(QuantidadeEstimada(TDecimal::DeTexto("2"), TDecimal::DeTexto("12.5"), 3).ParaTexto(), "25.000");
  EXPECT_EQ(QuantidadeEstimada(TDecimal::DeTexto("0.3333"), TDecimal::DeTexto("3"), 3).ParaTexto(), "1.000");
}
