#pragma once
// The consumption-reform taxes of a document item: IBS (the state's and the
// municipality's parts), CBS and the Selective Tax (IS), with the document's
// totals. The fields are named as the NF-e groups that carry them. Rates,
// reductions and shares are percentages at four decimals (0.9 is 0,9 %);
// every money value is rounded once, half-up, to the cent, per item; the
// totals are sums of the items' rounded values.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

// Its own namespace: the NF-e model (fiscal/nfe/NFe.h) names its groups alike.
namespace CalculoReforma {

struct ETributosReforma : std::runtime_error {
  using runtime_error::runtime_error;
};

// One row of the rates-by-year settings. Tributo is "CBS", "IBSUF", "IBSMUN"
// or "IS"; ClasseIS names the product class of an IS rate, empty otherwise.
struct TAliquotaReforma {
  int Ano = 0;
  std::string Tributo;
  std::string ClasseIS;
  Currency Aliquota;
};

// A classification code as registered: the shares of rate reduction of the
// IBS and of the CBS and the deferred share apply when their flag is set.
struct TClassificacaoTributaria {
  std::string CST, cClassTrib;
  bool Reducao = false, Diferimento = false;
  Currency pRedIBS, pRedCBS, pDif;
};

// Whether the item's IBSCBS group carries the rates and values (gIBSCBS):
// full and uniform taxation, reductions, fixed rates, deferral and
// suspension; exemption, immunity and the other kinds write only the codes.
bool CstTemGrupoIBSCBS(std::string_view CST);
// Suspension: the rates are written, the tax is not due.
bool CstSuspende(std::string_view CST);

struct TDocumentoReforma {
  TDateTime DataEmissao = 0;
  // A Simples Nacional company (CRT 1, 2 or 4) writes no group before its start date.
  bool SimplesNacional = false;
  TDateTime InicioSimplesNacional = 0;
  // A government purchase: the share by which the buyer's rates are reduced.
  std::optional<Currency> pRedutorCompraGov;
};

struct TItemReforma {
  Currency vProd, vServ, vFrete, vSeg, vOutro, vII, vDesc;
  Currency vPIS, vCOFINS, vICMS, vICMSUFDest, vFCP, vFCPUFDest, vICMSMono, vISSQN;
  TClassificacaoTributaria Classificacao;
  // The share of each tax given back to the buyer, when the law returns it.
  Currency pDevTribIBS, pDevTribCBS;
  // The product class of the IS; empty when the item bears no IS.
  std::string ClasseIS, CSTIS, cClassTribIS;
};

struct TgDif {
  Currency pDif, vDif;
};
struct TgDevTrib {
  Currency vDevTrib;
};
struct TgRed {
  Currency pRedAliq, pAliqEfet;
};
struct TgIBSUF {
  Currency pIBSUF;
  std::optional<TgDif> gDif;
  std::optional<TgDevTrib> gDevTrib;
  std::optional<TgRed> gRed;
  Currency vIBSUF;
};
struct TgIBSMun {
  Currency pIBSMun;
  std::optional<TgDif> gDif;
  std::optional<TgDevTrib> gDevTrib;
  std::optional<TgRed> gRed;
  Currency vIBSMun;
};
struct TgCBS {
  Currency pCBS;
  std::optional<TgDif> gDif;
  std::optional<TgDevTrib> gDevTrib;
  std::optional<TgRed> gRed;
  Currency vCBS;
};
// What the government buyer would owe without the reduction of its rates.
struct TgTribCompraGov {
  Currency pAliqIBSUF, vTribIBSUF, pAliqIBSMun, vTribIBSMun, pAliqCBS, vTribCBS;
};
struct TgIBSCBS {
  Currency vBC;
  TgIBSUF gIBSUF;
  TgIBSMun gIBSMun;
  Currency vIBS;
  TgCBS gCBS;
  std::optional<TgTribCompraGov> gTribCompraGov;
};
struct TIBSCBS {
  std::string CST, cClassTrib;
  std::optional<TgIBSCBS> gIBSCBS;
};
struct TIS {
  std::string CSTIS, cClassTribIS;
  Currency vBCIS, pIS, vIS;
};
// IBSCBS empty: the item writes no reform group.
struct TTributosReformaItem {
  std::optional<TIBSCBS> IBSCBS;
  std::optional<TIS> IS;
};

struct TgIBSUFTot {
  Currency vDif, vDevTrib, vIBSUF;
};
struct TgIBSMunTot {
  Currency vDif, vDevTrib, vIBSMun;
};
struct TgIBSTot {
  TgIBSUFTot gIBSUF;
  TgIBSMunTot gIBSMun;
  Currency vIBS;
};
struct TgCBSTot {
  Currency vDif, vDevTrib, vCBS;
};
struct TIBSCBSTot {
  Currency vBCIBSCBS;
  TgIBSTot gIBS;
  TgCBSTot gCBS;
};
struct TISTot {
  Currency vIS;
};
// Each group is present when some item has it.
struct TTotaisReforma {
  std::optional<TIBSCBSTot> IBSCBSTot;
  std::optional<TISTot> ISTot;
};

// The rate of Tributo (and ClasseIS) for Ano; raises ETributosReforma naming
// the missing rate when the settings have none.
Currency AliquotaReformaDoAno(const std::vector<TAliquotaReforma>& Aliquotas, int Ano, std::string_view Tributo,
                              std::string_view ClasseIS = {});

// vProd + vServ + vFrete + vSeg + vOutro + vII + IS - vDesc - vPIS - vCOFINS
// - vICMS - vICMSUFDest - vFCP - vFCPUFDest - vICMSMono - vISSQN.
Currency BaseIBSCBS(const TItemReforma& Item, Currency vIS);

TTributosReformaItem CalculaTributosReforma(const TDocumentoReforma& Documento, const TItemReforma& Item,
                                            const std::vector<TAliquotaReforma>& Aliquotas);
TTotaisReforma TotalizaTributosReforma(const std::vector<TTributosReformaItem>& Itens);

}  // namespace CalculoReforma
