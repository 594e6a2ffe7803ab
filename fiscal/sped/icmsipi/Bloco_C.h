/*
 * Holds the goods documents as a tree of records and declares the block that fills and writes it.
 * The Cria methods append one new record at a time, each under the newest parent, so a caller
 * builds an invoice top down: C100 first, then its children, before the next C100. The printer
 * branch goes one level deeper: C400, C405, then C420 or C460 with their own items.
 * WriteRegistroC001 puts out the opening line and the tree, and WriteRegistroC990 closes the block
 * with its line count.
 */
#pragma once
// Block C of the EFD ICMS/IPI file: the goods invoices with their items and
// analytic totals (C100), and the fiscal-printer reductions with their
// coupons (C400).
#include <cstdint>
#include <string>

#include "fiscal/sped/icmsipi/Tipos.h"
#include "platform/base/Currency.h"
#include "platform/base/Decimal.h"

namespace SPEDFiscal {

class TBloco_0;
class TVEZuSPEDFiscal;

enum TEFDIndOper : unsigned char { ioEntrada, ioSaida };
enum TEFDIndEmit : unsigned char { ieEmissaoPropria, ieTerceiros };
// Written "00" to "08"; "02" to "05" are the cancelled documents.
enum TEFDCodSit : unsigned char {
  // The position matches the code: csDenegado, value 4, is "04". A new value in the middle would
  // shift the codes of those after it.
  csRegular, csRegularExtemporaneo, csCancelado, csCanceladoExtemporaneo, csDenegado,
  csInutilizado, csComplementar, csComplementarExtemporaneo, csRegimeEspecial,
};
// IND_PGTO and IND_FRT are written by the period's table; the last value is none.
enum TEFDIndPgto : unsigned char { pgVista, pgPrazo, pgOutros, pgSemPagamento, pgNenhum };
enum TEFDIndFrt : unsigned char {
  frEmitente, frDestinatario, frTerceiros, frProprioRemetente, frProprioDestinatario,
  frSemFrete, frNenhum,
};
enum TEFDDoctoImporta : unsigned char { diDeclaracaoImportacao, diDeclaracaoSimplificada };
// Written "00" to "03" and "99".
enum TEFDIndTitulo : unsigned char { ttDuplicata, ttCheque, ttPromissoria, ttRecibo, ttOutros };
enum TEFDIndMovFisica : unsigned char { mfSim, mfNao };

struct TRegistroC101 {
  Currency VL_FCP_UF_DEST, VL_ICMS_UF_DEST, VL_ICMS_UF_REM;
};
using TRegistroC101List = TRegistroList<TRegistroC101>;

struct TRegistroC120 {
  TEFDDoctoImporta COD_DOC_IMP = diDeclaracaoImportacao;
  std::string NUM_DOC_IMP;
  Currency PIS_IMP, COFINS_IMP;
  std::string NUM_ACDRAW;
};
using TRegistroC120List = TRegistroList<TRegistroC120>;

struct TRegistroC141 {
  std::string NUM_PARC;
  TDateTime DT_VCTO = 0;
  Currency VL_PARC;
};
using TRegistroC141List = TRegistroList<TRegistroC141>;

struct TRegistroC140 {
  TEFDIndEmit IND_EMIT = ieEmissaoPropria;
  // ttOutros has value 4 but is written "99", so the enum value cannot serve as the code.
  TEFDIndTitulo IND_TIT = ttDuplicata;
  std::string DESC_TIT, NUM_TIT;
  // Kept apart from the RegistroC141 list: CriaRegistroC141 adds an instalment without raising it.
  int QTD_PARC = 0;
  Currency VL_TIT;
  TRegistroC141List RegistroC141;
};
using TRegistroC140List = TRegistroList<TRegistroC140>;

struct TRegistroC160 {
  std::string COD_PART, VEIC_ID;
  int QTD_VOL = 0;
  Currency PESO_BRT, PESO_LIQ;
  std::string UF_ID;
};
using TRegistroC160List = TRegistroList<TRegistroC160>;

// The indicators of one byte lie side by side: the record has one gap of
// padding less, as a file has many items.
struct TRegistroC170 {
  // Every text of this record is also named in the TTextosDoRegistro specialisation at the end of
  // the file; a text field added here has to be added there too.
  std::string NUM_ITEM, COD_ITEM, DESCR_COMPL;
  TDecimal QTD;
  std::string UNID;
  Currency VL_ITEM, VL_DESC;
  std::string CST_ICMS, CFOP, COD_NAT;
  Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
  TEFDIndMovFisica IND_MOV = mfSim;
  TEFDIndApuracao IND_APUR = iaMensal;
  std::string CST_IPI, COD_ENQ;
  Currency VL_BC_IPI, ALIQ_IPI, VL_IPI;
  std::string CST_PIS;
  Currency VL_BC_PIS, ALIQ_PIS;
  TDecimal QUANT_BC_PIS, ALIQ_PIS_QUANT;
  Currency VL_PIS;
  std::string CST_COFINS;
  Currency VL_BC_COFINS, ALIQ_COFINS;
  TDecimal QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
  Currency VL_COFINS;
  std::string COD_CTA;
  Currency VL_ABAT_NT;
};
using TRegistroC170List = TRegistroList<TRegistroC170>;

// One total for a combination of CST, CFOP and rate. CriaRegistroC190 only adds a new one; it sums
// nothing from the C170 items.
struct TRegistroC190 {
  std::string CST_ICMS, CFOP;
  Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC, VL_IPI;
  std::string COD_OBS;
};
using TRegistroC190List = TRegistroList<TRegistroC190>;

// The child lists are members of the invoice itself, so they are released along with it when the
// C100 list is emptied.
struct TRegistroC100 {
  TEFDIndOper IND_OPER = ioEntrada;
  TEFDIndEmit IND_EMIT = ieEmissaoPropria;
  std::string COD_PART, COD_MOD;
  TEFDCodSit COD_SIT = csRegular;
  std::string SER, NUM_DOC, CHV_NFE;
  TDateTime DT_DOC = 0;
  TDateTime DT_E_S = 0;
  Currency VL_DOC;
  // Starts as pgVista, and IND_FRT as frEmitente, not as the "none" values: an invoice without
  // payment or freight data has to be given pgNenhum and frNenhum explicitly.
  TEFDIndPgto IND_PGTO = pgVista;
  Currency VL_DESC, VL_ABAT_NT, VL_MERC;
  TEFDIndFrt IND_FRT = frEmitente;
  Currency VL_FRT, VL_SEG, VL_OUT_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_IPI,
      VL_PIS, VL_COFINS, VL_PIS_ST, VL_COFINS_ST;
  TRegistroC101List RegistroC101;
  TRegistroC120List RegistroC120;
  TRegistroC140List RegistroC140;
  TRegistroC160List RegistroC160;
  TRegistroC170List RegistroC170;
  TRegistroC190List RegistroC190;
};
using TRegistroC100List = TRegistroList<TRegistroC100>;

struct TRegistroC425 {
  std::string COD_ITEM;
  TDecimal QTD;
  std::string UNID;
  Currency VL_ITEM, VL_PIS, VL_COFINS;
};
using TRegistroC425List = TRegistroList<TRegistroC425>;

struct TRegistroC420 {
  std::string COD_TOT_PAR;
  Currency VLR_ACUM_TOT;
  int NR_TOT = 0;
  std::string DESCR_NR_TOT;
  TRegistroC425List RegistroC425;
};
using TRegistroC420List = TRegistroList<TRegistroC420>;

struct TRegistroC470 {
  std::string COD_ITEM;
  TDecimal QTD;
  // The cancelled quantity is held apart from QTD and is not taken off it here.
  TDecimal QTD_CANC;
  std::string UNID;
  Currency VL_ITEM;
  std::string CST_ICMS, CFOP;
  Currency ALIQ_ICMS, VL_PIS, VL_COFINS;
};
using TRegistroC470List = TRegistroList<TRegistroC470>;

struct TRegistroC460 {
  std::string COD_MOD;
  TEFDCodSit COD_SIT = csRegular;
  std::string NUM_DOC;
  TDateTime DT_DOC = 0;
  Currency VL_DOC, VL_PIS, VL_COFINS;
  std::string CPF_CNPJ, NOM_ADQ;
  TRegistroC470List RegistroC470;
};
using TRegistroC460List = TRegistroList<TRegistroC460>;

struct TRegistroC490 {
  std::string CST_ICMS, CFOP;
  Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS;
  std::string COD_OBS;
};
using TRegistroC490List = TRegistroList<TRegistroC490>;

// C420, C460 and C490 hang side by side from one reduction and are filled separately; adding a
// coupon changes none of the totals.
struct TRegistroC405 {
  TDateTime DT_DOC = 0;
  int CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
  Currency GT_FIN, VL_BRT;
  TRegistroC420List RegistroC420;
  TRegistroC460List RegistroC460;
  TRegistroC490List RegistroC490;
};
using TRegistroC405List = TRegistroList<TRegistroC405>;

struct TRegistroC400 {
  std::string COD_MOD, ECF_MOD, ECF_FAB, ECF_CX;
  TRegistroC405List RegistroC405;
};
using TRegistroC400List = TRegistroList<TRegistroC400>;

struct TRegistroC001 : TOpenBlocos {
  TRegistroC100List RegistroC100;
  TRegistroC400List RegistroC400;
};

struct TRegistroC990 {
  int64_t QTD_LIN_C = 0;
};

// The third template argument points the base at the member that holds this block's line count, so
// one base can serve closing records whose field has a different name in each block.
class TBloco_C : public TBlocoEFD<TRegistroC001, TRegistroC990, &TRegistroC990::QTD_LIN_C> {
public:
  // The owner's sub-components give the check and write events.
  explicit TBloco_C(const TVEZuSPEDFiscal& Owner);

  TBloco_0* Bloco_0 = nullptr;  // register 0000 and the 0200 items

  TRegistroC001& PegaRegistroC001() { return FAbertura; }
  TRegistroC990& PegaRegistroC990() { return FEncerramento; }
  // Each child goes into the last item of its parent list; an empty parent
  // list raises the list's index error.
  TRegistroC100& CriaRegistroC100() { return FAbertura.RegistroC100.New(); }
  TRegistroC101& CriaRegistroC101() { return UltimoC100().RegistroC101.New(); }
  TRegistroC120& CriaRegistroC120() { return UltimoC100().RegistroC120.New(); }
  TRegistroC140& CriaRegistroC140() { return UltimoC100().RegistroC140.New(); }
  // Needs a C140 in the newest C100. After CriaRegistroC100, a C141 fails until that invoice gets
  // its own C140, even if the invoice before it had one.
  TRegistroC141& CriaRegistroC141() {
    return UltimoC100().RegistroC140.Ultimo().RegistroC141.New();
  }
  TRegistroC160& CriaRegistroC160() { return UltimoC100().RegistroC160.New(); }
  TRegistroC170& CriaRegistroC170() { return UltimoC100().RegistroC170.New(); }
  TRegistroC190& CriaRegistroC190() { return UltimoC100().RegistroC190.New(); }
  TRegistroC400& CriaRegistroC400() { return FAbertura.RegistroC400.New(); }
  // Goes to the newest C400 only; this method cannot add a reduction to an earlier printer once
  // the next C400 exists.
  TRegistroC405& CriaRegistroC405() { return FAbertura.RegistroC400.Ultimo().RegistroC405.New(); }
  TRegistroC420& CriaRegistroC420() { return UltimoC405().RegistroC420.New(); }
  TRegistroC425& CriaRegistroC425() {
    return UltimoC405().RegistroC420.Ultimo().RegistroC425.New();
  }
  TRegistroC460& CriaRegistroC460() { return UltimoC405().RegistroC460.New(); }
  // Goes to the last coupon of the last reduction of the last printer, so the C400, C405 and C460
  // lists on that path must all have an item.
  TRegistroC470& CriaRegistroC470() {
    return UltimoC405().RegistroC460.Ultimo().RegistroC470.New();
  }
  TRegistroC490& CriaRegistroC490() { return UltimoC405().RegistroC490.New(); }

  // The C001 line once per generation; with data, the C100 and C400
  // families, each list emptied once written.
  void WriteRegistroC001();
  void WriteRegistroC990() { EscreveEncerramento("C990", FEncerramento.QTD_LIN_C); }

private:
  // Const, yet it returns a record that can be changed: the const covers the block, not the items
  // of its lists.
  TRegistroC100& UltimoC100() const { return FAbertura.RegistroC100.Ultimo(); }
  // Both steps can raise the index error: when there is no C400 at all, or when the last C400 has
  // no C405 yet.
  TRegistroC405& UltimoC405() const {
    return FAbertura.RegistroC400.Ultimo().RegistroC405.Ultimo();
  }

  void WriteRegistroC100();
  void WriteFilhosC100(const TRegistroC100& Nota);
  void WriteRegistroC140(const TRegistroC100& Nota);
  void WriteRegistroC170(const TRegistroC100& Nota);
  void WriteRegistroC400();
  void WriteRegistroC405(const TRegistroC400& Equipamento);
  void WriteRegistroC420(const TRegistroC405& Reducao);
  void WriteRegistroC460(const TRegistroC405& Reducao);

  // A reference, so the owner must outlive the block, and the block cannot be assigned to.
  const TVEZuSPEDFiscal& FOwner;
};

}  // namespace SPEDFiscal

// An invoice's items, most of them codes, are given back together.
template <>
struct TTextosDoRegistro<SPEDFiscal::TRegistroC170> {
  using R = SPEDFiscal::TRegistroC170;
  using Membros = TTextosDe<&R::NUM_ITEM, &R::COD_ITEM, &R::DESCR_COMPL, &R::UNID, &R::CST_ICMS,
                            &R::CFOP, &R::COD_NAT, &R::CST_IPI, &R::COD_ENQ, &R::CST_PIS,
                            &R::CST_COFINS, &R::COD_CTA>;
};
