/*
 * Holds the assessments as four lists of periods under the opening record and declares the block
 * that fills and writes them. An ICMS period carries one E110 with its obligations, ICMS-ST goes
 * E200, E210, E250, DIFAL/FCP goes E300, E310, and an IPI period holds E510 and E520. The Cria
 * methods append to the newest parent, so records are created top down and period by period. No
 * total is worked out from other records: the amounts are written as the caller set them.
 * WriteRegistroE001 puts out the tree and WriteRegistroE990 closes the block.
 */
#pragma once
// Block E of the EFD ICMS/IPI file: the period's assessments of ICMS,
// ICMS-ST, DIFAL/FCP and IPI.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "fiscal/sped/icmsipi/Tipos.h"
#include "platform/base/Currency.h"

namespace SPEDFiscal {

class TBloco_0;

// Written "0", "1", "2", "3", "9"; opNenhum (no origin) an empty field.
enum TOrigemProcesso : unsigned char {
  opSefaz, opJusticaFederal, opJusticaEstadual, opSecexRFB, opOutros, opNenhum,
};
// Written as its number, so the order of the values is part of the file format: 0 without
// operations, 1 with them. The same holds for TEFDIndMovDifal.
enum TEFDIndMovST : unsigned char { mstSemOperacaoST, mstComOperacaoST };
enum TEFDIndMovDifal : unsigned char { idSemOperacaoDifal, idComOperacaoDifal };

// An obligation to pay, of the own operations (E116) or of ICMS-ST (E250).
struct TRegistroE116 {
  std::string COD_OR;
  Currency VL_OR;
  TDateTime DT_VCTO = 0;
  std::string COD_REC, NUM_PROC;
  TOrigemProcesso IND_PROC = opSefaz;
  // MES_REF reaches the line only from layout 004 on.
  std::string PROC, TXT_COMPL, MES_REF;
};
using TRegistroE116List = TRegistroList<TRegistroE116>;

// The fields of E116 under a type of its own, so that one writer serves both. A field added here
// would stay out of the line, as that writer sees only the base.
struct TRegistroE250 : TRegistroE116 {};
using TRegistroE250List = TRegistroList<TRegistroE250>;

struct TRegistroE110 {
  Currency VL_TOT_DEBITOS, VL_AJ_DEBITOS, VL_TOT_AJ_DEBITOS, VL_ESTORNOS_CRED, VL_TOT_CREDITOS,
      VL_AJ_CREDITOS, VL_TOT_AJ_CREDITOS, VL_ESTORNOS_DEB, VL_SLD_CREDOR_ANT, VL_SLD_APURADO,
      VL_TOT_DED, VL_ICMS_RECOLHER, VL_SLD_CREDOR_TRANSPORTAR, DEB_ESP;
  TRegistroE116List RegistroE116;
};

struct TRegistroE100 {
  TDateTime DT_INI = 0;
  TDateTime DT_FIN = 0;
  // A member and not a list: it comes into being with its E100.
  TRegistroE110 RegistroE110;
};
using TRegistroE100List = TRegistroList<TRegistroE100>;

struct TRegistroE210 {
  TEFDIndMovST IND_MOV_ST = mstSemOperacaoST;
  Currency VL_SLD_CRED_ANT_ST, VL_DEVOL_ST, VL_RESSARC_ST, VL_OUT_CRED_ST, VL_AJ_CREDITOS_ST,
      VL_RETENCAO_ST, VL_OUT_DEB_ST, VL_AJ_DEBITOS_ST, VL_SLD_DEV_ANT_ST, VL_DEDUCOES_ST,
      VL_ICMS_RECOL_ST, VL_SLD_CRED_ST_TRANSPORTAR, DEB_ESP_ST;
  TRegistroE250List RegistroE250;
};
using TRegistroE210List = TRegistroList<TRegistroE210>;

struct TRegistroE200 {
  std::string UF;
  TDateTime DT_INI = 0;
  TDateTime DT_FIN = 0;
  TRegistroE210List RegistroE210;
};
using TRegistroE200List = TRegistroList<TRegistroE200>;

struct TRegistroE310 {
  TEFDIndMovDifal IND_MOV_FCP_DIFAL = idSemOperacaoDifal;
  // These twelve stand in the order of the line for periods ending up to 2016.
  Currency VL_SLD_CRED_ANT_DIFAL, VL_TOT_DEBITOS_DIFAL, VL_OUT_DEB_DIFAL, VL_TOT_DEB_FCP,
      VL_TOT_CREDITOS_DIFAL, VL_TOT_CRED_FCP, VL_OUT_CRED_DIFAL, VL_SLD_DEV_ANT_DIFAL,
      VL_DEDUCOES_DIFAL, VL_RECOL, VL_SLD_CRED_TRANSPORTAR, DEB_ESP_DIFAL;
  // These ten are used only for periods ending in 2017 or later, together with those above except
  // VL_RECOL and VL_SLD_CRED_TRANSPORTAR: 10 + 10 = 20 amounts.
  Currency VL_SLD_DEV_ANT_FCP, VL_RECOL_DIFAL, VL_SLD_CRED_TRANSPORTAR_DIFAL, VL_SLD_CRED_ANT_FCP,
      VL_RECOL_FCP, VL_SLD_CRED_TRANSPORTAR_FCP, VL_OUT_CRED_FCP, VL_OUT_DEB_FCP,
      VL_DEDUCOES_FCP, DEB_ESP_FCP;
};
using TRegistroE310List = TRegistroList<TRegistroE310>;

struct TRegistroE300 {
  std::string UF;
  TDateTime DT_INI = 0;
  TDateTime DT_FIN = 0;
  TRegistroE310List RegistroE310;
};
using TRegistroE300List = TRegistroList<TRegistroE300>;

struct TRegistroE510 {
  std::string CFOP, CST_IPI;
  Currency VL_CONT_IPI, VL_BC_IPI, VL_IPI;
};
using TRegistroE510List = TRegistroList<TRegistroE510>;

struct TRegistroE520 {
  Currency VL_SD_ANT_IPI, VL_DEB_IPI, VL_CRED_IPI, VL_OD_IPI, VL_OC_IPI, VL_SC_IPI, VL_SD_IPI;
};
using TRegistroE520List = TRegistroList<TRegistroE520>;

struct TRegistroE500 {
  TEFDIndApuracao IND_APUR = iaMensal;
  TDateTime DT_INI = 0;
  TDateTime DT_FIN = 0;
  TRegistroE510List RegistroE510;
  TRegistroE520List RegistroE520;
};
using TRegistroE500List = TRegistroList<TRegistroE500>;

struct TRegistroE001 : TOpenBlocos {
  TRegistroE100List RegistroE100;
  TRegistroE200List RegistroE200;
  TRegistroE300List RegistroE300;
  TRegistroE500List RegistroE500;
};

struct TRegistroE990 {
  int64_t QTD_LIN_E = 0;
};

class TBloco_E : public TBlocoEFD<TRegistroE001, TRegistroE990, &TRegistroE990::QTD_LIN_E> {
public:
  TBloco_E();

  // Has to be linked before WriteRegistroE001 runs on a block with data, which asserts it.
  TBloco_0* Bloco_0 = nullptr;  // register 0000's COD_VER
  TWriteRegistroEvent OnBeforeWriteRegistroE990, OnWriteRegistroE990, OnAfterWriteRegistroE990;

  TRegistroE001& PegaRegistroE001() { return FAbertura; }
  TRegistroE990& PegaRegistroE990() { return FEncerramento; }
  // The parents are the last items of their lists.
  TRegistroE100& CriaRegistroE100() { return FAbertura.RegistroE100.New(); }
  TRegistroE110& PegaRegistroE110();
  TRegistroE116& CriaRegistroE116();
  TRegistroE200& CriaRegistroE200() { return FAbertura.RegistroE200.New(); }
  TRegistroE210& CriaRegistroE210();
  TRegistroE250& CriaRegistroE250();
  TRegistroE300& CriaRegistroE300() { return FAbertura.RegistroE300.New(); }
  TRegistroE310& CriaRegistroE310();
  TRegistroE500& CriaRegistroE500() { return FAbertura.RegistroE500.New(); }
  TRegistroE510& CriaRegistroE510();
  TRegistroE520& CriaRegistroE520();

  void WriteRegistroE001();  // with every register of the block
  // To be called after WriteRegistroE001, as this is the block's closing line and carries its line
  // count. The three E990 events are handed to the base along with it.
  void WriteRegistroE990() {
    EscreveEncerramento("E990", FEncerramento.QTD_LIN_E, OnBeforeWriteRegistroE990,
                        OnWriteRegistroE990, OnAfterWriteRegistroE990);
  }

private:
  void WriteRegistroE100(TEFDCodVer Versao);
  void WriteRegistroE200(TEFDCodVer Versao);
  void WriteRegistroE300();
  void WriteRegistroE500();
  // E116 and E250 lines; none before layout 003.
  template <class TLista>
  void WriteObrigacoes(std::string_view Registro, const TLista& Lista, TEFDCodVer Versao);
};

}  // namespace SPEDFiscal
