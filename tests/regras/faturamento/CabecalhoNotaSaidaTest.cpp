// The invoice header's rules: exit dates, plates, the natures' prefix by the
// customer's place and the items' standard messages joined.
#include "regras/faturamento/CabecalhoNotaSaida.h"

#include <gtest/gtest.h>

namespace {

namespace RCN = RegrasCabecalhoNota;

TEST(CabecalhoNotaSaida, DataSaidaNaoAntesDaEmissao) {
  // An exit date of 0 passes although it is below the issue date of 46000, so zero counts as no
  // date given. Otherwise the same day is the earliest accepted.
  const struct {
    double Emissao, Saida;
    bool Aceita;
  } Casos[] = {{46000, 45999, false}, {46000, 46000, true}, {46000, 46001, true}, {46000, 0, true}};
  for (const auto& C : Casos) EXPECT_EQ(RCN::DataSaidaAceita(C.Emissao, C.Saida), C.Aceita) << C.Saida;
}

TEST(CabecalhoNotaSaida, PlacaPedeUF) {
  EXPECT_FALSE(RCN::PlacaComUF("ABC1D23", ""));
  // Blanks count as empty on both sides: a state of two spaces does not satisfy a plate, and a
  // plate of one space asks for no state.
  EXPECT_FALSE(RCN::PlacaComUF("ABC1D23", "  "));
  EXPECT_TRUE(RCN::PlacaComUF("ABC1D23", "SP"));
  EXPECT_TRUE(RCN::PlacaComUF("", "SP"));
  EXPECT_TRUE(RCN::PlacaComUF(" ", ""));
}

TEST(CabecalhoNotaSaida, PrefixoDaNaturezaPeloLugarDoCliente) {
  constexpr int SP = 25, MG = 11;
  // The place decides in steps. A country other than 1 gives 7 or 3 even when a state is filled,
  // as in {30, MG}. Within country 1 a state of 0 is treated as the issuer's own and gives 5 or 1,
  // and only a different state gives 6 or 2.
  const struct {
    RCN::TLocalCliente Cliente;
    bool Entrada;
    const char* Prefixo;
  } Casos[] = {{{1, SP}, false, "5"}, {{1, SP}, true, "1"},  {{1, 0}, false, "5"},  {{1, 0}, true, "1"},
               {{1, MG}, false, "6"}, {{1, MG}, true, "2"},  {{30, 0}, false, "7"}, {{30, MG}, true, "3"}};
  for (const auto& C : Casos)
    EXPECT_EQ(RCN::PrefixoNatureza(C.Cliente, SP, C.Entrada), C.Prefixo) << C.Cliente.Pais << " " << C.Cliente.Estado;
}

TEST(CabecalhoNotaSaida, MensagensDosItensComSuasReferencias) {
  EXPECT_EQ(RCN::MensagemAdicional({}), "");
  // A blank reference is left out together with its separator, so TERCEIRA follows after a single
  // space.
  EXPECT_EQ(RCN::MensagemAdicional({{"", "PRIMEIRA"}, {"R1", "SEGUNDA"}, {" ", "TERCEIRA"}}),
            "PRIMEIRA R1 SEGUNDA TERCEIRA");
  EXPECT_EQ(RCN::AcrescentaLinha("", "NOVA"), "NOVA");
  EXPECT_EQ(RCN::AcrescentaLinha("VELHA", "NOVA"), "VELHA\r\nNOVA");
}

}  // namespace
