// An outsourced phase order's weights and total, worked by hand: the unit
// price is per kg of net weight, the freight added once.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Decimal.h"
#include "regras/producao/PedidoFaseExterna.h"

namespace {

TDecimal DecimalPedido(const char* Texto) { return TDecimal::DeTexto(Texto); }

}  // namespace

using namespace PedidoFaseExterna;

TEST(PedidoFaseExterna, PesosEValorTotal) {
  const struct {
    const char *Quantidade, *PesoBrutoKg, *PesoLiquidoKg, *ValorUnitario, *Frete;
    const char *PesoBruto, *PesoLiquido, *Total;
  } Casos[] = {
      // 10 x 0,5 kg = 5,000 kg; 5 x 4,00 + 3,00 = 23,00.
      {"10", "0.6", "0.5", "4", "3", "6.000", "5.000", "23.00"},
      // 2,5 x 0,333 kg = 0,8325 -> 0,833 kg; 0,833 x 1,005 = 0,837165 + 0 -> 0,84.
      {"2.5", "0.333", "0.333", "1.005", "0", "0.833", "0.833", "0.84"},
      // 3 x 0,125 = 0,375 kg; 0,375 x 0,02 = 0,0075 + 0,00 -> 0,01 (half up once).
      {"3", "0", "0.125", "0.02", "0", "0.000", "0.375", "0.01"},
      // No product weight: only the freight.
      {"7", "0", "0", "9.99", "12.5", "0.000", "0.000", "12.50"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Quantidade) + " x " + C.PesoLiquidoKg);
    const TDecimal Liquido = Peso(DecimalPedido(C.Quantidade), DecimalPedido(C.PesoLiquidoKg));
    EXPECT_EQ(Peso(DecimalPedido(C.Quantidade), DecimalPedido(C.PesoBrutoKg)).ParaTexto(), C.PesoBruto);
    EXPECT_EQ(Liquido.ParaTexto(), C.PesoLiquido);
    EXPECT_EQ(ValorTotal(Liquido, DecimalPedido(C.ValorUnitario), DecimalPedido(C.Frete)).ParaTexto(), C.Total);
  }
}
