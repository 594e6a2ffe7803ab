#pragma once
// Block A of the EFD-Contribuições file: the service documents subject to
// ISS, per establishment.
#include <cstdint>
#include <string>

#include "fiscal/sped/contribuicoes/Tipos.h"

namespace SPEDPisCofins {

enum TEPCIndOper : unsigned char { ioServicoContratado, ioServicoPrestado };  // "0", "1"
enum TEPCIndEmit : unsigned char { iemPropria, iemTerceiros };                 // "0", "1"
// COD_SIT of A100: the layout writes "00" and "02".
enum TEPCCodSit : unsigned char { csRegular = 0, csCancelado = 2 };
enum TEPCIndPgto : unsigned char {  // "0", "1", "9", no code
  ipVista, ipPrazo, ipSemPagamento, ipNenhum,
};
enum TEPCLocExeServ : unsigned char { lesPais, lesExterior };  // "0", "1"
// The base of the credit: no code, then "01" to "18".
enum TEPCNatBcCred : unsigned char {
  nbcNenhuma, nbc01, nbc02, nbc03, nbc04, nbc05, nbc06, nbc07, nbc08, nbc09,
  nbc10, nbc11, nbc12, nbc13, nbc14, nbc15, nbc16, nbc17, nbc18,
};
enum TEPCIndOrigCred : unsigned char {  // "0", "1", no code
  iocMercadoInterno, iocImportacao, iocNenhum,
};

struct TRegistroA110 {
  std::string COD_INF, TXT_COMPL;
};
using TRegistroA110List = TRegistroList<TRegistroA110>;

struct TRegistroA111 {
  std::string NUM_PROC;
  TEPCIndProc IND_PROC = opJusticaFederal;
};
using TRegistroA111List = TRegistroList<TRegistroA111>;

// An imported service.
struct TRegistroA120 {
  TNumeroOpcional VL_TOT_SERV, VL_BC_PIS, VL_PIS_IMP;
  TDateTime DT_PAG_PIS = 0;
  TNumeroOpcional VL_BC_COFINS, VL_COFINS_IMP;
  TDateTime DT_PAG_COFINS = 0;
  TEPCLocExeServ LOC_EXE_SERV = lesPais;
};
using TRegistroA120List = TRegistroList<TRegistroA120>;

// An item of the document.
struct TRegistroA170 {
  int NUM_ITEM = 0;
  std::string COD_ITEM, DESCR_COMPL;
  TNumeroOpcional VL_ITEM, VL_DESC;
  TEPCNatBcCred NAT_BC_CRED = nbcNenhuma;
  TEPCIndOrigCred IND_ORIG_CRED = iocMercadoInterno;
  TEPCCstPis CST_PIS = stpis01;
  TNumeroOpcional VL_BC_PIS, ALIQ_PIS, VL_PIS;
  TEPCCstCofins CST_COFINS = stcofins01;
  TNumeroOpcional VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
  std::string COD_CTA, COD_CCUS;
};
using TRegistroA170List = TRegistroList<TRegistroA170>;

// The service document; an unset number is written as 0.
struct TRegistroA100 {
  TEPCIndOper IND_OPER = ioServicoContratado;
  TEPCIndEmit IND_EMIT = iemPropria;
  std::string COD_PART;
  TEPCCodSit COD_SIT = csRegular;
  std::string SER, SUB, NUM_DOC, CHV_NFSE;
  TDateTime DT_DOC = 0;
  TDateTime DT_EXE_SERV = 0;
  TNumeroOpcional VL_DOC;
  TEPCIndPgto IND_PGTO = ipVista;
  TNumeroOpcional VL_DESC, VL_BC_PIS, VL_PIS, VL_BC_COFINS, VL_COFINS, VL_PIS_RET, VL_COFINS_RET,
      VL_ISS;
  TRegistroA110List RegistroA110;
  TRegistroA111List RegistroA111;
  TRegistroA120List RegistroA120;
  TRegistroA170List RegistroA170;
};
using TRegistroA100List = TRegistroList<TRegistroA100>;

// The establishment.
struct TRegistroA010 {
  std::string CNPJ;
  TRegistroA100List RegistroA100;
};
using TRegistroA010List = TRegistroList<TRegistroA010>;

struct TRegistroA001 : TOpenBlocos {
  TRegistroA010List RegistroA010;
};

struct TRegistroA990 {
  int64_t QTD_LIN_A = 0;
};

class TBloco_A : public TBlocoEFD<TRegistroA001, TRegistroA990, &TRegistroA990::QTD_LIN_A> {
public:
  TBloco_A();

  TRegistroA001& PegaRegistroA001() { return FAbertura; }
  TRegistroA990& RegistroA990() { return FEncerramento; }
  TRegistroA010& CriaRegistroA010() { return FAbertura.RegistroA010.New(); }
  // In the last A010, or the last A100 of the last A010; with none they raise EListError.
  TRegistroA100& CriaRegistroA100();
  TRegistroA170& CriaRegistroA170();

  // A001 once per generation; with data every A010 with its documents,
  // whose lists are emptied once written.
  void GravaRegistroA001();
  void GravaRegistroA990() { EscreveEncerramento("A990", FEncerramento.QTD_LIN_A); }

protected:
  // One document with its children. A cancelled one is changed in place:
  // no key, dates or payment, and its zero values written as empty fields.
  void GravaRegistroA100(TRegistroA100& Documento);

private:
  // Every A010 with its documents, whose list is emptied once written.
  void GravaRegistroA010();
  void GravaRegistroA110(const TRegistroA100& Documento);
  void GravaRegistroA111(const TRegistroA100& Documento);
  void GravaRegistroA120(const TRegistroA100& Documento);
  void GravaRegistroA170(const TRegistroA100& Documento);
};

}  // namespace SPEDPisCofins
