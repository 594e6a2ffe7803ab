#include "regras/impostos/TributosReforma.h"

#include <algorithm>
#include <iterator>

#include "platform/base/Decimal.h"

namespace CalculoReforma {

namespace {

const Currency Cem(100);

std::string NomeDoTributo(std::string_view Tributo, std::string_view ClasseIS) {
  if (Tributo == "CBS") return "da CBS";
  if (Tributo == "IBSUF") return "do IBS da UF";
  if (Tributo == "IBSMUN") return "do IBS do município";
  return "do IS da classe " + std::string(ClasseIS);
}

// Rate x (1 - reduction) x (1 - government reducer), exact, rounded once at four decimals.
Currency AliquotaEfetiva(Currency Aliquota, Currency Reducao, Currency Redutor) {
  const TDecimal Fatores =
      TDecimal::Produto(TDecimal::DeCurrency(Cem - Reducao), TDecimal::DeCurrency(Cem - Redutor), 8);
  return TDecimal::Proporcao(TDecimal::DeCurrency(Aliquota), Fatores, TDecimal(10000, 0), 4).ParaCurrency();
}

Currency ValorDaTaxa(Currency Taxa, Currency Valor) { return Currency::Percentual(Taxa, Valor, 2); }

// One of gIBSUF, gIBSMun and gCBS, before its fields get the layout's names.
struct TParcela {
  Currency Aliquota;
  std::optional<TgDif> gDif;
  std::optional<TgDevTrib> gDevTrib;
  std::optional<TgRed> gRed;
  Currency Valor;
  Currency AliquotaSemRedutor, ValorSemRedutor;
};

TParcela CalculaParcela(Currency Base, Currency Aliquota, const TClassificacaoTributaria& Classificacao,
                        Currency Reducao, Currency pDevTrib, const std::optional<Currency>& Redutor) {
  TParcela P;
  P.Aliquota = Aliquota;
  if (CstSuspende(Classificacao.CST)) return P;
  const Currency Reduzida = Classificacao.Reducao ? Reducao : Currency();
  Currency Efetiva = Aliquota;
  if (Classificacao.Reducao || Redutor) {
    Efetiva = AliquotaEfetiva(Aliquota, Reduzida, Redutor.value_or(Currency()));
    P.gRed = TgRed{.pRedAliq = Reduzida, .pAliqEfet = Efetiva};
  }
  P.AliquotaSemRedutor = AliquotaEfetiva(Aliquota, Reduzida, Currency());
  P.ValorSemRedutor = ValorDaTaxa(P.AliquotaSemRedutor, Base);
  const Currency Bruto = ValorDaTaxa(Efetiva, Base);
  P.Valor = Bruto;
  if (Classificacao.Diferimento) {
    P.gDif = TgDif{.pDif = Classificacao.pDif, .vDif = ValorDaTaxa(Classificacao.pDif, Bruto)};
    P.Valor -= P.gDif->vDif;
  }
  if (pDevTrib > Currency()) {
    P.gDevTrib = TgDevTrib{.vDevTrib = ValorDaTaxa(pDevTrib, Bruto)};
    P.Valor -= P.gDevTrib->vDevTrib;
  }
  return P;
}

std::optional<TIS> CalculaIS(int Ano, const TItemReforma& Item, const std::vector<TAliquotaReforma>& Aliquotas) {
  if (Item.ClasseIS.empty()) return std::nullopt;
  TIS IS{.CSTIS = Item.CSTIS, .cClassTribIS = Item.cClassTribIS};
  IS.vBCIS = Item.vProd + Item.vServ + Item.vFrete + Item.vSeg + Item.vOutro - Item.vDesc;
  IS.pIS = AliquotaReformaDoAno(Aliquotas, Ano, "IS", Item.ClasseIS);
  IS.vIS = ValorDaTaxa(IS.pIS, IS.vBCIS);
  return IS;
}

Currency Dif(const std::optional<TgDif>& G) { return G ? G->vDif : Currency(); }
Currency Dev(const std::optional<TgDevTrib>& G) { return G ? G->vDevTrib : Currency(); }

}  // namespace

bool CstTemGrupoIBSCBS(std::string_view CST) {
  static constexpr std::string_view ComGrupo[] = {"000", "010", "011", "200", "210", "220",
                                                  "221", "222", "510", "515", "550"};
  return std::find(std::begin(ComGrupo), std::end(ComGrupo), CST) != std::end(ComGrupo);
}

bool CstSuspende(std::string_view CST) { return CST == "550"; }

Currency AliquotaReformaDoAno(const std::vector<TAliquotaReforma>& Aliquotas, int Ano, std::string_view Tributo,
                              std::string_view ClasseIS) {
  const auto Linha = std::find_if(Aliquotas.begin(), Aliquotas.end(), [&](const TAliquotaReforma& A) {
    return A.Ano == Ano && A.Tributo == Tributo && A.ClasseIS == ClasseIS;
  });
  if (Linha == Aliquotas.end())
    throw ETributosReforma("Não há alíquota " + NomeDoTributo(Tributo, ClasseIS) + " cadastrada para o ano de " +
                           std::to_string(Ano) + ".");
  return Linha->Aliquota;
}

Currency BaseIBSCBS(const TItemReforma& I, Currency vIS) {
  return I.vProd + I.vServ + I.vFrete + I.vSeg + I.vOutro + I.vII + vIS - I.vDesc - I.vPIS - I.vCOFINS - I.vICMS -
         I.vICMSUFDest - I.vFCP - I.vFCPUFDest - I.vICMSMono - I.vISSQN;
}

TTributosReformaItem CalculaTributosReforma(const TDocumentoReforma& Documento, const TItemReforma& Item,
                                            const std::vector<TAliquotaReforma>& Aliquotas) {
  TTributosReformaItem R;
  if (Documento.SimplesNacional && Documento.DataEmissao < Documento.InicioSimplesNacional) return R;
  const int Ano = DecodeDate(Documento.DataEmissao).Ano;
  R.IS = CalculaIS(Ano, Item, Aliquotas);
  const TClassificacaoTributaria& C = Item.Classificacao;
  R.IBSCBS = TIBSCBS{.CST = C.CST, .cClassTrib = C.cClassTrib};
  if (!CstTemGrupoIBSCBS(C.CST)) return R;

  TgIBSCBS G;
  G.vBC = BaseIBSCBS(Item, R.IS ? R.IS->vIS : Currency());
  const auto& Redutor = Documento.pRedutorCompraGov;
  const TParcela UF =
      CalculaParcela(G.vBC, AliquotaReformaDoAno(Aliquotas, Ano, "IBSUF"), C, C.pRedIBS, Item.pDevTribIBS, Redutor);
  const TParcela Mun =
      CalculaParcela(G.vBC, AliquotaReformaDoAno(Aliquotas, Ano, "IBSMUN"), C, C.pRedIBS, Item.pDevTribIBS, Redutor);
  const TParcela CBS =
      CalculaParcela(G.vBC, AliquotaReformaDoAno(Aliquotas, Ano, "CBS"), C, C.pRedCBS, Item.pDevTribCBS, Redutor);
  G.gIBSUF = {.pIBSUF = UF.Aliquota, .gDif = UF.gDif, .gDevTrib = UF.gDevTrib, .gRed = UF.gRed, .vIBSUF = UF.Valor};
  G.gIBSMun = {
      .pIBSMun = Mun.Aliquota, .gDif = Mun.gDif, .gDevTrib = Mun.gDevTrib, .gRed = Mun.gRed, .vIBSMun = Mun.Valor};
  G.vIBS = UF.Valor + Mun.Valor;
  G.gCBS = {.pCBS = CBS.Aliquota, .gDif = CBS.gDif, .gDevTrib = CBS.gDevTrib, .gRed = CBS.gRed, .vCBS = CBS.Valor};
  if (Redutor)
    G.gTribCompraGov = TgTribCompraGov{.pAliqIBSUF = UF.AliquotaSemRedutor,
                                       .vTribIBSUF = UF.ValorSemRedutor,
                                       .pAliqIBSMun = Mun.AliquotaSemRedutor,
                                       .vTribIBSMun = Mun.ValorSemRedutor,
                                       .pAliqCBS = CBS.AliquotaSemRedutor,
                                       .vTribCBS = CBS.ValorSemRedutor};
  R.IBSCBS->gIBSCBS = G;
  return R;
}

TTotaisReforma TotalizaTributosReforma(const std::vector<TTributosReformaItem>& Itens) {
  TTotaisReforma T;
  for (const TTributosReformaItem& I : Itens) {
    if (I.IS) {
      if (!T.ISTot) T.ISTot.emplace();
      T.ISTot->vIS += I.IS->vIS;
    }
    if (!I.IBSCBS) continue;
    if (!T.IBSCBSTot) T.IBSCBSTot.emplace();
    if (!I.IBSCBS->gIBSCBS) continue;
    const TgIBSCBS& G = *I.IBSCBS->gIBSCBS;
    TIBSCBSTot& S = *T.IBSCBSTot;
    S.vBCIBSCBS += G.vBC;
    S.gIBS.gIBSUF.vDif += Dif(G.gIBSUF.gDif);
    S.gIBS.gIBSUF.vDevTrib += Dev(G.gIBSUF.gDevTrib);
    S.gIBS.gIBSUF.vIBSUF += G.gIBSUF.vIBSUF;
    S.gIBS.gIBSMun.vDif += Dif(G.gIBSMun.gDif);
    S.gIBS.gIBSMun.vDevTrib += Dev(G.gIBSMun.gDevTrib);
    S.gIBS.gIBSMun.vIBSMun += G.gIBSMun.vIBSMun;
    S.gIBS.vIBS += G.vIBS;
    S.gCBS.vDif += Dif(G.gCBS.gDif);
    S.gCBS.vDevTrib += Dev(G.gCBS.gDevTrib);
    S.gCBS.vCBS += G.gCBS.vCBS;
  }
  return T;
}

}  // namespace CalculoReforma
