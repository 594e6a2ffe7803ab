#include "fiscal/sped/contribuicoes/Bloco_1.h"

#include <initializer_list>

namespace SPEDPisCofins {

namespace {

std::string CamposValor(const TVEZuTXTClass& T, std::initializer_list<Currency> Valores) {
  std::string Campos;
  for (const Currency& V : Valores) Campos += T.CampoValor(V);
  return Campos;
}

// CST, base, rate and value of one contribution in 1011.
std::string CamposTributo(const TVEZuTXTClass& T, int Cst, const TNumeroOpcional& VlBc,
                          const TNumeroOpcional& Aliq, const TNumeroOpcional& Vl) {
  return T.CampoInteiro(Cst, 2) + T.CampoDecimalOpcional(VlBc, 4) +
         T.CampoDecimalOpcional(Aliq, 4) + T.CampoDecimalOpcional(Vl, 2);
}

// The situations whose credit is split between the kinds of revenue (1102, 1502).
bool CreditoRateado(int Cst) { return (Cst >= 53 && Cst <= 56) || (Cst >= 63 && Cst <= 66); }

}  // namespace

std::string CodSitFToStr(TVEZuCodSitF Valor) {
  static const char* const Codigos[] = {"00", "02", "99"};
  return CodigoOuErro(Codigos, Valor, "TVEZuCodSitF");
}

std::string TabCodAjBaseCalcContribToStr(TVEZuTabCodAjBaseCalcContrib Valor) {
  static const char* const Codigos[] = {"01", "02", "21", "41", "42"};
  return CodigoOuErro(Codigos, Valor, "TVEZuTabCodAjBaseCalcContrib");
}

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
        return CampoRegistro("1010") + CampoTexto(R.NUM_PROC) + CampoTexto(R.ID_SEC_JUD) +
               CampoTexto(R.ID_VARA) + CampoInteiro(R.IND_NAT_ACAO, 2) +
               CampoTexto(R.DESC_DEC_JUD) + CampoData(R.DT_SENT_JUD);
      },
      [&](const TRegistro1010& R) {
        EscreveLista("1011", R.Registro1011, [&](const TRegistro1011& F) {
          return CampoRegistro("1011") + CampoTexto(F.REG_REF) + CampoTexto(F.CHAVE_DOC) +
                 CampoTexto(F.COD_PART) + CampoTexto(F.COD_ITEM) + CampoData(F.DT_OPER) +
                 CampoValor(F.VL_OPER) +
                 CamposTributo(*this, F.CST_PIS, F.VL_BC_PIS, F.ALIQ_PIS, F.VL_PIS) +
                 CamposTributo(*this, F.CST_COFINS, F.VL_BC_COFINS, F.ALIQ_COFINS, F.VL_COFINS) +
                 CamposTributo(*this, F.CST_PIS_SUSP, F.VL_BC_PIS_SUSP, F.ALIQ_PIS_SUSP,
                               F.VL_PIS_SUSP) +
                 CamposTributo(*this, F.CST_COFINS_SUSP, F.VL_BC_COFINS_SUSP, F.ALIQ_COFINS_SUSP,
                               F.VL_COFINS_SUSP) +
                 CampoTexto(F.COD_CTA) + CampoTexto(F.COD_CCUS) + CampoTexto(F.DESC_DOC_OPER);
        });
      });
}

void TBloco_1::GravaRegistro1020() {
  EscreveLista("1020", FAbertura.Registro1020, [&](const TRegistro1020& R) {
    return CampoRegistro("1020") + CampoTexto(R.NUM_PROC) + CampoInteiro(R.IND_NAT_ACAO, 2) +
           CampoData(R.DT_DEC_ADM);
  });
}

void TBloco_1::GravaRegistro1050() {
  EscreveLista("1050", FAbertura.Registro1050, [&](const TRegistro1050& R) {
    return CampoRegistro("1050") + CampoData(R.DT_REF) +
           CampoTexto(TabCodAjBaseCalcContribToStr(R.IND_AJ_BC)) + CampoTexto(R.CNPJ, 14) +
           CamposValor(*this, {R.VL_AJ_TOT, R.VL_AJ_CST01, R.VL_AJ_CST02, R.VL_AJ_CST03,
                               R.VL_AJ_CST04, R.VL_AJ_CST05, R.VL_AJ_CST06, R.VL_AJ_CST07,
                               R.VL_AJ_CST08, R.VL_AJ_CST09, R.VL_AJ_CST49, R.VL_AJ_CST99}) +
           CampoTexto(IndicadorApropAjusteToStr(R.IND_APROP)) + CampoTexto(R.NUM_REC) +
           CampoTexto(R.INFO_COMPL);
  });
}

void TBloco_1::GravaRegistro1100() {
  EscreveLista(
      "1100", FAbertura.Registro1100,
      [&](const TRegistro1100& R) { return LinhaControleCredito("1100", R); },
      [&](const TRegistro1100& R) {
        EscreveLista(
            "1101", R.Registro1101,
            [&](const TRegistro1101& F) {
              return LinhaDocumentoCredito("1101", F,
                                           CampoInteiro(F.CST_PIS, 2) +
                                               CampoDecimal(F.VL_BC_PIS, 3) +
                                               CampoDecimal(F.ALIQ_PIS, 4) + CampoValor(F.VL_PIS));
            },
            [&](const TRegistro1101& F) {
              if (!F.Registro1102 || !CreditoRateado(F.CST_PIS)) return;
              const TRegistro1102& C = *F.Registro1102;
              Escreve(CampoRegistro("1102") + CampoDecimalOpcional(C.VL_CRED_PIS_TRIB_MI, 2) +
                      CampoDecimalOpcional(C.VL_CRED_PIS_NT_MI, 2) +
                      CampoDecimalOpcional(C.VL_CRED_PIS_EXP, 2));
              ++FContadores["1102"];
            });
      });
}

void TBloco_1::GravaRegistro1200() {
  EscreveLista(
      "1200", FAbertura.Registro1200,
      [&](const TRegistro1200& R) {
        return CampoRegistro("1200") + CampoInteiro(R.PER_APUR_ANT, 6) + CampoTexto(R.NAT_CONT_REC) +
               CamposValor(*this, {R.VL_CONT_APUR, R.VL_CRED_PIS_DESC, R.VL_CONT_DEV,
                                   R.VL_OUT_DED, R.VL_CONT_EXT, R.VL_MUL, R.VL_JUR}) +
               CampoData(R.DT_RECOL);
      },
      [&](const TRegistro1200& R) {
        EscreveLista("1210", R.Registro1210, [&](const TRegistro1210& F) {
          return CampoRegistro("1210") + CampoTexto(F.CNPJ) + CampoTexto(CstPisParaCodigo(F.CST_PIS)) +
                 CampoTexto(F.COD_PART) + CampoData(F.DT_OPER) +
                 CamposValor(*this, {F.VL_OPER, F.VL_BC_PIS, F.ALIQ_PIS, F.VL_PIS}) +
                 CampoTexto(F.COD_CTA) + CampoTexto(F.DESC_COMPL);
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

void TBloco_1::GravaRegistro1500() {
  EscreveLista(
      "1500", FAbertura.Registro1500,
      [&](const TRegistro1500& R) { return LinhaControleCredito("1500", R); },
      [&](const TRegistro1500& R) {
        EscreveLista(
            "1501", R.Registro1501,
            [&](const TRegistro1501& F) {
              return LinhaDocumentoCredito(
                  "1501", F,
                  CampoInteiro(F.CST_COFINS, 2) + CampoDecimal(F.VL_BC_COFINS, 3) +
                      CampoDecimal(F.ALIQ_COFINS, 4) + CampoValor(F.VL_COFINS));
            },
            [&](const TRegistro1501& F) {
              if (!F.Registro1502 || !CreditoRateado(F.CST_COFINS)) return;
              const TRegistro1502& C = *F.Registro1502;
              Escreve(CampoRegistro("1502") + CampoDecimalOpcional(C.VL_CRED_COFINS_TRIB_MI, 2) +
                      CampoDecimalOpcional(C.VL_CRED_COFINS_NT_MI, 2) +
                      CampoDecimalOpcional(C.VL_CRED_COFINS_EXP, 2));
              ++FContadores["1502"];
            });
      });
}

void TBloco_1::GravaRegistro1600() {
  EscreveLista(
      "1600", FAbertura.Registro1600,
      [&](const TRegistro1600& R) {
        return CampoRegistro("1600") + CampoInteiro(R.PER_APUR_ANT, 6) + CampoTexto(R.NAT_CONT_REC) +
               CamposValor(*this, {R.VL_CONT_APUR, R.VL_CRED_COFINS_DESC, R.VL_CONT_DEV,
                                   R.VL_OUT_DED, R.VL_CONT_EXT, R.VL_MUL, R.VL_JUR}) +
               CampoData(R.DT_RECOL);
      },
      [&](const TRegistro1600& R) {
        EscreveLista("1610", R.Registro1610, [&](const TRegistro1610& F) {
          return CampoRegistro("1610") + CampoTexto(F.CNPJ) +
                 CampoTexto(CstCofinsParaCodigo(F.CST_COFINS)) + CampoTexto(F.COD_PART) +
                 CampoData(F.DT_OPER) + CampoValor(F.VL_OPER) + CampoDecimal(F.VL_BC_COFINS, 3) +
                 CampoDecimal(F.ALIQ_COFINS, 4) + CampoValor(F.VL_COFINS) +
                 CampoTexto(F.COD_CTA) + CampoTexto(F.DESC_COMPL);
        });
        EscreveLista("1620", R.Registro1620, [&](const TRegistro1620& F) {
          return LinhaUtilizacaoCredito("1620", F);
        });
      });
}

void TBloco_1::GravaRegistro1700() {
  EscreveLista("1700", FAbertura.Registro1700,
               [&](const TRegistro1700& R) { return LinhaRetencao("1700", R); });
}

void TBloco_1::GravaRegistro1800() {
  EscreveLista(
      "1800", FAbertura.Registro1800,
      [&](const TRegistro1800& R) {
        return CampoRegistro("1800") + CampoTexto(R.INC_IMOB) +
               CamposValor(*this, {R.REC_RECEB_RET, R.REC_FIN_RET, R.BC_FIN_RET, R.ALIQ_RET_FIN,
                                   R.VL_REC_UNI}) +
               CampoData(R.DT_REC_UNI) + CampoTexto(R.COD_REC);
      },
      [&](const TRegistro1800& R) {
        EscreveLista("1809", R.Registro1809, [&](const TRegistro1809& F) {
          return CampoRegistro("1809") + CampoTexto(F.NUM_PROC) +
                 CampoTexto(IndProcParaCodigo(F.IND_PROC));
        });
      });
}

void TBloco_1::GravaRegistro1900() {
  EscreveLista("1900", FAbertura.Registro1900, [&](const TRegistro1900& R) {
    return CampoRegistro("1900") + CampoTexto(R.CNPJ) + CampoTexto(R.COD_MOD) + CampoTexto(R.SER) +
           CampoTexto(R.SUB_SER) + CampoTexto(CodSitFToStr(R.COD_SIT)) +
           CampoValor(R.VL_TOT_REC) + CampoInteiro(R.QUANT_DOC) +
           CampoTexto(CstPisParaCodigo(R.CST_PIS)) + CampoTexto(CstCofinsParaCodigo(R.CST_COFINS)) +
           CampoInteiro(R.CFOP, 4, true) + CampoTexto(R.INF_COMPL) + CampoTexto(R.COD_CTA);
  });
}

std::string TBloco_1::LinhaControleCredito(std::string_view Registro,
                                           const TControleCredito& R) const {
  return CampoRegistro(Registro) + CampoInteiro(R.PER_APU_CRED, 6) + CampoInteiro(R.ORIG_CRED, 2) +
         CampoTexto(R.CNPJ_SUC) + CampoInteiro(R.COD_CRED, 3) +
         CamposValor(*this, {R.VL_CRED_APU, R.VL_CRED_EXT_APU, R.VL_TOT_CRED_APU,
                             R.VL_CRED_DESC_PA_ANT, R.VL_CRED_PER_PA_ANT, R.VL_CRED_DCOMP_PA_ANT,
                             R.SD_CRED_DISP_EFD, R.VL_CRED_DESC_EFD, R.VL_CRED_PER_EFD,
                             R.VL_CRED_DCOMP_EFD, R.VL_CRED_TRANS, R.VL_CRED_OUT,
                             R.SLD_CRED_FIM});
}

std::string TBloco_1::LinhaDocumentoCredito(std::string_view Registro,
                                            const TDocumentoCreditoExtemporaneo& R,
                                            const std::string& CamposContribuicao) const {
  return CampoRegistro(Registro) + CampoTexto(R.COD_PART) + CampoTexto(R.COD_ITEM) +
         CampoTexto(R.COD_MOD) + CampoTexto(R.SER) + CampoTexto(R.SUB_SER) +
         CampoInteiro(R.NUM_DOC) + CampoData(R.DT_OPER) + CampoTexto(R.CHV_NFE) +
         CampoValor(R.VL_OPER) + CampoInteiro(R.CFOP, 4) + CampoTexto(R.NAT_BC_CRED) +
         CampoInteiro(R.IND_ORIG_CRED) + CamposContribuicao + CampoTexto(R.COD_CTA) +
         CampoTexto(R.COD_CCUS) + CampoTexto(R.DESC_COMPL) + CampoInteiro(R.PER_ESCRIT, 6) +
         CampoTexto(R.CNPJ);
}

std::string TBloco_1::LinhaUtilizacaoCredito(std::string_view Registro,
                                             const TUtilizacaoCredito& R) const {
  return CampoRegistro(Registro) + CampoInteiro(R.PER_APU_CRED, 6) + CampoInteiro(R.ORIG_CRED, 2) +
         CampoInteiro(R.COD_CRED, 3) + CampoValor(R.VL_CRED);
}

std::string TBloco_1::LinhaRetencao(std::string_view Registro, const TRetencaoFonte& R) const {
  return CampoRegistro(Registro) + CampoInteiro(R.IND_NAT_RET, 2) + CampoInteiro(R.PR_REC_RET, 6) +
         CamposValor(*this, {R.VL_RET_APU, R.VL_RET_DED, R.VL_RET_PER, R.VL_RET_DCOMP, R.SLD_RET});
}

}  // namespace SPEDPisCofins
