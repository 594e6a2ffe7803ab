#pragma once
// Block 1 of the EFD-Contribuições file: processes, extemporaneous
// operations, credit control, withholdings, the real-estate regime and the
// consolidation of presumed-profit documents. Its lists are filled directly.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fiscal/sped/contribuicoes/Tipos.h"
#include "platform/base/Currency.h"
#include "platform/base/Decimal.h"

namespace SPEDPisCofins {

// COD_SIT of 1900: "00", "02", "99".
enum TVEZuCodSitF : unsigned char { csfRegular, csfCancelado, csfOutros };
// IND_AJ_BC of 1050: "01", "02", "21", "41", "42".
enum TVEZuTabCodAjBaseCalcContrib : unsigned char { abc01, abc02, abc21, abc41, abc42 };
// IND_APROP of 1050: "01" both contributions, "02" PIS alone, "03" COFINS alone.
enum TVEZuIndicadorApropAjuste : unsigned char { iaaPisCofins, iaaPis, iaaCofins };

// Each raises std::runtime_error for a value outside its enumeration.
std::string CodSitFToStr(TVEZuCodSitF Valor);
std::string TabCodAjBaseCalcContribToStr(TVEZuTabCodAjBaseCalcContrib Valor);
std::string IndicadorApropAjusteToStr(TVEZuIndicadorApropAjuste Valor);

// An extemporaneous operation of a judicial process.
struct TRegistro1011 {
  std::string REG_REF, CHAVE_DOC, COD_PART, COD_ITEM;
  TDateTime DT_OPER = 0;
  Currency VL_OPER;
  int CST_PIS = 0;
  TNumeroOpcional VL_BC_PIS, ALIQ_PIS, VL_PIS;
  int CST_COFINS = 0;
  TNumeroOpcional VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
  int CST_PIS_SUSP = 0;
  TNumeroOpcional VL_BC_PIS_SUSP, ALIQ_PIS_SUSP, VL_PIS_SUSP;
  int CST_COFINS_SUSP = 0;
  TNumeroOpcional VL_BC_COFINS_SUSP, ALIQ_COFINS_SUSP, VL_COFINS_SUSP;
  std::string COD_CTA, COD_CCUS, DESC_DOC_OPER;
};
using TRegistro1011List = TRegistroList<TRegistro1011>;

// A judicial process.
struct TRegistro1010 {
  std::string NUM_PROC, ID_SEC_JUD, ID_VARA;
  int IND_NAT_ACAO = 0;
  std::string DESC_DEC_JUD;
  TDateTime DT_SENT_JUD = 0;
  TRegistro1011List Registro1011;
};
using TRegistro1010List = TRegistroList<TRegistro1010>;

// An administrative process.
struct TRegistro1020 {
  std::string NUM_PROC;
  int IND_NAT_ACAO = 0;
  TDateTime DT_DEC_ADM = 0;
};
using TRegistro1020List = TRegistroList<TRegistro1020>;

// An adjustment of the calculation base.
struct TRegistro1050 {
  TDateTime DT_REF = 0;
  TVEZuTabCodAjBaseCalcContrib IND_AJ_BC = abc01;
  std::string CNPJ;
  Currency VL_AJ_TOT, VL_AJ_CST01, VL_AJ_CST02, VL_AJ_CST03, VL_AJ_CST04, VL_AJ_CST05,
      VL_AJ_CST06, VL_AJ_CST07, VL_AJ_CST08, VL_AJ_CST09, VL_AJ_CST49, VL_AJ_CST99;
  TVEZuIndicadorApropAjuste IND_APROP = iaaPisCofins;
  std::string NUM_REC, INFO_COMPL;
};
using TRegistro1050List = TRegistroList<TRegistro1050>;

// 1101 and 1501 without their contribution's fields: a document of an
// extemporaneous credit.
struct TDocumentoCreditoExtemporaneo {
  std::string COD_PART, COD_ITEM, COD_MOD, SER, SUB_SER;
  int NUM_DOC = 0;
  TDateTime DT_OPER = 0;
  std::string CHV_NFE;
  Currency VL_OPER;
  int CFOP = 0;
  std::string NAT_BC_CRED;
  int IND_ORIG_CRED = 0;
  std::string COD_CTA, COD_CCUS, DESC_COMPL;
  int PER_ESCRIT = 0;
  std::string CNPJ;
};

struct TRegistro1102 {
  TNumeroOpcional VL_CRED_PIS_TRIB_MI, VL_CRED_PIS_NT_MI, VL_CRED_PIS_EXP;
};

struct TRegistro1101 : TDocumentoCreditoExtemporaneo {
  int CST_PIS = 0;
  TDecimal VL_BC_PIS;
  TDecimal ALIQ_PIS;
  Currency VL_PIS;
  std::optional<TRegistro1102> Registro1102;  // written for CST_PIS 53 to 56 and 63 to 66
};
using TRegistro1101List = TRegistroList<TRegistro1101>;

struct TRegistro1502 {
  TNumeroOpcional VL_CRED_COFINS_TRIB_MI, VL_CRED_COFINS_NT_MI, VL_CRED_COFINS_EXP;
};

struct TRegistro1501 : TDocumentoCreditoExtemporaneo {
  int CST_COFINS = 0;
  TDecimal VL_BC_COFINS;
  TDecimal ALIQ_COFINS;
  Currency VL_COFINS;
  std::optional<TRegistro1502> Registro1502;  // written for CST_COFINS 53 to 56 and 63 to 66
};
using TRegistro1501List = TRegistroList<TRegistro1501>;

// 1100 (PIS) and 1500 (COFINS): the control of a credit.
struct TControleCredito {
  int PER_APU_CRED = 0;
  int ORIG_CRED = 0;
  std::string CNPJ_SUC;
  int COD_CRED = 0;
  Currency VL_CRED_APU, VL_CRED_EXT_APU, VL_TOT_CRED_APU, VL_CRED_DESC_PA_ANT,
      VL_CRED_PER_PA_ANT, VL_CRED_DCOMP_PA_ANT, SD_CRED_DISP_EFD, VL_CRED_DESC_EFD,
      VL_CRED_PER_EFD, VL_CRED_DCOMP_EFD, VL_CRED_TRANS, VL_CRED_OUT, SLD_CRED_FIM;
};

struct TRegistro1100 : TControleCredito {
  TRegistro1101List Registro1101;
};
using TRegistro1100List = TRegistroList<TRegistro1100>;

struct TRegistro1500 : TControleCredito {
  TRegistro1501List Registro1501;
};
using TRegistro1500List = TRegistroList<TRegistro1500>;

// 1220 (PIS) and 1620 (COFINS): a credit used against a previous period.
struct TUtilizacaoCredito {
  int PER_APU_CRED = 0;
  int ORIG_CRED = 0;
  int COD_CRED = 0;
  Currency VL_CRED;
};

struct TRegistro1220 : TUtilizacaoCredito {};
using TRegistro1220List = TRegistroList<TRegistro1220>;

struct TRegistro1620 : TUtilizacaoCredito {};
using TRegistro1620List = TRegistroList<TRegistro1620>;

struct TRegistro1210 {
  std::string CNPJ;
  TEPCCstPis CST_PIS = stpis01;
  std::string COD_PART;
  TDateTime DT_OPER = 0;
  Currency VL_OPER, VL_BC_PIS, ALIQ_PIS, VL_PIS;
  std::string COD_CTA, DESC_COMPL;
};
using TRegistro1210List = TRegistroList<TRegistro1210>;

// A PIS contribution of a previous period.
struct TRegistro1200 {
  int PER_APUR_ANT = 0;
  std::string NAT_CONT_REC;
  Currency VL_CONT_APUR, VL_CRED_PIS_DESC, VL_CONT_DEV, VL_OUT_DED, VL_CONT_EXT, VL_MUL, VL_JUR;
  TDateTime DT_RECOL = 0;
  TRegistro1210List Registro1210;
  TRegistro1220List Registro1220;
};
using TRegistro1200List = TRegistroList<TRegistro1200>;

struct TRegistro1610 {
  std::string CNPJ;
  TEPCCstCofins CST_COFINS = stcofins01;
  std::string COD_PART;
  TDateTime DT_OPER = 0;
  Currency VL_OPER;
  TDecimal VL_BC_COFINS;
  TDecimal ALIQ_COFINS;
  Currency VL_COFINS;
  std::string COD_CTA, DESC_COMPL;
};
using TRegistro1610List = TRegistroList<TRegistro1610>;

// A COFINS contribution of a previous period.
struct TRegistro1600 {
  int PER_APUR_ANT = 0;
  std::string NAT_CONT_REC;
  Currency VL_CONT_APUR, VL_CRED_COFINS_DESC, VL_CONT_DEV, VL_OUT_DED, VL_CONT_EXT, VL_MUL,
      VL_JUR;
  TDateTime DT_RECOL = 0;
  TRegistro1610List Registro1610;
  TRegistro1620List Registro1620;
};
using TRegistro1600List = TRegistroList<TRegistro1600>;

// 1300 (PIS) and 1700 (COFINS): withholdings at source.
struct TRetencaoFonte {
  int IND_NAT_RET = 0;
  int PR_REC_RET = 0;
  Currency VL_RET_APU, VL_RET_DED, VL_RET_PER, VL_RET_DCOMP, SLD_RET;
};

struct TRegistro1300 : TRetencaoFonte {};
using TRegistro1300List = TRegistroList<TRegistro1300>;

struct TRegistro1700 : TRetencaoFonte {};
using TRegistro1700List = TRegistroList<TRegistro1700>;

struct TRegistro1809 {
  std::string NUM_PROC;
  TEPCIndProc IND_PROC = opJusticaFederal;
};
using TRegistro1809List = TRegistroList<TRegistro1809>;

// The special regime of real-estate activity.
struct TRegistro1800 {
  std::string INC_IMOB;
  Currency REC_RECEB_RET, REC_FIN_RET, BC_FIN_RET, ALIQ_RET_FIN, VL_REC_UNI;
  TDateTime DT_REC_UNI = 0;
  std::string COD_REC;
  TRegistro1809List Registro1809;
};
using TRegistro1800List = TRegistroList<TRegistro1800>;

// Documents of a presumed-profit company, consolidated.
struct TRegistro1900 {
  std::string CNPJ, COD_MOD, SER, SUB_SER;
  TVEZuCodSitF COD_SIT = csfRegular;
  Currency VL_TOT_REC;
  int QUANT_DOC = 0;
  TEPCCstPis CST_PIS = stpis01;
  TEPCCstCofins CST_COFINS = stcofins01;
  int CFOP = 0;
  std::string INF_COMPL, COD_CTA;
};
using TRegistro1900List = TRegistroList<TRegistro1900>;

struct TRegistro1001 : TOpenBlocos {
  TRegistro1010List Registro1010;
  TRegistro1020List Registro1020;
  TRegistro1050List Registro1050;
  TRegistro1100List Registro1100;
  TRegistro1200List Registro1200;
  TRegistro1300List Registro1300;
  TRegistro1500List Registro1500;
  TRegistro1600List Registro1600;
  TRegistro1700List Registro1700;
  TRegistro1800List Registro1800;
  TRegistro1900List Registro1900;
};

struct TRegistro1990 {
  int64_t QTD_LIN_1 = 0;
};

class TBloco_1 : public TBlocoEFD<TRegistro1001, TRegistro1990, &TRegistro1990::QTD_LIN_1> {
public:
  TBloco_1();

  TRegistro1001& PegaRegistro1001() { return FAbertura; }
  TRegistro1990& Registro1990() { return FEncerramento; }

  // 1001 and, with data, its eleven lists with their children.
  void GravaRegistro1001Contrib();
  void GravaRegistro1990Contrib() { EscreveEncerramento("1990", FEncerramento.QTD_LIN_1); }

private:
  void GravaRegistro1010();
  void GravaRegistro1020();
  void GravaRegistro1050();
  void GravaRegistro1100();
  void GravaRegistro1200();
  void GravaRegistro1300();
  void GravaRegistro1500();
  void GravaRegistro1600();
  void GravaRegistro1700();
  void GravaRegistro1800();
  void GravaRegistro1900();
  // The lines shared by the PIS and the COFINS registers.
  std::string LinhaControleCredito(std::string_view Registro, const TControleCredito& R) const;
  // Cst to Vl: the contribution's fields, between IND_ORIG_CRED and COD_CTA.
  std::string LinhaDocumentoCredito(std::string_view Registro, const TDocumentoCreditoExtemporaneo& R, int Cst,
                                    const TDecimal& VlBc, const TDecimal& Aliq, Currency Vl) const;
  std::string LinhaUtilizacaoCredito(std::string_view Registro, const TUtilizacaoCredito& R) const;
  std::string LinhaRetencao(std::string_view Registro, const TRetencaoFonte& R) const;
};

}  // namespace SPEDPisCofins
