#include "regras/cadastros/OperacoesNota.h"

#include <gtest/gtest.h>

namespace {

TEST(OperacoesNota, ImpostosPeloSimplesEPeloTipoDaEmpresa) {
  const struct {
    const char *Simples, *Tipo;
    const char *Icms, *Ipi, *Pis, *Cofins;
  } Casos[] = {
      {"S", "I", "N", "N", "N", "N"},  // Simples Nacional wins over the kind
      {"N", "I", "S", "S", "S", "S"},
      {"", "C", "S", "N", "S", "S"},
      {"N", "S", "", "", "", ""},  // a service company leaves them unset
      {"N", "", "", "", "", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Simples) + "/" + C.Tipo);
    const TImpostosOperacao I = ImpostosNovaOperacao(C.Simples, C.Tipo);
    EXPECT_EQ(I.CalculaIcms, C.Icms);
    EXPECT_EQ(I.CalculaIpi, C.Ipi);
    EXPECT_EQ(I.CalculaPis, C.Pis);
    EXPECT_EQ(I.CalculaCofins, C.Cofins);
  }
}

TEST(OperacoesNota, ParteSolicitadaPeloTipoEFinalidade) {
  const struct {
    const char* Tipo;
    int Finalidade;
    const char* Parte;
  } Casos[] = {{"E", 1, "F"}, {"E", 4, "C"}, {"S", 1, "C"}, {"S", 4, "F"}, {"", 2, "C"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Tipo) + std::to_string(C.Finalidade));
    EXPECT_EQ(SolicitaClienteFornecedor(C.Tipo, C.Finalidade), C.Parte);
  }
}

// The operation's own party wins; one it does not name (empty, or neither
// "C" nor "F") comes from its type and purpose.
TEST(OperacoesNota, ParteDaOperacaoPropriaOuPeloTipo) {
  const struct {
    const char *Solicita, *Tipo;
    int Finalidade;
    const char* Parte;
  } Casos[] = {{"C", "S", 4, "C"}, {"F", "S", 1, "F"}, {"", "S", 1, "C"},
               {"", "S", 4, "F"},  {"", "E", 1, "F"},  {"X", "E", 4, "C"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Solicita) + "/" + C.Tipo + std::to_string(C.Finalidade));
    EXPECT_EQ(ParteDaOperacao(C.Solicita, C.Tipo, C.Finalidade), C.Parte);
  }
}

}  // namespace
