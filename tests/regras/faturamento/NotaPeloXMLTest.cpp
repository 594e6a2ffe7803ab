// The rules of an invoice recorded from an NF-e file: the situation codes
// typed, the freight mode, the import tax rate, the natures' first digit,
// the AFRMM's shares and a registered product's cost and ICMS situation.
#include "regras/faturamento/NotaPeloXML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace RNX = RegrasNotaPeloXML;

TEST(NotaPeloXML, SituacaoIcmsDigitada) {
  const struct {
    // Simples decides which kind of code comes out: two digits when false, three digits when true.
    // Crt tells which code the file brought: the rows with "1" fill Csosn and the others fill Cst.
    bool Simples;
    const char* Crt;
    bool Importacao;
    // Without Simples a Cst is kept, and a Csosn is converted: 500 to 60, 900 to 90, the others
    // listed to 41, or to 00 on an import. With Simples an import gives 900 whatever the file
    // says; otherwise a Csosn is kept and a Cst is converted. A Cst of 61 ends in 900, as 90 does.
    const char *Cst, *Csosn, *Digitado;
  } Casos[] = {
      {false, "3", false, "10", "", "10"},   {false, "2", true, "41", "", "41"},
      {false, "1", false, "", "500", "60"},  {false, "1", false, "", "900", "90"},
      {false, "1", false, "", "102", "41"},  {false, "1", true, "", "102", "00"},
      {false, "1", true, "", "203", "00"},   {false, "1", true, "", "500", "60"},
      {false, "1", true, "", "900", "90"},   {false, "1", true, "", "300", "00"},
      {true, "3", true, "10", "", "900"},    {true, "1", true, "", "102", "900"},
      {true, "1", false, "", "102", "102"},  {true, "3", false, "10", "", "201"},
      {true, "3", false, "41", "", "400"},   {true, "3", false, "60", "", "500"},
      {true, "2", false, "00", "", "101"},   {true, "3", false, "20", "", "101"},
      {true, "3", false, "30", "", "203"},   {true, "3", false, "40", "", "103"},
      {true, "3", false, "50", "", "300"},   {true, "3", false, "51", "", "300"},
      {true, "3", false, "70", "", "201"},   {true, "3", false, "90", "", "900"},
      {true, "3", false, "61", "", "900"},
  };
  for (const auto& C : Casos) {
    // The trace joins all the inputs, since several rows differ only in the import flag.
    SCOPED_TRACE(std::string(C.Simples ? "Simples " : "") + C.Crt + (C.Importacao ? " importacao " : " ") + C.Cst +
                 C.Csosn);
    EXPECT_EQ(RNX::SituacaoIcmsDigitada(C.Simples, C.Crt, C.Importacao, C.Cst, C.Csosn), C.Digitado);
  }
}

TEST(NotaPeloXML, CodigosDePisCofinsIpiEFrete) {
  // The codes 01 to 04 share one entry code. A code without an entry of its own, such as 50 or an
  // empty text, falls to 99, so an incomplete file still gets a value.
  const std::pair<const char*, const char*> PisCofins[] = {
      {"01", "70"}, {"02", "70"}, {"03", "70"}, {"04", "70"}, {"05", "75"}, {"06", "73"}, {"07", "71"},
      {"08", "74"}, {"09", "72"}, {"49", "98"}, {"99", "99"}, {"50", "99"}, {"", "99"}};
  for (const auto& [Cst, Entrada] : PisCofins) {
    SCOPED_TRACE(Cst);
    EXPECT_EQ(RNX::ConverteCstPisCofinsEntrada(Cst), Entrada);
  }
  const struct {
    // The "1" changes the result only outside an import: 50 then gives 3, while on an import it
    // gives 00 as it does for Crt "3". The code 99 becomes 49, and 02 and an empty code pass
    // unchanged.
    const char* Crt;
    bool Importacao;
    const char *Cst, *Digitado;
  } Ipi[] = {{"1", false, "50", "3"}, {"1", true, "50", "00"}, {"3", false, "50", "00"}, {"3", false, "99", "49"},
             {"3", false, "02", "02"}, {"3", false, "", ""}};
  for (const auto& C : Ipi) {
    SCOPED_TRACE(std::string(C.Crt) + " " + C.Cst);
    EXPECT_EQ(RNX::SituacaoIpiDigitada(C.Crt, C.Importacao, C.Cst), C.Digitado);
  }
  // The first three modes are shifted up by one. The others listed, 3, 4 and 9, all give 9, so the
  // shift must not be applied to them.
  const std::pair<const char*, int> Fretes[] = {{"0", 1}, {"1", 2}, {"2", 3}, {"3", 9}, {"4", 9}, {"9", 9}};
  for (const auto& [Modalidade, Tipo] : Fretes) {
    SCOPED_TRACE(Modalidade);
    EXPECT_EQ(RNX::TipoFretePeloModFrete(Modalidade), Tipo);
  }
}

TEST(NotaPeloXML, AliquotaIIEPrefixoNatureza) {
  // The rate is the tax as a percentage of the base, rounded to a whole number: 16.5 over 100 is
  // 16.5% and gives 17, while 14.4 gives 14.
  EXPECT_EQ(RNX::AliquotaII(16.5, 100), 17.0);
  EXPECT_EQ(RNX::AliquotaII(14.4, 100), 14.0);
  // With a zero tax or a zero base there is no rate at all, which differs from a rate of 0 and
  // avoids dividing by the base.
  EXPECT_FALSE(RNX::AliquotaII(0, 100).has_value());
  EXPECT_FALSE(RNX::AliquotaII(10, 0).has_value());
  const struct {
    // MesmoEstado matters only inside Brazil. The last row sets it for a foreign party and still
    // expects 7.
    bool Brasil, MesmoEstado, Entrada;
    const char* Prefixo;
  } Casos[] = {{true, true, true, "1"},  {true, true, false, "5"},  {true, false, true, "2"},
               {true, false, false, "6"}, {false, false, true, "3"}, {false, true, false, "7"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Prefixo);
    EXPECT_EQ(RNX::PrefixoNatureza(C.Brasil, C.MesmoEstado, C.Entrada), C.Prefixo);
  }
}

TEST(NotaPeloXML, RateiaAFRMMItens) {
  const auto D = [](const char* Texto) { return TDecimal::DeTexto(Texto); };
  const struct {
    const char* Caso;
    // The shares must add up to this amount to the cent. Each is rounded to two decimals and the
    // last counted item takes the rest: 10 over three equal items is 3.33, 3.33 and 10 - 6.66 =
    // 3.34.
    const char* AFRMM;
    // The flag tells whether an item is part of the total. An item left out gets 0.00 but keeps
    // its place in the result, so 10 over 100 and 300 is 2.50 and 7.50. When the counted values
    // are all 0 the amount is split evenly, as there is nothing to weigh by.
    std::vector<RNX::TItemAFRMM> Itens;
    std::vector<const char*> Partes;
  } Casos[] = {
      {"tres iguais", "10", {{D("100"), true}, {D("100"), true}, {D("100"), true}}, {"3.33", "3.33", "3.34"}},
      {"um fora do total", "10", {{D("100"), true}, {D("500"), false}, {D("300"), true}}, {"2.50", "0.00", "7.50"}},
      {"sem AFRMM", "0", {{D("100"), true}, {D("100"), true}}, {"0.00", "0.00"}},
      {"itens de valor 0", "10", {{D("0"), true}, {D("0"), true}, {D("0"), true}}, {"3.33", "3.33", "3.34"}},
      {"nenhum no total", "10", {{D("100"), false}}, {"0.00"}},
      // 1,15 in halves is 0,575, up to 0,58, the last 0,57 (a double held
      // 0,57499... and gave 0,57 and 0,58).
      {"meio centavo", "1.15", {{D("1"), true}, {D("1"), true}}, {"0.58", "0.57"}},
      // 100,00 of 30.000.000.000,00 over 10.000.000.000,01 and 20.000.000.000,01:
      // 33,333333333... and the rest.
      {"valores grandes", "100", {{D("10000000000.01"), true}, {D("20000000000.01"), true}}, {"33.33", "66.67"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const std::vector<TDecimal> Partes = RNX::RateiaAFRMMItens(D(C.AFRMM), C.Itens);
    // The sizes are asserted first because the loop reads both vectors with the same index.
    ASSERT_EQ(Partes.size(), C.Partes.size());
    // Comparing texts also checks the scale: a share must read 2.50 and not 2.5.
    for (size_t I = 0; I < Partes.size(); ++I) EXPECT_EQ(Partes[I].ParaTexto(), C.Partes[I]) << I;
  }
}

// Value 100, IPI 10, ST 5, freight 4, insurance 3, expenses 2, discount 4;
// ICMS 18, PIS 1.65, COFINS 7.6, II 20, customs 5, IOF 1, AFRMM 2.75; two units.
TEST(NotaPeloXML, ProdutoRegistradoDoItem) {
  const auto D = [](const char* Texto) { return TDecimal::DeTexto(Texto); };
  // The plain entry is 100 + 10 + 5 + 4 + 3 + 2 - 4 = 120, or 60 for each of two units. The import
  // adds 18 + 1.65 + 7.6 + 20 + 5 + 1 + 2.75 = 56, which makes 176 and 88 for each. The values are
  // given by position, so a change in the order of the struct's fields would shift them silently.
  RNX::TCustoItemXML Item{D("100"), D("10"), D("5"), D("4"), D("3"), D("2"),    D("4"), D("18"),
                          D("1.65"), D("7.6"), D("20"), D("5"), D("1"), D("2.75"), D("2")};
  const struct {
    const char* Caso;
    bool Entrada, Importacao;
    const char *Quantidade, *Custo;
  } Casos[] = {{"entrada de importacao", true, true, "2", "88.000000"},
               {"entrada", true, false, "2", "60.000000"},
               {"saida", false, true, "2", "0.000000"},
               {"quantidade 0", true, true, "0", "0.000000"},
               // 176,00 over 3 units: 58,666666..., up to 58,666667.
               {"tres unidades", true, true, "3", "58.666667"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Only the quantity changes between cases. A zero quantity gives a cost of zero and not a
    // division, and an outgoing invoice gives zero too.
    Item.Quantidade = D(C.Quantidade);
    EXPECT_EQ(RNX::CustoUnitarioProdutoXML(Item, C.Entrada, C.Importacao).ParaTexto(), C.Custo);
  }
  // The values summed exact and divided once: 30.000.000.000,02 over 3 is
  // 10.000.000.000,006666..., so 10.000.000.000,006667 (a double held
  // 10.000.000.000,0066661...); 0,01 over 32 is 0,0003125, half up to 0,000313.
  const struct {
    // The last row has a very small quantity: 0.10 + 0.20 - 0.29 = 0.01, and over 0.0001 that is
    // 100. An error in the sum would be multiplied by ten thousand.
    const char *Total, *Frete, *Desconto, *Quantidade, *Custo;
  } Exatos[] = {{"30000000000.02", "0", "0", "3", "10000000000.006667"},
                {"0.01", "0", "0", "32", "0.000313"},
                {"0.10", "0.20", "0.29", "0.0001", "100.000000"}};
  for (const auto& E : Exatos) {
    SCOPED_TRACE(E.Total);
    // The fields not named here keep their defaults and add nothing to the cost.
    const RNX::TCustoItemXML Valores{.ValorTotal = D(E.Total), .Frete = D(E.Frete), .Desconto = D(E.Desconto),
                                     .Quantidade = D(E.Quantidade)};
    EXPECT_EQ(RNX::CustoUnitarioProdutoXML(Valores, true, false).ParaTexto(), E.Custo);
  }
  // The pairs cover the ends of each range: 4 and 6 give 2, then 7, 8 and 9 have a key each, and
  // 10 and 14 go back to 1 like 0 and 3.
  const std::pair<int, int> Situacoes[] = {{0, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 5}, {8, 6}, {9, 9}, {10, 1}, {14, 1}};
  for (const auto& [DoItem, Chave] : Situacoes) {
    SCOPED_TRACE(DoItem);
    EXPECT_EQ(RNX::ChaveSituacaoIcmsProdutoXML(true, 33, DoItem), Chave);
  }
  // With the first flag false the item's 7 is ignored and the given key, 33, comes back unchanged.
  // In the loop above the same 33 has no effect.
  EXPECT_EQ(RNX::ChaveSituacaoIcmsProdutoXML(false, 33, 7), 33);
}

}  // namespace
