// The checks of the NCM, its reduced code and the fiscal nature's CFOP as
// the screens receive them from their pictures.
#include <gtest/gtest.h>

#include <string>

#include "regras/produtos/CodigosFiscais.h"

namespace {

const std::string Reservado =
    "Os Códigos de Classificação Fiscal Reduzida menores que \"50\" estão configurados como pré-impressos no "
    "Formulário de Nota Fiscal";

TEST(CodigosFiscais, CodigoNCM) {
  const struct {
    const char *Codigo, *Mensagem;
  } Casos[] = {
      {"3815.12.10", ""},        {"99  .  .  ", ""},          {"99", ""},
      {"3815.12.1 ", "Código inválido"}, {"38  .  .  ", "Código inválido"}, {"9   .  .  ", "Código inválido"},
      {"    .  .  ", "Código inválido"}, {"9999.99.  ", "Código inválido"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(ConfereCodigoNCM(C.Codigo), C.Mensagem);
  }
}

TEST(CodigosFiscais, ClassFiscalReduzida) {
  const struct {
    const char* Reduzida;
    bool PreImpressa;
    const char* Inicio;
    std::string Mensagem;
  } Casos[] = {
      {"40", false, "50", Reservado}, {"40", true, "50", ""}, {"50", false, "50", ""}, {"60", false, "50", ""},
      {"40", false, "", ""},          {"", false, "50", ""},  {"4 ", false, "50", Reservado},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Reduzida) + (C.PreImpressa ? " pre-printed" : "") + " from " + C.Inicio);
    EXPECT_EQ(ConfereClassFiscalReduzida(C.Reduzida, C.PreImpressa, C.Inicio), C.Mensagem);
  }
}

TEST(CodigosFiscais, CodigoNatureza) {
  const std::string PrimeiroDigito =
      "As Naturezas Fiscais devem ser iniciadas com 1, 2 ou 3 para entradas, ou 5, 6 ou 7 para saídas.";
  const struct {
    const char* Codigo;
    std::string Mensagem;
    bool Entrada, PedeProximo;
  } Casos[] = {
      {"5.102.01", "", false, false},
      {"5.102.  ", "", false, true},
      {"1.102.", "", true, true},
      {"3.949.10", "", true, false},
      {"7.101.01", "", false, false},
      {"4.102.01", PrimeiroDigito, true, false},
      {"8.102.01", PrimeiroDigito, false, false},
      {"9.102.01", PrimeiroDigito, false, false},
      {"0.102.01", PrimeiroDigito, true, false},
      {"5.1 2.01", "Código Inválido.", false, false},
      {" .102.01", "Código Inválido.", true, false},
      {"5.10 .  ", "Código Inválido.", false, true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    EXPECT_EQ(ConfereCodigoNatureza(C.Codigo), C.Mensagem);
    EXPECT_EQ(NaturezaDeEntrada(C.Codigo), C.Entrada);
    EXPECT_EQ(PedeProximoCodigoNatureza(C.Codigo), C.PedeProximo);
  }
}

}  // namespace
