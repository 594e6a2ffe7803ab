/*
 * Writes block 1 as text lines: lawsuits, adjustments, credit control, late contributions,
 * withholdings and consolidated documents, taken from the nested lists in FAbertura. One public
 * method opens the block and, when there is data, calls a private writer per top-level register in
 * ascending order; the nested EscreveLista calls put the children in place. PIS and COFINS have
 * parallel registers (1100 and 1500, 1200 and 1600, 1300 and 1700), and the const Linha methods at
 * the end build the lines both sides share. Those methods return the text and leave writing and
 * counting to their callers.
 */
#include "fiscal/sped/contribuicoes/Bloco_1.h"

namespace SPEDPisCofins {

namespace {

// CST, base, rate and value of one contribution in 1011.
void Tributo(TLinhaTXT& L, int Cst, const TNumeroOpcional& VlBc, const TNumeroOpcional& Aliq,
             const TNumeroOpcional& Vl) {
  // Appends to the caller's line and does not finish it, so several contributions can follow one
  // another. Base and rate take four decimals, the value two.
  L.Inteiro(Cst, 2).DecimalOpcional(VlBc, 4).DecimalOpcional(Aliq, 4).DecimalOpcional(Vl, 2);
}

// The situations whose credit is split between the kinds of revenue (1102, 1502).
bool CreditoRateado(int Cst) { return (Cst >= 53 && Cst <= 56) || (Cst >= 63 && Cst <= 66); }

}  // namespace

// Valor is the position in the table and not the code, since the codes have gaps: position 2 gives
// "99". The table must follow the order of TVEZuCodSitF.
std::string CodSitFToStr(TVEZuCodSitF Valor) {
  static const char* const Codigos[] = {"00", "02", "99"};
  return CodigoOuErro(Codigos, Valor, "TVEZuCodSitF");
}

// The gaps are wider here: position 3 gives "41". A new enumeration value needs its code at the
// same position.
std::string TabCodAjBaseCalcContribToStr(TVEZuTabCodAjBaseCalcContrib Valor) {
  static const char* const Codigos[] = {"01", "02", "21", "41", "42"};
  return CodigoOuErro(Codigos, Valor, "TVEZuTabCodAjBaseCalcContrib");
}

// Position 0 gives "01", so code and value always differ by one.
std::string IndicadorApropAjusteToStr(TVEZuIndicadorApropAjuste Valor) {
  static const char* const Codigos[] = {"01", "02", "03"};
  return CodigoOuErro(Codigos, Valor, "TVEZuIndicadorApropAjuste");
}

TBloco_1::TBloco_1()
    : TBlocoEFD({"1010", "1011", "1020", "1050", "1100", "1101", "1102", "1200", "1210", "1220",
                 "1300", "1500", "1501", "1502", "1600", "1610", "1620", "1700", "1800", "1809",
                 "1900"}) {}

void TBloco_1::GravaRegistro1001Contrib() {
  EscreveAbertura("1001");
  // Without imComDados the block consists of its opening line as far as this method goes, whatever
  // the lists contain.
  if (FAbertura.IND_MOV != imComDados) return;
  GravaRegistro1010();
  GravaRegistro1020();
  GravaRegistro1050();
  GravaRegistro1100();
  GravaRegistro1200();
  GravaRegistro1300();
  GravaRegistro1500();
  GravaRegistro1600();
  GravaRegistro1700();
  GravaRegistro1800();
  GravaRegistro1900();
}

void TBloco_1::GravaRegistro1010() {
  EscreveLista(
      "1010", FAbertura.Registro1010,
      [&](const TRegistro1010& R) {
        return Linha("1010")
            .Texto(R.NUM_PROC)
            .Texto(R.ID_SEC_JUD)
            .Texto(R.ID_VARA)
            .Inteiro(R.IND_NAT_ACAO, 2)
            .Texto(R.DESC_DEC_JUD)
            .Data(R.DT_SENT_JUD)
            .Pronta();
      },
      [&](const TRegistro1010& R) {
        // The 1011 lines carry no process number, so their place under the 1010 line is what links
        // them to the lawsuit.
        EscreveLista("1011", R.Registro1011, [&](const TRegistro1011& F) {
          // Kept in a variable and not built as one chain, because Tributo has to append to it
          // between the document fields and the account fields.
          TLinhaTXT L = Linha("1011");
          L.Texto(F.REG_REF)
              .Texto(F.CHAVE_DOC)
              .Texto(F.COD_PART)
              .Texto(F.COD_ITEM)
              .Data(F.DT_OPER)
              .Valor(F.VL_OPER);
          // The four groups look alike in the file and are told apart by position alone: PIS,
          // COFINS, then the same two under suspension. Swapping two calls would still give a
          // well-formed line with the amounts under the wrong contribution.
          Tributo(L, F.CST_PIS, F.VL_BC_PIS, F.ALIQ_PIS, F.VL_PIS);
          Tributo(L, F.CST_COFINS, F.VL_BC_COFINS, F.ALIQ_COFINS, F.VL_COFINS);
          Tributo(L, F.CST_PIS_SUSP, F.VL_BC_PIS_SUSP, F.ALIQ_PIS_SUSP, F.VL_PIS_SUSP);
          Tributo(L, F.CST_COFINS_SUSP, F.VL_BC_COFINS_SUSP, F.ALIQ_COFINS_SUSP, F.VL_COFINS_SUSP);
          return L.Texto(F.COD_CTA).Texto(F.COD_CCUS).Texto(F.DESC_DOC_OPER).Pronta();
        });
      });
}

void TBloco_1::GravaRegistro1020() {
  EscreveLista("1020", FAbertura.Registro1020, [&](const TRegistro1020& R) {
    return Linha("1020").Texto(R.NUM_PROC).Inteiro(R.IND_NAT_ACAO, 2).Data(R.DT_DEC_ADM).Pronta();
  });
}

void TBloco_1::GravaRegistro1050() {
  EscreveLista("1050", FAbertura.Registro1050, [&](const TRegistro1050& R) {
    // The total goes first, followed by the parts per CST in ascending order. It is written as
    // given and not added up here, so the caller must make it match the parts.
    return Linha("1050")
        .Data(R.DT_REF)
        .Texto(TabCodAjBaseCalcContribToStr(R.IND_AJ_BC))
        .Texto(R.CNPJ, 14)
        .Valores({R.VL_AJ_TOT, R.VL_AJ_CST01, R.VL_AJ_CST02, R.VL_AJ_CST03, R.VL_AJ_CST04,
                  R.VL_AJ_CST05, R.VL_AJ_CST06, R.VL_AJ_CST07, R.VL_AJ_CST08, R.VL_AJ_CST09,
                  R.VL_AJ_CST49, R.VL_AJ_CST99})
        .Texto(IndicadorApropAjusteToStr(R.IND_APROP))
        .Texto(R.NUM_REC)
        .Texto(R.INFO_COMPL)
        .Pronta();
  });
}

// Three levels deep: a credit balance, the documents behind it, and an optional split for a
// document.
void TBloco_1::GravaRegistro1100() {
  EscreveLista(
      "1100", FAbertura.Registro1100,
      [&](const TRegistro1100& R) { return LinhaControleCredito("1100", R); },
      [&](const TRegistro1100& R) {
        EscreveLista(
            "1101", R.Registro1101,
            [&](const TRegistro1101& F) {
              return LinhaDocumentoCredito("1101", F, F.CST_PIS, F.VL_BC_PIS, F.ALIQ_PIS, F.VL_PIS);
            },
            [&](const TRegistro1101& F) {
              // Two conditions must hold: the record was created and the CST shares its credit
              // between kinds of revenue. A 1102 filled under CST 50 is left out, and CST 53
              // without a 1102 writes no line. The presence test also has to come before the
              // dereference below.
              if (!F.Registro1102 || !CreditoRateado(F.CST_PIS)) return;
              const TRegistro1102& C = *F.Registro1102;
              Escreve(Linha("1102")
                          .DecimalOpcional(C.VL_CRED_PIS_TRIB_MI, 2)
                          .DecimalOpcional(C.VL_CRED_PIS_NT_MI, 2)
                          .DecimalOpcional(C.VL_CRED_PIS_EXP, 2)
                          .Pronta());
              // The line went straight through Escreve, so it is counted here; the increment sits
              // after the early return so that a skipped split is not counted.
              ++FContadores["1102"];
            });
      });
}

void TBloco_1::GravaRegistro1200() {
  EscreveLista(
      "1200", FAbertura.Registro1200,
      [&](const TRegistro1200& R) {
        return Linha("1200")
            .Inteiro(R.PER_APUR_ANT, 6)
            .Texto(R.NAT_CONT_REC)
            .Valores({R.VL_CONT_APUR, R.VL_CRED_PIS_DESC, R.VL_CONT_DEV, R.VL_OUT_DED,
                      R.VL_CONT_EXT, R.VL_MUL, R.VL_JUR})
            .Data(R.DT_RECOL)
            .Pronta();
      },
      [&](const TRegistro1200& R) {
        // All 1210 lines of a contribution come before its 1220 lines. The two lists are
        // independent, and either may be empty.
        EscreveLista("1210", R.Registro1210, [&](const TRegistro1210& F) {
          return Linha("1210")
              .Texto(F.CNPJ)
              .Texto(CstPisParaCodigo(F.CST_PIS))
              .Texto(F.COD_PART)
              .Data(F.DT_OPER)
              .Valores({F.VL_OPER, F.VL_BC_PIS, F.ALIQ_PIS, F.VL_PIS})
              .Texto(F.COD_CTA)
              .Texto(F.DESC_COMPL)
              .Pronta();
        });
        EscreveLista("1220", R.Registro1220, [&](const TRegistro1220& F) {
          return LinhaUtilizacaoCredito("1220", F);
        });
      });
}

void TBloco_1::GravaRegistro1300() {
  EscreveLista("1300", FAbertura.Registro1300,
               [&](const TRegistro1300& R) { return LinhaRetencao("1300", R); });
}

// The COFINS counterpart of 1100, with the same three levels. A change to the structure of one
// usually has to be made in the other.
void TBloco_1::GravaRegistro1500() {
  EscreveLista(
      "1500", FAbertura.Registro1500,
      [&](const TRegistro1500& R) { return LinhaControleCredito("1500", R); },
      [&](const TRegistro1500& R) {
        EscreveLista(
            "1501", R.Registro1501,
            [&](const TRegistro1501& F) {
              // The tax fields are passed one by one because their names differ from those in
              // 1101; the rest is read from F itself.
              return LinhaDocumentoCredito("1501", F, F.CST_COFINS, F.VL_BC_COFINS, F.ALIQ_COFINS,
                                           F.VL_COFINS);
            },
            [&](const TRegistro1501& F) {
              // Same rule as for 1102, but tested against the CST of COFINS.
              if (!F.Registro1502 || !CreditoRateado(F.CST_COFINS)) return;
              const TRegistro1502& C = *F.Registro1502;
              Escreve(Linha("1502")
                          .DecimalOpcional(C.VL_CRED_COFINS_TRIB_MI, 2)
                          .DecimalOpcional(C.VL_CRED_COFINS_NT_MI, 2)
                          .DecimalOpcional(C.VL_CRED_COFINS_EXP, 2)
                          .Pronta());
              // Counted by hand, as with 1102.
              ++FContadores["1502"];
            });
      });
}

// The COFINS counterpart of 1200: the contribution first, then its detail lines, then the credits
// used against it.
void TBloco_1::GravaRegistro1600() {
  EscreveLista(
      "1600", FAbertura.Registro1600,
      [&](const TRegistro1600& R) {
        return Linha("1600")
            .Inteiro(R.PER_APUR_ANT, 6)
            .Texto(R.NAT_CONT_REC)
            .Valores({R.VL_CONT_APUR, R.VL_CRED_COFINS_DESC, R.VL_CONT_DEV, R.VL_OUT_DED,
                      R.VL_CONT_EXT, R.VL_MUL, R.VL_JUR})
            .Data(R.DT_RECOL)
            .Pronta();
      },
      [&](const TRegistro1600& R) {
        EscreveLista("1610", R.Registro1610, [&](const TRegistro1610& F) {
          return Linha("1610")
              .Texto(F.CNPJ)
              .Texto(CstCofinsParaCodigo(F.CST_COFINS))
              .Texto(F.COD_PART)
              .Data(F.DT_OPER)
              .Valor(F.VL_OPER)
              .Decimal(F.VL_BC_COFINS, 3)
              .Decimal(F.ALIQ_COFINS, 4)
              .Valor(F.VL_COFINS)
              .Texto(F.COD_CTA)
              .Texto(F.DESC_COMPL)
              .Pronta();
        });
        // Shares its layout with 1220, so the builder gets the register code as an argument.
        EscreveLista("1620", R.Registro1620, [&](const TRegistro1620& F) {
          return LinhaUtilizacaoCredito("1620", F);
        });
      });
}

// Differs from 1300 in the register code and the source list; both lines have the same fields.
void TBloco_1::GravaRegistro1700() {
  EscreveLista("1700", FAbertura.Registro1700,
               [&](const TRegistro1700& R) { return LinhaRetencao("1700", R); });
}

void TBloco_1::GravaRegistro1800() {
  EscreveLista(
      "1800", FAbertura.Registro1800,
      [&](const TRegistro1800& R) {
        return Linha("1800")
            .Texto(R.INC_IMOB)
            .Valores({R.REC_RECEB_RET, R.REC_FIN_RET, R.BC_FIN_RET, R.ALIQ_RET_FIN, R.VL_REC_UNI})
            .Data(R.DT_REC_UNI)
            .Texto(R.COD_REC)
            .Pronta();
      },
      [&](const TRegistro1800& R) {
        // The processes are linked to the 1800 line by position, as the lines carry nothing but
        // the process number and its origin code.
        EscreveLista("1809", R.Registro1809, [&](const TRegistro1809& F) {
          return Linha("1809").Texto(F.NUM_PROC).Texto(IndProcParaCodigo(F.IND_PROC)).Pronta();
        });
      });
}

void TBloco_1::GravaRegistro1900() {
  EscreveLista("1900", FAbertura.Registro1900, [&](const TRegistro1900& R) {
    // Both CST values are converted to codes by functions here, whereas 1011, 1101 and 1501 hold
    // them as numbers and write them with Inteiro.
    return Linha("1900")
        .Texto(R.CNPJ)
        .Texto(R.COD_MOD)
        .Texto(R.SER)
        .Texto(R.SUB_SER)
        .Texto(CodSitFToStr(R.COD_SIT))
        .Valor(R.VL_TOT_REC)
        .Inteiro(R.QUANT_DOC)
        .Texto(CstPisParaCodigo(R.CST_PIS))
        .Texto(CstCofinsParaCodigo(R.CST_COFINS))
        .Inteiro(R.CFOP, 4, true)
        .Texto(R.INF_COMPL)
        .Texto(R.COD_CTA)
        .Pronta();
  });
}

std::string TBloco_1::LinhaControleCredito(std::string_view Registro,
                                           const TControleCredito& R) const {
  // Thirteen amounts in a fixed order, with the closing balance last. VL_TOT_CRED_APU and
  // SLD_CRED_FIM are not derived from the others, so the caller has to supply consistent figures.
  return Linha(Registro)
      .Inteiro(R.PER_APU_CRED, 6)
      .Inteiro(R.ORIG_CRED, 2)
      .Texto(R.CNPJ_SUC)
      .Inteiro(R.COD_CRED, 3)
      .Valores({R.VL_CRED_APU, R.VL_CRED_EXT_APU, R.VL_TOT_CRED_APU, R.VL_CRED_DESC_PA_ANT,
                R.VL_CRED_PER_PA_ANT, R.VL_CRED_DCOMP_PA_ANT, R.SD_CRED_DISP_EFD,
                R.VL_CRED_DESC_EFD, R.VL_CRED_PER_EFD, R.VL_CRED_DCOMP_EFD, R.VL_CRED_TRANS,
                R.VL_CRED_OUT, R.SLD_CRED_FIM})
      .Fim();
}

// Takes the CST, base, rate and value as arguments, since 1101 and 1501 name them differently, and
// reads the fields common to both from R. Cst, VlBc, Aliq and Vl must belong to the same
// contribution as Registro; nothing here compares them.
std::string TBloco_1::LinhaDocumentoCredito(std::string_view Registro, const TDocumentoCreditoExtemporaneo& R, int Cst,
                                            const TDecimal& VlBc, const TDecimal& Aliq, Currency Vl) const {
  return Linha(Registro)
      .Texto(R.COD_PART)
      .Texto(R.COD_ITEM)
      .Texto(R.COD_MOD)
      .Texto(R.SER)
      .Texto(R.SUB_SER)
      .Inteiro(R.NUM_DOC)
      .Data(R.DT_OPER)
      .Texto(R.CHV_NFE)
      .Valor(R.VL_OPER)
      .Inteiro(R.CFOP, 4)
      .Texto(R.NAT_BC_CRED)
      .Inteiro(R.IND_ORIG_CRED)
      .Inteiro(Cst, 2)
      .Decimal(VlBc, 3)
      .Decimal(Aliq, 4)
      .Valor(Vl)
      .Texto(R.COD_CTA)
      .Texto(R.COD_CCUS)
      .Texto(R.DESC_COMPL)
      .Inteiro(R.PER_ESCRIT, 6)
      .Texto(R.CNPJ)
      .Fim();
}

std::string TBloco_1::LinhaUtilizacaoCredito(std::string_view Registro,
                                             const TUtilizacaoCredito& R) const {
  // Period, origin and credit code are formatted exactly as in LinhaControleCredito, so that a
  // credit used here can be matched with its control line.
  return Linha(Registro)
      .Inteiro(R.PER_APU_CRED, 6)
      .Inteiro(R.ORIG_CRED, 2)
      .Inteiro(R.COD_CRED, 3)
      .Valor(R.VL_CRED)
      .Fim();
}

std::string TBloco_1::LinhaRetencao(std::string_view Registro, const TRetencaoFonte& R) const {
  // The remaining balance SLD_RET is written as supplied and not worked out from the four amounts
  // before it.
  return Linha(Registro)
      .Inteiro(R.IND_NAT_RET, 2)
      .Inteiro(R.PR_REC_RET, 6)
      .Valores({R.VL_RET_APU, R.VL_RET_DED, R.VL_RET_PER, R.VL_RET_DCOMP, R.SLD_RET})
      .Fim();
}

}  // namespace SPEDPisCofins
