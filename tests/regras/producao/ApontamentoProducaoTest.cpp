// The production posting's rules by tables of cases: the used quantity and
// the adjustment of an input planned at 10, the adjustment's date, the phase
// status a save and a deletion leave, when an input's lots are asked, and
// the lot and serial checks at 3 quantity decimals.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "regras/producao/ApontamentoProducao.h"

namespace {

TDecimal Qt(const char* Texto) { return TDecimal::DeTexto(Texto); }

}  // namespace

using namespace ApontamentoProducao;

TEST(ApontamentoProducao, QuantidadeUtilizadaPeloAjuste) {
  const struct {
    std::optional<TAjusteInsumo> Ajuste;
    const char* Utilizada;
  } Casos[] = {{std::nullopt, "10"}, {TAjusteInsumo{"E", Qt("2")}, "8"}, {TAjusteInsumo{"S", Qt("2")}, "12"},
               {TAjusteInsumo{"S", Qt("0.125")}, "10.125"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Utilizada);
    EXPECT_EQ(QuantidadeUtilizada(Qt("10"), C.Ajuste), Qt(C.Utilizada));
  }
}

// Typing 12 makes an "S" of 2, 7,5 an "E" of 2,5, 10 no adjustment (the row
// goes); the difference is not rounded.
TEST(ApontamentoProducao, AjusteDaQuantidadeUtilizada) {
  const struct {
    const char* Utilizada;
    std::optional<TAjusteInsumo> Ajuste;
  } Casos[] = {{"12", TAjusteInsumo{"S", Qt("2")}},
               {"7.5", TAjusteInsumo{"E", Qt("2.5")}},
               {"10", std::nullopt},
               {"10.000", std::nullopt},
               {"10.0004", TAjusteInsumo{"S", Qt("0.0004")}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Utilizada);
    EXPECT_EQ(AjusteDoInsumo(Qt("10"), Qt(C.Utilizada)), C.Ajuste);
    EXPECT_EQ(QuantidadeUtilizada(Qt("10"), AjusteDoInsumo(Qt("10"), Qt(C.Utilizada))), Qt(C.Utilizada));
  }
}

TEST(ApontamentoProducao, DataDoAjustePeloTermino) {
  const TDateTime Inicio = EncodeDate(2026, 3, 10), Termino = EncodeDate(2026, 3, 12);
  EXPECT_EQ(DataDoAjuste(Inicio, Termino), Termino);
  EXPECT_EQ(DataDoAjuste(Inicio, 0), Inicio);
}

// A save writes 4 with the production finished, else 2 (also from 4); a
// deletion from a finished phase reopens it and takes every adjustment.
TEST(ApontamentoProducao, StatusDaFasePeloApontamento) {
  EXPECT_EQ(StatusAoGravar(true), 4);
  EXPECT_EQ(StatusAoGravar(false), 2);
  const struct {
    int Status;
    TExclusao Exclusao;
  } Casos[] = {{4, {2, true}}, {2, {2, false}}, {1, {1, false}}, {5, {5, false}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Status);
    EXPECT_EQ(AoExcluir(C.Status), C.Exclusao);
  }
}

// The exit stock 7 and the entry stock 8 of the raw material.
TEST(ApontamentoProducao, LotesDoInsumoPedidos) {
  EXPECT_EQ(EstoqueDaDirecao("S", 7, 8), 7);
  EXPECT_EQ(EstoqueDaDirecao("E", 7, 8), 8);
  const struct {
    const char* Caso;
    bool Finalizada, ControlaEstoque, Controla;
    int Estoque;
    bool Usa;
  } Casos[] = {{"tudo", true, true, true, 7, true},
               {"produção aberta", false, true, true, 7, false},
               {"sem controle de estoque", true, false, true, 7, false},
               {"sem controle de lote", true, true, false, 7, false},
               {"sem estoque da direção", true, true, true, 0, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(InsumoUsaControle(C.Finalizada, C.ControlaEstoque, C.Controla, C.Estoque), C.Usa);
  }
}

// An adjustment of 2,5 at 3 decimals: lots of 2,4999 round to 2,500 and
// pass, 2,49 does not; the serial numbers count the whole quantity.
TEST(ApontamentoProducao, LotesESeriesNasCasasDaQuantidade) {
  const struct {
    std::vector<TDecimal> Lotes;
    bool Conferem;
  } Casos[] = {{{Qt("2.4999")}, true},
               {{Qt("1.5"), Qt("1")}, true},
               {{Qt("2.49")}, false},
               {{Qt("1.2"), Qt("1.2")}, false},
               {{Qt("2.5005")}, false},
               {{}, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Lotes.size());
    EXPECT_EQ(LotesConferem(Qt("2.5"), C.Lotes, 3), C.Conferem);
  }
  EXPECT_FALSE(NumerosSerieConferem(3, Qt("4")));
  EXPECT_TRUE(NumerosSerieConferem(4, Qt("4.000000")));
  EXPECT_TRUE(NumerosSerieConferem(4, Qt("4.5")));
  EXPECT_TRUE(NumerosSerieConferem(0, Qt("0")));
}
