// The SPED Fiscal export's rules over row sets in memory: the layout
// versions, file name, profile and inventory dates as tables; the marks and
// 0220 factors; the C100 family of outgoing and received invoices on the
// exact lines of the file written, which also passes the structural check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/os/Programa.h"
#include "regras/exportacoes/GeracaoSpedFiscal.h"
#include "tests/regras/exportacoes/ConjuntosSpedTeste.h"

namespace {

namespace fs = std::filesystem;
using namespace RegrasSpedFiscal;

// Swaps the arguments round so that cases read day, month, year like a printed date, while
// EncodeDate wants the year first.
TDateTime DiaSped(int Dia, int Mes, int Ano) { return EncodeDate(Ano, Mes, Dia); }

// An industrial company of São Paulo of profile A.
void EmpresaSped(TConjuntosSpedTeste& T, const std::string& Perfil = "A", const std::string& Tipo = "I") {
  // The CNPJ, state registration and postal code carry their masks on purpose: the lines expected
  // in 0000 hold digits only, such as 11222333000181, so the export has to strip them. Perfil and
  // Tipo are the two values the tests vary; an empty Perfil stops the export, and Tipo decides
  // whether ST values of received items are kept.
  LinhaSped(T.Empresas, {{"Codigo", "1"},
                         {"CNPJ", "11.222.333/0001-81"},
                         {"Nome", "INDUSTRIA MODELO LTDA"},
                         {"InscrEstad", "110.042.490.114"},
                         {"CodigoMunicipio", "3550308"},
                         {"SiglaEstados", "SP"},
                         {"TipoEmpresa", Tipo},
                         {"PerfilSPEDFiscal", Perfil},
                         {"Cep", "01001-000"},
                         {"FK_TipoContribuinteIpi", "1"},
                         {"CodigoTipoContribuinteIpi", "1"}});
}

// n empty fields after a line's last value, and the closing bar.
std::string Vazios(int N) { return std::string(static_cast<size_t>(N) + 1, '|'); }

}  // namespace

// Two rows fall in 2012 because the layout changes inside that year: a period ending in March is
// "005" and one ending in July is "006". The end of 2008, earlier than the other dates, gets the
// same "018" as 2024 and not the lowest code.
TEST(RegrasSpedFiscal, VersaoPeloFimDoPeriodo) {
  const struct {
    TDateTime Fim;
    const char* Codigo;
  } Casos[] = {{DiaSped(31, 3, 2012), "005"}, {DiaSped(31, 7, 2012), "006"}, {DiaSped(31, 3, 2024), "018"},
               {DiaSped(31, 12, 2008), "018"}, {DiaSped(31, 12, 2009), "002"}, {DiaSped(31, 12, 2023), "017"}};
  for (const auto& C : Casos) EXPECT_EQ(SPEDFiscal::CodVerToStr(VersaoLeiaute(C.Fim)), C.Codigo);
}

// Only the punctuation of the CNPJ goes. Its letters stay, so 12.ABC.345/01DE-35 becomes
// 12ABC34501DE35, and a filter that kept digits alone would fail the second case. The month is
// written after the year with two digits.
TEST(RegrasSpedFiscal, NomeDoArquivo) {
  EXPECT_EQ(NomeArquivo("11.222.333/0001-81", DiaSped(1, 3, 2024)), "SPED_Fiscal_11222333000181_2024-03.txt");
  EXPECT_EQ(NomeArquivo("12.ABC.345/01DE-35", DiaSped(1, 11, 2026)), "SPED_Fiscal_12ABC34501DE35_2026-11.txt");
}

TEST(RegrasSpedFiscal, PerfilEInventario) {
  using namespace SPEDFiscal;
  EXPECT_EQ(IndicadorPerfil("A"), pfPerfilA);
  EXPECT_EQ(IndicadorPerfil("B"), pfPerfilB);
  EXPECT_EQ(IndicadorPerfil("C"), pfPerfilC);
  // A letter outside A, B and C falls back to profile A, unlike an empty profile, which prevents
  // the file altogether.
  EXPECT_EQ(IndicadorPerfil("D"), pfPerfilA);
  // "M" takes the end of the period itself. "A" answers in February alone, with the previous 31
  // December. "T" answers in the second month after a quarter closes: May gives 31 March, August
  // 30 June, November 30 September and February the previous 31 December, while June gives
  // nothing. An unknown or empty period code gives no date, which is different from a zero date.
  const struct {
    const char* Periodo;
    int Mes;
    std::optional<TDateTime> Data;
  } Casos[] = {{"M", 1, DiaSped(31, 1, 2024)},  {"M", 7, DiaSped(31, 7, 2024)},  {"A", 2, DiaSped(31, 12, 2023)},
               {"A", 3, std::nullopt},          {"T", 5, DiaSped(31, 3, 2024)},  {"T", 8, DiaSped(30, 6, 2024)},
               {"T", 11, DiaSped(30, 9, 2024)}, {"T", 2, DiaSped(31, 12, 2023)}, {"T", 6, std::nullopt},
               {"X", 2, std::nullopt},          {"", 5, std::nullopt}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Periodo) + " " + std::to_string(C.Mes));
    // DataInventario is given the last day of the month, so the first day built from the case is
    // moved there first; for month 2 that is 29/02/2024.
    EXPECT_EQ(DataInventario(C.Periodo, UltimoDiaMes(DiaSped(1, C.Mes, 2024))), C.Data);
  }
}

// No profile: nothing written.
TEST(RegrasSpedFiscal, SemPerfilNenhumArquivo) {
  TConjuntosSpedTeste T;
  // The rest of the company stays complete, so the empty profile alone accounts for Gerado being
  // false.
  EmpresaSped(T, "");
  EXPECT_FALSE(GeraSped(T, DiaSped(1, 3, 2024)).Gerado);
}

// 0000's profile and activity; 0002 from 2020 with the classification's two
// digits; 0400 of the month's natures.
TEST(RegrasSpedFiscal, Bloco0DaEmpresa) {
  // "D" is in the table to follow the fallback of IndicadorPerfil as far as the written line,
  // where it has to appear as "A".
  const struct {
    const char* Perfil;
    const char* Indicador;
  } Perfis[] = {{"A", "A"}, {"B", "B"}, {"C", "C"}, {"D", "A"}};
  for (const auto& P : Perfis) {
    TConjuntosSpedTeste T;
    EmpresaSped(T, P.Perfil);
    const TArquivoSped A = GeraSped(T, DiaSped(1, 3, 2024));
    // GeraSped receives just the first day, so the 31032024 in the line is worked out as the end
    // of that month. The field between the CNPJ and SP stays empty but keeps its bars, since
    // position alone identifies a field.
    EXPECT_EQ(LinhasSped(A.Texto, "0000"),
              std::vector<std::string>{"|0000|018|0|01032024|31032024|INDUSTRIA MODELO LTDA|11222333000181||SP|"
                                       "110042490114|3550308|||" + std::string(P.Indicador) + "|0|"});
    // The checker is told the indicator written and not the company's raw profile; for "D" the
    // file is therefore checked as profile A.
    EXPECT_EQ(FalhasSped(A.Texto, DiaSped(1, 3, 2024), P.Indicador), SemFalhas);
  }
  // A new set, separate from those of the loop. It is exported twice below, for December 2019 and
  // January 2020, so the period is the one thing that differs between having no 0002 and having
  // one.
  TConjuntosSpedTeste T;
  EmpresaSped(T);
  LinhaSped(T.OpNotaFiscal, {{"CodigoOpNota", "5"}, {"Descricao", "VENDA"}});
  EXPECT_TRUE(LinhasSped(GeraSped(T, DiaSped(1, 12, 2019)).Texto, "0002").empty());
  const TArquivoSped A = GeraSped(T, DiaSped(1, 1, 2020));
  // The classification code "1" is padded to two digits.
  EXPECT_EQ(LinhasSped(A.Texto, "0002"), std::vector<std::string>{"|0002|01|"});
  EXPECT_EQ(LinhasSped(A.Texto, "0400"), std::vector<std::string>{"|0400|5|VENDA|"});
  // Only the first and the last progress messages are fixed; those in between may change without
  // breaking this test.
  EXPECT_EQ(A.Andamentos.front(), "Gerando Registros 0000");
  EXPECT_EQ(A.Andamentos.back(), "Gerando o Arquivo.");
}

// Units of documents other than the stock unit become 0220 by the product's
// own factor, the general one or its inverse; none gives no 0220. Type 12
// is "99".
TEST(RegrasSpedFiscal, MarcasE0220) {
  // Each general conversion reads larger unit, reduced unit, factor. CX to UN by 12 gives
  // 12,000000 directly. UN to CX by 12 is the opposite direction, so the factor is 1 / 12 =
  // 0,083333. In "propria" both sources exist and the product's 10 wins over the general 12.
  const struct {
    const char* Caso;
    std::vector<std::vector<std::string>> Gerais;  // larger, reduced, factor
    std::string Propria;                           // the product's own factor of CX
    std::vector<std::string> Esperado;
  } Casos[] = {
      {"geral", {{"CX", "UN", "12"}}, "", {"|0220|CX|12,000000||"}},
      {"inversa", {{"UN", "CX", "12"}}, "", {"|0220|CX|0,083333||"}},
      {"nenhuma", {}, "", {}},
      {"propria", {{"CX", "UN", "12"}}, "10", {"|0220|CX|10,000000||"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // A new set for each case; conversions left from the case before would otherwise supply a
    // factor to "nenhuma", which must have none.
    TConjuntosSpedTeste T;
    EmpresaSped(T);
    LinhaSped(T.Entidades,
              {{"Codigo", "7"}, {"Nome", "FORNECEDOR"}, {"CodigoBacen", "1058"}, {"CodigoMunicipio", "3550308"}});
    // This participant is on no invoice and must be missing from the 0150 lines.
    LinhaSped(T.Entidades, {{"Codigo", "8"}, {"Nome", "SEM NOTA"}, {"CodigoBacen", "1058"}});
    LinhaSped(T.UnidadeMedida, {{"CodigoUnidade", "UN"}, {"Descricao", "UNIDADE"}});
    LinhaSped(T.UnidadeMedida, {{"CodigoUnidade", "CX"}, {"Descricao", "CAIXA"}});
    // KG belongs only to P2, and no document has P2, so neither the unit nor the product may reach
    // the file.
    LinhaSped(T.UnidadeMedida, {{"CodigoUnidade", "KG"}, {"Descricao", "QUILO"}});
    LinhaSped(T.Produtos, {{"CodigoProduto", "P1"}, {"Descricao", "PARAFUSO"}, {"CodigoUnidade", "UN"},
                           {"CodigoTipoProduto", "12"}, {"CodigoClassFiscalIpi", "7318.15.00"}, {"AliquotaIcms", "18"}});
    LinhaSped(T.Produtos, {{"CodigoProduto", "P2"}, {"Descricao", "OUTRO"}, {"CodigoUnidade", "KG"}});
    for (const auto& G : C.Gerais)
      LinhaSped(T.ConversaoUnidadeMedida, {{"CodigoUnidAcrescida", G[0]}, {"CodigoUnidReduzida", G[1]}, {"Fator", G[2]}});
    if (!C.Propria.empty()) LinhaSped(T.ConversaoUnidadeProduto, {{"CodigoUnidade", "CX"}, {"Fator", C.Propria}});
    LinhaSped(T.NFEntrada, {{"Pk", "1"}, {"ModeloNotaFiscal", "55"}, {"SerieNota", "1"}, {"CodigoNota", "20"},
                            {"CodigoEntidade", "7"}, {"DataEmissao", "02/03/2024"}, {"DataLancamento", "03/03/2024"}});
    // The item is in CX while P1 is stocked in UN. This difference is what calls for a 0220 line.
    LinhaSped(T.ItensNFEntrada, {{"CodItem", "1"}, {"CodigoProduto", "P1"}, {"CodigoUnidade", "CX"},
                                 {"QuantidadeItem", "2"}, {"ApuracaoImpostos", "S"}});
    const TArquivoSped A = GeraSped(T, DiaSped(1, 3, 2024));
    EXPECT_EQ(LinhasSped(A.Texto, "0150"), std::vector<std::string>{"|0150|7|FORNECEDOR|1058||||3550308||||||"});
    // One line only, as P2 was never marked. The classification loses its points, type 12 turns
    // into 99 and the ICMS rate gets two decimals.
    EXPECT_EQ(LinhasSped(A.Texto, "0200"),
              std::vector<std::string>{"|0200|P1|PARAFUSO|||UN|99|73181500||||18,00||"});
    EXPECT_EQ(LinhasSped(A.Texto, "0220"), C.Esperado);
    // No item uses UN, yet it is listed because it is P1's stock unit; CX comes from the invoice
    // item. The vector also fixes their order, which is that of the unit table.
    EXPECT_EQ(LinhasSped(A.Texto, "0190"), (std::vector<std::string>{"|0190|UN|UNIDADE|", "|0190|CX|CAIXA|"}));
  }
}

// Invalidated ranges before 2023, one C100 "05" per number, nothing for a
// reversed range or from 2023.
TEST(RegrasSpedFiscal, FaixasInutilizadas) {
  // Both years get the same two ranges, so the difference in the result comes from the ranges
  // being closed for 2023.
  for (const int Ano : {2022, 2023}) {
    TConjuntosSpedTeste T;
    EmpresaSped(T);
    // The blanks round the series test the trimming: the C100 lines expect a plain 1. The range
    // includes both ends, so 10 to 12 makes three lines.
    LinhaSped(T.NFeInutilizada, {{"SerieNotaFiscal", " 1 "}, {"CodigoModeloDF", "55"}, {"NotaInicial", "10"},
                                 {"NotaFinal", "12"}});
    // The end is below the start, so the range holds no number and must add no line, not even one
    // for 30.
    LinhaSped(T.NFeInutilizada, {{"SerieNotaFiscal", "2"}, {"CodigoModeloDF", "55"}, {"NotaInicial", "30"},
                                 {"NotaFinal", "29"}});
    if (Ano == 2023) T.NFeInutilizada.Close();  // the form opens the ranges before 2023 only
    const TArquivoSped A = GeraSped(T, DiaSped(1, 3, Ano));
    std::vector<std::string> Esperado;
    if (Ano == 2022)
      for (const char* N : {"10", "11", "12"}) Esperado.push_back("|C100|1|0||55|05|1|" + std::string(N) + Vazios(21));
    // For 2023 Esperado is still empty here, which demands that no C100 exists at all. For 2022
    // each line ends in Vazios(21): 22 bars, the first closing the number and the others closing
    // 21 empty fields, which brings the line to the 29 fields of a C100.
    EXPECT_EQ(LinhasSped(A.Texto, "C100"), Esperado) << Ano;
    EXPECT_EQ(FalhasSped(A.Texto, DiaSped(1, 3, Ano)), SemFalhas);
  }
}

// The outgoing-table invoices: cancelled and denied ones short, with no
// participant; the return's DIFAL swapped in C101; IND_PGTO by the parcels;
// C160 of a paper invoice with volumes and both weights; C190 into the
// debit total.
TEST(RegrasSpedFiscal, NotasDaTabelaDeSaida) {
  TConjuntosSpedTeste T;
  EmpresaSped(T);
  // Participant 71 appears only on the cancelled and the denied invoice, and 90 only as a carrier.
  // The 0150 check at the end depends on this split.
  for (const char* C : {"71", "72", "73", "74", "75", "76", "90"})
    LinhaSped(T.Entidades, {{"Codigo", C}, {"Nome", std::string("PARTICIPANTE ") + C}, {"CodigoBacen", "1058"}});
  const std::map<std::string, std::string> Base{{"EntradaSaida", "S"}, {"Fk_FinalidadeEmissaoNF", "1"},
                                                {"CodigoModeloDF", "55"}, {"SerieNotaFiscal", "1"},
                                                {"DataEmissao", "05/03/2024"}, {"DataSaida", "05/03/2024"},
                                                {"TotalNotaSaida", "100"}, {"TotalMercadorias", "100"},
                                                {"FK_TipoFrete", "9"}};
  auto Nota = [&](std::map<std::string, std::string> Valores) {
    // emplace leaves a key that is already there, so a value given by the invoice wins over Base;
    // invoice 5 keeps its EntradaSaida "E" this way. Assigning with [] would overwrite it with
    // "S". The map is taken by value so that it can be completed here.
    for (const auto& [C, V] : Base) Valores.emplace(C, V);
    LinhaSped(T.NFSaida, Valores);
  };
  // The key holds a blank and a point to show that only its digits, 352403112223, are written.
  Nota({{"CodigoNota", "1"}, {"StatusNota", "C"}, {"CodigoEntidade", "71"}, {"ChaveNFe", "3524 0311.2223"}});
  // One parcel due on the issue date counts as paid at sight, payment indicator 0.
  Nota({{"CodigoNota", "2"}, {"CodigoEntidade", "72"}, {"DataVencimento", "05/03/2024"}, {"QuantidadeParcelas", "1"}});
  // One parcel again, but due a month later, so the indicator is 1. The same invoice carries the
  // free-trade zone values, which add up to 1 + 0.5 + 0.25 = 1.75, and the import declaration.
  Nota({{"CodigoNota", "3"}, {"CodigoEntidade", "73"}, {"DataVencimento", "05/04/2024"}, {"QuantidadeParcelas", "1"},
        {"ValorIcmsZFM", "1"}, {"ValorPisZFM", "0.5"}, {"ValorCofinsZFM", "0.25"}, {"NumeroDI", "2401234567"},
        {"ImportCompletaSimplificada", "C"}, {"ValorPisMercadorias", "1.65"}, {"ValorCofinsMercadorias", "7.6"}});
  // The due date equals the issue date as in invoice 2, but three parcels are enough to make the
  // indicator 1.
  Nota({{"CodigoNota", "4"}, {"CodigoEntidade", "74"}, {"DataVencimento", "05/03/2024"}, {"QuantidadeParcelas", "3"}});
  // A return: purpose 4 and an entry, although it sits in the outgoing table. It has neither due
  // date nor parcels, hence indicator 2.
  Nota({{"CodigoNota", "5"}, {"CodigoEntidade", "75"}, {"Fk_FinalidadeEmissaoNF", "4"}, {"EntradaSaida", "E"},
        {"ValorIcmsInterEstUFDestino", "10"}, {"ValorIcmsInterEstUFRemetente", "2"}});
  Nota({{"CodigoNota", "6"}, {"CodigoEntidade", "76"}, {"CodigoModeloDF", "01"}, {"TotalVolumes", "3"},
        {"TotalPesoBruto", "12.5"}, {"TotalPesoLiquido", "11"}, {"CodigoTransportadora", "90"},
        {"PlacaVeiculo", "ABC1D23"}, {"UFPlacaVeiculo", "SP"}});
  // The counterpart of invoice 6: the net weight is 0 and there is no plate, and no C160 may come
  // out, even with volumes and a carrier.
  Nota({{"CodigoNota", "7"}, {"CodigoEntidade", "76"}, {"CodigoModeloDF", "01"}, {"TotalVolumes", "3"},
        {"TotalPesoBruto", "12.5"}, {"TotalPesoLiquido", "0"}, {"CodigoTransportadora", "90"}});
  // Its issue date lies outside the exported month, and it still has to be written. The rows are
  // taken as the set supplies them.
  Nota({{"CodigoNota", "8"}, {"StatusNota", "D"}, {"CodigoEntidade", "71"}, {"DataEmissao", "31/12/2022"}});
  // The flat summary stands for every invoice's.
  LinhaSped(T.C190NFSaida, {{"CodigoSituacaoTributariaIcms", "0"}, {"CodigoNatureza", "5.102"},
                            {"AliquotaIcms", "18"}, {"ValorItem", "100"}, {"BaseIcms", "100"}, {"ValorIcms", "18"}});
  const TArquivoSped A = GeraSped(T, DiaSped(1, 3, 2024));
  const std::vector<std::string> C100 = LinhasSped(A.Texto, "C100");
  // ASSERT and not EXPECT, because the checks below index up to C100[7] and would read past the
  // end of a shorter vector. The lines follow the order of the invoices, so index 0 is invoice 1.
  ASSERT_EQ(C100.size(), 8u);
  EXPECT_EQ(C100[7], "|C100|1|0||55|04|1|8" + Vazios(21));
  // One empty field fewer than the denied invoice: the key fills the ninth position, and 9 + 20
  // makes the same 29 fields.
  EXPECT_EQ(C100[0], "|C100|1|0||55|02|1|1|352403112223" + Vazios(20));
  // Starts with a bar because these invoices have no key; joined to the bar after the number, it
  // forms the empty key field.
  const std::string Corpo = "|05032024|05032024|100,00|";
  EXPECT_EQ(C100[1], "|C100|1|0|72|55|00|1|2|" + Corpo + "0|0,00|0,00|100,00|9|0,00|0,00|0,00|0,00|0,00" + Vazios(7));
  // Cuts the line two characters after Corpo, which leaves the payment indicator and its bar as
  // the last thing compared. The amounts that follow are left out of this check.
  EXPECT_EQ(C100[2].substr(0, C100[2].find(Corpo) + Corpo.size() + 2), "|C100|1|0|73|55|00|1|3|" + Corpo + "1|");
  EXPECT_EQ(C100[3].substr(0, C100[3].find(Corpo) + Corpo.size() + 2), "|C100|1|0|74|55|00|1|4|" + Corpo + "1|");
  EXPECT_EQ(C100[4].substr(0, C100[4].find(Corpo) + Corpo.size() + 2), "|C100|0|0|75|55|00|1|5|" + Corpo + "2|");
  // The row has 10 for the destination state and 2 for the sender's. Since the invoice is a
  // return, the line gives 2,00 first and 10,00 after it.
  EXPECT_EQ(LinhasSped(A.Texto, "C101"), std::vector<std::string>{"|C101|0,00|2,00|10,00|"});
  // The abatement of the free-trade zone's three values; the import declaration's C120.
  EXPECT_NE(C100[2].find(Corpo + "1|0,00|1,75|100,00|9|"), std::string::npos) << C100[2];
  EXPECT_EQ(LinhasSped(A.Texto, "C120"), std::vector<std::string>{"|C120|0|2401234567|1,65|7,60||"});
  // Comparing the whole vector also proves that invoice 7 gave no C160.
  EXPECT_EQ(LinhasSped(A.Texto, "C160"), std::vector<std::string>{"|C160|90|ABC1D23|3|12,50|11,00|SP|"});
  // The set returns its single summary row for each invoice, so six lines mean that the two short
  // invoices, cancelled and denied, got none.
  EXPECT_EQ(LinhasSped(A.Texto, "C190").size(), 6u);
  EXPECT_EQ(LinhasSped(A.Texto, "C190").front(), "|C190|000|5102|18,00|100,00|100,00|18,00|0,00|0,00|0,00|0,00||");
  // Five exits of 18,00; the return, an entry, is a credit.
  EXPECT_EQ(A.Debito, Currency(90));
  EXPECT_EQ(A.Credito, Currency(18));
  std::vector<std::string> Participantes;
  // "|0150|" takes six characters, so the code starts at position 6; taking two characters works
  // because the codes here all have two digits.
  for (const std::string& L : LinhasSped(A.Texto, "0150")) Participantes.push_back(L.substr(6, 2));
  EXPECT_EQ(Participantes, (std::vector<std::string>{"72", "73", "74", "75", "76", "90"}));
  EXPECT_EQ(FalhasSped(A.Texto, DiaSped(1, 3, 2024)), SemFalhas);
}

// Received invoices: series 890 is "08"; a paper invoice's own parcels in
// C140 and C141; items of natures outside the taxes keep their ICMS at 0;
// a non-industrial company gives no ST nor IPI; IPI situation 9 is "49";
// the description on one line without bars.
TEST(RegrasSpedFiscal, NotasRecebidas) {
  // The rows are the same for both company types, so the ST fields of the C170 are the only
  // expected text that changes.
  for (const char* Tipo : {"I", "C"}) {
    SCOPED_TRACE(Tipo);
    TConjuntosSpedTeste T;
    EmpresaSped(T, "A", Tipo);
    LinhaSped(T.Entidades, {{"Codigo", "7"}, {"Nome", "FORNECEDOR"}, {"CodigoBacen", "1058"}});
    LinhaSped(T.UnidadeMedida, {{"CodigoUnidade", "UN"}, {"Descricao", "UNIDADE"}});
    LinhaSped(T.Produtos, {{"CodigoProduto", "P1"}, {"Descricao", "PARAFUSO"}, {"CodigoUnidade", "UN"}});
    // The totals for ICMS, ST and IPI are filled in on purpose. The C100 expected below shows 0,00
    // for the ICMS base and value and leaves the ST and IPI fields empty, for both company types.
    LinhaSped(T.NFEntrada, {{"Pk", "1"}, {"ModeloNotaFiscal", "01"}, {"SerieNota", "890"}, {"CodigoNota", "20"},
                            {"Fk_FinalidadeEmissaoNF", "1"}, {"CodigoEntidade", "7"}, {"DataEmissao", "02/03/2024"},
                            {"DataLancamento", "03/03/2024"}, {"ValorTotal", "110"}, {"ValorMercadorias", "100"},
                            {"BaseIcms", "100"}, {"TotalIcms", "12"}, {"BaseIcmsSubTribut", "50"},
                            {"ValorIcmsSubTribut", "5"}, {"TotalIpi", "10"}, {"DataVencimento", "02/04/2024"},
                            {"QuantidadeParcelas", "2"}, {"FK_TipoFrete", "1"}});
    // The two parcels of 55 add up to the invoice's 110, the amount C140 must show next to the
    // count "02".
    LinhaSped(T.ParcelasNFEntrada, {{"NumeroDaParcela", "1"}, {"ValorTotal", "55"}, {"DataVencimento", "02/04/2024"}});
    LinhaSped(T.ParcelasNFEntrada, {{"NumeroDaParcela", "2"}, {"ValorTotal", "55"}, {"DataVencimento", "02/05/2024"}});
    // The description contains a bar, a line break and a final blank. Left as they are, the bar
    // would shift the fields after it and the break would split the record in two.
    // ApuracaoImpostos "N" puts the item outside the taxes, so its base of 100, rate of 12 and
    // value of 12 must all come out as 0,00.
    LinhaSped(T.ItensNFEntrada, {{"CodItem", "7"}, {"CodigoProduto", "P1"}, {"CodigoUnidade", "UN"},
                                 {"DescricaoProduto", "PARAFUSO|SEXTAVADO\r\nM8 "}, {"QuantidadeItem", "10"},
                                 {"ValorItem", "100"}, {"CodigoSituacaoTributariaIcms", "10"},
                                 {"CodigoNatureza", "1.101"}, {"BaseIcms", "100"}, {"AliquotaIcms", "12"},
                                 {"ValorIcms", "12"}, {"BaseIcmsSubstTrib", "50"}, {"AliquotaIcmsSubstTrib", "18"},
                                 {"ValorIcmsSubstTrib", "5"}, {"CodigoSituacaoTributariaIpi", "9"},
                                 {"CodigoSituacaoTributariaPis", "50"}, {"CodigoSituacaoTributariaCofins", "50"},
                                 {"PkLancamentoEstoque", "0"}, {"ApuracaoImpostos", "N"}});
    LinhaSped(T.C190NFEntrada, {{"CodigoSituacaoTributariaIcms", "10"}, {"CodigoNatureza", "1.101"},
                                {"AliquotaIcms", "0"}, {"ValorItem", "115"}});
    const TArquivoSped A = GeraSped(T, DiaSped(1, 3, 2024));
    // Base, rate and value of the ST, in the order they have in the C170; only type "I" keeps the
    // row's 50, 18 and 5.
    const std::string St = std::string(Tipo) == "I" ? "50,00|18,00|5,00" : "0,00|0,00|0,00";
    EXPECT_EQ(LinhasSped(A.Texto, "C100"),
              std::vector<std::string>{"|C100|0|1|7|01|08|890|20||02032024|03032024|110,00|1|0,00|0,00|100,00|0|"
                                       "0,00|0,00|0,00|0,00|0,00" + Vazios(7)});
    EXPECT_EQ(LinhasSped(A.Texto, "C140"), std::vector<std::string>{"|C140|0|99||20|02|110,00|"});
    EXPECT_EQ(LinhasSped(A.Texto, "C141"),
              (std::vector<std::string>{"|C141|1|02042024|55,00|", "|C141|2|02052024|55,00|"}));
    // Item 7 is numbered 007 and the quantity has five decimals. The two 50 at the end are the PIS
    // and COFINS situations, with five empty fields between them and seven after.
    EXPECT_EQ(LinhasSped(A.Texto, "C170"),
              std::vector<std::string>{"|C170|007|P1|PARAFUSO SEXTAVADO M8|10,00000|UN|100,00|0,00|1|010|1101||"
                                       "0,00|0,00|0,00|" + St + "|0|49||0,00|0,00|0,00|50" + Vazios(5) + "50" + Vazios(7)});
    EXPECT_EQ(LinhasSped(A.Texto, "C190"),
              std::vector<std::string>{"|C190|010|1101|0,00|115,00|0,00|0,00|0,00|0,00|0,00|0,00||"});
    EXPECT_EQ(FalhasSped(A.Texto, DiaSped(1, 3, 2024)), SemFalhas);
  }
}

// A fiscal-printer item before its document ends the run: no file is left
// and the component keeps no register for the next run.
TEST(RegrasSpedFiscal, ArquivoECFComErroNaoDeixaArquivo) {
  const fs::path Ecf = fs::path(PastaDoPrograma()) / "sped-regras-erro.SPD";
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the export reads it. Binary mode keeps each \r\n as written. The C470 directly follows the
  // C405 with no document opened, which is the error wanted.
  std::ofstream(Ecf, std::ios::binary) << "|C400|2D|ECF|BE01|001|\r\n|C405|05032024|1|1|1|0|0|\r\n"
                                          "|C470|P1|1|0|UN|10,00|000|5102|18,00|0|0|\r\n";
  TConjuntosSpedTeste T;
  EmpresaSped(T);
  // The kind of exception is left open; what matters is that the run stops and the output file is
  // not there afterwards.
  EXPECT_ANY_THROW(GeraSped(T, DiaSped(1, 3, 2024), {.ArquivosECF = {Ecf.string()}}));
  EXPECT_FALSE(fs::exists(fs::path(PastaDoPrograma()) / "sped-regras" / "SPED.txt"));
  fs::remove(Ecf);
}

// The debit total is the file's C190 ICMS of the exits and its C490 ICMS;
// the credit total the C190 ICMS of the entries.
TEST(RegrasSpedFiscal, TotaisIcmsDoArquivo) {
  const fs::path Ecf = fs::path(PastaDoPrograma()) / "sped-regras-totais.SPD";
  // Three summary lines: 18,00 and 0,70 of ICMS count, while the "090" one has no ICMS and is
  // expected to be dropped from the file.
  std::ofstream(Ecf, std::ios::binary) << "|C400|2D|ECF|BE01|001|\r\n|C405|05032024|1|1|1|0|0|\r\n"
                                          "|C490|000|5102|18,00|100,00|100,00|18,00||\r\n"
                                          "|C490|090|5102|0|50,00|0|0||\r\n"
                                          "|C490|020|5102|7,00|10,00|10,00|0,70||\r\n";
  TConjuntosSpedTeste T;
  EmpresaSped(T);
  LinhaSped(T.Entidades, {{"Codigo", "7"}, {"Nome", "PARTICIPANTE"}, {"CodigoBacen", "1058"}});
  LinhaSped(T.NFSaida, {{"EntradaSaida", "S"}, {"CodigoModeloDF", "55"}, {"SerieNotaFiscal", "1"}, {"CodigoNota", "1"},
                        {"CodigoEntidade", "7"}, {"DataEmissao", "05/03/2024"}, {"Fk_FinalidadeEmissaoNF", "1"}});
  LinhaSped(T.C190NFSaida, {{"CodigoSituacaoTributariaIcms", "0"}, {"CodigoNatureza", "5.102"},
                            {"AliquotaIcms", "18"}, {"ValorItem", "55.55"}, {"BaseIcms", "55.55"},
                            {"ValorIcms", "10.00"}});
  LinhaSped(T.C190NFSaida, {{"CodigoSituacaoTributariaIcms", "20"}, {"CodigoNatureza", "5.102"},
                            {"AliquotaIcms", "12"}, {"ValorItem", "10"}, {"BaseIcms", "10"}, {"ValorIcms", "1.20"}});
  LinhaSped(T.NFEntrada, {{"ModeloNotaFiscal", "55"}, {"SerieNota", "1"}, {"CodigoNota", "2"},
                          {"CodigoEntidade", "7"}, {"DataEmissao", "01/03/2024"}, {"DataLancamento", "02/03/2024"}});
  LinhaSped(T.C190NFEntrada, {{"CodigoSituacaoTributariaIcms", "0"}, {"CodigoNatureza", "1.102"},
                              {"AliquotaIcms", "18"}, {"ValorItem", "20"}, {"BaseIcms", "20"}, {"ValorIcms", "3.60"}});
  const TArquivoSped A = GeraSped(T, DiaSped(1, 3, 2024), {.ArquivosECF = {Ecf.string()}});
  // Removed before the checks, as the text to examine is already in A; a failed check then leaves
  // no file behind.
  fs::remove(Ecf);
  // The ICMS field of the lines, in cents: C190's 7th, C490's 7th.
  auto Soma = [&A](const std::string& Registro, int Campo) {
    // Adds in whole cents, so the comparison with the totals has no floating-point rounding.
    int64_t Centavos = 0;
    for (const std::string& L : LinhasSped(A.Texto, Registro)) {
      size_t Inicio = 0;
      // Each pass steps over one bar. The line starts with a bar, so field 1 is the register's
      // name and field 7 of "|C190|000|5102|18,00|55,55|55,55|10,00|" is 10,00.
      for (int K = 0; K < Campo; ++K) Inicio = L.find('|', Inicio) + 1;
      std::string V = L.substr(Inicio, L.find('|', Inicio) - Inicio);
      // Taking out the comma turns 10,00 into 1000 cents. This needs a comma and two decimals in
      // every value added; without a comma, erase throws.
      V.erase(V.find(','), 1);
      Centavos += std::stoll(V);
    }
    return Centavos;
  };
  // 10,00 + 1,20 of the exit's C190, 18,00 + 0,70 of the C490 (the "090" one dropped).
  EXPECT_EQ(A.Debito, Currency::DeTexto("29.9"));
  // Unidades counts ten-thousandths, so dividing by 100 gives cents: 299000 becomes 2990 and 36000
  // becomes 360, together 3350. The lines give 1000 + 120 + 360 = 1480 from C190 and 1800 + 70 =
  // 1870 from C490, the same 3350.
  EXPECT_EQ(A.Debito.Unidades() / 100 + A.Credito.Unidades() / 100, Soma("C190", 7) + Soma("C490", 7));
  EXPECT_EQ(A.Credito, Currency::DeTexto("3.6"));
}
