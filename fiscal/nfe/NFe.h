#pragma once
// The in-memory NF-e (model 55) or NFC-e (model 65): plain data that the
// forms and the reader fill and the writer and the DANFE read. It checks and
// computes nothing but its layout version and schema package. Each field is
// named after the tag that carries it; a field written under two tags keeps
// the older tag's name. Amounts, rates and quantities are exact with four
// decimals; unit values, the layout version and the cane totals are
// floating; dates are 0 when not set; a new object holds zeros, empty texts
// and each list's first member.
#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Colecao.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/core/ListaDona.h"
#include "fiscal/core/Signature.h"
#include "fiscal/nfe/ConversaoNFe.h"
#include "fiscal/nfe/ProcNFe.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

class TInfNFe {
public:
  std::string Id;  // "NFe" + the access key; the writer sets it
  double versao = 0;

  // versao, or 2.0 while it is not set: the writer and the reader take their
  // layout decisions from it.
  double VersaoEfetiva() const;
  // The attribute text versao="4.00" (two decimals; "2.00" while not set).
  std::string AtributoVersao() const;
};

// Identification.

struct TRefNF {
  int32_t cUF = 0;
  std::string AAMM;
  std::string CNPJ;
  int32_t mod = 0;
  int32_t serie = 0;
  int32_t nNF = 0;
};

struct TRefNFP {
  int32_t cUF = 0;
  std::string AAMM;
  std::string CNPJCPF;
  std::string IE;
  std::string mod;
  int32_t serie = 0;
  int32_t nNF = 0;
};

struct TRefECF {
  TdfModECF mod{};
  std::string nECF;
  std::string nCOO;
};

struct TNFrefCollectionItem {
  std::string refNFe;
  std::string refNFeSig;
  std::string refCTe;
  TRefNF refNF;
  TRefECF refECF;
  TRefNFP refNFP;
};
using TNFrefCollection = TColecao<TNFrefCollectionItem>;

// A government purchase ("gCompraGov"): written when tpEnteGov is set (1
// Union, 2 state, 3 Federal District, 4 municipality); tpOperGov 1 supply,
// 2 payment received.
struct TCompraGov {
  int32_t tpEnteGov = 0;
  Currency pRedutor;
  int32_t tpOperGov = 0;
  friend bool operator==(const TCompraGov&, const TCompraGov&) = default;
};

// The access keys of the advance-payment notes ("gPagAntecipado").
struct TrefNFeAntecipadoItem {
  std::string refNFe;
  friend bool operator==(const TrefNFeAntecipadoItem&, const TrefNFeAntecipadoItem&) = default;
};
using TrefNFeAntecipado = TColecao<TrefNFeAntecipadoItem>;

struct TIde {
  int32_t cUF = 0;
  int32_t cNF = 0;
  std::string natOp;
  TdfIndPag indPag{};  // written only before layout 4.00
  int32_t mod = 0;
  int32_t serie = 0;
  int32_t nNF = 0;
  TDateTime dEmi = 0;     // tag "dhEmi" from layout 3.00
  TDateTime dSaiEnt = 0;  // tag "dhSaiEnt" from layout 3.00
  TDateTime hSaiEnt = 0;  // layout 2.00 only
  TDateTime dPrevEntrega = 0;  // expected delivery date
  TdfTpNF tpNF{};
  TdfIdDest idDest{};
  int32_t cMunFG = 0;
  int32_t cMunFGIBS = 0;  // the IBS/CBS place of a sale away from the premises
  TNFrefCollection NFref;
  TCompraGov gCompraGov;
  TrefNFeAntecipado gPagAntecipado;
  TdfTipoImpressao tpImp{};
  TdfTipoEmissao tpEmis{};
  int32_t cDV = 0;
  TdfTipoAmbiente tpAmb{};
  TdfFinalidadeNFe finNFe{};
  std::string tpNFDebito;   // "01".."08" with a debit note
  std::string tpNFCredito;  // "01".."05" with a credit note
  TdfIndFinal indFinal{};
  TdfIndPres indPres{};
  TdfIndIntermed indIntermed{};
  TdfProcEmi procEmi{};
  std::string verProc;
  TDateTime dhCont = 0;
  std::string xJust;
  // The offsets dhEmi, dhSaiEnt and dhCont were read with.
  TFusoLido FusoEmi;
  TFusoLido FusoSaiEnt;
  TFusoLido FusoCont;
};

// Parties.

// The address of the issuer ("enderEmit") and of the recipient ("enderDest").
struct TEndereco {
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int32_t cMun = 0;
  std::string xMun;
  std::string UF;
  int32_t CEP = 0;
  int32_t cPais = 0;
  std::string xPais;
  std::string fone;
};
using TenderEmit = TEndereco;
using TenderDest = TEndereco;

struct TEmit {
  std::string CNPJCPF;
  std::string xNome;
  std::string xFant;
  ::TenderEmit enderEmit;  // :: where the MDF-e has a type of that name (using namespace MDFe)
  std::string IE;  // "ISENTO" allowed
  std::string IEST;
  std::string IM;
  std::string CNAE;
  TdfCRT CRT = rtRegimeNormal;
};

// Issue by a tax office.
struct TAvulsa {
  std::string CNPJ;
  std::string xOrgao;
  std::string matr;
  std::string xAgente;
  std::string fone;
  std::string UF;
  std::string nDAR;
  TDateTime dEmi = 0;
  Currency vDAR;
  std::string repEmi;
  TDateTime dPag = 0;
};

struct TDest {
  std::string CNPJCPF;
  std::string idEstrangeiro;
  std::string xNome;
  TenderDest enderDest;
  TdfIndIEDest indIEDest{};
  std::string IE;
  std::string ISUF;
  std::string IM;
  std::string email;
};

// The pick-up ("retirada") and the delivery ("entrega") place: a party and
// its address.
struct TLocal : TEndereco {
  std::string CNPJCPF;
  std::string xNome;
  std::string email;
  std::string IE;
};
using TRetirada = TLocal;
using TEntrega = TLocal;

struct TautXMLCollectionItem {
  std::string CNPJCPF;
};

class TautXMLCollection : private TListaDona<::TautXMLCollectionItem> {
public:
  ::TautXMLCollectionItem& CriaItemNFe() { return Acrescenta(); }
  ::TautXMLCollectionItem& PegaItemNFe(size_t Indice) const { return LeItem(Indice); }
  using TListaDona::Quantidade;
  using TListaDona::Limpa;
};

// Product details.

struct TAdiCollectionItem {
  int32_t nAdicao = 0;
  int32_t nSeqAdic = 0;
  std::string cFabricante;
  Currency vDescDI;
  std::string nDraw;
};
using TAdiCollection = TColecao<TAdiCollectionItem>;

// Import declaration.
struct TDICollectionItem {
  std::string nDI;
  TDateTime dDI = 0;
  std::string xLocDesemb;
  std::string UFDesemb;
  TDateTime dDesemb = 0;
  TdfTpViaTransp tpViaTransp{};
  Currency vAFRMM;
  TdfTpIntermedio tpIntermedio{};
  std::string CNPJ;
  std::string UFTerceiro;
  std::string cExportador;
  TAdiCollection adi;
};
using TDICollection = TColecao<TDICollectionItem>;

struct TNVECollectionItem {
  std::string NVE;
};
using TNVECollection = TColecao<TNVECollectionItem>;

// nDraw, then the fields of "exportInd".
struct TdetExportCollectionItem {
  std::string nDraw;
  std::string nRE;
  std::string chNFe;
  Currency qExport;
};
using TdetExportCollection = TColecao<TdetExportCollectionItem>;

struct TRastroCollectionItem {
  std::string nLote;
  Currency qLote;
  TDateTime dFab = 0;
  TDateTime dVal = 0;
  std::string cAgreg;
};
using TRastroCollection = TColecao<TRastroCollectionItem>;

// A new vehicle. The numeric-looking codes pot, cilin, pesoL, pesoB, tpComb,
// dist and cCorDENATRAN are text.
struct TveicProd {
  TdfTipoOperacao tpOp{};
  std::string chassi;
  std::string cCor;
  std::string xCor;
  std::string pot;
  std::string cilin;  // tag "CM3" in layout 2.00
  std::string pesoL;
  std::string pesoB;
  std::string nSerie;
  std::string tpComb;
  std::string nMotor;
  std::string CMT;  // tag "CMKG" in layout 2.00
  std::string dist;
  int32_t anoMod = 0;
  int32_t anoFab = 0;
  std::string tpPint;
  int32_t tpVeic = 0;
  int32_t espVeic = 0;
  std::string VIN;
  TdfCondicaoVeiculo condVeic{};
  std::string cMod;
  std::string cCorDENATRAN;
  int32_t lota = 0;
  int32_t tpRest = 0;
};

struct TmedCollectionItem {
  std::string cProdANVISA;
  std::string xMotivoIsencao;
  std::string nLote;
  Currency qLote;
  TDateTime dFab = 0;
  TDateTime dVal = 0;
  Currency vPMC;
};
using TmedCollection = TColecao<TmedCollectionItem>;

struct TarmaCollectionItem {
  TdfTipoArma tpArma{};
  std::string nSerie;
  std::string nCano;
  std::string descr;
};
using TarmaCollection = TColecao<TarmaCollectionItem>;

struct TCIDE {
  Currency qBCProd;
  Currency vAliqProd;
  Currency vCIDE;
};

struct TICMSComb {
  Currency vBCICMS;
  Currency vICMS;
  Currency vBCICMSST;
  Currency vICMSST;
};

struct TICMSInter {
  Currency vBCICMSSTDest;
  Currency vICMSSTDest;
};

struct TICMSCons {
  Currency vBCICMSSTCons;
  Currency vICMSSTCons;
  std::string UFCons;
};

// Pump meter readings.
struct Tencerrante {
  int32_t nBico = 0;
  int32_t nBomba = 0;
  int32_t nTanque = 0;
  Currency vEncIni;
  Currency vEncFin;
};

struct TorigCombCollectionItem {
  TdfIndImport indImport{};
  int32_t cUFOrig = 0;
  Currency pOrig;
};
using TorigCombCollection = TColecao<TorigCombCollectionItem>;

struct TComb {
  int32_t cProdANP = 0;
  Currency pMixGN;
  std::string descANP;
  Currency pGLP;
  Currency pGNn;
  Currency pGNi;
  Currency vPart;
  std::string CODIF;
  Currency qTemp;
  std::string UFCons;
  TCIDE CIDE;
  TICMSComb ICMSComb;
  TICMSInter ICMSInter;
  TICMSCons ICMSCons;
  Tencerrante encerrante;
  Currency pBio;
  TorigCombCollection origComb;
};

class TProd {
public:
  std::string cProd;
  int32_t nItem = 0;  // attribute nItem of "det"
  std::string cEAN;
  std::string xProd;
  std::string NCM;
  std::string EXTIPI;
  std::string CFOP;
  std::string uCom;
  Currency qCom;
  TDecimal vUnCom;
  Currency vProd;
  std::string cEANTrib;
  std::string uTrib;
  Currency qTrib;
  TDecimal vUnTrib;
  Currency vFrete;
  Currency vSeg;
  Currency vDesc;
  Currency vOutro;
  TdfIndTot indTot{};
  TDICollection DI;
  std::string xPed;
  std::string nItemPed;
  TdetExportCollection detExport;
  TRastroCollection rastro;
  TveicProd veicProd;
  TmedCollection med;
  TarmaCollection arma;
  TComb comb;
  std::string nRECOPI;
  std::string nFCI;
  TNVECollection NVE;
  std::string CEST;
  TdfIndEscala indEscala = esNenhum;  // empty code: not written
  std::string CNPJFab;
  std::string cBenef;
  std::string tpCredPresIBSZFM;  // "0".."4"; empty: not written
  bool indBemMovelUsado = false;
  std::string cBarra;
  std::string cBarraTrib;

  void AtribuiCFOP(std::string_view Valor) { CFOP = Valor; }
};

// Item taxes: every tax object exists on every item; the writer picks the
// groups from the situation codes and values.

// One flat object for every ICMS group of the layout.
struct TICMS {
  TdfOrig orig{};
  TdfCSTICMS CST{};
  TdfCSOSN CSOSN{};
  TdfModBC modBC{};
  Currency pRedBC;
  Currency vBC;
  Currency pICMS;
  Currency vICMS;
  TdfModBCST modBCST{};
  Currency pMVAST;
  Currency pRedBCST;
  Currency vBCST;
  Currency pICMSST;
  Currency vICMSST;
  std::string UFST;
  Currency pBCOp;
  Currency vBCSTRet;
  Currency vICMSSTRet;
  TdfMotDesICMS motDesICMS{};
  Currency pCredSN;
  Currency vCredICMSSN;
  Currency vBCSTDest;
  Currency vICMSSTDest;
  Currency vICMSDeson;
  Currency vICMSOp;
  Currency pDif;
  Currency vICMSDif;
  Currency vBCFCP;
  Currency pFCP;
  Currency vFCP;
  Currency vBCFCPST;
  Currency pFCPST;
  Currency vFCPST;
  Currency vBCFCPSTRet;
  Currency pFCPSTRet;
  Currency vFCPSTRet;
  Currency pST;
  Currency pRedBCEfet;
  Currency vBCEfet;
  Currency pICMSEfet;
  Currency vICMSEfet;
  Currency vICMSSubstituto;
  Currency vICMSSTDeson;
  TdfMotDesICMS motDesICMSST{};
  Currency vFCPDif;
  Currency vFCPEfet;
  Currency pFCPDif;
  Currency adRemICMS;
  Currency vICMSMono;
  Currency adRemICMSReten;
  Currency vICMSMonoReten;
  Currency vICMSMonoDif;
  Currency adRemICMSRet;
  Currency vICMSMonoRet;
  Currency qBCMono;
  Currency qBCMonoReten;
  Currency pRedAdRem;
  TdfMotRedAdRem motRedAdRem{};
  Currency vICMSMonoOp;
  Currency qBCMonoRet;
};

struct TIPI {
  std::string clEnq;
  std::string CNPJProd;
  std::string cSelo;
  int32_t qSelo = 0;
  std::string cEnq;
  TdfCSTIPI CST{};
  Currency vBC;
  Currency qUnid;
  Currency vUnid;
  Currency pIPI;
  Currency vIPI;
};

struct TII {
  Currency vBC;
  Currency vDespAdu;
  Currency vII;
  Currency vIOF;
};

struct TPIS {
  TdfCSTPIS CST{};
  Currency vBC;
  Currency pPIS;
  Currency vPIS;
  Currency qBCProd;
  Currency vAliqProd;
};

struct TPISST {
  Currency vBC;
  Currency pPIS;
  Currency qBCProd;
  Currency vAliqProd;
  Currency vPIS;
  TdfIndSomaPISST indSomaPISST{};
};

struct TCOFINS {
  TdfCSTCOFINS CST{};
  Currency vBC;
  Currency pCOFINS;
  Currency vCOFINS;
  Currency qBCProd;
  Currency vAliqProd;
};

struct TCOFINSST {
  Currency vBC;
  Currency pCOFINS;
  Currency qBCProd;
  Currency vAliqProd;
  Currency vCOFINS;
  TdfIndSomaCOFINSST indSomaCOFINSST{};
};

struct TISSQN {
  Currency vBC;
  Currency vAliq;
  Currency vISSQN;
  int32_t cMunFG = 0;
  std::string cListServ;
  TdfCSitTribISSQN cSitTrib{};
  Currency vDeducao;
  Currency vOutro;
  Currency vDescIncond;
  Currency vDescCond;
  Currency vISSRet;
  TdfIndISS indISS{};
  std::string cServico;
  int32_t cMun = 0;
  int32_t cPais = 0;
  std::string nProcesso;
  TdfIndIncentivo indIncentivo{};
};

// The interstate ICMS shares of a sale to a final consumer.
struct TICMSUFDest {
  Currency vBCUFDest;
  Currency vBCFCPUFDest;
  Currency pFCPUFDest;
  Currency pICMSUFDest;
  Currency pICMSInter;
  Currency pICMSInterPart;
  Currency vFCPUFDest;
  Currency vICMSUFDest;
  Currency vICMSUFRemet;
};

// The tax reform's taxes of an item (package PL_010). Optional groups are
// written when a value of theirs is above zero.

// The Selective Tax ("IS"): written when CSTIS is set; its values when vBCIS,
// pIS or vIS is above zero, the unit pair when uTrib is set.
struct TIS {
  std::string CSTIS;
  std::string cClassTribIS;
  Currency vBCIS;
  Currency pIS;
  Currency pISEspec;
  std::string uTrib;
  Currency qTrib;
  Currency vIS;
  friend bool operator==(const TIS&, const TIS&) = default;
};

struct TDifRTC {
  Currency pDif;
  Currency vDif;
  friend bool operator==(const TDifRTC&, const TDifRTC&) = default;
};

struct TRedRTC {
  Currency pRedAliq;
  Currency pAliqEfet;
  friend bool operator==(const TRedRTC&, const TRedRTC&) = default;
};

// One share of the IBS or the CBS: its rate ("pIBSUF", "pIBSMun", "pCBS"),
// deferral ("gDif"), returned tax ("gDevTrib"), reduction ("gRed") and value
// ("vIBSUF", "vIBSMun", "vCBS").
struct TParcelaIBSCBS {
  Currency pAliq;
  TDifRTC gDif;
  Currency vDevTrib;
  TRedRTC gRed;
  Currency vTrib;
  friend bool operator==(const TParcelaIBSCBS&, const TParcelaIBSCBS&) = default;
};

// The regular taxation a condition would bring back: written when CSTReg is set.
struct TTribRegular {
  std::string CSTReg;
  std::string cClassTribReg;
  Currency pAliqEfetRegIBSUF;
  Currency vTribRegIBSUF;
  Currency pAliqEfetRegIBSMun;
  Currency vTribRegIBSMun;
  Currency pAliqEfetRegCBS;
  Currency vTribRegCBS;
  friend bool operator==(const TTribRegular&, const TTribRegular&) = default;
};

// The taxes a government purchase would have borne without its reduction.
struct TTribCompraGov {
  Currency pAliqIBSUF;
  Currency vTribIBSUF;
  Currency pAliqIBSMun;
  Currency vTribIBSMun;
  Currency pAliqCBS;
  Currency vTribCBS;
  friend bool operator==(const TTribCompraGov&, const TTribCompraGov&) = default;
};

struct TgIBSCBS {
  Currency vBC;
  TParcelaIBSCBS gIBSUF;
  TParcelaIBSCBS gIBSMun;
  Currency vIBS;
  TParcelaIBSCBS gCBS;
  TTribRegular gTribRegular;
  TTribCompraGov gTribCompraGov;  // written when pAliqIBSUF, pAliqIBSMun or pAliqCBS is above zero
  friend bool operator==(const TgIBSCBS&, const TgIBSCBS&) = default;
};

// Single-phase taxation ("gIBSCBSMono"): each part written when its
// quantity (or deferral rate) is above zero.
struct TIBSCBSMono {
  Currency qBCMono;
  Currency adRemIBS;
  Currency adRemCBS;
  Currency vIBSMono;
  Currency vCBSMono;
  Currency qBCMonoReten;
  Currency adRemIBSReten;
  Currency vIBSMonoReten;
  Currency adRemCBSReten;
  Currency vCBSMonoReten;
  Currency qBCMonoRet;
  Currency adRemIBSRet;
  Currency vIBSMonoRet;
  Currency adRemCBSRet;
  Currency vCBSMonoRet;
  Currency pDifIBS;
  Currency vIBSMonoDif;
  Currency pDifCBS;
  Currency vCBSMonoDif;
  Currency vTotIBSMonoItem;
  Currency vTotCBSMonoItem;
  friend bool operator==(const TIBSCBSMono&, const TIBSCBSMono&) = default;
};

// "gTransfCred" and "gAjusteCompet" (competApur "AAAA-MM").
struct TValoresIBSCBS {
  std::string competApur;
  Currency vIBS;
  Currency vCBS;
  friend bool operator==(const TValoresIBSCBS&, const TValoresIBSCBS&) = default;
};

struct TEstornoCred {
  Currency vIBSEstCred;
  Currency vCBSEstCred;
  friend bool operator==(const TEstornoCred&, const TEstornoCred&) = default;
};

// A presumed credit of the IBS or the CBS: vCredPresCondSus is written
// instead of vCredPres when above zero.
struct TCredPresRTC {
  Currency pCredPres;
  Currency vCredPres;
  Currency vCredPresCondSus;
  friend bool operator==(const TCredPresRTC&, const TCredPresRTC&) = default;
};

// "gCredPresOper": each credit written when its rate is above zero.
struct TCredPresOper {
  Currency vBCCredPres;
  std::string cCredPres;
  TCredPresRTC gIBSCredPres;
  TCredPresRTC gCBSCredPres;
  friend bool operator==(const TCredPresOper&, const TCredPresOper&) = default;
};

struct TCredPresIBSZFM {
  std::string competApur;
  std::string tpCredPresIBSZFM;
  Currency vCredPresIBSZFM;
  friend bool operator==(const TCredPresIBSZFM&, const TCredPresIBSZFM&) = default;
};

// The one group of the layout's first choice that the item carries.
enum TGrupoIBSCBS : uint8_t { giNenhum, giIBSCBS, giMono, giTransfCred, giAjusteCompet };
// The presumed-credit group of the layout's second choice.
enum TGrupoCredPres : uint8_t { gcNenhum, gcOper, gcIBSZFM };

// "IBSCBS": written when CST is set.
struct TIBSCBS {
  std::string CST;         // three digits
  std::string cClassTrib;  // six digits
  bool indDoacao = false;
  TGrupoIBSCBS Grupo = giNenhum;
  TgIBSCBS gIBSCBS;
  TIBSCBSMono gIBSCBSMono;
  TValoresIBSCBS gTransfCred;
  TValoresIBSCBS gAjusteCompet;
  TEstornoCred gEstornoCred;  // written when a value is above zero
  TGrupoCredPres CredPres = gcNenhum;
  TCredPresOper gCredPresOper;
  TCredPresIBSZFM gCredPresIBSZFM;
  friend bool operator==(const TIBSCBS&, const TIBSCBS&) = default;
};

struct TImposto {
  Currency vTotTrib;  // approximate total of the item's taxes
  TICMS ICMS;
  TIPI IPI;
  TII II;
  TPIS PIS;
  TPISST PISST;
  TCOFINS COFINS;
  TCOFINSST COFINSST;
  TISSQN ISSQN;
  TICMSUFDest ICMSUFDest;
  TIS IS;
  TIBSCBS IBSCBS;
};

// Item lines.

// An observation: xCampo is written as an attribute.
struct TobsItem {
  std::string xCampo;
  std::string xTexto;
};

struct TDetCollectionItem {
  TProd prod;
  TImposto imposto;
  Currency pDevol;  // group "impostoDevol"
  Currency vIPIDevol;
  std::string infAdProd;
  TobsItem obsCont;
  TobsItem obsFisco;
  Currency vItem;           // the item's part of the total; written when above zero
  std::string chaveAcesso;  // "DFeReferenciado": the item of another document
  int32_t nItemReferenciado = 0;
};
using TDetCollection = TColecao<TDetCollectionItem>;

// Totals.

struct TICMSTot {
  Currency vBC;
  Currency vICMS;
  Currency vICMSDeson;
  Currency vFCPUFDest;
  Currency vICMSUFDest;
  Currency vICMSUFRemet;
  Currency vFCP;
  Currency vBCST;
  Currency vST;
  Currency vFCPST;
  Currency vFCPSTRet;
  Currency vProd;
  Currency vFrete;
  Currency vSeg;
  Currency vDesc;
  Currency vII;
  Currency vIPI;
  Currency vIPIDevol;
  Currency vPIS;
  Currency vCOFINS;
  Currency vOutro;
  Currency vNF;
  Currency vTotTrib;
  Currency vICMSMono;
  Currency vICMSMonoReten;
  Currency vICMSMonoRet;
  Currency qBCMono;
  Currency qBCMonoReten;
  Currency qBCMonoRet;
};

struct TISSQNtot {
  Currency vServ;
  Currency vBC;
  Currency vISS;
  Currency vPIS;
  Currency vCOFINS;
  TDateTime dCompet = 0;
  Currency vDeducao;
  Currency vOutro;
  Currency vDescIncond;
  Currency vDescCond;
  Currency vISSRet;
  TdfCRegTribISSQN cRegTrib{};
};

struct TretTrib {
  Currency vRetPIS;
  Currency vRetCOFINS;
  Currency vRetCSLL;
  Currency vBCIRRF;
  Currency vIRRF;
  Currency vBCRetPrev;
  Currency vRetPrev;
};

struct TTotaisParcelaRTC {
  Currency vDif;
  Currency vDevTrib;
  Currency vTrib;  // "vIBSUF", "vIBSMun", "vCBS"
  friend bool operator==(const TTotaisParcelaRTC&, const TTotaisParcelaRTC&) = default;
};

// "IBSCBSTot": written when an item carries "IBSCBS"; its "gIBS" and "gCBS"
// when an item carries "gIBSCBS", "gMono" when one carries "gIBSCBSMono",
// "gEstornoCred" when one carries that group.
struct TIBSCBSTot {
  Currency vBCIBSCBS;
  TTotaisParcelaRTC gIBSUF;
  TTotaisParcelaRTC gIBSMun;
  Currency vIBS;
  Currency vCredPresIBS;
  Currency vCredPresCondSusIBS;
  TTotaisParcelaRTC gCBS;
  Currency vCredPresCBS;
  Currency vCredPresCondSusCBS;
  Currency vIBSMono;
  Currency vCBSMono;
  Currency vIBSMonoReten;
  Currency vCBSMonoReten;
  Currency vIBSMonoRet;
  Currency vCBSMonoRet;
  Currency vIBSEstCred;
  Currency vCBSEstCred;
  friend bool operator==(const TIBSCBSTot&, const TIBSCBSTot&) = default;
};

// Stored as given: the model does not add the items up.
struct TTotal {
  TICMSTot ICMSTot;
  TISSQNtot ISSQNtot;
  TretTrib retTrib;
  Currency vIS;  // "ISTot", written when an item carries "IS"
  TIBSCBSTot IBSCBSTot;
  Currency vNFTot;  // written when above zero
};

// Transport.

struct TTransporta {
  std::string CNPJCPF;
  std::string xNome;
  std::string IE;
  std::string xEnder;
  std::string xMun;
  std::string UF;
};

// ICMS withheld on the transport service.
struct TretTransp {
  Currency vServ;
  Currency vBCRet;
  Currency pICMSRet;
  Currency vICMSRet;
  std::string CFOP;
  std::string cMunFG;
};

// The towing vehicle ("veicTransp") and each trailer ("reboque").
struct TVeiculo {
  std::string placa;
  std::string UF;
  std::string RNTC;
};
using TveicTransp = TVeiculo;
using TreboqueCollectionItem = TVeiculo;
using TreboqueCollection = TColecao<TreboqueCollectionItem>;

struct TLacresCollectionItem {
  std::string nLacre;
};
using TLacresCollection = TColecao<TLacresCollectionItem>;

struct TVolCollectionItem {
  int32_t qVol = 0;
  std::string esp;
  std::string marca;
  std::string nVol;
  Currency pesoL;
  Currency pesoB;
  TLacresCollection lacres;
};
using TVolCollection = TColecao<TVolCollectionItem>;

struct TTransp {
  TdfModalidadeFrete modFrete{};
  TTransporta transporta;
  TretTransp retTransp;
  TveicTransp veicTransp;
  TVolCollection vol;
  TreboqueCollection reboque;
  std::string vagao;
  std::string balsa;
};

// Billing.

struct TFat {
  std::string nFat;
  Currency vOrig;
  Currency vDesc;
  Currency vLiq;
};

struct TDupCollectionItem {
  std::string nDup;
  TDateTime dVenc = 0;
  Currency vDup;
};
using TDupCollection = TColecao<TDupCollectionItem>;

struct TCobr {
  TFat fat;
  TDupCollection dup;
};

// Payment.

// tBand and indPag start without a code, so the writer leaves them out.
struct TpagCollectionItem {
  TdfTPag tPag{};
  std::string xPag;
  Currency vPag;
  TdfTpIntegra tpIntegra{};  // group "card"
  std::string CNPJ;
  TdfTBand tBand = bdVazio;
  std::string cAut;
  TdfIndPag indPag = pgSemIndicacao;
};

// The payment details ("detPag") and the change given.
class TpagCollection : public TColecao<TpagCollectionItem> {
public:
  Currency vTroco;
};

// Intermediary, additional information and the closing groups.

struct TinfIntermed {
  std::string CNPJ;
  std::string idCadIntTran;
};

using TobsContCollectionItem = TobsItem;
using TobsContCollection = TColecao<TobsContCollectionItem>;
using TobsFiscoCollectionItem = TobsItem;
using TobsFiscoCollection = TColecao<TobsFiscoCollectionItem>;

struct TprocRefCollectionItem {
  std::string nProc;
  TdfIndProc indProc{};
  TdfTipoAtoConcessorio tpAto{};
};
using TprocRefCollection = TColecao<TprocRefCollectionItem>;

struct TInfAdic {
  std::string infAdFisco;
  std::string infCpl;
  TobsContCollection obsCont;
  TobsFiscoCollection obsFisco;
  TprocRefCollection procRef;
};

struct TExporta {
  std::string UFEmbarq;    // layout 2.00
  std::string xLocEmbarq;  // layout 2.00
  std::string UFSaidaPais;
  std::string xLocExporta;
  std::string xLocDespacho;
};

struct TCompra {
  std::string xNEmp;
  std::string xPed;
  std::string xCont;
};

// A day's cane supply. The layout gives the quantity ten decimals.
struct TForDiaCollectionItem {
  int32_t dia = 0;
  TDecimal qtde;
};
using TForDiaCollection = TColecao<TForDiaCollectionItem>;

struct TDeducCollectionItem {
  std::string xDed;
  Currency vDed;
};
using TDeducCollection = TColecao<TDeducCollectionItem>;

struct TCana {
  std::string safra;
  std::string ref;
  TForDiaCollection forDia;
  double qTotMes = 0;
  double qTotAnt = 0;
  double qTotGer = 0;
  TDeducCollection deduc;
  Currency vFor;
  Currency vTotDed;
  Currency vLiqFor;
};

// idCSRT and hashCSRT are written from the writer's settings; the reader
// keeps what the file holds.
struct TinfRespTec {
  std::string CNPJ;
  std::string xContato;
  std::string email;
  std::string fone;
  int32_t idCSRT = 0;
  std::string hashCSRT;
};

// NFC-e supplementary information.
struct TinfNFeSupl {
  std::string qrCode;  // without a CDATA wrapper
  std::string urlChave;
};

// The schema package a note is written on and validated against: PL_010
// (the tax reform's groups) for a note of layout 4.00 issued from 2026-01-01,
// PL_009 for any other; the reform's groups are written only on PL_010.
enum TPacoteNFe : uint8_t { pnPL009, pnPL010 };
class TNFe;
TPacoteNFe PacoteDaNFe(const TNFe& NFe);
// The folder of the package's schemas inside the NF-e schemas folder.
std::string_view SubpastaDoPacote(TPacoteNFe Pacote);

// The document root. Writing it replaces infNFe.Id and ide.cDV and ide.cNF
// by those of the access key built from the identification and issuer.
class TNFe {
public:
  TNFe();

  TInfNFe infNFe;
  ::TIde ide;
  TEmit emit;
  TAvulsa avulsa;
  TDest dest;
  TRetirada retirada;
  TEntrega entrega;
  ::TautXMLCollection autXML;
  TDetCollection det;
  TTotal total;
  TCobr cobr;
  TpagCollection pag;
  TTransp transp;
  TinfIntermed infIntermed;
  TInfAdic infAdic;
  TExporta exporta;
  TCompra compra;
  TCana cana;
  TinfNFeSupl infNFeSupl;
  TSignature Signature;
  TProcNFe procNFe;
  ::TinfRespTec infRespTec;
};
