// A product's purchase need from its balances, worked by hand: inflows,
// outflows with the requisitions and reserves answered negative, the
// suggestion kept at 0 below it, and the selection of a marked row.
#include "regras/compras/NecessidadeCompra.h"

#include <gtest/gtest.h>

namespace {

namespace RNC = RegrasNecessidadeCompra;

TDecimal Dnc(const char* Texto) { return TDecimal::DeTexto(Texto); }

// One line of text in a fixed order lets a single comparison cover all four results. The text
// carries the scale too, so a result of 60.00 in place of 60.000000 fails although the value is
// equal.
std::string ValoresNecessidadeTexto(const RNC::TValoresNecessidade& V) {
  return V.Entradas.ParaTexto() + " " + V.Saidas.ParaTexto() + " " + V.Sugerida.ParaTexto() + " " +
         V.Selecionada.ParaTexto();
}

}  // namespace

TEST(NecessidadeCompra, QuantidadeSugeridaPelosSaldos) {
  // Balances a row leaves out count as 0. "cada saldo" gives every balance a different amount, so
  // a dropped or wrongly signed one shows: adding the requisition and reserve instead of
  // subtracting them would make outflows 0.5 and the suggestion 26.625.
  const struct {
    const char* Caso;
    RNC::TSaldosNecessidade Saldos;
    // Decides the fourth figure alone: the first two rows share their balances, and unmarking
    // leaves the suggestion at 60 while the selection falls to 0.
    bool Marcada;
    const char* Esperado;
  } Casos[] = {
      // 100 + 10 - 20 - 30 = 60.
      {"mínimo 100, físico 30, entradas 20, saídas 10",
       {.Minimo = Dnc("100"), .Fisico = Dnc("30"), .PedidoCompra = Dnc("20"), .PedidoVenda = Dnc("10")},
       true,
       "20.000000 10.000000 60.000000 60.000000"},
      {"a mesma desmarcada",
       {.Minimo = Dnc("100"), .Fisico = Dnc("30"), .PedidoCompra = Dnc("20"), .PedidoVenda = Dnc("10")},
       false,
       "20.000000 10.000000 60.000000 0.000000"},
      // Inflows 5 + 2.5 + 1 + 0.25 + 3 = 11.75; outflows 4 - (-1.5) - (-2) =
      // 7.5; 50 + 7.5 - 11.75 - 12.125 = 33.625.
      {"cada saldo",
       {.Minimo = Dnc("50"),
        .Fisico = Dnc("12.125"),
        .PedidoCompra = Dnc("5"),
        .RequisicaoCompra = Dnc("2.5"),
        .CotacaoAprovada = Dnc("1"),
        .CotacaoAberto = Dnc("0.25"),
        .OrdemProducao = Dnc("3"),
        .PedidoVenda = Dnc("4"),
        .Requisicao = Dnc("-1.5"),
        .ReservaOP = Dnc("-2")},
       true,
       "11.750000 7.500000 33.625000 33.625000"},
      // 10 + 0 - 0 - 40 = -30: shown 0, nothing selected.
      {"acima do mínimo", {.Minimo = Dnc("10"), .Fisico = Dnc("40")}, true, "0.000000 0.000000 0.000000 0.000000"},
  };
  for (const auto& C : Casos) {
    // Names the row in a failure, since all rows fail on the same line.
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(ValoresNecessidadeTexto(RNC::ValoresNecessidade(C.Saldos, C.Marcada)), C.Esperado);
  }
}
