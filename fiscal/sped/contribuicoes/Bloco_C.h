#pragma once
// Block C of the EFD-Contribuições file: per establishment, the sales and
// purchases of goods consolidated by item and the fiscal-printer documents
// consolidated by period. The block may be written in pieces: each call of
// WriteRegistroC001 writes what was added since the last one.
#include <cstdint>
#include <functional>
#include <string>

#include "fiscal/sped/contribuicoes/Tipos.h"
#include "platform/base/Currency.h"

namespace SPEDPisCofins {

enum TEPCIndEscri : unsigned char { ieConsolidado, ieIndividualizado };  // "1", "2"
enum TEPCCodDocImp : unsigned char { cdiDeclaracaoImportacao, cdiSimplificadaImportacao };

// C181 (PIS) and C185 (COFINS): a sale consolidated by item.
struct TRegistroC181 {
  TEPCCstPis CST_PIS = stpis01;
  std::string CFOP;
  Currency VL_ITEM;
  TNumeroOpcional VL_DESC, VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
  std::string COD_CTA;
};
using TRegistroC181List = TRegistroList<TRegistroC181>;

struct TRegistroC185 {
  TEPCCstCofins CST_COFINS = stcofins01;
  std::string CFOP;
  Currency VL_ITEM;
  TNumeroOpcional VL_DESC, VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT,
      VL_COFINS;
  std::string COD_CTA;
};
using TRegistroC185List = TRegistroList<TRegistroC185>;

struct TRegistroC180 {
  std::string COD_MOD;
  TDateTime DT_DOC_INI = 0;
  TDateTime DT_DOC_FIN = 0;
  std::string COD_ITEM, COD_NCM, EX_IPI;
  Currency VL_TOT_ITEM;
  TRegistroC181List RegistroC181;
  TRegistroC185List RegistroC185;
};
using TRegistroC180List = TRegistroList<TRegistroC180>;

// C191 (PIS) and C195 (COFINS): a purchase consolidated by item.
struct TRegistroC191 {
  std::string CNPJ_CPF_PART;
  TEPCCstPis CST_PIS = stpis01;
  int CFOP = 0;
  Currency VL_ITEM;
  TNumeroOpcional VL_DESC, VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
  std::string COD_CTA;
};
using TRegistroC191List = TRegistroList<TRegistroC191>;

struct TRegistroC195 {
  std::string CNPJ_CPF_PART;
  TEPCCstCofins CST_COFINS = stcofins01;
  int CFOP = 0;
  Currency VL_ITEM;
  TNumeroOpcional VL_DESC, VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT;
  Currency VL_COFINS;
  std::string COD_CTA;
};
using TRegistroC195List = TRegistroList<TRegistroC195>;

// An import document of the purchase.
struct TRegistroC199 {
  TEPCCodDocImp COD_DOC_IMP = cdiDeclaracaoImportacao;  // "0", "1"
  std::string NUM_DOC_IMP;
  Currency VL_PIS_IMP, VL_COFINS_IMP;
  std::string NUM_ACDRAW;
};
using TRegistroC199List = TRegistroList<TRegistroC199>;

struct TRegistroC190 {
  std::string COD_MOD;
  TDateTime DT_REF_INI = 0;
  TDateTime DT_REF_FIN = 0;
  std::string COD_ITEM, COD_NCM, EX_IPI;
  Currency VL_TOT_ITEM;
  TRegistroC191List RegistroC191;
  TRegistroC195List RegistroC195;
  TRegistroC199List RegistroC199;
};
using TRegistroC190List = TRegistroList<TRegistroC190>;

// C491 (PIS) and C495 (COFINS): fiscal-printer sales consolidated by item.
struct TRegistroC491 {
  std::string COD_ITEM;
  TEPCCstPis CST_PIS = stpis01;
  int CFOP = 0;
  Currency VL_ITEM;
  TNumeroOpcional VL_BC_PIS, ALIQ_PIS, QUANT_BC_PIS, ALIQ_PIS_QUANT, VL_PIS;
  std::string COD_CTA;
};
using TRegistroC491List = TRegistroList<TRegistroC491>;

struct TRegistroC495 {
  std::string COD_ITEM;
  TEPCCstCofins CST_COFINS = stcofins01;
  int CFOP = 0;
  Currency VL_ITEM;
  TNumeroOpcional VL_BC_COFINS, ALIQ_COFINS, QUANT_BC_COFINS, ALIQ_COFINS_QUANT, VL_COFINS;
  std::string COD_CTA;
};
using TRegistroC495List = TRegistroList<TRegistroC495>;

struct TRegistroC490 {
  TDateTime DT_DOC_INI = 0;
  TDateTime DT_DOC_FIN = 0;
  std::string COD_MOD;
  TRegistroC491List RegistroC491;
  TRegistroC495List RegistroC495;
};
using TRegistroC490List = TRegistroList<TRegistroC490>;

// The establishment.
struct TRegistroC010 {
  std::string CNPJ;
  TEPCIndEscri IND_ESCRI = ieConsolidado;
  TRegistroC180List RegistroC180;
  TRegistroC190List RegistroC190;
  TRegistroC490List RegistroC490;
};
using TRegistroC010List = TRegistroList<TRegistroC010>;

struct TRegistroC001 : TOpenBlocos {
  TRegistroC010List RegistroC010;
};

struct TRegistroC990 {
  int64_t QTD_LIN_C = 0;
};

// Called before each C491 or C495 line. A flag left true writes its tax
// value as an empty field when it is 0; the flags start false for each
// list and keep what the handler leaves in them for the next item.
using TWriteRegistroC491Event =
    std::function<void(TRegistroC491& AC491, bool& ANullVL_BC_PIS, bool& ANullALIQ_PIS,
                       bool& ANullQUANT_BC_PIS, bool& ANullALIQ_PIS_QUANT, bool& ANullVL_PIS)>;
using TWriteRegistroC495Event = std::function<void(
    TRegistroC495& AC495, bool& ANullVL_BC_COFINS, bool& ANullALIQ_COFINS,
    bool& ANullQUANT_BC_COFINS, bool& ANullALIQ_COFINS_QUANT, bool& ANullVL_COFINS)>;

class TBloco_C : public TBlocoEFD<TRegistroC001, TRegistroC990, &TRegistroC990::QTD_LIN_C> {
public:
  TBloco_C();

  TWriteRegistroC491Event OnBeforeWriteRegistroC491;
  TWriteRegistroC495Event OnBeforeWriteRegistroC495;

  TRegistroC001& RegistroC001() { return FAbertura; }
  TRegistroC990& RegistroC990() { return FEncerramento; }
  // The C010 lines written so far, which also tells the next C010 to write.
  int RegistroC010Count() const { return FContadores.Valor("C010"); }

  // Each creation appends to the last parent; with none it raises EListError.
  TRegistroC001& PegaRegistroC001Contrib() { return FAbertura; }
  TRegistroC010& CriaRegistroC010Contrib() { return FAbertura.RegistroC010.New(); }
  TRegistroC180& CriaRegistroC180Contrib();
  TRegistroC181& CriaRegistroC181Contrib();
  TRegistroC185& CriaRegistroC185Contrib();
  TRegistroC190& CriaRegistroC190Contrib();
  TRegistroC191& CriaRegistroC191Contrib();
  TRegistroC195& CriaRegistroC195Contrib();
  TRegistroC199& CriaRegistroC199Contrib();
  TRegistroC490& CriaRegistroC490Contrib();
  TRegistroC491& CriaRegistroC491Contrib();
  TRegistroC495& CriaRegistroC495Contrib();

  // C001 once per generation, then the C010 not yet written with their
  // children, or the new children of the last C010 written; written
  // consolidation lists are emptied.
  void WriteRegistroC001();
  void WriteRegistroC990() { EscreveEncerramento("C990", FEncerramento.QTD_LIN_C); }

private:
  TRegistroC010& UltimoC010() const { return FAbertura.RegistroC010.Ultimo(); }
  void WriteRegistroC010();
  void WriteFilhosC010(TRegistroC010& Estabelecimento);
  void WriteRegistroC180(TRegistroC010& Estabelecimento);
  void WriteRegistroC190(TRegistroC010& Estabelecimento);
  void WriteRegistroC490(TRegistroC010& Estabelecimento);
  void WriteRegistroC491(const TRegistroC490& Consolidacao);
  void WriteRegistroC495(const TRegistroC490& Consolidacao);
};

}  // namespace SPEDPisCofins
