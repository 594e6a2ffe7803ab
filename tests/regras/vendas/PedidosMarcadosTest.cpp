// The orders marked on the batch invoicing list and the once-a-second
// manual refresh.
#include "regras/vendas/PedidosMarcados.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace R = RegrasPedidoVenda;

// Keys come out in the order they were marked, each followed by a semicolon. Marking 15 again
// neither repeats nor moves it, and unmarking a key that isn't marked changes nothing.
TEST(PedidosMarcados, ChavesNaOrdemDaMarcacaoCadaUmaUmaVez) {
  struct TCaso {
    std::vector<int> Marca, Desmarca;
    std::string Texto;
  };
  const std::vector<TCaso> Casos = {
      {{15, 22}, {}, "15;22;"},
      {{22, 15}, {}, "22;15;"},
      {{15, 22, 15}, {}, "15;22;"},
      {{15, 22, 30}, {22}, "15;30;"},
      {{15}, {15}, ""},
      {{15}, {99}, "15;"},
  };
  for (const auto& C : Casos) {
    R::TPedidosMarcados M;
    for (const int Pk : C.Marca) M.Marca(Pk);
    for (const int Pk : C.Desmarca) M.Desmarca(Pk);
    EXPECT_EQ(M.Texto(), C.Texto);
    EXPECT_EQ(M.Vazio(), C.Texto.empty());
  }
}

TEST(PedidosMarcados, AtualizacaoMantemOsAindaListadosNaOrdem) {
  R::TPedidosMarcados M;
  for (const int Pk : {40, 15, 22, 7}) M.Marca(Pk);
  const std::set<int> Listados = {7, 15, 40, 99};
  // The filter only removes: 22 is no longer listed and goes, while 99 is listed but was never
  // marked and isn't added. The order is that of marking, not the set's ascending one.
  const auto& Mantidos = M.MantemListados([&](int Pk) { return Listados.count(Pk) > 0; });
  EXPECT_EQ(Mantidos, (std::vector<int>{40, 15, 7}));
  EXPECT_EQ(M.Texto(), "40;15;7;");
  EXPECT_FALSE(M.Marcado(22));
  M.Marca(15);
  EXPECT_EQ(M.Texto(), "40;15;7;");
  M.Limpa();
  EXPECT_TRUE(M.Vazio());
}

// The caller passes the time, so no waiting is needed. Refused calls don't restart the second:
// after the refusal at 999 ms, 1000 ms is accepted, and 1500 ms is then measured from there.
TEST(LimiteAtualizacao, UmaVezPorSegundo) {
  using namespace std::chrono_literals;
  R::TLimiteAtualizacao L;
  const auto T0 = R::TLimiteAtualizacao::TRelogio::time_point{} + 100s;
  EXPECT_TRUE(L.Permite(T0));
  EXPECT_FALSE(L.Permite(T0 + 400ms));
  EXPECT_FALSE(L.Permite(T0 + 999ms));
  EXPECT_TRUE(L.Permite(T0 + 1000ms));
  EXPECT_FALSE(L.Permite(T0 + 1500ms));
  EXPECT_TRUE(L.Permite(T0 + 2100ms));
}
