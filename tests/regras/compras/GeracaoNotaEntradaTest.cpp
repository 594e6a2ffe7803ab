// The installments the purchase orders' plans make on the incoming invoice,
// checked against cases worked by hand.
#include "regras/compras/GeracaoNotaEntrada.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace GNE = GeracaoNotaEntrada;

TDecimal Dg(const char* Texto) { return TDecimal::DeTexto(Texto); }

std::string TextoParcelas(const std::vector<GNE::TParcelaPlano>& Parcelas) {
  std::string R;
  for (const GNE::TParcelaPlano& P : Parcelas)
    R += std::to_string(P.Numero) + ":" + std::to_string(P.Dias) + "d " + P.Valor.ComEscala(2).ParaTexto() + " t" +
         std::to_string(P.TipoPagamento) + ";";
  return R;
}

}  // namespace

// Two orders of 300.00 in 30/60 days and 100.00 in 30 days: the rows of
// number 1 add into 150.00 + 100.00 = 250.00, number 2 stays 150.00; an
// advance row (type 11) of 50.00 counts unless advance titles are made.
TEST(GeracaoNotaEntrada, ParcelasDoPlanoSomamMesmoNumero) {
  const std::vector<GNE::TLinhaPlano> Linhas{{.Numero = 2, .Dias = 60, .Valor = Dg("150.00"), .TipoPagamento = 6},
                                             {.Numero = 1, .Dias = 30, .Valor = Dg("150.00"), .TipoPagamento = 6},
                                             {.Numero = 0, .Dias = 0, .Valor = Dg("50.00"), .TipoPagamento = 11},
                                             {.Numero = 1, .Dias = 30, .Valor = Dg("100.00"), .TipoPagamento = 3}};
  const struct {
    bool SemAntecipacao;
    std::string Esperado;
  } Casos[] = {{false, "1:0d 50.00 t11;2:30d 250.00 t3;3:60d 150.00 t6;"}, {true, "1:30d 250.00 t3;2:60d 150.00 t6;"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.SemAntecipacao);
    EXPECT_EQ(TextoParcelas(GNE::ParcelasDoPlano(Linhas, C.SemAntecipacao)), C.Esperado);
  }
  EXPECT_TRUE(GNE::ParcelasDoPlano({}, true).empty());
  // A plan of advance rows only makes no installment without them.
  EXPECT_TRUE(GNE::ParcelasDoPlano({{.Numero = 1, .Valor = Dg("10"), .TipoPagamento = 11}}, true).empty());
}
