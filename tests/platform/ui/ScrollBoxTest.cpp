/*
 * Checks how a scroll box moves its children and how far it may go. Posicao grows as the children
 * move up, so after any scrolling a child's Top is its first place minus Posicao. ScrollBy moves
 * freely, ScrollInView moves just enough to show one child, and Rola stops at the ends of the
 * contents. Each case builds a new TCaixaTeste, so no scrolling carries over.
 */
#include "platform/ui/ScrollBox.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Forms.h"

namespace {

// A box 100 high with three children 30 high at 10, 60 and 110 of its visible area.
struct TCaixaTeste {
  // Declared before Caixa, whose initializer passes this form as owner; members are initialized in
  // order of declaration.
  TForm Form{nullptr};
  TScrollBox* Caixa = new TScrollBox(&Form);
  std::vector<TPanel*> Filhos;
  TCaixaTeste() {
    Caixa->SetParent(&Form);
    Caixa->SetBounds(0, 0, 200, 100);
    for (int Topo : {10, 60, 110}) {
      TPanel* P = Filhos.emplace_back(new TPanel(&Form));
      P->SetParent(Caixa);
      P->SetBounds(0, Topo, 50, 30);
    }
  }
  std::vector<int> Topos() const {
    std::vector<int> T;
    for (const TPanel* P : Filhos) T.push_back(P->Top());
    return T;
  }
};

TEST(ScrollBox, RolarMoveOsFilhos) {
  // A negative Dy moves the children up: -40 takes the first from 10 to -30 and Posicao to 40.
  // ScrollBy has no limit, so Posicao may even go below 0.
  const struct {
    const char* Caso;
    int Dy;
    int Posicao;
    std::vector<int> Topos;
  } Casos[] = {
      {"nada", 0, 0, {10, 60, 110}},
      {"para cima", -40, 40, {-30, 20, 70}},
      {"para baixo", 25, -25, {35, 85, 135}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TCaixaTeste T;
    T.Caixa->ScrollBy(C.Dy);
    EXPECT_EQ(T.Caixa->Posicao(), C.Posicao);
    EXPECT_EQ(T.Topos(), C.Topos);
  }
}

TEST(ScrollBox, MostraOFilhoInteiroComOMenorRolar) {
  // The last child ends at 140 in a box of 100, hence 40. After -70 the first one is at -60, and
  // 10 brings its top to 0.
  const struct {
    const char* Caso;
    int Antes, Filho;
    int Posicao;
  } Casos[] = {
      {"já visível", 0, 1, 0},
      {"abaixo: o fundo no fundo da caixa", 0, 2, 40},
      {"acima: o topo no topo da caixa", -70, 0, 10},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TCaixaTeste T;
    T.Caixa->ScrollBy(C.Antes);
    T.Caixa->ScrollInView(*T.Filhos[static_cast<size_t>(C.Filho)]);
    EXPECT_EQ(T.Caixa->Posicao(), C.Posicao);
    const TPanel& F = *T.Filhos[static_cast<size_t>(C.Filho)];
    EXPECT_GE(F.Top(), 0);
    EXPECT_LE(F.Top() + F.Height(), T.Caixa->ClientHeight());
  }
}

TEST(ScrollBox, ARodaNaoPassaDosFilhos) {
  // Two turns of -30 would reach 60 but stop at 40, where the last child's bottom meets the box's.
  // Going back 50 from 30 stops at 0.
  const struct {
    const char* Caso;
    std::vector<int> Rolados;
    int Posicao;
  } Casos[] = {
      {"para baixo, dentro", {-30}, 30},
      {"para baixo, além do último filho: o fundo dele no da caixa", {-30, -30}, 40},
      {"para cima, além do começo", {-30, 50}, 0},
      {"para cima no começo: nada", {20}, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TCaixaTeste T;
    for (const int Dy : C.Rolados) T.Caixa->Rola(Dy);
    EXPECT_EQ(T.Caixa->Posicao(), C.Posicao);
    EXPECT_EQ(T.Filhos[0]->Top(), 10 - C.Posicao);
  }
}

}  // namespace
