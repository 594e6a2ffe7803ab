/*
 * Declares the records of block 0 as plain structs nested the way their lines nest in the file,
 * plus the class that owns and writes them. A caller fills them through the references returned by
 * the Pega and Cria methods, then writes 0000, 0001 and 0990 in that order. Which optional lines
 * appear is decided at write time from the values in the records.
 */
#pragma once
// Block 0 of the EFD-Contribuições file: the taxpayer and the period, the
// accountant, the tax regime and, per establishment, its participants,
// units and items.
#include <cstdint>
#include <string>

#include "fiscal/sped/contribuicoes/Tipos.h"
#include "platform/base/Currency.h"

namespace SPEDPisCofins {

// Each enumeration writes its codes in the order of its values.
enum TEPCTipoEscrit : unsigned char { teOriginal, teRetificadora };  // "0", "1"
enum TEPCIndSitEsp : unsigned char {  // "0" to "4", then no code
  seAbertura, seCisao, seFusao, seIncorporacao, seEncerramento, seNenhuma,
};
enum TEPCIndNatPJ : unsigned char {  // "00" to "05", then no code
  npGeral, npCooperativa, npFolhaSalarios, npGeralSCP, npCooperativaSCP, npSCP, npNenhuma,
};
// atOutros has the value 5 and the code "9", so a code read from elsewhere can't simply be cast to
// this type.
enum TEPCIndAtiv : unsigned char {  // "0" to "4" and "9"
  atIndustrial, atPrestadorServico, atComercio, atFinanceira, atImobiliaria, atOutros,
};
// Values start at 0 and codes at "1": citCumulativo is 1 and is written as "2".
enum TEPCCodIncTrib : unsigned char { citNaoCumulativo, citCumulativo, citAmbos };  // "1" to "3"
enum TEPCIndAproCred : unsigned char { iacApropriacaoDireta, iacRateioProporcional };  // "1", "2"
enum TEPCCodTipoCont : unsigned char {  // "1", "2"
  ctcAliquotaBasica, ctcAliquotasDiferenciadas,
};
enum TEPCIndRegCum : unsigned char {  // "1", "2", "9"
  ircCaixa, ircCompetenciaConsolidada, ircCompetenciaDetalhada,
};
// Value and code agree up to tiOutrosInsumos, which is 10; tiOutras is 11 and is written as "99".
enum TEPCTipoItem : unsigned char {  // "00" to "10", "99"
  tiMercadoriaRevenda, tiMateriaPrima, tiEmbalagem, tiProdutoProcesso, tiProdutoAcabado,
  tiSubproduto, tiProdutoIntermediario, tiMaterialConsumo, tiAtivoImobilizado, tiServicos,
  tiOutrosInsumos, tiOutras,
};
enum TEPCCodTab : unsigned char {  // no 0208 line, then "01" to "12"
  ctSemTabela, ctTabela01, ctTabela02, ctTabela03, ctTabela04, ctTabela05, ctTabela06,
  ctTabela07, ctTabela08, ctTabela09, ctTabela10, ctTabela11, ctTabela12,
};

struct TRegistro0000 {
  TVEZuCodVer COD_VER = vlVersao001;
  TEPCTipoEscrit TIPO_ESCRIT = teOriginal;
  // The default is a real code, "0". A file without a special situation has to set seNenhuma
  // explicitly.
  TEPCIndSitEsp IND_SIT_ESP = seAbertura;
  std::string NUM_REC_ANTERIOR;  // written for a rectifying file only
  TDateTime DT_INI = 0;
  TDateTime DT_FIN = 0;
  std::string NOME, CNPJ, UF;
  int COD_MUN = 0;
  std::string SUFRAMA;
  TEPCIndNatPJ IND_NAT_PJ = npGeral;
  TEPCIndAtiv IND_ATIV = atIndustrial;
};

struct TRegistro0100 {
  std::string NOME, CPF, CRC, CNPJ, CEP, END, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;
  int COD_MUN = 0;
};
using TRegistro0100List = TRegistroList<TRegistro0100>;

// Held by value inside 0110, so it exists even when unused; the regime and the credit method
// decide whether its line is written.
struct TRegistro0111 {
  Currency REC_BRU_NCUM_TRIB_MI, REC_BRU_NCUM_NT_MI, REC_BRU_NCUM_EXP, REC_BRU_CUM,
      REC_BRU_TOTAL;
};

// A single record, written whenever the block has data, even if the caller never touched it. The
// defaults then give the codes "1", "1" and "1".
struct TRegistro0110 {
  TEPCCodIncTrib COD_INC_TRIB = citNaoCumulativo;
  TEPCIndAproCred IND_APRO_CRED = iacApropriacaoDireta;
  TEPCCodTipoCont COD_TIPO_CONT = ctcAliquotaBasica;
  TEPCIndRegCum IND_REG_CUM = ircCaixa;
  TRegistro0111 Registro0111;
};

struct TRegistro0145 {
  // Plain text here, unlike the enumeration of the same name in 0110. The amounts below have no
  // effect while it is empty.
  std::string COD_INC_TRIB;  // empty: no 0145 line
  Currency VL_REC_TOT, VL_REC_ATIV, VL_REC_DEMAIS_ATIV;
  std::string INFO_COMPL;
};

struct TRegistro0150 {
  std::string COD_PART, NOME, COD_PAIS, CNPJ, CPF, IE;
  int COD_MUN = 0;
  std::string SUFRAMA, END, NUM, COMPL, BAIRRO;
};
using TRegistro0150List = TRegistroList<TRegistro0150>;

struct TRegistro0190 {
  std::string UNID, DESCR;
};
using TRegistro0190List = TRegistroList<TRegistro0190>;

struct TRegistro0206 {
  std::string COD_COMB;  // blank: no 0206 line
};

struct TRegistro0208 {
  TEPCCodTab COD_TAB = ctSemTabela;
  std::string COD_GRU, MARCA_COM;
};

// 0206 and 0208 are members and not lists, so an item has at most one of each.
struct TRegistro0200 {
  std::string COD_ITEM, DESCR_ITEM, COD_BARRA, COD_ANT_ITEM, UNID_INV;
  TEPCTipoItem TIPO_ITEM = tiMercadoriaRevenda;
  std::string COD_NCM, EX_IPI, COD_GEN, COD_LST;
  TNumeroOpcional ALIQ_ICMS;
  TRegistro0206 Registro0206;
  TRegistro0208 Registro0208;
};
using TRegistro0200List = TRegistroList<TRegistro0200>;

// Participants, units and items belong to one establishment. Nothing is shared, so a participant
// used by two establishments is entered under both.
struct TRegistro0140 {
  std::string COD_EST, NOME, CNPJ, UF, IE;
  int COD_MUN = 0;
  std::string IM, SUFRAMA;
  TRegistro0145 Registro0145;
  TRegistro0150List Registro0150;
  TRegistro0190List Registro0190;
  TRegistro0200List Registro0200;
};
using TRegistro0140List = TRegistroList<TRegistro0140>;

// IND_MOV, which decides whether the children are written, comes from TOpenBlocos.
struct TRegistro0001 : TOpenBlocos {
  TRegistro0100List Registro0100;
  TRegistro0110 Registro0110;
  TRegistro0140List Registro0140;
};

struct TRegistro0990 {
  int64_t QTD_LIN_0 = 0;
};

// The member pointer tells the base class which field of the closing record is the line counter,
// as its name differs from block to block.
class TBloco_0 : public TBlocoEFD<TRegistro0001, TRegistro0990, &TRegistro0990::QTD_LIN_0> {
public:
  TBloco_0();

  // The Pega methods return the live records, so later changes through the reference reach the
  // file as long as the line is not yet written.
  TRegistro0000& PegaRegistro0000Contrib() { return F0000; }
  TRegistro0001& PegaRegistro0001Contrib() { return FAbertura; }
  TRegistro0110& PegaRegistro0110Contrib() { return FAbertura.Registro0110; }
  TRegistro0990& Registro0990() { return FEncerramento; }

  // Unlike the Pega methods, each call adds another record; keep the reference to go on filling
  // the same one.
  TRegistro0100& CriaRegistro0100Contrib() { return FAbertura.Registro0100.New(); }
  // A new establishment becomes the parent for the three calls below, so finish adding children to
  // one before creating the next.
  TRegistro0140& CriaRegistro0140Contrib() { return FAbertura.Registro0140.New(); }
  // In the last 0140; with none they raise std::runtime_error.
  TRegistro0150& CriaRegistro0150Contrib();
  TRegistro0190& CriaRegistro0190Contrib();
  TRegistro0200& CriaRegistro0200Contrib();

  void WriteRegistro0000();
  void WriteRegistro0001();  // with every child
  // Comes last, since it writes the line count accumulated so far.
  void WriteRegistro0990() { EscreveEncerramento("0990", FEncerramento.QTD_LIN_0); }
  void LimpaBloco() override;

private:
  void WriteRegistro0100();
  void WriteRegistro0110();  // with its 0111
  void WriteRegistro0140();  // with every child
  void WriteRegistro0145(const TRegistro0145& R);
  void WriteRegistro0150(const TRegistro0140& Estabelecimento);
  void WriteRegistro0190(const TRegistro0140& Estabelecimento);
  void WriteRegistro0200(const TRegistro0140& Estabelecimento);  // with 0206 and 0208

  // Also read while 0110 is written, for the layout version and the activity.
  TRegistro0000 F0000;
};

}  // namespace SPEDPisCofins
