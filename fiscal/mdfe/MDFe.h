/*
 * Holds a whole manifest as a tree of plain structs, with TMDFe at the root and the groups nested
 * by value, so no group needs a null check. Repeated groups are TColecao lists: CriaItem adds an
 * item, and Quantidade and PegaItem walk them from index 0. Several item types serve more than one
 * parent, among them the seals, the transport units and the dangerous goods, so a change to one
 * reaches each of those parents. The structs check and compute nothing: counts, totals and
 * sequence numbers are whatever the filling code stored.
 */
#pragma once
// The in-memory MDF-e (model 58): plain data that the forms and the reader
// fill and the writer and the DAMDFE read. Each field is named after the tag
// that carries it. Decimals are floating; dates are 0 when not set; every
// group and list exists from construction, the lists empty.
#include <cstdint>
#include <string>

#include "fiscal/core/Colecao.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/core/Signature.h"
#include "fiscal/mdfe/ConversaoMDFe.h"
#include "fiscal/mdfe/ProcMDFe.h"
#include "platform/base/DataHora.h"

namespace MDFe {

class TinfMDFe {
 public:
  std::string ID;  // "MDFe" + the access key (attribute Id); the writer sets it
  double Versao = 0;

  // versao="3.00" (two decimals); versao="1.00" while Versao is not above 0.
  std::string TextoVersao() const;
};

// Code and name are stored independently; whoever fills the item sets both.
struct TinfMunCarregaCollectionItem {
  int32_t cMunCarrega = 0;
  std::string xMunCarrega;
};
using TinfMunCarregaCollection = TColecao<TinfMunCarregaCollectionItem>;

struct TinfPercursoCollectionItem {
  std::string UFPer;
};
using TinfPercursoCollection = TColecao<TinfPercursoCollectionItem>;

// Fields set with {} start at the enumerator whose value is 0, so an unset one looks like a real
// choice, and reordering such an enum changes the default here. Several of these values, such as
// cUF, serie, nMDF and cMDF, are also part of the access key; changing one after the key is built
// puts the two out of step.
struct TIde {
  int32_t cUF = 0;
  TdfTipoAmbiente tpAmb{};
  TTipoEmitenteMDFe tpEmit{};
  // Unlike the enums around it, this one has an explicit value for none.
  TTipoTransportadorMDFe tpTransp = ttrNenhum;
  std::string mod;
  int32_t serie = 0;
  int32_t nMDF = 0;
  int32_t cMDF = 0;
  int32_t cDV = 0;
  TModalTransporteMDFe modal{};
  TDateTime dhEmi = 0;
  TdfTipoEmissao tpEmis{};
  TdfProcEmi procEmi{};
  std::string verProc;
  std::string UFIni;
  std::string UFFim;
  TinfMunCarregaCollection infMunCarrega;
  TinfPercursoCollection infPercurso;
  TDateTime dhIniViagem = 0;
  TdfIndicador indCanalVerde = inNao;
  TdfIndicador indCarregaPosterior = inNao;
};

struct TenderEmit {
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int32_t cMun = 0;
  std::string xMun;
  // A number, so leading zeros are lost: 01001-000 is held as 1001000 and must be padded back to
  // eight digits for display.
  int32_t CEP = 0;
  std::string UF;
  std::string fone;
  std::string email;
};

struct Temit {
  // One field for either document: 14 digits for a CNPJ, 11 for a CPF.
  std::string CNPJCPF;
  std::string IE;
  std::string xNome;
  std::string xFant;
  TenderEmit enderEmit;
};

// Road modal.

struct TinfCIOTCollectionItem {
  std::string CIOT;
  std::string CNPJCPF;
};
using TinfCIOTCollection = TColecao<TinfCIOTCollectionItem>;

// The group exists even without a contract; an empty number and a value of 0 are the sign that
// none was given.
struct TinfContrato {
  std::string NroContrato;
  double vContratoGlobal = 0;
};

struct TinfContratanteCollectionItem {
  std::string xNome;
  std::string CNPJCPF;
  std::string idEstrangeiro;  // in place of CNPJCPF when set
  TinfContrato infContrato;
};
using TinfContratanteCollection = TColecao<TinfContratanteCollectionItem>;

struct TCompCollectionItem {
  TTipoComponenteMDFe tpComp{};
  double vComp = 0;
  // Free description, meant for the "other" kind of component; GravaInfPag passes it on whatever
  // tpComp is.
  std::string xComp;
};
using TCompCollection = TColecao<TCompCollectionItem>;

struct TInfPrazoCollectionItem {
  // Not derived from the position in the list: the filling code numbers the instalments itself.
  int32_t nParcela = 0;
  TDateTime dVenc = 0;
  double vParcela = 0;
};
using TInfPrazoCollection = TColecao<TInfPrazoCollectionItem>;

// Three alternative destinations rather than four parts of one: bank with branch, CNPJIPEF, or
// PIX. The order of declaration is not the order of preference used by GravaInfPag.
struct TinfBanc {
  std::string codBanco;
  std::string codAgencia;
  std::string CNPJIPEF;
  std::string PIX;
};

struct TinfPagCollectionItem {
  std::string xNome;
  std::string CNPJCPF;
  // Used in place of CNPJCPF by the writer; a record read from an event may hold both.
  std::string idEstrangeiro;
  TCompCollection Comp;
  double vContrato = 0;
  // Starts at iadSim, and stays there when the record is read from an event.
  TIndicadorAltoDesempenhoMDFe indAltoDesemp = iadSim;
  // Decides whether infPrazo takes part in writing and reading.
  TIndicadorPagamentoMDFe indPag{};
  double vAdiant = 0;
  TdfIndicador indAntecipaAdiant = inNao;
  TInfPrazoCollection infPrazo;
  TTipoAntecipacaoMDFe tpAntecip = tanNenhum;
  TinfBanc infBanc;
};
using TinfPagCollection = TColecao<TinfPagCollectionItem>;

struct TdispCollectionItem {
  std::string CNPJForn;
  std::string CNPJPg;  // the payer's CNPJ or CPF
  std::string nCompra;
  double vValePed = 0;
  TTipoValePedagioMDFe tpValePed{};
};
using TdispCollection = TColecao<TdispCollectionItem>;

// Appears both in TinfANTT and directly in Trodo, one for each layout; filling one leaves the
// other empty.
struct TvalePed {
  TdispCollection disp;
  TCategoriaCombinacaoVeicularMDFe categCombVeic{};
};

struct TinfANTT {
  std::string RNTRC;
  TinfCIOTCollection infCIOT;
  TinfContratanteCollection infContratante;
  TvalePed valePed;
  TinfPagCollection infPag;
};

// Shared by the tractor and the trailers. tpProp has a value even when nobody set it, so empty
// text fields are what shows that no owner was given.
struct Tprop {
  std::string CNPJCPF;
  std::string RNTRC;
  std::string xNome;
  std::string IE;
  std::string UF;
  TdfTpProp tpProp{};
};

struct TcondutorCollectionItem {
  std::string xNome;
  std::string CPF;
};
using TcondutorCollection = TColecao<TcondutorCollectionItem>;

struct TveicTracao {
  std::string cInt;
  std::string placa;
  std::string RENAVAM;
  // Whole kilograms, like capKG, while capM3 is in whole cubic metres; a fraction is lost on
  // assignment.
  int32_t tara = 0;
  int32_t capKG = 0;
  int32_t capM3 = 0;
  Tprop prop;
  TcondutorCollection condutor;
  TdfTpRod tpRod{};
  TdfTpCar tpCar{};
  std::string UF;
};

// Repeats the fields of TveicTracao except condutor and tpRod. Neither type derives from the
// other, so a change to a common field has to be made in both.
struct TveicReboqueCollectionItem {
  std::string cInt;
  std::string placa;
  std::string RENAVAM;
  int32_t tara = 0;
  int32_t capKG = 0;
  int32_t capM3 = 0;
  Tprop prop;
  TdfTpCar tpCar{};
  std::string UF;
};
using TveicReboqueCollection = TColecao<TveicReboqueCollectionItem>;

// One seal; the same list type serves the road modal, the cargo units, the transport units and the
// manifest itself.
struct TlacresCollectionItem {
  std::string nLacre;
};
using TlacresCollection = TColecao<TlacresCollectionItem>;

// Keeps the fields of both layouts side by side, so a value such as RNTRC has a place here and
// another in infANTT.
struct Trodo {
  std::string RNTRC;
  std::string CIOT;  // layout 1.00
  TinfANTT infANTT;  // layout 3.00
  TveicTracao veicTracao;
  TveicReboqueCollection veicReboque;
  TvalePed valePed;  // layout 1.00
  std::string codAgPorto;
  TlacresCollection lacRodo;
};

// Air, water and rail modals.

struct Taereo {
  std::string nac;
  std::string matr;
  std::string nVoo;
  std::string cAerEmb;
  std::string cAerDes;
  TDateTime dVoo = 0;
};

struct TinfTermCarregCollectionItem {
  std::string cTermCarreg;
  std::string xTermCarreg;
};
using TinfTermCarregCollection = TColecao<TinfTermCarregCollectionItem>;

struct TinfTermDescarregCollectionItem {
  std::string cTermDescarreg;
  std::string xTermDescarreg;
};
using TinfTermDescarregCollection = TColecao<TinfTermDescarregCollectionItem>;

struct TinfEmbCombCollectionItem {
  std::string cEmbComb;
  std::string xBalsa;
};
using TinfEmbCombCollection = TColecao<TinfEmbCombCollectionItem>;

// An empty unit has just an id and a type; a loaded one, TinfUnidCargaCollectionItem, adds seals
// and a quantity.
struct TinfUnidCargaVaziaCollectionItem {
  std::string idUnidCargaVazia;
  TdfTpUnidCarga tpUnidCargaVazia{};
};
using TinfUnidCargaVaziaCollection = TColecao<TinfUnidCargaVaziaCollectionItem>;

struct TinfUnidTranspVaziaCollectionItem {
  std::string idUnidTranspVazia;
  TdfTpUnidTransp tpUnidTranspVazia{};
};
using TinfUnidTranspVaziaCollection = TColecao<TinfUnidTranspVaziaCollectionItem>;

struct Taquav {
  std::string CNPJAgeNav;  // layout 1.00
  std::string irin;        // layout 3.00
  std::string tpEmb;
  std::string cEmbar;
  std::string xEmbar;
  std::string nViag;
  std::string cPrtEmb;
  std::string cPrtDest;
  std::string prtTrans;  // layout 3.00
  TdfTpNav tpNav{};
  TinfTermCarregCollection infTermCarreg;
  TinfTermDescarregCollection infTermDescarreg;
  TinfEmbCombCollection infEmbComb;
  TinfUnidCargaVaziaCollection infUnidCargaVazia;
  TinfUnidTranspVaziaCollection infUnidTranspVazia;
};

struct TvagCollectionItem {
  double pesoBC = 0;
  double pesoR = 0;
  std::string tpVag;
  std::string serie;
  int32_t nVag = 0;
  // Stored as given, not taken from the item's index in vag.
  int32_t nSeq = 0;
  double TU = 0;
};
using TvagCollection = TColecao<TvagCollectionItem>;

struct Tferrov {
  std::string xPref;
  TDateTime dhTrem = 0;
  std::string xOri;
  std::string xDest;
  // Kept apart from the list: after three items are added to vag it is still 0 until it is set to
  // 3.
  int32_t qVag = 0;
  TvagCollection vag;
};

// Transported documents.

struct TinfUnidCargaCollectionItem {
  TdfTpUnidCarga tpUnidCarga{};
  std::string idUnidCarga;
  TlacresCollection lacUnidCarga;
  double qtdRat = 0;
};
using TinfUnidCargaCollection = TColecao<TinfUnidCargaCollectionItem>;

// A transport unit with the cargo units inside it, each level with its own seals and qtdRat.
// Despite the CTe in the alias below, the list is used by all five kinds of transported document.
struct TinfUnidTranspCollectionItem {
  TdfTpUnidTransp tpUnidTransp{};
  std::string idUnidTransp;
  TlacresCollection lacUnidTransp;
  TinfUnidCargaCollection infUnidCarga;
  double qtdRat = 0;
};
using TinfUnidTranspCTeCollection = TColecao<TinfUnidTranspCollectionItem>;

// Dangerous goods, attached to the documents known by an access key (CT-e, NF-e, MDF-e). The
// quantities are text, so they can carry a unit.
struct TPeriCollectionItem {
  std::string nONU;
  std::string xNomeAE;
  std::string xClaRisco;
  std::string grEmb;
  std::string qTotProd;
  std::string qVolTipo;
};
using TPeriCTeCollection = TColecao<TPeriCollectionItem>;

// Exists in every CT-e item; both quantities at 0 mean that no partial delivery was filled in.
struct TinfEntregaParcial {
  double qtdTotal = 0;
  double qtdParcial = 0;
};

struct TinfCTeCollectionItem {
  std::string chCTe;
  std::string SegCodBarra;
  std::string indReentrega;
  TinfUnidTranspCTeCollection infUnidTransp;
  TPeriCTeCollection peri;
  TinfEntregaParcial infEntregaParcial;
};
using TinfCTeCollection = TColecao<TinfCTeCollectionItem>;

// A document without an access key, identified by its number and series instead; infNF works the
// same way, with the issuer's CNPJ added.
struct TinfCTCollectionItem {
  std::string nCT;
  int32_t serie = 0;
  int32_t subser = 0;
  TDateTime dEmi = 0;
  double vCarga = 0;
  TinfUnidTranspCTeCollection infUnidTransp;
};
using TinfCTCollection = TColecao<TinfCTCollectionItem>;

struct TinfNFeCollectionItem {
  std::string chNFe;
  std::string SegCodBarra;
  std::string indReentrega;
  TinfUnidTranspCTeCollection infUnidTransp;
  TPeriCTeCollection peri;
};
using TinfNFeCollection = TColecao<TinfNFeCollectionItem>;

struct TinfNFCollectionItem {
  std::string CNPJ;
  std::string UF;
  int32_t nNF = 0;
  int32_t serie = 0;
  TDateTime dEmi = 0;
  double vNF = 0;
  int32_t PIN = 0;
  TinfUnidTranspCTeCollection infUnidTransp;
};
using TinfNFCollection = TColecao<TinfNFCollectionItem>;

struct TinfMDFeTranspCollectionItem {
  std::string chMDFe;
  std::string indReentrega;
  TinfUnidTranspCTeCollection infUnidTransp;
  TPeriCTeCollection peri;
};
using TinfMDFeTranspCollection = TColecao<TinfMDFeTranspCollectionItem>;

// Documents hang under the municipality where they are unloaded, with one list for each kind, so
// the documents of a manifest are found by walking two levels.
struct TinfMunDescargaCollectionItem {
  int32_t cMunDescarga = 0;
  std::string xMunDescarga;
  TinfCTeCollection infCTe;
  TinfCTCollection infCT;
  TinfNFeCollection infNFe;
  TinfNFCollection infNF;
  TinfMDFeTranspCollection infMDFeTransp;
};
using TinfMunDescargaCollection = TColecao<TinfMunDescargaCollectionItem>;

struct TinfDoc {
  TinfMunDescargaCollection infMunDescarga;
};

// Insurance, totals and the closing groups.

struct TAverCollectionItem {
  std::string nAver;
};
using TAverCollection = TColecao<TAverCollectionItem>;

struct TSegCollectionItem {
  TResponsavelSeguroMDFe respSeg{};
  // Belongs with respSeg, the party responsible for the insurance; the CNPJ below belongs with
  // xSeg, the insurer.
  std::string CNPJCPF;
  std::string xSeg;
  std::string CNPJ;
  std::string nApol;
  TAverCollection aver;
};
using TSegCollection = TColecao<TSegCollectionItem>;

// Nothing here adds up the lists: with 2 CT-e under one municipality and 3 under another, the
// filling code must store 5 in qCTe. cUnid is the unit of qCarga.
struct Ttot {
  int32_t qCTe = 0;
  int32_t qCT = 0;
  int32_t qNFe = 0;
  int32_t qNF = 0;
  int32_t qMDFe = 0;
  double vCarga = 0;
  TdfCUnid cUnid{};
  double qCarga = 0;
};

// A party allowed to obtain the XML of the manifest.
struct TautXMLCollectionItem {
  std::string CNPJCPF;
};
using TautXMLCollection = TColecao<TautXMLCollectionItem>;

struct TinfAdic {
  // Addressed to the tax authority, while infCpl is the taxpayer's own text.
  std::string infAdFisco;
  std::string infCpl;
};

// idCSRT and hashCSRT are what the reader found; the writer computes its own.
struct TinfRespTec {
  std::string CNPJ;
  std::string xContato;
  std::string email;
  std::string fone;
  int32_t idCSRT = 0;
  std::string hashCSRT;
};

struct TinfMDFeSupl {
  std::string qrCodMDFe;  // without the CDATA markers
};

// A place given by CEP or by coordinates in decimal degrees, south and west negative; zeros mean
// not set.
struct TinfLocal {
  int32_t CEP = 0;
  double latitude = 0;
  double longitude = 0;
};

struct TprodPred {
  TTipoCargaMDFe tpCarga{};
  std::string xProd;
  // Text, as is NCM, so that leading zeros survive.
  std::string cEAN;
  std::string NCM;
  TinfLocal infLocalCarrega;
  TinfLocal infLocalDescarrega;
};

class TMDFe {
 public:
  TinfMDFe infMDFe;
  TIde ide;
  Temit emit;
  Trodo rodo;  // all four modals exist; ide.modal says which one is written
  Taereo aereo;
  Taquav aquav;
  Tferrov ferrov;
  TinfDoc infDoc;
  TSegCollection seg;
  Ttot tot;
  TlacresCollection lacres;
  TautXMLCollection autXML;
  TinfAdic infAdic;
  TinfRespTec infRespTec;
  TinfMDFeSupl infMDFeSupl;
  TprodPred prodPred;
  TProcMDFe procMDFe;
  // A signature covers the content as it was signed, so changing a signed field afterwards makes
  // it invalid.
  TSignature Signature;
};

}  // namespace MDFe
