/*
 * Checks the text of block 1 of an SPED PIS/COFINS file: its registers, their nesting, the rules
 * for empty fields and the enum converters. The tests fill the tree under TRegistro1001 through
 * New(), which returns the register just added so that its children can be attached.
 * GravaRegistro1001Contrib then writes the opening line with everything below it, and
 * GravaRegistro1990Contrib adds the closing count. A TGeracaoBloco bound to the block beforehand
 * supplies the lines, which are compared with literal text and mostly passed through ConfereLinhas
 * as a second check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fiscal/sped/contribuicoes/Bloco_1.h"
#include "tests/fiscal/sped/contribuicoes/AuxiliarContribuicoes.h"

using namespace SPEDPisCofins;

namespace {

using Linhas = std::vector<std::string>;

const char* const Cnpj = "11222333000181";

// Serves both 1100 and 1500, which reach it through TControleCredito. The closing balance equals
// the credit, as if nothing had been used, so the amount shows up at both ends of the line with
// zeros between.
void PreencheControleCredito(TControleCredito& R, int CodCred, Currency Valor) {
  R.PER_APU_CRED = 201912;
  R.ORIG_CRED = 1;
  R.COD_CRED = CodCred;
  R.VL_CRED_APU = Valor;
  R.SLD_CRED_FIM = Valor;
}

// The part that 1101 and 1501 have in common. The tax status, base, rate and value differ in name
// between the two, so the caller sets them.
void PreencheDocumentoCredito(TDocumentoCreditoExtemporaneo& R) {
  R.COD_PART = "P1";
  R.COD_ITEM = "1";
  R.COD_MOD = "55";
  R.SER = "1";
  R.NUM_DOC = 456;
  R.DT_OPER = EncodeDate(2019, 12, 5);
  R.VL_OPER = Currency(100);
  R.CFOP = 1102;
  R.NAT_BC_CRED = "01";
  R.COD_CTA = "1.1";
  R.PER_ESCRIT = 201912;
  R.CNPJ = Cnpj;
}

// 1200 and 1600 share these fields.
template <class TContribuicaoAnterior>
void PreencheContribuicaoAnterior(TContribuicaoAnterior& R, double Valor) {
  R.PER_APUR_ANT = 201911;
  R.NAT_CONT_REC = "01";
  R.VL_CONT_APUR = R.VL_CONT_DEV = R.VL_CONT_EXT = Currency::DeReal(Valor);
  // Fine and interest are derived from the contribution: 10 gives 0,50 and 0,10, and 46 gives 2,30
  // and 0,46 in the expected lines.
  R.VL_MUL = Currency::DeReal(Valor * 0.05);
  R.VL_JUR = Currency::DeReal(Valor * 0.01);
  R.DT_RECOL = EncodeDate(2020, 1, 20);
}

// One register of every list, with their children.
void PreencheTodasAsListas(TRegistro1001& R) {
  TRegistro1010& Judicial = R.Registro1010.New();
  Judicial.NUM_PROC = "0001234-56.2019.4.03.6100";
  Judicial.ID_SEC_JUD = "SP";
  Judicial.ID_VARA = "01";
  Judicial.IND_NAT_ACAO = 3;
  Judicial.DESC_DEC_JUD = "Exclusão do ICMS";
  Judicial.DT_SENT_JUD = EncodeDate(2019, 5, 15);
  TRegistro1011& Operacao = Judicial.Registro1011.New();
  Operacao.REG_REF = "C170";
  Operacao.CHAVE_DOC = "CHAVE";
  Operacao.COD_PART = "P1";
  Operacao.COD_ITEM = "1";
  Operacao.DT_OPER = EncodeDate(2020, 1, 10);
  Operacao.VL_OPER = Currency(100);
  Operacao.CST_PIS = Operacao.CST_COFINS = 1;
  // Base and rate are printed with four decimals (100,0000 and 1,6500), while the value has two
  // (1,65).
  Operacao.VL_BC_PIS = Operacao.VL_BC_COFINS = Exato("100.0");
  Operacao.ALIQ_PIS = Exato("1.65");
  Operacao.VL_PIS = Exato("1.65");
  Operacao.ALIQ_COFINS = Exato("7.6");
  Operacao.VL_COFINS = Exato("7.6");
  // The suspended status codes are given without base, rate or value, so three empty fields follow
  // each 09.
  Operacao.CST_PIS_SUSP = Operacao.CST_COFINS_SUSP = 9;
  Operacao.COD_CTA = "3.1";
  Operacao.DESC_DOC_OPER = "Venda";

  TRegistro1020& Administrativo = R.Registro1020.New();
  Administrativo.NUM_PROC = "10880.123456/2019-01";
  Administrativo.IND_NAT_ACAO = 1;
  Administrativo.DT_DEC_ADM = EncodeDate(2019, 6, 1);

  TRegistro1050& Ajuste = R.Registro1050.New();
  Ajuste.DT_REF = EncodeDate(2020, 1, 31);
  Ajuste.IND_AJ_BC = abc41;
  Ajuste.CNPJ = Cnpj;
  // The total matches the sum of the amounts by tax status, of which just the first is set; the
  // others come out as 0,00.
  Ajuste.VL_AJ_TOT = Ajuste.VL_AJ_CST01 = Currency(50);
  Ajuste.IND_APROP = iaaPis;
  Ajuste.INFO_COMPL = "Ajuste";

  TRegistro1100& CreditoPis = R.Registro1100.New();
  PreencheControleCredito(CreditoPis, 101, Currency(100));
  TRegistro1101& DocumentoPis = CreditoPis.Registro1101.New();
  PreencheDocumentoCredito(DocumentoPis);
  // This code has to be one that admits a detail register, otherwise the 1102 filled below would
  // not be written.
  DocumentoPis.CST_PIS = 54;
  DocumentoPis.VL_BC_PIS = Exato("100");
  DocumentoPis.ALIQ_PIS = Exato("1.65");
  DocumentoPis.VL_PIS = Currency::DeReal(1.65);
  // The two parts add up to the credit of 1,65. The empty braces leave the middle value unset, and
  // it is printed as an empty field rather than as zero.
  DocumentoPis.Registro1102 = TRegistro1102{Exato("1.0"), {}, Exato("0.65")};

  TRegistro1200& AnteriorPis = R.Registro1200.New();
  PreencheContribuicaoAnterior(AnteriorPis, 10);
  TRegistro1210& DetalhePis = AnteriorPis.Registro1210.New();
  DetalhePis.CNPJ = Cnpj;
  DetalhePis.COD_PART = "P1";
  DetalhePis.DT_OPER = EncodeDate(2019, 11, 10);
  // Here base and rate are Currency and get two decimals (606,06 and 1,65). Their counterparts in
  // 1610 are exact values, printed as 606,060 and 7,6000.
  DetalhePis.VL_OPER = DetalhePis.VL_BC_PIS = Currency::DeReal(606.06);
  DetalhePis.ALIQ_PIS = Currency::DeReal(1.65);
  DetalhePis.VL_PIS = Currency(10);
  DetalhePis.COD_CTA = "3.1";
  TRegistro1220& UsoPis = AnteriorPis.Registro1220.New();
  UsoPis.PER_APU_CRED = 201910;
  UsoPis.ORIG_CRED = 1;
  UsoPis.COD_CRED = 101;
  UsoPis.VL_CRED = Currency(10);

  TRegistro1300& RetencaoPis = R.Registro1300.New();
  RetencaoPis.IND_NAT_RET = 1;
  RetencaoPis.PR_REC_RET = 201912;
  // Everything withheld is also deducted, so the remaining amounts of the line are zero.
  RetencaoPis.VL_RET_APU = RetencaoPis.VL_RET_DED = Currency(5);

  TRegistro1500& CreditoCofins = R.Registro1500.New();
  PreencheControleCredito(CreditoCofins, 201, Currency(200));
  TRegistro1501& DocumentoCofins = CreditoCofins.Registro1501.New();
  PreencheDocumentoCredito(DocumentoCofins);
  // Like 54 on the PIS side, 64 lets the detail register 1502 be written.
  DocumentoCofins.CST_COFINS = 64;
  DocumentoCofins.VL_BC_COFINS = Exato("100");
  DocumentoCofins.ALIQ_COFINS = Exato("7.6");
  DocumentoCofins.VL_COFINS = Currency::DeReal(7.6);
  // With one value set and two unset, the line ends in empty fields: |1502|7,60|||.
  DocumentoCofins.Registro1502 = TRegistro1502{Exato("7.6"), {}, {}};

  TRegistro1600& AnteriorCofins = R.Registro1600.New();
  PreencheContribuicaoAnterior(AnteriorCofins, 46);
  TRegistro1610& DetalheCofins = AnteriorCofins.Registro1610.New();
  DetalheCofins.CNPJ = Cnpj;
  DetalheCofins.COD_PART = "P1";
  DetalheCofins.DT_OPER = EncodeDate(2019, 11, 10);
  DetalheCofins.VL_OPER = Currency::DeReal(606.06);
  DetalheCofins.VL_BC_COFINS = Exato("606.06");
  DetalheCofins.ALIQ_COFINS = Exato("7.6");
  // 7.6% of 606.06, rounded to cents.
  DetalheCofins.VL_COFINS = Currency::DeReal(46.06);
  DetalheCofins.COD_CTA = "3.1";
  TRegistro1620& UsoCofins = AnteriorCofins.Registro1620.New();
  UsoCofins.PER_APU_CRED = 201910;
  UsoCofins.ORIG_CRED = 1;
  UsoCofins.COD_CRED = 201;
  UsoCofins.VL_CRED = Currency(46);

  TRegistro1700& RetencaoCofins = R.Registro1700.New();
  RetencaoCofins.IND_NAT_RET = 1;
  RetencaoCofins.PR_REC_RET = 201912;
  RetencaoCofins.VL_RET_APU = RetencaoCofins.VL_RET_DED = Currency(23);

  TRegistro1800& Imobiliaria = R.Registro1800.New();
  Imobiliaria.INC_IMOB = "Residencial Alfa";
  Imobiliaria.REC_RECEB_RET = Currency(1000);
  Imobiliaria.ALIQ_RET_FIN = Currency(4);
  // 4% of the 1000 received.
  Imobiliaria.VL_REC_UNI = Currency(40);
  Imobiliaria.DT_REC_UNI = EncodeDate(2020, 1, 15);
  Imobiliaria.COD_REC = "4095";
  TRegistro1809& Processo = Imobiliaria.Registro1809.New();
  Processo.NUM_PROC = "123";
  Processo.IND_PROC = opOutros;

  TRegistro1900& Consolidacao = R.Registro1900.New();
  Consolidacao.CNPJ = Cnpj;
  Consolidacao.COD_MOD = "65";
  Consolidacao.SER = "1";
  // The enumerator is written as the code 02, not as its position in the enum.
  Consolidacao.COD_SIT = csfCancelado;
  Consolidacao.VL_TOT_REC = Currency(500);
  Consolidacao.QUANT_DOC = 10;
  Consolidacao.CFOP = 5102;
  Consolidacao.COD_CTA = "3.1";
}

// Each parent comes directly before its children, and the lists follow in numeric order. The final
// 23 counts all the lines here, including 1001 and 1990 itself.
const Linhas LinhasDeTodasAsListas = {
    "|1001|0|",
    "|1010|0001234-56.2019.4.03.6100|SP|01|03|Exclusão do ICMS|15052019|",
    "|1011|C170|CHAVE|P1|1|10012020|100,00|01|100,0000|1,6500|1,65|01|100,0000|7,6000|7,60|09||||"
    "09||||3.1||Venda|",
    "|1020|10880.123456/2019-01|01|01062019|",
    "|1050|31012020|41|11222333000181|50,00|50,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
    "0,00|02||Ajuste|",
    "|1100|201912|01||101|100,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|100,00|",
    "|1101|P1|1|55|1||456|05122019||100,00|1102|01|0|54|100,000|1,6500|1,65|1.1|||201912|"
    "11222333000181|",
    "|1102|1,00||0,65|",
    "|1200|201911|01|10,00|0,00|10,00|0,00|10,00|0,50|0,10|20012020|",
    "|1210|11222333000181|01|P1|10112019|606,06|606,06|1,65|10,00|3.1||",
    "|1220|201910|01|101|10,00|",
    "|1300|01|201912|5,00|5,00|0,00|0,00|0,00|",
    "|1500|201912|01||201|200,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|200,00|",
    "|1501|P1|1|55|1||456|05122019||100,00|1102|01|0|64|100,000|7,6000|7,60|1.1|||201912|"
    "11222333000181|",
    "|1502|7,60|||",
    "|1600|201911|01|46,00|0,00|46,00|0,00|46,00|2,30|0,46|20012020|",
    "|1610|11222333000181|01|P1|10112019|606,06|606,060|7,6000|46,06|3.1||",
    "|1620|201910|01|201|46,00|",
    "|1700|01|201912|23,00|23,00|0,00|0,00|0,00|",
    "|1800|Residencial Alfa|1000,00|0,00|0,00|4,00|40,00|15012020|4095|",
    "|1809|123|9|",
    "|1900|11222333000181|65|1||02|500,00|10|01|01|5102||3.1|",
    "|1990|23|",
};

}  // namespace

// The flag wins over the content: with full lists and imSemDados, nothing but the opening and
// closing lines comes out, and the counter of a filled list stays at zero.
TEST(Bloco1Contribuicoes, SemDadosMesmoComListas) {
  TBloco_1 B;
  TGeracaoBloco Geracao(B);
  PreencheTodasAsListas(B.PegaRegistro1001());
  B.PegaRegistro1001().IND_MOV = imSemDados;
  B.GravaRegistro1001Contrib();
  B.GravaRegistro1990Contrib();
  const Linhas Escritas = Geracao.Linhas();
  EXPECT_EQ(Escritas, (Linhas{"|1001|1|", "|1990|2|"}));
  EXPECT_EQ(ConfereLinhas(Escritas), SemMensagens);
  EXPECT_EQ(B.Contadores().Valor("1010"), 0);
}

TEST(Bloco1Contribuicoes, TodasAsListasComSeusFilhos) {
  TBloco_1 B;
  TGeracaoBloco Geracao(B);
  PreencheTodasAsListas(B.PegaRegistro1001());
  B.GravaRegistro1001Contrib();
  B.GravaRegistro1990Contrib();
  const Linhas Escritas = Geracao.Linhas();
  EXPECT_EQ(Escritas, LinhasDeTodasAsListas);
  EXPECT_EQ(ConfereLinhas(Escritas), SemMensagens);
  // One register of each kind was created, so a counter that is skipped or raised twice shows up
  // here.
  for (const std::string& Registro : B.Contadores().Registros())
    EXPECT_EQ(B.Contadores().Valor(Registro), 1) << Registro;
}

// Pins down what an unset field looks like. Currency amounts print 0,00 and a CFOP of 0 prints
// nothing. In 1011 an exact value left unset is empty, while one set to zero prints 0,00, so the
// two states must not be merged.
TEST(Bloco1Contribuicoes, CamposDeUmRegistro) {
  const struct {
    const char* Nome;
    std::function<void(TRegistro1001&)> Preenche;
    std::string Esperada;
  } Casos[] = {
      {"1220 com origem 1 e crédito 101",
       [](TRegistro1001& R) {
         TRegistro1220& U = R.Registro1200.New().Registro1220.New();
         U.PER_APU_CRED = 201501;
         U.ORIG_CRED = 1;
         U.COD_CRED = 101;
       },
       "|1220|201501|01|101|0,00|"},
      {"1900 com CFOP 0", [](TRegistro1001& R) { R.Registro1900.New(); }, "|1900|||||00|0,00|0|01|01||||"},
      {"1900 com CFOP 5102", [](TRegistro1001& R) { R.Registro1900.New().CFOP = 5102; },
       "|1900|||||00|0,00|0|01|01|5102|||"},
      {"1011 sem valores", [](TRegistro1001& R) { R.Registro1010.New().Registro1011.New(); },
       "|1011||||||0,00|00||||00||||00||||00|||||||"},
      {"1011 com VL_PIS zero", [](TRegistro1001& R) { R.Registro1010.New().Registro1011.New().VL_PIS = Exato("0.0"); },
       "|1011||||||0,00|00|||0,00|00||||00||||00|||||||"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TBloco_1 B;
    TGeracaoBloco Geracao(B);
    C.Preenche(B.PegaRegistro1001());
    B.GravaRegistro1001Contrib();
    const Linhas Escritas = Geracao.Linhas();
    // 1990 is deliberately not written, so the last line is the innermost register that the case
    // created.
    EXPECT_EQ(Escritas.back(), C.Esperada);
    EXPECT_EQ(ConfereLinhas(Escritas), SemMensagens);
  }
}

// The detail is written when it is present and the tax status admits it. In this table 53, 54, 56,
// 63 and 66 do, while 50, 57 and 67 do not, even with a detail attached. The same code is used for
// PIS and COFINS because both sides follow the same rule.
TEST(Bloco1Contribuicoes, CreditoRateadoTemSeuDetalhe) {
  const struct {
    int Cst;
    bool ComDetalhe;
    bool Escrito;
  } Casos[] = {
      {54, true, true},   {50, true, false}, {53, true, true},  {56, true, true},
      {57, true, false},  {63, true, true},  {66, true, true},  {67, true, false},
      {54, false, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Cst) + (C.ComDetalhe ? " com detalhe" : " sem detalhe"));
    TBloco_1 B;
    TGeracaoBloco Geracao(B);
    TRegistro1101& Pis = B.PegaRegistro1001().Registro1100.New().Registro1101.New();
    Pis.CST_PIS = C.Cst;
    TRegistro1501& Cofins = B.PegaRegistro1001().Registro1500.New().Registro1501.New();
    Cofins.CST_COFINS = C.Cst;
    if (C.ComDetalhe) {
      // Makes the detail present with all its values unset, so presence alone is tested and the
      // line has just empty fields.
      Pis.Registro1102.emplace();
      Cofins.Registro1502.emplace();
    }
    B.GravaRegistro1001Contrib();
    const Linhas Escritas = Geracao.Linhas();
    // With details the order is 1001, 1100, 1101, 1102, 1500, 1501, 1502, so they sit at indexes 3
    // and 6. Without them five lines remain. Stopping on a mismatch protects those two accesses.
    ASSERT_EQ(Escritas.size(), C.Escrito ? 7u : 5u);
    if (C.Escrito) {
      EXPECT_EQ(Escritas[3], "|1102||||");
      EXPECT_EQ(Escritas[6], "|1502||||");
    }
    EXPECT_EQ(B.Contadores().Valor("1102"), C.Escrito ? 1 : 0);
    EXPECT_EQ(B.Contadores().Valor("1502"), C.Escrito ? 1 : 0);
    // Refusing the detail must not cost the parent document its line.
    EXPECT_EQ(B.Contadores().Valor("1101"), 1);
  }
}

// The converters return two-digit codes that can differ from the enum's numeric value, and raise
// for a value they do not know instead of returning an empty code.
TEST(Bloco1Contribuicoes, ConversoresDoBloco) {
  const struct {
    const char* Nome;
    std::function<std::string()> Converte;
    // Also selects the branch taken in the loop below; Mensagem is read just when this is null.
    const char* Esperado;  // nullptr: raises
    const char* Mensagem;
  } Casos[] = {
      {"situação 00", [] { return CodSitFToStr(csfRegular); }, "00", nullptr},
      {"situação 02", [] { return CodSitFToStr(csfCancelado); }, "02", nullptr},
      {"situação 99", [] { return CodSitFToStr(csfOutros); }, "99", nullptr},
      {"situação inválida", [] { return CodSitFToStr(static_cast<TVEZuCodSitF>(3)); }, nullptr,
       "Valor informado inválido para ser convertido em TVEZuCodSitF"},
      {"ajuste 01", [] { return TabCodAjBaseCalcContribToStr(abc01); }, "01", nullptr},
      {"ajuste 02", [] { return TabCodAjBaseCalcContribToStr(abc02); }, "02", nullptr},
      {"ajuste 21", [] { return TabCodAjBaseCalcContribToStr(abc21); }, "21", nullptr},
      {"ajuste 41", [] { return TabCodAjBaseCalcContribToStr(abc41); }, "41", nullptr},
      {"ajuste 42", [] { return TabCodAjBaseCalcContribToStr(abc42); }, "42", nullptr},
      {"ajuste inválido",
       [] { return TabCodAjBaseCalcContribToStr(static_cast<TVEZuTabCodAjBaseCalcContrib>(5)); },
       nullptr, "Valor informado inválido para ser convertido em TVEZuTabCodAjBaseCalcContrib"},
      {"apropriação 01", [] { return IndicadorApropAjusteToStr(iaaPisCofins); }, "01", nullptr},
      {"apropriação 02", [] { return IndicadorApropAjusteToStr(iaaPis); }, "02", nullptr},
      {"apropriação 03", [] { return IndicadorApropAjusteToStr(iaaCofins); }, "03", nullptr},
      {"apropriação inválida",
       [] { return IndicadorApropAjusteToStr(static_cast<TVEZuIndicadorApropAjuste>(3)); },
       nullptr, "Valor informado inválido para ser convertido em TVEZuIndicadorApropAjuste"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    if (C.Esperado) {
      EXPECT_EQ(C.Converte(), C.Esperado);
      continue;
    }
    try {
      C.Converte();
      // Reached if the converter returns normally; without it a missing exception would pass
      // unnoticed.
      ADD_FAILURE() << "sem exceção";
    } catch (const std::runtime_error& E) {
      // Compares the characters, as both sides are C strings. The message names the enum type,
      // which tells the three converters apart.
      EXPECT_STREQ(E.what(), C.Mensagem);
    }
  }
}
