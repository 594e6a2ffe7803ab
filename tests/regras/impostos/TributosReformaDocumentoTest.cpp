/*
 * Runs the reform's tax calculation over whole documents held in memory and checks what lands in
 * the item rows and in the header totals. A document test builds an item dataset and a one-row
 * header, appends items with their amounts, and hands both to CalculaTributosReformaDocumento
 * together with the document data, the rate and classification settings, and a callback that gives
 * the tax codes of the current item. The same datasets are then read back column by column, with
 * null kept apart from zero, because null means the group was not written. The settings pass
 * through the real row readers, which have a test of their own.
 */
#include "regras/impostos/TributosReformaDocumento.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

namespace CalculoReforma::TesteDocumentoReforma {
namespace {

// Amounts are given as text, so a rate such as 0.1 does not pass through a binary double, which
// cannot hold it exactly.
Currency V(const char* Texto) { return Currency::DeTexto(Texto); }

// Amount and rate columns of an item row. The tests fill names from the first part, such as
// VALORTOTAL and VALORICMS, as input, and read results from BASEIBSCBS onwards. A column named in
// a test must be listed here or in the definitions that Itens adds itself.
const char* const ColunasValorItem[] = {"VALORTOTAL",
                                        "FRETEPROPORCIONAL",
                                        "SEGUROPROPORCIONAL",
                                        "DESPACESSORIAPROPORCIONAL",
                                        "DESCONTOPROPORCIONAL",
                                        "VALORII",
                                        "VALORPIS",
                                        "VALORCOFINS",
                                        "VALORICMS",
                                        "VALORICMSINTERESTUFDESTINO",
                                        "VALORFCPUFDESTINO",
                                        "VALORISS",
                                        "BASEIBSCBS",
                                        "ALIQUOTAIBSUF",
                                        "VALORIBSUF",
                                        "ALIQUOTAIBSMUN",
                                        "VALORIBSMUN",
                                        "ALIQUOTACBS",
                                        "VALORCBS",
                                        "PERCREDUCAOIBS",
                                        "PERCREDUCAOCBS",
                                        "ALIQEFETIBSUF",
                                        "ALIQEFETIBSMUN",
                                        "ALIQEFETCBS",
                                        "PERCDIFERIMENTO",
                                        "VALORDIFERIMENTOIBSUF",
                                        "VALORDIFERIMENTOIBSMUN",
                                        "VALORDIFERIMENTOCBS",
                                        "VALORDEVTRIBIBSUF",
                                        "VALORDEVTRIBIBSMUN",
                                        "VALORDEVTRIBCBS",
                                        "VALORIBS",
                                        "BASEIS",
                                        "ALIQUOTAIS",
                                        "VALORIS",
                                        "ALIQCOMPRAGOVIBSUF",
                                        "VALORCOMPRAGOVIBSUF",
                                        "ALIQCOMPRAGOVIBSMUN",
                                        "VALORCOMPRAGOVIBSMUN",
                                        "ALIQCOMPRAGOVCBS",
                                        "VALORCOMPRAGOVCBS"};
// Columns of the header row. The names repeat those of the item columns, so a test must look at
// the right dataset: VALORCBS is one item's tax in the rows and the document's sum in the header.
const char* const ColunasTotais[] = {"BASEIBSCBS",
                                     "VALORIBSUF",
                                     "VALORIBSMUN",
                                     "VALORIBS",
                                     "VALORCBS",
                                     "VALORDIFERIMENTOIBSUF",
                                     "VALORDIFERIMENTOIBSMUN",
                                     "VALORDIFERIMENTOCBS",
                                     "VALORDEVTRIBIBSUF",
                                     "VALORDEVTRIBIBSMUN",
                                     "VALORDEVTRIBCBS",
                                     "VALORIS"};

// Gives an empty, open item dataset that the caller owns; Acrescenta fills it.
std::unique_ptr<TClientDataSet> Itens() {
  auto D = std::make_unique<TClientDataSet>();
  D->FieldDefs.push_back({.Name = "FK_GRADEPRODUTOS", .DataType = TFieldType::ftInteger});
  D->FieldDefs.push_back({.Name = "FK_TIPOPRODUTO", .DataType = TFieldType::ftInteger});
  for (const char* C : {"CSTIBSCBS", "CSTIS"})
    D->FieldDefs.push_back({.Name = C, .DataType = TFieldType::ftString, .Size = 3});
  for (const char* C : {"CCLASSTRIB", "CCLASSTRIBIS"})
    D->FieldDefs.push_back({.Name = C, .DataType = TFieldType::ftString, .Size = 6});
  // Four decimals are finer than the cent that values are rounded to, so an IBS left unrounded at
  // 0.7275 would be seen as such instead of passing for 0.7300.
  for (const char* C : ColunasValorItem)
    D->FieldDefs.push_back({.Name = C, .DataType = TFieldType::ftBCD, .Size = 4, .Precision = 18});
  // The columns are built from FieldDefs at this call, so the definitions have to be complete
  // before it.
  D->CreateDataSet();
  return D;
}

// Gives the header with its single row already in place, since the totals need a row to be written
// to.
std::unique_ptr<TClientDataSet> Cabecalho() {
  auto D = std::make_unique<TClientDataSet>();
  // Totals are kept at two decimals. Texto still prints four, which is why the tests expect 0.8500
  // for a total of 0.85.
  for (const char* C : ColunasTotais)
    D->FieldDefs.push_back({.Name = C, .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 18});
  D->CreateDataSet();
  // The row is opened but not posted, so the header is still in insert state when the calculation
  // receives it.
  D->Append();
  return D;
}

// One item as a test states it: the grade, which selects its tax codes, and the amounts by column
// name. The texts are borrowed pointers, here to string literals.
struct TLinhaItem {
  int Grade;
  std::map<std::string, const char*> Valores;
};

// Appends and posts one row. Columns not named in Valores stay null, so the calculation also has
// to cope with absent freight, discount or tax amounts.
void Acrescenta(TClientDataSet& D, const TLinhaItem& L) {
  D.Append();
  D.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(L.Grade);
  for (const auto& [C, Valor] : L.Valores) D.FieldByName(C).SetAsCurrency(V(Valor));
  D.Post();
}

// The settings as the server's selects give them: 2026's test rates and the
// IBS of 2027; full taxation, the 60 % reduction and the whole deferral.
std::unique_ptr<TClientDataSet> LinhasAliquotas() {
  auto D = std::make_unique<TClientDataSet>();
  D->FieldDefs = {{.Name = "ANO", .DataType = TFieldType::ftInteger},
                  {.Name = "TRIBUTO", .DataType = TFieldType::ftString, .Size = 6},
                  {.Name = "CLASSEIS", .DataType = TFieldType::ftString, .Size = 20},
                  {.Name = "ALIQUOTA", .DataType = TFieldType::ftBCD, .Size = 4, .Precision = 7}};
  D->CreateDataSet();
  // The 2026 municipal rate is a registered zero, which lets the calculation go on, while the CBS
  // of 2027 has no row at all, which stops it. Adding that row would break the tests that count
  // the rows or expect the stop.
  for (const auto& [Ano, Tributo, Aliquota] :
       {std::tuple{2026, "CBS", "0.9"}, std::tuple{2026, "IBSUF", "0.1"}, std::tuple{2026, "IBSMUN", "0"},
        std::tuple{2027, "IBSUF", "0.05"}, std::tuple{2027, "IBSMUN", "0.05"}}) {
    D->Append();
    D->FieldByName("ANO").SetAsInteger(Ano);
    D->FieldByName("TRIBUTO").SetAsString(Tributo);
    D->FieldByName("CLASSEIS").SetAsString("");
    D->FieldByName("ALIQUOTA").SetAsCurrency(V(Aliquota));
    D->Post();
  }
  return D;
}

// Builds the classification rows, one for each kind of treatment used by CodigosDaGrade; the codes
// in both places must agree, or the lookup finds no percentages.
std::unique_ptr<TClientDataSet> LinhasClassificacoes() {
  auto D = std::make_unique<TClientDataSet>();
  D->FieldDefs = {{.Name = "CODIGO", .DataType = TFieldType::ftString, .Size = 6},
                  {.Name = "CST", .DataType = TFieldType::ftString, .Size = 3},
                  {.Name = "REDUCAO", .DataType = TFieldType::ftString, .Size = 1},
                  {.Name = "DIFERIMENTO", .DataType = TFieldType::ftString, .Size = 1}};
  for (const char* C : {"PERCREDUCAOIBS", "PERCREDUCAOCBS", "PERCDIFERIMENTO"})
    D->FieldDefs.push_back({.Name = C, .DataType = TFieldType::ftBCD, .Size = 4, .Precision = 7});
  D->CreateDataSet();
  // Writes one row. A null percentage leaves its column null, so the reader meets both filled and
  // empty percentages.
  const auto Linha = [&D](const char* Codigo, const char* Cst, const char* Reducao, const char* Diferimento,
                          const char* PercReducao, const char* PercDiferimento) {
    D->Append();
    D->FieldByName("CODIGO").SetAsString(Codigo);
    D->FieldByName("CST").SetAsString(Cst);
    D->FieldByName("REDUCAO").SetAsString(Reducao);
    D->FieldByName("DIFERIMENTO").SetAsString(Diferimento);
    // One percentage serves both taxes, so these rows cannot show IBS and CBS reductions being
    // swapped.
    if (PercReducao) {
      D->FieldByName("PERCREDUCAOIBS").SetAsCurrency(V(PercReducao));
      D->FieldByName("PERCREDUCAOCBS").SetAsCurrency(V(PercReducao));
    }
    if (PercDiferimento) D->FieldByName("PERCDIFERIMENTO").SetAsCurrency(V(PercDiferimento));
    D->Post();
  };
  Linha("000001", "000", "N", "N", nullptr, nullptr);
  Linha("200034", "200", "S", "N", "60", nullptr);
  Linha("510001", "510", "N", "S", nullptr, "100");
  return D;
}

// Reads the settings into plain structures. The source datasets are temporaries that end with this
// statement, so the parameters must hold their own values and not refer to the rows.
TParametrosReforma Parametros() {
  return {.Aliquotas = LeAliquotasReforma(*LinhasAliquotas()),
          .Classificacoes = LeClassificacoesTributarias(*LinhasClassificacoes())};
}

// Grade 1 full taxation, 2 the 60 % reduction, 3 the deferral, 4 no code.
TCodigosReformaItem CodigosDaGrade(TClientDataSet& Item) {
  // Depends on the row the dataset stands on, so the calculation has to call it with the cursor on
  // the item being worked out. Any other grade gives empty codes, which is how item 4 ends up
  // without a group.
  switch (Item.FieldByName("FK_GRADEPRODUTOS").AsInteger()) {
    case 1: return {"000", "000001", ""};
    case 2: return {"200", "200034", ""};
    case 3: return {"510", "510001", ""};
    default: return {};
  }
}

// Turns a column into comparable text, "null" when empty and four decimals otherwise. A plain
// currency read could let a missing group pass for a tax of 0.0000.
std::string Texto(TClientDataSet& D, const char* Coluna) {
  const TField& F = D.FieldByName(Coluna);
  return F.IsNull() ? "null" : F.AsCurrency().ParaTexto(4);
}

}  // namespace

TEST(ParametrosReforma, LeLinhasDoServidor) {
  const TParametrosReforma P = Parametros();
  ASSERT_EQ(P.Aliquotas.size(), 5u);
  EXPECT_EQ(AliquotaReformaVigente(P.Aliquotas, 2026, "CBS"), V("0.9"));
  EXPECT_EQ(AliquotaReformaVigente(P.Aliquotas, 2027, "IBSMUN"), V("0.05"));
  // This lookup answers a missing year with an empty optional and leaves the decision to stop to
  // its caller.
  EXPECT_EQ(AliquotaReformaVigente(P.Aliquotas, 2027, "CBS"), std::nullopt);
  const TClassificacaoTributaria R = ClassificacaoDoItem(P.Classificacoes, "200", "200034");
  EXPECT_TRUE(R.Reducao);
  EXPECT_FALSE(R.Diferimento);
  EXPECT_EQ(R.pRedIBS, V("60"));
  EXPECT_EQ(R.pRedCBS, V("60"));
  const TClassificacaoTributaria D = ClassificacaoDoItem(P.Classificacoes, "510", "510001");
  EXPECT_TRUE(D.Diferimento);
  EXPECT_EQ(D.pDif, V("100"));
  // A code the company has not registered keeps only its codes.
  const TClassificacaoTributaria N = ClassificacaoDoItem(P.Classificacoes, "200", "200099");
  // The lookup does not fail for 200099: it returns the codes it was asked for with the reduction
  // flag off, although the CST is one that 200034 uses with a 60 % reduction.
  EXPECT_EQ(N.CST, "200");
  EXPECT_EQ(N.cClassTrib, "200099");
  EXPECT_FALSE(N.Reducao);
}

// Worked by hand at 2026's rates (IBS of the state 0,1 %, of the
// municipality 0 %, CBS 0,9 %), each value rounded half-up to the cent:
// 1: 1.000,00 less ICMS 180,00, PIS 16,50 and COFINS 76,00: base 727,50,
//    IBS 0,7275 -> 0,73, CBS 6,5475 -> 6,55.
// 2: 60 % reduction on 300,00 less discount 30,00 plus freight 20,00: base
//    290,00 at 0,04 % and 0,36 %: IBS 0,116 -> 0,12, CBS 1,044 -> 1,04.
// 3: whole deferral on 1.000,00: IBS 1,00 and CBS 9,00 deferred, none due.
// 4: no code: no group. Totals: base 2.017,50, IBS 0,85, CBS 7,59, deferred
//    1,00 and 9,00.
TEST(TributosReformaDocumento, ItensEmSuasColunasETotaisSomados) {
  auto I = Itens();
  auto C = Cabecalho();
  // The order of these calls matters, because the expected values below are matched to the items
  // by position.
  Acrescenta(*I, {1, {{"VALORTOTAL", "1000"}, {"VALORICMS", "180"}, {"VALORPIS", "16.5"}, {"VALORCOFINS", "76"}}});
  Acrescenta(*I, {2, {{"VALORTOTAL", "300"}, {"DESCONTOPROPORCIONAL", "30"}, {"FRETEPROPORCIONAL", "20"}}});
  Acrescenta(*I, {3, {{"VALORTOTAL", "1000"}}});
  Acrescenta(*I, {4, {{"VALORTOTAL", "50"}}});
  const TDocumentoReforma Documento{.DataEmissao = EncodeDate(2026, 5, 4)};
  // Fills the new columns of the four rows and the header in one call; nothing is returned, so the
  // checks read the datasets.
  CalculaTributosReformaDocumento(*C, *I, Documento, Parametros(), CodigosDaGrade);

  // Each entry is one column with its value for items 1 to 4. Item 2 shows that the nominal rate
  // stays 0.1000 while the reduced 0.0400 has its own column, and item 3 that a fully deferred tax
  // is written as 0.0000, not left null.
  const struct {
    const char* Coluna;
    const char* Valores[4];
  } Esperados[] = {
      {"BASEIBSCBS", {"727.5000", "290.0000", "1000.0000", "null"}},
      {"ALIQUOTAIBSUF", {"0.1000", "0.1000", "0.1000", "null"}},
      {"VALORIBSUF", {"0.7300", "0.1200", "0.0000", "null"}},
      {"VALORIBSMUN", {"0.0000", "0.0000", "0.0000", "null"}},
      {"ALIQUOTACBS", {"0.9000", "0.9000", "0.9000", "null"}},
      {"VALORCBS", {"6.5500", "1.0400", "0.0000", "null"}},
      {"VALORIBS", {"0.7300", "0.1200", "0.0000", "null"}},
      {"PERCREDUCAOIBS", {"null", "60.0000", "null", "null"}},
      {"ALIQEFETIBSUF", {"null", "0.0400", "null", "null"}},
      {"ALIQEFETCBS", {"null", "0.3600", "null", "null"}},
      {"PERCDIFERIMENTO", {"null", "null", "100.0000", "null"}},
      {"VALORDIFERIMENTOIBSUF", {"null", "null", "1.0000", "null"}},
      {"VALORDIFERIMENTOCBS", {"null", "null", "9.0000", "null"}},
      {"VALORIS", {"null", "null", "null", "null"}},
  };
  int N = 0;
  // Goes back to the first row, since appending and calculating have moved the cursor; N follows
  // it as the index into the expected values.
  for (I->First(); !I->Eof(); I->Next(), ++N) {
    SCOPED_TRACE("item " + std::to_string(N + 1));
    static const char* const Cst[] = {"000", "200", "510", ""};
    EXPECT_EQ(I->FieldByName("CSTIBSCBS").AsString(), Cst[N]);
    for (const auto& E : Esperados) EXPECT_EQ(Texto(*I, E.Coluna), E.Valores[N]) << E.Coluna;
  }
  // Sums of the rounded item values: 727.50 + 290.00 + 1000.00 for the base, 0.73 + 0.12 + 0.00
  // for the IBS and 6.55 + 1.04 + 0.00 for the CBS. The null item adds nothing.
  EXPECT_EQ(Texto(*C, "BASEIBSCBS"), "2017.5000");
  EXPECT_EQ(Texto(*C, "VALORIBSUF"), "0.8500");
  EXPECT_EQ(Texto(*C, "VALORIBS"), "0.8500");
  EXPECT_EQ(Texto(*C, "VALORCBS"), "7.5900");
  EXPECT_EQ(Texto(*C, "VALORDIFERIMENTOIBSUF"), "1.0000");
  EXPECT_EQ(Texto(*C, "VALORDIFERIMENTOCBS"), "9.0000");
  // No item has an IS, so its total is null and not zero.
  EXPECT_EQ(Texto(*C, "VALORIS"), "null");
}

// 2027 has no CBS rate: the message names it and no column is written.
TEST(TributosReformaDocumento, AnoSemAliquotaNaoEscreveNada) {
  auto I = Itens();
  auto C = Cabecalho();
  Acrescenta(*I, {1, {{"VALORTOTAL", "1000"}}});
  const TDocumentoReforma Documento{.DataEmissao = EncodeDate(2027, 1, 1)};
  try {
    CalculaTributosReformaDocumento(*C, *I, Documento, Parametros(), CodigosDaGrade);
    // Reached when no exception comes; it fails the test and leaves it, so the null checks below
    // do not run.
    FAIL() << "no stop";
  } catch (const ETributosReforma& E) {
    EXPECT_STREQ(E.what(), "Não há alíquota da CBS cadastrada para o ano de 2027.");
  }
  // The IBS rates of 2027 do exist, so a calculation that wrote as it went could have left part of
  // a group behind. The nulls show that the stop comes before any of these columns is touched.
  I->First();
  EXPECT_TRUE(I->FieldByName("CSTIBSCBS").IsNull());
  EXPECT_TRUE(I->FieldByName("BASEIBSCBS").IsNull());
  EXPECT_TRUE(C->FieldByName("BASEIBSCBS").IsNull());
}

// A Simples Nacional company before its start date writes no group, and a
// value left by an earlier pass is cleared.
TEST(TributosReformaDocumento, SimplesAntesDoInicioSemGrupos) {
  auto I = Itens();
  auto C = Cabecalho();
  // The 9 in VALORCBS plays the part of a result from an earlier pass.
  Acrescenta(*I, {1, {{"VALORTOTAL", "1000"}, {"VALORCBS", "9"}}});
  // The document is dated one day before the start, the last date on which no group is due.
  const TDocumentoReforma Antes{.DataEmissao = EncodeDate(2026, 12, 31),
                                .SimplesNacional = true,
                                .InicioSimplesNacional = EncodeDate(2027, 1, 1)};
  CalculaTributosReformaDocumento(*C, *I, Antes, Parametros(), CodigosDaGrade);
  I->First();
  EXPECT_TRUE(I->FieldByName("CSTIBSCBS").IsNull());
  // Leaving the old 9 in place would print a tax the document does not owe, so skipping the item
  // is not enough: its columns must be emptied.
  EXPECT_TRUE(I->FieldByName("VALORCBS").IsNull());
  EXPECT_TRUE(C->FieldByName("VALORCBS").IsNull());
  // The same rows are calculated again with a start date before the document's, so the groups must
  // come back: 1000.00 at 0.9 % gives 9.00, and the IBS total is 1.00.
  TDocumentoReforma Depois = Antes;
  Depois.InicioSimplesNacional = EncodeDate(2026, 7, 1);
  CalculaTributosReformaDocumento(*C, *I, Depois, Parametros(), CodigosDaGrade);
  I->First();
  EXPECT_EQ(I->FieldByName("CSTIBSCBS").AsString(), "000");
  EXPECT_EQ(Texto(*I, "VALORCBS"), "9.0000");
  EXPECT_EQ(Texto(*C, "VALORIBS"), "1.0000");
}

// A government purchase whose buyer's rates are reduced by 10 %: 1.000,00
// at 0,09 % and 0,81 % owes IBS 0,90 and CBS 8,10; without the reduction it
// would have owed 1,00 and 9,00 (gTribCompraGov).
TEST(TributosReformaDocumento, CompraGovernamental) {
  auto I = Itens();
  auto C = Cabecalho();
  Acrescenta(*I, {1, {{"VALORTOTAL", "1000"}}});
  const TDocumentoReforma Documento{.DataEmissao = EncodeDate(2026, 8, 3), .pRedutorCompraGov = V("10")};
  CalculaTributosReformaDocumento(*C, *I, Documento, Parametros(), CodigosDaGrade);
  I->First();
  // The ALIQEFET columns hold the rates after the reducer, 0.1 x 0.9 = 0.09, and the COMPRAGOV
  // columns those before it. PERCREDUCAOIBS is 0.0000 and not null, because the reducer alone
  // makes the reduction group appear even though the code grants no reduction.
  const struct {
    const char *Coluna, *Valor;
  } Esperados[] = {{"VALORIBSUF", "0.9000"},           {"VALORCBS", "8.1000"},
                   {"ALIQEFETIBSUF", "0.0900"},        {"ALIQEFETCBS", "0.8100"},
                   {"PERCREDUCAOIBS", "0.0000"},       {"ALIQCOMPRAGOVIBSUF", "0.1000"},
                   {"VALORCOMPRAGOVIBSUF", "1.0000"},  {"ALIQCOMPRAGOVIBSMUN", "0.0000"},
                   {"VALORCOMPRAGOVIBSMUN", "0.0000"}, {"ALIQCOMPRAGOVCBS", "0.9000"},
                   {"VALORCOMPRAGOVCBS", "9.0000"}};
  for (const auto& E : Esperados) EXPECT_EQ(Texto(*I, E.Coluna), E.Valor) << E.Coluna;
  // The header sums the 8.10 that is owed, not the 9.00 kept for information.
  EXPECT_EQ(Texto(*C, "VALORCBS"), "8.1000");
}

}  // namespace CalculoReforma::TesteDocumentoReforma
