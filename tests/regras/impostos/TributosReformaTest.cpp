/*
 * Checks the tax calculation of single items and its totals against values worked out by hand,
 * without any dataset. A table of cases pairs a document, an item and a rate table with the
 * expected groups, and one loop runs CalculaTributosReforma on each row and compares the result
 * through two helpers that tell an absent group from a zero value. Separate tests cover the
 * amounts kept for government purchases, the messages for missing rates, the sums over several
 * items and the case without any group. The shared constants above the table are read-only, so the
 * tests do not depend on their order.
 */
#include "regras/impostos/TributosReforma.h"

#include <gtest/gtest.h>

namespace CalculoReforma {
namespace {

// Text keeps decimal rates and amounts exact; a double literal such as 0.1 would already carry a
// binary error into the half-cent cases.
Currency V(const char* Texto) { return Currency::DeTexto(Texto); }

// The test rates of 2026 (CBS 0,9 %, IBS of the state 0,1 %, of the
// municipality 0 %), the IBS of 2027 (0,05 % + 0,05 %) with a CBS of 8,8 %
// as a later act could fix it, and an IS of 5 % on class BEBIDAS.
const std::vector<TAliquotaReforma> Aliquotas{{2026, "CBS", "", V("0.9")},    {2026, "IBSUF", "", V("0.1")},
                                              {2026, "IBSMUN", "", V("0")},   {2027, "CBS", "", V("8.8")},
                                              {2027, "IBSUF", "", V("0.05")}, {2027, "IBSMUN", "", V("0.05")},
                                              {2027, "IS", "BEBIDAS", V("5")}};
// 2027 without the CBS and without the IS.
const std::vector<TAliquotaReforma> AliquotasSemCBS{{2027, "IBSUF", "", V("0.05")}, {2027, "IBSMUN", "", V("0.05")}};

// One date for each year in the rate table; the year of the date decides which rates apply.
const TDateTime Em2026 = EncodeDate(2026, 6, 15), Em2027 = EncodeDate(2027, 3, 10);
// Lies between the two dates above, so the same start puts a 2026 document before it and a 2027
// document after it.
const TDateTime InicioPadrao = EncodeDate(2027, 1, 1);

// Neither flag is set, so no reduction or deferral group is expected and the nominal rate applies
// as it is.
const TClassificacaoTributaria Integral{.CST = "000", .cClassTrib = "000001"};
// The flag and the percentages go together: the flag says that the reduction group exists, the
// percentages how much is cut. At 30 % the 2026 rates become 0.1 x 0.7 = 0.07 and 0.9 x 0.7 =
// 0.63.
const TClassificacaoTributaria Reducao30{
    .CST = "200", .cClassTrib = "200052", .Reducao = true, .pRedIBS = V("30"), .pRedCBS = V("30")};
const TClassificacaoTributaria Reducao60{
    .CST = "200", .cClassTrib = "200028", .Reducao = true, .pRedIBS = V("60"), .pRedCBS = V("60")};
// A reduction of 100 % differs from an exemption in the result: the group is still written, with
// its base, an effective rate of 0.0000 and values of 0.00.
const TClassificacaoTributaria AliquotaZero{
    .CST = "200", .cClassTrib = "200003", .Reducao = true, .pRedIBS = V("100"), .pRedCBS = V("100")};
// Chosen so that the rounding of the rate shows: 0.1 x 0.6667 is 0.06667 and becomes 0.0667, so
// 100000.00 owes 66.70, where the unrounded rate would give 66.67. The CBS goes the same way,
// 0.60003 to 0.6000, giving 600.00 and not 600.03.
const TClassificacaoTributaria Reducao3333{
    .CST = "200", .cClassTrib = "200999", .Reducao = true, .pRedIBS = V("33.33"), .pRedCBS = V("33.33")};
// This one and the two below carry no flags, so the calculation can tell them from full taxation
// only by their codes. For 400 and 410 the inner group is absent; for 550 it is present with its
// rates and zero values.
const TClassificacaoTributaria Isencao{.CST = "400", .cClassTrib = "400001"};
const TClassificacaoTributaria Imunidade{.CST = "410", .cClassTrib = "410001"};
const TClassificacaoTributaria Suspensao{.CST = "550", .cClassTrib = "550001"};
// Shares its codes with the next constant and differs only in the percentage, so the amount
// deferred must come from pDif and not from the code.
const TClassificacaoTributaria Diferimento100{
    .CST = "510", .cClassTrib = "510001", .Diferimento = true, .pDif = V("100")};
const TClassificacaoTributaria Diferimento40{
    .CST = "510", .cClassTrib = "510001", .Diferimento = true, .pDif = V("40")};
// Reduction and deferral together fix the order of the steps: the rate is reduced first, 1000.00 x
// 0.04 % = 0.40, and half of that value, 0.20, is then deferred.
const TClassificacaoTributaria ReducaoDiferimento{.CST = "515",
                                                  .cClassTrib = "515001",
                                                  .Reducao = true,
                                                  .Diferimento = true,
                                                  .pRedIBS = V("60"),
                                                  .pRedCBS = V("60"),
                                                  .pDif = V("50")};

// What a row expects; nullptr: the group is absent.
struct TEsperado {
  // Grupo stands for the outer group with the codes, gIBSCBS for the inner one with base and
  // values. An exempt item has the first without the second; a Simples Nacional company before its
  // start has neither.
  bool Grupo = true, gIBSCBS = true;
  // These five must be filled whenever gIBSCBS is true, since ConfereValor fails on a null
  // expectation. The pointers further down may stay null and then demand that their group be
  // absent.
  const char *vBC = nullptr, *vIBSUF = nullptr, *vIBSMun = nullptr, *vIBS = nullptr, *vCBS = nullptr;
  // The number of decimals written here sets the precision of the check, so effective rates are
  // given with four, as in "0.0320"; two would hide the part that matters.
  const char *pAliqEfetUF = nullptr, *pAliqEfetCBS = nullptr;
  const char *vDifUF = nullptr, *vDifCBS = nullptr, *vDevTribUF = nullptr, *vDevTribCBS = nullptr;
  const char* vIS = nullptr;
};

// One row of the table. Nome appears in the failure trace, so it carries the arithmetic of the
// case.
struct TCaso {
  const char* Nome;
  TDocumentoReforma Documento;
  TItemReforma Item;
  TEsperado E;
  // Most rows use the common rates; a row can point to another table, as the exempt item of 2027
  // does to show that a missing CBS rate does no harm when no tax is due. The rate tables must be
  // defined above the cases, because objects in one file are initialised in the order of their
  // definition.
  const std::vector<TAliquotaReforma>* Tabela = &Aliquotas;
};

// Every value below is computed by hand from the law's formula: base =
// goods + services + freight + insurance + other + import tax + IS - discount
// - PIS - COFINS - ICMS - destination ICMS - FCP - destination FCP - ISSQN;
// effective rate = rate x (1 - reduction) x (1 - government reducer) at four
// decimals; value = base x rate, deferral and return taken from the value,
// each rounded half-up to the cent.
const TCaso Casos[] = {
    {"tributação integral: 1000,00 x 0,1 % e 0,9 %",
     {.DataEmissao = Em2026},
     {.vProd = V("1000"), .Classificacao = Integral},
     {.vBC = "1000.00", .vIBSUF = "1.00", .vIBSMun = "0.00", .vIBS = "1.00", .vCBS = "9.00"}},
    {"sem ICMS, PIS e COFINS na base: 1000 - 180 - 16,50 - 76 = 727,50; 0,7275 e 6,5475",
     {.DataEmissao = Em2026},
     {.vProd = V("1000"), .vPIS = V("16.50"), .vCOFINS = V("76"), .vICMS = V("180"), .Classificacao = Integral},
     {.vBC = "727.50", .vIBSUF = "0.73", .vIBSMun = "0.00", .vIBS = "0.73", .vCBS = "6.55"}},
    {"meio centavo sobe: 105,00 dá 0,105 e 0,945",
     {.DataEmissao = Em2026},
     {.vProd = V("105"), .Classificacao = Integral},
     {.vBC = "105.00", .vIBSUF = "0.11", .vIBSMun = "0.00", .vIBS = "0.11", .vCBS = "0.95"}},
    {"redução de 30 %: 0,07 % e 0,63 %",
     {.DataEmissao = Em2026},
     {.vProd = V("1000"), .Classificacao = Reducao30},
     {.vBC = "1000.00",
      .vIBSUF = "0.70",
      .vIBSMun = "0.00",
      .vIBS = "0.70",
      .vCBS = "6.30",
      .pAliqEfetUF = "0.0700",
      .pAliqEfetCBS = "0.6300"}},
    {"redução de 60 %: 0,04 % e 0,36 %",
     {.DataEmissao = Em2026},
     {.vProd = V("1000"), .Classificacao = Reducao60},
     {.vBC = "1000.00",
      .vIBSUF = "0.40",
      .vIBSMun = "0.00",
      .vIBS = "0.40",
      .vCBS = "3.60",
      .pAliqEfetUF = "0.0400",
      .pAliqEfetCBS = "0.3600"}},
    {"redução de 60 % sobre 1234,56: 0,493824 e 4,444416",
     {.DataEmissao = Em2026},
     {.vProd = V("1234.56"), .Classificacao = Reducao60},
     {.vBC = "1234.56",
      .vIBSUF = "0.49",
      .vIBSMun = "0.00",
      .vIBS = "0.49",
      .vCBS = "4.44",
      .pAliqEfetUF = "0.0400",
      .pAliqEfetCBS = "0.3600"}},
    {"alíquota efetiva arredondada antes do valor: 0,1 x 0,6667 = 0,0667; 100000 x 0,0667 %",
     {.DataEmissao = Em2026},
     {.vProd = V("100000"), .Classificacao = Reducao3333},
     {.vBC = "100000.00",
      .vIBSUF = "66.70",
      .vIBSMun = "0.00",
      .vIBS = "66.70",
      .vCBS = "600.00",
      .pAliqEfetUF = "0.0667",
      .pAliqEfetCBS = "0.6000"}},
    {"alíquota zero: redução de 100 %",
     {.DataEmissao = Em2026},
     {.vProd = V("500"), .Classificacao = AliquotaZero},
     {.vBC = "500.00",
      .vIBSUF = "0.00",
      .vIBSMun = "0.00",
      .vIBS = "0.00",
      .vCBS = "0.00",
      .pAliqEfetUF = "0.0000",
      .pAliqEfetCBS = "0.0000"}},
    {"isenção: só CST e classificação",
     {.DataEmissao = Em2026},
     {.vProd = V("1000"), .Classificacao = Isencao},
     {.gIBSCBS = false}},
    {"imunidade: só CST e classificação",
     {.DataEmissao = Em2026},
     {.vProd = V("1000"), .Classificacao = Imunidade},
     {.gIBSCBS = false}},
    {"suspensão: as alíquotas sem o imposto",
     {.DataEmissao = Em2026},
     {.vProd = V("1000"), .Classificacao = Suspensao},
     {.vBC = "1000.00", .vIBSUF = "0.00", .vIBSMun = "0.00", .vIBS = "0.00", .vCBS = "0.00"}},
    {"monofasia: só CST e classificação (o grupo é outro)",
     {.DataEmissao = Em2026},
     {.vProd = V("1000"), .Classificacao = {.CST = "620", .cClassTrib = "620001"}},
     {.gIBSCBS = false}},
    {"isenção em 2027 sem CBS cadastrada não pede a alíquota",
     {.DataEmissao = Em2027},
     {.vProd = V("1000"), .Classificacao = Isencao},
     {.gIBSCBS = false},
     &AliquotasSemCBS},
    {"diferimento total: 1,00 e 9,00 diferidos",
     {.DataEmissao = Em2026},
     {.vProd = V("1000"), .Classificacao = Diferimento100},
     {.vBC = "1000.00",
      .vIBSUF = "0.00",
      .vIBSMun = "0.00",
      .vIBS = "0.00",
      .vCBS = "0.00",
      .vDifUF = "1.00",
      .vDifCBS = "9.00"}},
    {"diferimento de 40 %: 2,00 - 0,80 e 18,00 - 7,20",
     {.DataEmissao = Em2026},
     {.vProd = V("2000"), .Classificacao = Diferimento40},
     {.vBC = "2000.00",
      .vIBSUF = "1.20",
      .vIBSMun = "0.00",
      .vIBS = "1.20",
      .vCBS = "10.80",
      .vDifUF = "0.80",
      .vDifCBS = "7.20"}},
    {"redução de 60 % e diferimento de 50 %: 0,40 - 0,20 e 3,60 - 1,80",
     {.DataEmissao = Em2026},
     {.vProd = V("1000"), .Classificacao = ReducaoDiferimento},
     {.vBC = "1000.00",
      .vIBSUF = "0.20",
      .vIBSMun = "0.00",
      .vIBS = "0.20",
      .vCBS = "1.80",
      .pAliqEfetUF = "0.0400",
      .pAliqEfetCBS = "0.3600",
      .vDifUF = "0.20",
      .vDifCBS = "1.80"}},
    {"compra governamental com redutor de 20 %: 0,08 % e 0,72 %",
     {.DataEmissao = Em2026, .pRedutorCompraGov = V("20")},
     {.vProd = V("1000"), .Classificacao = Integral},
     {.vBC = "1000.00",
      .vIBSUF = "0.80",
      .vIBSMun = "0.00",
      .vIBS = "0.80",
      .vCBS = "7.20",
      .pAliqEfetUF = "0.0800",
      .pAliqEfetCBS = "0.7200"}},
    {"compra governamental com redução de 60 %: 0,1 x 0,4 x 0,8 = 0,032 %; 0,9 x 0,4 x 0,8 = 0,288 %",
     {.DataEmissao = Em2026, .pRedutorCompraGov = V("20")},
     {.vProd = V("1000"), .Classificacao = Reducao60},
     {.vBC = "1000.00",
      .vIBSUF = "0.32",
      .vIBSMun = "0.00",
      .vIBS = "0.32",
      .vCBS = "2.88",
      .pAliqEfetUF = "0.0320",
      .pAliqEfetCBS = "0.2880"}},
    {"devolução de 20 % do IBS e 100 % da CBS: 0,30 - 0,06 e 2,70 - 2,70",
     {.DataEmissao = Em2026},
     {.vProd = V("300"), .Classificacao = Integral, .pDevTribIBS = V("20"), .pDevTribCBS = V("100")},
     {.vBC = "300.00",
      .vIBSUF = "0.24",
      .vIBSMun = "0.00",
      .vIBS = "0.24",
      .vCBS = "0.00",
      .vDevTribUF = "0.06",
      .vDevTribCBS = "2.70"}},
    {"nota com desconto, frete e ICMS de 18 % (o ST fica fora): 1000 + 50 + 10 + 5 - 40 - 184,50 = 840,50",
     {.DataEmissao = Em2026},
     {.vProd = V("1000"),
      .vFrete = V("50"),
      .vSeg = V("10"),
      .vOutro = V("5"),
      .vDesc = V("40"),
      .vICMS = V("184.50"),
      .Classificacao = Integral},
     {.vBC = "840.50", .vIBSUF = "0.84", .vIBSMun = "0.00", .vIBS = "0.84", .vCBS = "7.56"}},
    {"importação com imposto de importação, DIFAL e FCP: 1000 + 100 - 120 - 60 - 20 - 10 = 890,00",
     {.DataEmissao = Em2026},
     {.vProd = V("1000"),
      .vII = V("100"),
      .vICMS = V("120"),
      .vICMSUFDest = V("60"),
      .vFCP = V("20"),
      .vFCPUFDest = V("10"),
      .Classificacao = Integral},
     {.vBC = "890.00", .vIBSUF = "0.89", .vIBSMun = "0.00", .vIBS = "0.89", .vCBS = "8.01"}},
    {"serviço sem o ISSQN: 500 - 25 = 475; 0,475 e 4,275",
     {.DataEmissao = Em2026},
     {.vServ = V("500"), .vISSQN = V("25"), .Classificacao = Integral},
     {.vBC = "475.00", .vIBSUF = "0.48", .vIBSMun = "0.00", .vIBS = "0.48", .vCBS = "4.28"}},
    {"2027 com a CBS cadastrada: 0,05 % + 0,05 % e 8,8 %",
     {.DataEmissao = Em2027},
     {.vProd = V("1000"), .Classificacao = Integral},
     {.vBC = "1000.00", .vIBSUF = "0.50", .vIBSMun = "0.50", .vIBS = "1.00", .vCBS = "88.00"}},
    {"2027 com redução de 60 %: 0,02 %, 0,02 % e 3,52 %",
     {.DataEmissao = Em2027},
     {.vProd = V("1000"), .Classificacao = Reducao60},
     {.vBC = "1000.00",
      .vIBSUF = "0.20",
      .vIBSMun = "0.20",
      .vIBS = "0.40",
      .vCBS = "35.20",
      .pAliqEfetUF = "0.0200",
      .pAliqEfetCBS = "3.5200"}},
    {"item com IS de 5 %: 50,00, que entra na base (1050,00)",
     {.DataEmissao = Em2027},
     {.vProd = V("1000"), .Classificacao = Integral, .ClasseIS = "BEBIDAS", .CSTIS = "000", .cClassTribIS = "000001"},
     {.vBC = "1050.00", .vIBSUF = "0.53", .vIBSMun = "0.53", .vIBS = "1.06", .vCBS = "92.40", .vIS = "50.00"}},
    {"Simples Nacional antes do seu início: nenhum grupo",
     {.DataEmissao = Em2026, .SimplesNacional = true, .InicioSimplesNacional = InicioPadrao},
     {.vProd = V("1000"), .Classificacao = Integral},
     {.Grupo = false, .gIBSCBS = false}},
    {"Simples Nacional depois do seu início: 100,00 em 2027",
     {.DataEmissao = Em2027, .SimplesNacional = true, .InicioSimplesNacional = InicioPadrao},
     {.vProd = V("100"), .Classificacao = Integral},
     {.vBC = "100.00", .vIBSUF = "0.05", .vIBSMun = "0.05", .vIBS = "0.10", .vCBS = "8.80"}},
    {"Simples Nacional com início antecipado para 2026",
     {.DataEmissao = Em2026, .SimplesNacional = true, .InicioSimplesNacional = EncodeDate(2026, 1, 1)},
     {.vProd = V("100"), .Classificacao = Integral},
     {.vBC = "100.00", .vIBSUF = "0.10", .vIBSMun = "0.00", .vIBS = "0.10", .vCBS = "0.90"}},
};

// Compares as text, at the precision of the expected text.
void ConfereValor(const char* Campo, Currency Obtido, const char* Esperado) {
  SCOPED_TRACE(Campo);
  // Leaves this helper only; the calling test goes on with its other fields.
  ASSERT_NE(Esperado, nullptr);
  // The decimals are counted after the point: "727.50" has length 6 and its point at index 3, so 6
  // - 3 - 1 = 2, and "0.0700" gives 6 - 1 - 1 = 4. The expected text must therefore contain a
  // point.
  EXPECT_EQ(Obtido.ParaTexto(std::string_view(Esperado).size() - std::string_view(Esperado).find('.') - 1), Esperado);
}

// Handles the reduction, deferral and return groups alike: Valor picks the one number to compare
// out of whichever group type is passed.
template <typename Grupo, typename Campo>
void ConfereGrupo(const char* Nome, const std::optional<Grupo>& G, const char* Esperado, Campo Valor) {
  SCOPED_TRACE(Nome);
  // Presence is checked both ways, so a group that appears without being expected fails just as a
  // missing one does. It also guarantees that Esperado is not null when the group is read below.
  ASSERT_EQ(G.has_value(), Esperado != nullptr);
  if (G) ConfereValor(Nome, Valor(*G), Esperado);
}

}  // namespace

TEST(TributosReforma, CasosCalculadosAMao) {
  // A lower bound, so cases can be added freely, while a table cut down by mistake is noticed.
  ASSERT_GE(std::size(Casos), 25u);
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // Each case is calculated afresh from its own document, item and rate table, so no row depends
    // on the one before.
    const TTributosReformaItem R = CalculaTributosReforma(C.Documento, C.Item, *C.Tabela);
    // The presence checks in this loop are fatal because the lines after them dereference the
    // groups; a failure here ends the whole test, and later cases do not run.
    ASSERT_EQ(R.IBSCBS.has_value(), C.E.Grupo);
    // The IS is checked before the other groups since it enters their base: 5 % of 1000.00 is
    // 50.00, the base becomes 1050.00 and the CBS at 8.8 % is 92.40, not 88.00.
    ASSERT_EQ(R.IS.has_value(), C.E.vIS != nullptr);
    if (R.IS) ConfereValor("vIS", R.IS->vIS, C.E.vIS);
    // The case before the start of Simples Nacional ends here, having nothing further to compare.
    if (!R.IBSCBS) continue;
    // The codes must come through unchanged even for items that owe nothing, so they are checked
    // before the exempt cases leave the loop.
    EXPECT_EQ(R.IBSCBS->CST, C.Item.Classificacao.CST);
    EXPECT_EQ(R.IBSCBS->cClassTrib, C.Item.Classificacao.cClassTrib);
    ASSERT_EQ(R.IBSCBS->gIBSCBS.has_value(), C.E.gIBSCBS);
    // Exempt, immune and single-phase items stop here: they carry their codes but no base, rates
    // or values.
    if (!C.E.gIBSCBS) continue;
    const TgIBSCBS& G = *R.IBSCBS->gIBSCBS;
    ConfereValor("vBC", G.vBC, C.E.vBC);
    ConfereValor("vIBSUF", G.gIBSUF.vIBSUF, C.E.vIBSUF);
    ConfereValor("vIBSMun", G.gIBSMun.vIBSMun, C.E.vIBSMun);
    // vIBS is the sum of the two rounded shares, not a rounding of its own. In the case with the
    // IS, 1050.00 x 0.05 % = 0.525 gives 0.53 twice and so 1.06, where 0.1 % on the same base
    // would give 1.05.
    ConfereValor("vIBS", G.vIBS, C.E.vIBS);
    ConfereValor("vCBS", G.gCBS.vCBS, C.E.vCBS);
    const auto Efetiva = [](const TgRed& R) { return R.pAliqEfet; };
    ConfereGrupo("gIBSUF/gRed", G.gIBSUF.gRed, C.E.pAliqEfetUF, Efetiva);
    // The municipal share has no expected rate in the table, so only its presence is checked: it
    // must have a reduction group exactly when the state share has one, even in 2026 when its rate
    // is zero.
    EXPECT_EQ(G.gIBSMun.gRed.has_value(), G.gIBSUF.gRed.has_value());
    ConfereGrupo("gCBS/gRed", G.gCBS.gRed, C.E.pAliqEfetCBS, Efetiva);
    const auto Diferido = [](const TgDif& D) { return D.vDif; };
    // The deferred amount is taken out of the value already checked above: for 2000.00 at 40 %,
    // 2.00 splits into 0.80 deferred and 1.20 owed.
    ConfereGrupo("gIBSUF/gDif", G.gIBSUF.gDif, C.E.vDifUF, Diferido);
    ConfereGrupo("gCBS/gDif", G.gCBS.gDif, C.E.vDifCBS, Diferido);
    const auto Devolvido = [](const TgDevTrib& D) { return D.vDevTrib; };
    // The return works on the value in the same way and may differ by tax: on 300.00, 20 % of 0.30
    // returns 0.06 of the IBS, while 100 % returns the whole 2.70 of the CBS.
    ConfereGrupo("gIBSUF/gDevTrib", G.gIBSUF.gDevTrib, C.E.vDevTribUF, Devolvido);
    ConfereGrupo("gCBS/gDevTrib", G.gCBS.gDevTrib, C.E.vDevTribCBS, Devolvido);
    // Here only the presence is tied to the document's reducer; the amounts inside are checked in
    // the next test.
    EXPECT_EQ(G.gTribCompraGov.has_value(), C.Documento.pRedutorCompraGov.has_value());
    // Under suspension the nominal rates stay visible although the values are 0.00, so a zero tax
    // must not be reached by clearing the rates.
    if (C.Item.Classificacao.CST == "550") {
      EXPECT_EQ(G.gIBSUF.pIBSUF.ParaTexto(), "0.1000");
      EXPECT_EQ(G.gCBS.pCBS.ParaTexto(), "0.9000");
    }
  }
}

// Follows one item through both stages: with the reducer it owes 0.032 % and 0.288 %, and the
// extra group has to keep the rates and values from before the reducer but after the code's own
// reduction.
TEST(TributosReforma, CompraGovernamentalGuardaOQueSeriaDevido) {
  const TDocumentoReforma Documento{.DataEmissao = Em2026, .pRedutorCompraGov = V("20")};
  const TItemReforma Item{.vProd = V("1000"), .Classificacao = Reducao60};
  // Takes a copy because the result is a temporary that ends with this statement; a reference into
  // it would dangle. Both groups must exist, as neither is tested before being dereferenced.
  const TgIBSCBS G = *CalculaTributosReforma(Documento, Item, Aliquotas).IBSCBS->gIBSCBS;
  // Without the reducer: 0,1 x 0,4 = 0,04 % and 0,9 x 0,4 = 0,36 % of 1000,00.
  const TgTribCompraGov& T = *G.gTribCompraGov;
  EXPECT_EQ(T.pAliqIBSUF.ParaTexto(), "0.0400");
  EXPECT_EQ(T.vTribIBSUF.ParaTexto(2), "0.40");
  EXPECT_EQ(T.pAliqIBSMun.ParaTexto(), "0.0000");
  EXPECT_EQ(T.vTribIBSMun.ParaTexto(2), "0.00");
  EXPECT_EQ(T.pAliqCBS.ParaTexto(), "0.3600");
  EXPECT_EQ(T.vTribCBS.ParaTexto(2), "3.60");
  // The two cuts stay apart: this percentage is the code's 60 alone, and the reducer of 20 shows
  // only in the effective rate. Merging them would give 68, since 0.4 x 0.8 = 0.32.
  EXPECT_EQ(G.gIBSUF.gRed->pRedAliq.ParaTexto(2), "60.00");
  EXPECT_EQ(G.gIBSUF.pIBSUF.ParaTexto(), "0.1000");
  EXPECT_EQ(G.gCBS.pCBS.ParaTexto(), "0.9000");
  // A government purchase of a fully taxed item writes gRed with no reduction of the code.
  const TItemReforma Integralmente{.vProd = V("1000"), .Classificacao = Integral};
  // Without the reducer a fully taxed item has no reduction group, as the first cases of the table
  // expect. Here the group is needed to carry the effective rate, with a reduction of zero.
  EXPECT_EQ(CalculaTributosReforma(Documento, Integralmente, Aliquotas).IBSCBS->gIBSCBS->gCBS.gRed->pRedAliq,
            Currency());
}

// Each missing rate must stop the calculation with a message naming the tax and the year, so that
// no item is calculated as if the rate were zero.
TEST(TributosReforma, AliquotaQueFaltaParaOAnoPara) {
  // Hides the table of the same name outside this test. In the second row both the CBS and the IS
  // are missing from the rates, and the expected message names the IS: it is looked up first
  // because its value belongs to the base of the others.
  const struct {
    const char* Nome;
    TItemReforma Item;
    const char* Mensagem;
  } Casos[] = {
      {"CBS", {.vProd = V("100"), .Classificacao = Integral}, "Não há alíquota da CBS cadastrada para o ano de 2027."},
      {"IS",
       {.vProd = V("100"), .Classificacao = Integral, .ClasseIS = "FUMO"},
       "Não há alíquota do IS da classe FUMO cadastrada para o ano de 2027."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    try {
      CalculaTributosReforma({.DataEmissao = Em2027}, C.Item, AliquotasSemCBS);
      // Records the failure without leaving the loop, so the other message is still checked.
      ADD_FAILURE() << "calculou sem a alíquota";
    } catch (const ETributosReforma& E) {
      EXPECT_STREQ(E.what(), C.Mensagem);
    }
  }
  try {
    // Rates exist for 2026 and 2027, but a later year does not inherit them: the lookup asks for
    // that exact year and throws. The message spells out the tax in words instead of showing the
    // key IBSMUN.
    AliquotaReformaDoAno(Aliquotas, 2028, "IBSMUN");
    ADD_FAILURE() << "achou uma alíquota de 2028";
  } catch (const ETributosReforma& E) {
    EXPECT_STREQ(E.what(), "Não há alíquota do IBS do município cadastrada para o ano de 2028.");
  }
}

// Totals are sums of values already rounded per item, so the document always agrees with the rows
// printed in it.
TEST(TributosReforma, TotaisSomamOsValoresArredondadosDosItens) {
  const TDocumentoReforma Documento{.DataEmissao = Em2026};
  const TItemReforma Itens[] = {
      // 727,50: 0,73 and 6,55.
      {.vProd = V("1000"), .vPIS = V("16.50"), .vCOFINS = V("76"), .vICMS = V("180"), .Classificacao = Integral},
      // 2000,00: 1,20 (0,80 deferred) and 10,80 (7,20 deferred).
      {.vProd = V("2000"), .Classificacao = Diferimento40},
      // 300,00: 0,24 (0,06 returned) and 0,00 (2,70 returned).
      {.vProd = V("300"), .Classificacao = Integral, .pDevTribIBS = V("20"), .pDevTribCBS = V("100")},
      {.vProd = V("1000"), .Classificacao = Isencao},
      // Three of 105,00: 0,11 each, 0,33 in all where 315,00 x 0,1 % would round to 0,32.
      {.vProd = V("105"), .Classificacao = Integral},
      {.vProd = V("105"), .Classificacao = Integral},
      {.vProd = V("105"), .Classificacao = Integral},
  };
  std::vector<TTributosReformaItem> Calculados;
  // Totals are taken from the calculated results and not from the items, so each one has to pass
  // through the calculation first.
  for (const TItemReforma& I : Itens) Calculados.push_back(CalculaTributosReforma(Documento, I, Aliquotas));
  const TTotaisReforma T = TotalizaTributosReforma(Calculados);
  // Fatal, because the next lines read through the optional.
  ASSERT_TRUE(T.IBSCBSTot);
  // None of the items has an IS class, so that total is absent and not zero.
  EXPECT_FALSE(T.ISTot);
  const TIBSCBSTot& S = *T.IBSCBSTot;
  // The base is 727.50 + 2000.00 + 300.00 + 3 x 105.00 = 3342.50: the deferred item counts in full
  // and the exempt 1000.00 does not. The IBS is 0.73 + 1.20 + 0.24 + 0.33 = 2.50, and the CBS 6.55
  // + 10.80 + 0.00 + 2.85 = 20.20. Deferred and returned amounts have sums of their own and are
  // already outside these two.
  const struct {
    const char* Campo;
    Currency Valor;
    const char* Esperado;
  } Campos[] = {
      {"vBCIBSCBS", S.vBCIBSCBS, "3342.50"},
      {"gIBSUF/vDif", S.gIBS.gIBSUF.vDif, "0.80"},
      {"gIBSUF/vDevTrib", S.gIBS.gIBSUF.vDevTrib, "0.06"},
      {"vIBSUF", S.gIBS.gIBSUF.vIBSUF, "2.50"},
      {"gIBSMun/vDif", S.gIBS.gIBSMun.vDif, "0.00"},
      {"vIBSMun", S.gIBS.gIBSMun.vIBSMun, "0.00"},
      {"vIBS", S.gIBS.vIBS, "2.50"},
      {"gCBS/vDif", S.gCBS.vDif, "7.20"},
      {"gCBS/vDevTrib", S.gCBS.vDevTrib, "2.70"},
      {"vCBS", S.gCBS.vCBS, "20.20"},
  };
  for (const auto& C : Campos) {
    SCOPED_TRACE(C.Campo);
    EXPECT_EQ(C.Valor.ParaTexto(2), C.Esperado);
  }
}

// When no item brings a group, the totals must have none either; a group filled with zeros would
// declare a tax that does not yet apply to the company.
TEST(TributosReforma, SimplesAntesDoInicioNaoTotalizaGrupo) {
  const TDocumentoReforma Documento{
      .DataEmissao = Em2026, .SimplesNacional = true, .InicioSimplesNacional = InicioPadrao};
  const TItemReforma Item{.vProd = V("100"), .Classificacao = Integral};
  const TTotaisReforma T = TotalizaTributosReforma({CalculaTributosReforma(Documento, Item, Aliquotas)});
  EXPECT_FALSE(T.IBSCBSTot);
  EXPECT_FALSE(T.ISTot);
}

}  // namespace CalculoReforma
