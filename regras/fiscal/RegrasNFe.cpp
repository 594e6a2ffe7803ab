/*
 * Checks a filled note against the authority's validation rules and collects the rejections in one
 * list. RecusasNFe runs the checks in a fixed order; each reads the note and appends to the list,
 * and none depends on what another found. ExigeRegrasNFe turns a non-empty list into a single
 * exception, and ExigeRegrasTodasNFe does so note by note. The totals are compared with item sums
 * built from amounts rounded to cents one by one. The time of reception and the year's rates are
 * optional inputs: without them the checks that rest on them are skipped or narrowed.
 */
#include "regras/fiscal/RegrasNFe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "fiscal/core/FusoDosEstados.h"
#include "fiscal/nfe/ComponenteNFe.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"

namespace {

// A value as the note writes it: at 2 decimals, half away from zero.
Currency Centavos(Currency Valor) { return TDecimal::DeCurrency(Valor).ComEscala(2).ParaCurrency(); }

// Either an ISSQN situation or, above version 3.00, a service-list code makes the item a service.
// SomaItens then leaves out its product, import tax and ICMS amounts, and the ST and
// destination-ICMS rules do not demand theirs.
bool Servico(const TDetCollectionItem& Det, double Versao) {
  const TISSQN& Iss = Det.imposto.ISSQN;
  return Iss.cSitTrib != stVazio || (Versao > 3.00 && !Iss.cListServ.empty());
}

// Decides whether an item is judged by CSOSN or by CST. The single-phase CSTs 02, 15, 53 and 61
// win over the issuer's regime: with CRT Simples Nacional and CST 61 the answer is false and the
// callers go on to the CST.
bool SimplesNacional(const TNFe& NFe, const TICMS& Icms) {
  const bool Monofasico = Icms.CST == ci02 || Icms.CST == ci15 || Icms.CST == ci53 || Icms.CST == ci61;
  return !Monofasico && NFe.emit.CRT == rtSimplesNacional;
}

// The ICMS groups that carry the operation's own base and value.
bool ComIcmsProprio(const TNFe& NFe, const TICMS& Icms) {
  // Of the CSOSN codes only 900 brings its own base and value into the sums; amounts left in vBC
  // or vICMS under another CSOSN are not counted.
  if (SimplesNacional(NFe, Icms)) return Icms.CSOSN == cs900;
  switch (Icms.CST) {
    case ci00:
    case ci10:
    case ci20:
    case ci51:
    case ci70:
    case ci90:
    case ciPart10:
    case ciPart90: return true;
    default: return false;
  }
}

// The ICMS situations of tax substitution, which carry the ST base and value.
bool SituacaoST(const TNFe& NFe, const TICMS& Icms) {
  if (SimplesNacional(NFe, Icms))
    return Icms.CSOSN == cs201 || Icms.CSOSN == cs202 || Icms.CSOSN == cs203 || Icms.CSOSN == cs900;
  switch (Icms.CST) {
    case ci10:
    case ci30:
    case ci70:
    case ci90:
    case ciPart10:
    case ciPart90: return true;
    default: return false;
  }
}

// The situations that must carry an ST value.
bool ExigeValorST(const TNFe& NFe, const TICMS& Icms) {
  // Narrower than SituacaoST: CSOSN 900, CST 90 and the two partition situations have their ST
  // summed when present, but may leave it at zero.
  if (SimplesNacional(NFe, Icms)) return Icms.CSOSN == cs201 || Icms.CSOSN == cs202 || Icms.CSOSN == cs203;
  return Icms.CST == ci10 || Icms.CST == ci30 || Icms.CST == ci70;
}

// Situations whose relieved ICMS is summed. None counts under CSOSN, so if all items go by CSOSN,
// a total vICMSDeson above zero gives 795.
bool ComDesoneracao(const TNFe& NFe, const TICMS& Icms) {
  if (SimplesNacional(NFe, Icms)) return false;
  switch (Icms.CST) {
    case ci20:
    case ci30:
    case ci40:
    case ci41:
    case ci50:
    case ci70:
    case ci90: return true;
    default: return false;
  }
}

// The CSTs of ComIcmsProprio without the two partition ones. CSOSN differs too: an item with 900
// adds its vBC and vICMS to the sums but not its vFCP.
bool ComFcpProprio(const TNFe& NFe, const TICMS& Icms) {
  if (SimplesNacional(NFe, Icms)) return false;
  switch (Icms.CST) {
    case ci00:
    case ci10:
    case ci20:
    case ci51:
    case ci70:
    case ci90: return true;
    default: return false;
  }
}

bool IpiTributado(TdfCSTIPI CST) { return CST == ipi00 || CST == ipi49 || CST == ipi50 || CST == ipi99; }

// An empty CFOP gives '\0', which equals none of the digits compared, so such an item breaks no
// CFOP rule and does not make the note an import.
char PrimeiroDigito(const std::string& CFOP) { return CFOP.empty() ? '\0' : CFOP.front(); }

// The items' sums of the fields ICMSTot totals, as the note writes them.
struct TSomasItens {
  Currency vBC, vICMS, vICMSDeson, vFCP, vBCST, vST, vFCPST, vProd, vFrete, vSeg, vDesc, vII, vIPI, vIPIDevol, vOutro,
      vFCPUFDest, vICMSUFDest, vICMSUFRemet;
};

TSomasItens SomaItens(const TNFe& NFe) {
  TSomasItens S;
  const double Versao = NFe.infNFe.VersaoEfetiva();
  for (size_t I = 0; I < NFe.det.Quantidade(); ++I) {
    const TDetCollectionItem& Det = NFe.det.PegaItem(I);
    const TProd& P = Det.prod;
    const TImposto& Imp = Det.imposto;
    const TICMS& Icms = Imp.ICMS;
    // Each item is rounded before it is added, and the order matters: two items of 10.005 make
    // 10.01 + 10.01 = 20.02, while rounding their raw sum of 20.010 would give 20.01 and a false
    // difference of one cent.
    S.vFrete += Centavos(P.vFrete);
    S.vSeg += Centavos(P.vSeg);
    S.vDesc += Centavos(P.vDesc);
    S.vOutro += Centavos(P.vOutro);
    S.vIPIDevol += Centavos(Det.vIPIDevol);
    // IPI is summed for model 55 alone, so a note of another model passes 538 only with a total
    // vIPI of zero.
    if (NFe.ide.mod == 55 && IpiTributado(Imp.IPI.CST)) S.vIPI += Centavos(Imp.IPI.vIPI);
    // Has to stay below the lines above: a service's freight, insurance, discount, other charges
    // and IPI do count. Skipping earlier would lose a service's discount from the sum and raise
    // 537 on a correct note.
    if (Servico(Det, Versao)) continue;
    // indTot governs vProd alone; the item's discount, freight and taxes are summed whatever it
    // says.
    if (P.indTot == itCompoeTotal) S.vProd += Centavos(P.vProd);
    S.vII += Centavos(Imp.II.vII);
    if (ComIcmsProprio(NFe, Icms)) {
      S.vBC += Centavos(Icms.vBC);
      S.vICMS += Centavos(Icms.vICMS);
    }
    if (SituacaoST(NFe, Icms)) {
      S.vBCST += Centavos(Icms.vBCST);
      S.vST += Centavos(Icms.vICMSST);
      S.vFCPST += Centavos(Icms.vFCPST);
    }
    if (ComDesoneracao(NFe, Icms)) S.vICMSDeson += Centavos(Icms.vICMSDeson);
    if (ComFcpProprio(NFe, Icms)) S.vFCP += Centavos(Icms.vFCP);
    // A share percentage above zero marks the destination group as present, the same test
    // ConfereIcmsUFDestino uses. Amounts without the percentage are not summed.
    if (Imp.ICMSUFDest.pICMSInterPart > Currency()) {
      S.vFCPUFDest += Centavos(Imp.ICMSUFDest.vFCPUFDest);
      S.vICMSUFDest += Centavos(Imp.ICMSUFDest.vICMSUFDest);
      S.vICMSUFRemet += Centavos(Imp.ICMSUFDest.vICMSUFRemet);
    }
  }
  return S;
}

// Keeps the first rejection of each code. Where the text names an item, only the first offender
// appears: items 2 and 5 both breaking 1037 leave one entry, ending in [nItem:2]. Reasons with
// code 0 must not come through here, since the first of them would shut out the others.
void Recusa(std::vector<TRecusaNFe>& Recusas, int Codigo, std::string_view Texto) {
  for (const TRecusaNFe& R : Recusas)
    if (R.Codigo == Codigo) return;
  Recusas.push_back({Codigo, "Rejeição: " + std::string(Texto)});
}

void ConfereTotais(const TNFe& NFe, std::vector<TRecusaNFe>& Recusas) {
  const TSomasItens S = SomaItens(NFe);
  const TICMSTot& T = NFe.total.ICMSTot;
  struct TConferencia {
    Currency Total, Soma;
    int Codigo;
    std::string_view Texto;
  };
  // Each row pairs a total of the note with its item sum. A further total needs a row here, a
  // field in TSomasItens and its addition in SomaItens under the condition that applies to it.
  const TConferencia Conferencias[] = {
      {T.vBC, S.vBC, 531, "Total da BC ICMS difere do somatório dos itens"},
      {T.vICMS, S.vICMS, 532, "Total do ICMS difere do somatório dos itens"},
      {T.vBCST, S.vBCST, 533, "Total da BC ICMS-ST difere do somatório dos itens"},
      {T.vST, S.vST, 534, "Total do ICMS-ST difere do somatório dos itens"},
      {T.vFrete, S.vFrete, 535, "Total do Frete difere do somatório dos itens"},
      {T.vSeg, S.vSeg, 536, "Total do Seguro difere do somatório dos itens"},
      {T.vDesc, S.vDesc, 537, "Total do Desconto difere do somatório dos itens"},
      {T.vIPI, S.vIPI, 538, "Total do IPI difere do somatório dos itens"},
      {T.vProd, S.vProd, 564, "Total do Produto / Serviço difere do somatório dos itens"},
      {T.vII, S.vII, 601, "Total do II difere do somatório dos itens"},
      {T.vOutro, S.vOutro, 604, "Total do vOutro difere do somatório dos itens"},
      {T.vFCPUFDest, S.vFCPUFDest, 697,
       "Total do ICMS relativo Fundo de Combate à Pobreza (FCP) da UF de destino difere do somatório do valor dos "
       "itens"},
      {T.vICMSUFDest, S.vICMSUFDest, 698,
       "Total do ICMS Interestadual para a UF de destino difere do somatório dos itens"},
      {T.vICMSUFRemet, S.vICMSUFRemet, 699,
       "Total do ICMS Interestadual para a UF do remetente difere do somatório dos itens"},
      {T.vICMSDeson, S.vICMSDeson, 795, "Total do ICMS desonerado difere do somatório dos itens"},
      {T.vFCP, S.vFCP, 861, "Total do FCP difere do somatório dos itens"},
      {T.vFCPST, S.vFCPST, 862, "Total do FCP ST difere do somatório dos itens"},
      {T.vIPIDevol, S.vIPIDevol, 864, "Total do IPI devolvido difere do somatório dos itens"},
  };
  // The sums are already in cents, so only the total is rounded. There is no tolerance: three
  // items of 33.33 against a total of 100.00 are rejected over the missing cent.
  for (const TConferencia& C : Conferencias)
    if (Centavos(C.Total) != C.Soma) Recusa(Recusas, C.Codigo, C.Texto);
}

bool Importacao(const TNFe& NFe) {
  for (size_t I = 0; I < NFe.det.Quantidade(); ++I)
    if (PrimeiroDigito(NFe.det.PegaItem(I).prod.CFOP) == '3') return true;
  return false;
}

void ConfereTotalNota(const TNFe& NFe, std::vector<TRecusaNFe>& Recusas) {
  // One item with a CFOP beginning with 3 exempts the whole note from 610. Its separate totals are
  // still held against the items by ConfereTotais.
  if (Importacao(NFe)) return;
  // With vProd 100.00, vICMSDeson 18.00 and nothing else, the sum is 82.00; a vNF of 82.00 or
  // 100.00 passes, and 90.00 gives 610.
  const Currency Soma = SomaTotalNFe(NFe), vNF = Centavos(NFe.total.ICMSTot.vNF);
  // A relief not taken from the total is accepted.
  if (vNF != Soma && vNF != Soma + Centavos(NFe.total.ICMSTot.vICMSDeson))
    Recusa(Recusas, 610, "Total da NF difere do somatório dos Valores compõe o valor Total da NF");
}

void ConfereCfop(const TNFe& NFe, std::vector<TRecusaNFe>& Recusas) {
  const std::string& UFDest = NFe.dest.enderDest.UF;
  for (size_t I = 0; I < NFe.det.Quantidade(); ++I) {
    const char D = PrimeiroDigito(NFe.det.PegaItem(I).prod.CFOP);
    if (NFe.ide.tpNF == nfSaida && (D == '1' || D == '2' || D == '3'))
      Recusa(Recusas, 518, "CFOP de entrada para NF-e de saída");
    if (NFe.ide.tpNF == nfEntrada && (D == '5' || D == '6' || D == '7'))
      Recusa(Recusas, 519, "CFOP de saída para NF-e de entrada");
    // The first digit tells direction and reach together: 1 and 5 stay in the state, 2 and 6 go
    // between states, 3 and 7 are foreign. So 6102 on an outgoing note needs idDest interstate,
    // and one item with 5102 on that same note brings 733.
    const bool Exterior = D == '3' || D == '7', Interestadual = D == '2' || D == '6', Interna = D == '1' || D == '5';
    // An empty recipient state is not held against a foreign CFOP; the idDest test that follows
    // still applies.
    if (Exterior && !UFDest.empty() && UFDest != "EX")
      Recusa(Recusas, 520, "CFOP de Operação com Exterior e UF destinatário difere de EX");
    if (Exterior && NFe.ide.idDest != ddExterior) Recusa(Recusas, 731, "CFOP de operação com Exterior e idDest <> 3");
    if (Interestadual && NFe.ide.idDest != ddInterestadual)
      Recusa(Recusas, 732, "CFOP de operação interestadual e idDest <> 2");
    if (Interna && NFe.ide.idDest != ddInterna) Recusa(Recusas, 733, "CFOP de operação interna e idDest <> 1");
  }
}

// The recipient's state against the operation's destination, unless the
// delivery or pick-up place moves the goods as the layout allows.
void ConfereUfDestino(const TNFe& NFe, std::vector<TRecusaNFe>& Recusas) {
  const std::string &UFEmit = NFe.emit.enderEmit.UF, &UFDest = NFe.dest.enderDest.UF;
  const std::string &UFEntrega = NFe.entrega.UF, &UFRetirada = NFe.retirada.UF;
  if (UFDest.empty()) return;
  if (NFe.ide.idDest == ddInterestadual) {
    if (UFDest == "EX") Recusa(Recusas, 771, "Operação Interestadual e UF de destino com EX");
    // Goods may cross a border although both parties share a state. Issuer and recipient in SP
    // with delivery in RJ and no pick-up place pass; when both places are filled, only their being
    // in different states counts.
    const bool Excecao = (!UFEntrega.empty() && UFEntrega != UFEmit && UFRetirada.empty()) ||
                         (!UFRetirada.empty() && UFRetirada != UFDest && UFEntrega.empty()) ||
                         (!UFEntrega.empty() && !UFRetirada.empty() && UFEntrega != UFRetirada);
    if (UFDest == UFEmit && !Excecao)
      Recusa(Recusas, 772, "Operação Interestadual e UF de destino igual à UF de origem");
  }
  // Only operations not marked as final consumer are checked, so a sale to a consumer from another
  // state may be internal.
  if (NFe.ide.idDest == ddInterna && NFe.ide.indFinal == cfNormal && UFDest != UFEmit) {
    // The mirror of the interstate exception. With the issuer in SP and the recipient in RJ, the
    // operation may still be internal if delivery alone is in SP, pick-up alone is in RJ, or both
    // places are in one state.
    const bool Excecao = (UFEntrega == UFEmit && UFRetirada.empty()) || (UFRetirada == UFDest && UFEntrega.empty()) ||
                         (!UFEntrega.empty() && UFEntrega == UFRetirada);
    if (!Excecao) Recusa(Recusas, 773, "Operação Interna e UF de destino difere da UF de origem");
  }
}

void ConfereIcmsUFDestino(const TNFe& NFe, std::vector<TRecusaNFe>& Recusas) {
  // The group is due only when all three conditions hold. Outside them its presence is an error,
  // so changing indFinal or indIEDest on a note can turn a required group into a forbidden one.
  const bool Devido = NFe.ide.idDest == ddInterestadual && NFe.ide.indFinal == cfConsumidorFinal &&
                      NFe.dest.indIEDest == ieNaoContribuinte;
  const double Versao = NFe.infNFe.VersaoEfetiva();
  for (size_t I = 0; I < NFe.det.Quantidade(); ++I) {
    const TDetCollectionItem& Det = NFe.det.PegaItem(I);
    const bool Presente = Det.imposto.ICMSUFDest.pICMSInterPart > Currency();
    if (Presente && !Devido) Recusa(Recusas, 695, "Informado indevidamente o grupo de ICMS para a UF de destino");
    // A service is excused from having the group, but not from 695 above when it carries the group
    // without its being due.
    if (!Presente && Devido && !Servico(Det, Versao))
      Recusa(Recusas, 694, "Não informado o grupo de ICMS para a UF de destino");
  }
}

void ConfereIndicadorIE(const TNFe& NFe, std::vector<TRecusaNFe>& Recusas) {
  const TDest& D = NFe.dest;
  // Without a CNPJ, CPF or foreign identifier there is no identified recipient whose registration
  // could be judged, so all the rules below are passed over.
  if (D.CNPJCPF.empty() && D.idEstrangeiro.empty()) return;
  if (D.indIEDest == ieContribuinte && D.IE.empty()) Recusa(Recusas, 232, "IE do destinatário não informada");
  if (D.indIEDest == ieIsento && !D.IE.empty())
    Recusa(Recusas, 791, "NF-e com indicação de destinatário isento de IE, com a informação da IE do destinatário");
  // Foreign operations are excepted because the next rule obliges them to use ieNaoContribuinte;
  // without the exception they would also have to be marked as final consumer.
  if (D.indIEDest == ieNaoContribuinte && NFe.ide.indFinal != cfConsumidorFinal && NFe.ide.idDest != ddExterior)
    Recusa(Recusas, 696, "Operação com não contribuinte deve indicar operação com consumidor final");
  if (NFe.ide.idDest == ddExterior && D.indIEDest != ieNaoContribuinte)
    Recusa(Recusas, 790, "Operação com Exterior para destinatário Contribuinte de ICMS");
}

// The invoice of an NF-e: its discount within its original value, its net
// value the original less the discount and not above vNF, as the note writes
// them (a group with a number or a value; from version 4.00 all three values,
// before it only those above zero).
void ConfereFatura(const TNFe& NFe, std::vector<TRecusaNFe>& Recusas) {
  if (NFe.ide.mod != 55) return;
  const TFat& Fat = NFe.cobr.fat;
  const Currency vOrig = Centavos(Fat.vOrig), vDesc = Centavos(Fat.vDesc), vLiq = Centavos(Fat.vLiq);
  const bool Grupo =
      !Utf8::ParteAparada(Fat.nFat).empty() || vOrig > Currency() || vDesc > Currency() || vLiq > Currency();
  if (!Grupo) return;
  const bool TodosEscritos = NFe.infNFe.VersaoEfetiva() >= 4.00;
  // Before version 4.00 a zero amount is not written, so it cannot be compared. With vOrig 100.00
  // and vLiq zero, 902 is not tested and vOrig takes the place of vLiq against vNF.
  const bool ComOriginal = TodosEscritos || vOrig > Currency(), ComLiquido = TodosEscritos || vLiq > Currency();
  const Currency vNF = Centavos(NFe.total.ICMSTot.vNF);
  if (vDesc > vOrig) Recusa(Recusas, 901, "Valor do Desconto da Fatura maior que Valor Original da Fatura");
  // Exact in cents: an original of 1000.00 with a discount of 50.00 needs a net value of 950.00,
  // which in turn may not exceed vNF.
  if (ComLiquido && ComOriginal && vLiq != vOrig - vDesc)
    Recusa(Recusas, 902, "Valor Liquido da Fatura difere do Valor Original menos o Valor do Desconto");
  if ((ComLiquido && vLiq > vNF) || (!ComLiquido && ComOriginal && vOrig > vNF))
    Recusa(Recusas, 897, "Valor da Fatura maior que Valor Total da NF-e");
}

void ConfereDuplicatas(const TNFe& NFe, std::vector<TRecusaNFe>& Recusas) {
  const TDupCollection& Dup = NFe.cobr.dup;
  if (Dup.Quantidade() == 0) return;
  Currency Soma;
  for (size_t I = 0; I < Dup.Quantidade(); ++I) Soma += Centavos(Dup.PegaItem(I).vDup);
  // No tolerance here either: 100.00 in three installments must be split as 33.33, 33.33 and
  // 33.34. The test does not ask whether the invoice itself is filled, so installments worth
  // something beside a vLiq of zero are rejected. Unlike its neighbours it looks at neither model
  // nor version.
  if (Soma != Centavos(NFe.cobr.fat.vLiq))
    Recusa(Recusas, 851, "Soma do valor das parcelas difere do Valor Líquido da Fatura");
}

// dhEmi's offset in seconds: the note's own, else its emitter's state's.
int DeslocamentoEmissao(const TNFe& NFe) {
  std::string Fuso = NFe.ide.FusoEmi.Fuso;
  if (Fuso.empty()) Fuso = FusoDaHoraLocalDaUf(NFe.emit.enderEmit.UF, NFe.ide.dEmi);
  // The digits are read by position from the form "-03:00", so the length must be checked first.
  // An offset of any other length, an empty one included, counts as zero.
  if (Fuso.size() != 6) return 0;
  // "-03:00" makes (0 x 10 + 3) x 3600 + 0 = 10800, and the sign in front turns it into -10800.
  const int Deslocamento =
      ((Fuso[1] - '0') * 10 + (Fuso[2] - '0')) * 3600 + ((Fuso[4] - '0') * 10 + (Fuso[5] - '0')) * 60;
  return Fuso[0] == '-' ? -Deslocamento : Deslocamento;
}

// Days between day zero of TDateTime, 1899-12-30, and 1970-01-01; it links the note's dates,
// counted in days, with instants counted in seconds.
constexpr double DiasAte1970 = 25569;

// The installments of an NF-e of version 4.00: numbered "001", "002" and so
// on in their order; each due on a day not before the authorisation's (the
// day of issue, or of Recebimento in the offset when later) nor
// before the previous installment's.
void ConfereParcelas(const TNFe& NFe, std::optional<int64_t> Recebimento, std::vector<TRecusaNFe>& Recusas) {
  if (NFe.ide.mod != 55 || NFe.infNFe.VersaoEfetiva() < 4.00) return;
  const TDupCollection& Dup = NFe.cobr.dup;
  // Only whole days are compared. Without dropping the hour, an installment due on the day of
  // issue, stored as midnight, would come before an issue at 10:00 and be rejected.
  double Autorizacao = std::floor(NFe.ide.dEmi);
  if (Recebimento) {
    // The offset is added before the day is taken: a reception at 01:00 UTC with -03:00 falls at
    // 22:00 of the previous day, and it is that day the due dates are held against.
    const double DiaRecebimento =
        std::floor(DiasAte1970 + static_cast<double>(*Recebimento + DeslocamentoEmissao(NFe)) / 86400.0);
    Autorizacao = std::max(Autorizacao, DiaRecebimento);
  }
  for (size_t I = 0; I < Dup.Quantidade(); ++I) {
    const TDupCollectionItem& D = Dup.PegaItem(I);
    const std::string Ocorrencia = std::to_string(I + 1);
    std::string Numero = Ocorrencia;
    // Pads to at least three digits: 1 becomes "001", 12 becomes "012" and 1000 stays as it is.
    // The message's nOcor uses the position without padding.
    if (Numero.size() < 3) Numero.insert(0, 3 - Numero.size(), '0');
    if (D.nDup != Numero)
      Recusa(Recusas, 852, "Número da parcela inválido ou não informado [nOcor:" + Ocorrencia + "]");
    const double Vencimento = std::floor(D.dVenc);
    // A date of zero or below means none was given and is rejected here, whatever the day of
    // authorisation.
    if (D.dVenc <= 0 || Vencimento < Autorizacao)
      Recusa(Recusas, 898, "Data de vencimento da parcela não informada ou menor que Data de Autorização");
    // Order is tested only between neighbours that both have a date, so a missing date causes 898
    // and not 850 as well. Equal dates pass.
    if (I > 0 && D.dVenc > 0 && Dup.PegaItem(I - 1).dVenc > 0 && Vencimento < std::floor(Dup.PegaItem(I - 1).dVenc))
      Recusa(Recusas, 850,
             "Data de vencimento da parcela não informada ou menor que a Data de vencimento da parcela anterior");
  }
}

// The payments of a note of version 4.00: an adjustment or a return without
// payment (871, NF-e), an NFC-e never without it (899); their sum not below
// vNF unless the note is an adjustment, a return or without payment (865),
// and any excess given back as the change (866, 869).
void ConferePagamentos(const TNFe& NFe, std::vector<TRecusaNFe>& Recusas) {
  if (NFe.infNFe.VersaoEfetiva() < 4.00) return;
  const TpagCollection& Pag = NFe.pag;
  // Two flags, because a note may mix both kinds. With no payments at all both stay false: a
  // return then passes 871, while an ordinary sale with a vNF above zero fails 865 on a sum of
  // zero.
  bool SemPagamento = false, ComPagamento = false;
  Currency Soma;
  for (size_t I = 0; I < Pag.Quantidade(); ++I) {
    const TpagCollectionItem& P = Pag.PegaItem(I);
    if (P.tPag == fpSemPagamento)
      SemPagamento = true;
    else
      ComPagamento = true;
    Soma += Centavos(P.vPag);
  }
  const bool AjusteOuDevolucao = NFe.ide.finNFe == fnAjuste || NFe.ide.finNFe == fnDevolucao;
  if (NFe.ide.mod == 55 && AjusteOuDevolucao && ComPagamento)
    Recusa(Recusas, 871, "O campo Meio de Pagamento deve ser preenchido com a opção Sem Pagamento");
  if (NFe.ide.mod == 65 && SemPagamento) Recusa(Recusas, 899, "Informado incorretamente o campo meio de pagamento");
  const Currency vNF = Centavos(NFe.total.ICMSTot.vNF), vTroco = Centavos(Pag.vTroco);
  // A single payment of the kind without payment lifts this rule for the whole note, even beside
  // others.
  if (Soma < vNF && !AjusteOuDevolucao && !SemPagamento)
    Recusa(Recusas, 865, "Total dos pagamentos menor que o total da nota");
  // With vNF 90.00 and payments of 100.00 the change must be 10.00: zero gives 866 and 5.00 gives
  // 869. Change stated while the payments do not exceed vNF is 869 too, since the difference is
  // then zero or negative.
  if (Soma > vNF && vTroco <= Currency())
    Recusa(Recusas, 866, "Ausência de troco quando o valor dos pagamentos informados for maior que o total da nota");
  if (vTroco > Currency() && vTroco != Soma - vNF) Recusa(Recusas, 869, "Valor do troco incorreto");
}

// The framing codes of the IPI table by situation: immunity 001-099,
// suspension 101-199, exemption 301-399, reduction 601-699 and 999 for the
// others.
void ConfereEnquadramentoIpi(const TNFe& NFe, std::vector<TRecusaNFe>& Recusas) {
  if (NFe.ide.mod != 55) return;
  for (size_t I = 0; I < NFe.det.Quantidade(); ++I) {
    const TIPI& Ipi = NFe.det.PegaItem(I).imposto.IPI;
    // An item without a framing code is not judged, whatever its IPI situation.
    if (Ipi.cEnq.empty()) continue;
    // -1 lies in none of the ranges, so a code that is not exactly three digits ends in 387. The
    // digit test also keeps std::stoi from throwing on letters.
    int Codigo = -1;
    if (Ipi.cEnq.size() == 3 && std::isdigit(static_cast<unsigned char>(Ipi.cEnq[0])) &&
        std::isdigit(static_cast<unsigned char>(Ipi.cEnq[1])) && std::isdigit(static_cast<unsigned char>(Ipi.cEnq[2])))
      Codigo = std::stoi(Ipi.cEnq);
    // The gaps between the ranges are invalid as well: 100, 250 or 700 give 387.
    const bool Imunidade = Codigo >= 1 && Codigo <= 99, Suspensao = Codigo >= 101 && Codigo <= 199,
               Isencao = Codigo >= 301 && Codigo <= 399, Reducao = Codigo >= 601 && Codigo <= 699,
               Outros = Codigo == 999;
    if (!Imunidade && !Suspensao && !Isencao && !Reducao && !Outros) {
      Recusa(Recusas, 387, "Código de Enquadramento Legal do IPI inválido");
      continue;
    }
    bool Compativel;
    switch (Ipi.CST) {
      case ipi02:
      case ipi52: Compativel = Isencao; break;
      case ipi04:
      case ipi54: Compativel = Imunidade; break;
      case ipi05:
      case ipi55: Compativel = Suspensao; break;
      // Every situation without a range of its own, taxed ones such as 50 among them, takes
      // 601-699 or 999. The reverse is closed: an exemption with 999 gives 388.
      default: Compativel = Reducao || Outros;
    }
    if (!Compativel)
      Recusa(Recusas, 388,
             "Código de Situação Tributária do IPI incompatível com o Código de Enquadramento Legal do IPI");
  }
}

void ConfereValorST(const TNFe& NFe, std::vector<TRecusaNFe>& Recusas) {
  const double Versao = NFe.infNFe.VersaoEfetiva();
  for (size_t I = 0; I < NFe.det.Quantidade(); ++I) {
    const TDetCollectionItem& Det = NFe.det.PegaItem(I);
    if (Servico(Det, Versao) || !ExigeValorST(NFe, Det.imposto.ICMS)) continue;
    // Base and value must both be above zero after rounding, so an ST value of 0.004 counts as
    // absent.
    if (Centavos(Det.imposto.ICMS.vICMSST) <= Currency() || Centavos(Det.imposto.ICMS.vBCST) <= Currency()) {
      // Added directly because the reason has code 0, which Recusa would treat as a duplicate of
      // any other reason with code 0. Returning at once keeps it to one entry per note.
      Recusas.push_back({0, std::string(MotivoSituacaoSTSemValor)});
      return;
    }
  }
}

// dhEmi as an instant: its local time less its offset.
int64_t InstanteEmissao(const TNFe& NFe) {
  // A day fraction held in a double is seldom exact, so the seconds are rounded; cutting them off
  // could land one second early.
  const auto Local = static_cast<int64_t>(std::llround((NFe.ide.dEmi - DiasAte1970) * 86400.0));
  // Subtracting a negative offset moves forward: 09:00 at -03:00 is 12:00 UTC.
  return Local - DeslocamentoEmissao(NFe);
}

void ConfereJanelaEmissao(const TNFe& NFe, int64_t Recebimento, std::vector<TRecusaNFe>& Recusas) {
  constexpr int64_t CincoMinutos = 5 * 60, TrintaDias = int64_t{30} * 86400;
  const int64_t Emissao = InstanteEmissao(NFe);
  // For a reception at 12:00:00, an issue at 12:05:00 still passes and one at 12:05:01 is
  // rejected.
  if (Emissao > Recebimento + CincoMinutos)
    Recusa(Recusas, 703, "Data-Hora de Emissão posterior ao horário de recebimento");
  // Lateness is judged only for normal issue, because a note issued in contingency is sent
  // afterwards. The test for a future time has to stay above this return, since it holds for every
  // kind of issue.
  if (NFe.ide.tpEmis != teNormal) return;
  if (NFe.ide.mod == 65 && Emissao < Recebimento - CincoMinutos)
    Recusa(Recusas, 704, "NFC-e com Data-Hora de emissão atrasada");
  // Not an alternative to 704: an NFC-e more than thirty days old receives both.
  if (Emissao < Recebimento - TrintaDias) Recusa(Recusas, 228, "Data de Emissão muito atrasada");
}

// "0,1" for 0.1000: the percentage with a decimal comma and no trailing zeros.
std::string TextoPercentual(Currency Taxa) {
  std::string Texto = Taxa.ParaTexto(4);
  while (Texto.ends_with('0')) Texto.pop_back();
  // A whole rate leaves its point behind once the zeros are gone: "8.0000" becomes "8." and then
  // "8". The point also stops the loop above, so "10.0000" ends as "10" and not "1".
  if (Texto.ends_with('.')) Texto.pop_back();
  std::replace(Texto.begin(), Texto.end(), '.', ',');
  return Texto;
}

void ConfereAliquotasReforma(const TNFe& NFe, const TAliquotasReforma& Aliquotas, std::vector<TRecusaNFe>& Recusas) {
  if (PacoteDaNFe(NFe) != pnPL010) return;
  const int Ano = DecodeDate(NFe.ide.dEmi).Ano;
  const std::string TextoAno = std::to_string(Ano);
  // A rate missing from the table is not a rejection code of the authority, so it goes in with
  // code 0 and is told apart by its text. That way a missing CBS rate is reported beside a missing
  // IBS rate, and each once however many items need it.
  const auto Falta = [&](std::string_view Tributo) {
    const std::string Motivo = "Alíquota " + std::string(Tributo) + " de " + TextoAno + " não definida";
    for (const TRecusaNFe& R : Recusas)
      if (R.Motivo == Motivo) return;
    Recusas.push_back({0, Motivo});
  };
  for (size_t I = 0; I < NFe.det.Quantidade(); ++I) {
    const TDetCollectionItem& Det = NFe.det.PegaItem(I);
    const TIBSCBS& T = Det.imposto.IBSCBS;
    if (T.CST.empty() || T.Grupo != giIBSCBS) continue;
    const std::string Item = " [nItem:" + std::to_string(Det.prod.nItem) + "]";
    // An item with a regular-taxation group must state zero for the three rates, so the year's
    // rates are not needed for it.
    const bool Regular = !T.gIBSCBS.gTribRegular.CSTReg.empty();
    const auto Confere = [&](const std::optional<Currency>& Vigente, Currency Informada, std::string_view Tributo,
                             int Codigo, const std::string& Texto) {
      // Has to come before the comparison, which reads the year's rate and would otherwise access
      // an empty optional.
      if (!Regular && !Vigente) return Falta(Tributo);
      if (Informada != (Regular ? Currency() : *Vigente)) Recusa(Recusas, Codigo, Texto + Item);
    };
    const std::string TextoUF = Aliquotas.IBSUF ? TextoPercentual(*Aliquotas.IBSUF) : std::string();
    // The code depends on the year: 1026 for 2026, 1027 for others. In the text 2027 and 2028
    // share one wording, while 2029 is named alone.
    if (Ano == 2026)
      Confere(Aliquotas.IBSUF, T.gIBSCBS.gIBSUF.pAliq, "do IBS da UF", 1026,
              "Alíquota do IBS da UF deve ser igual a " + TextoUF + "% para documento emitido em 2026");
    else
      Confere(Aliquotas.IBSUF, T.gIBSCBS.gIBSUF.pAliq, "do IBS da UF", 1027,
              "Alíquota do IBS da UF deve ser igual a " + TextoUF + "% para documento emitido em " +
                  (Ano == 2027 || Ano == 2028 ? std::string("2027 e 2028") : TextoAno));
    Confere(Aliquotas.IBSMun, T.gIBSCBS.gIBSMun.pAliq, "do IBS do Município", 1036,
            "Alíquota do IBS do Município inválida");
    Confere(Aliquotas.CBS, T.gIBSCBS.gCBS.pAliq, "da CBS", 1037, "Alíquota da CBS inválida");
  }
}

bool Positivo(Currency Valor) { return Valor > Currency(); }

// Base x rate / 100, exact.
TDecimal SobreABase(Currency Base, Currency Taxa) {
  // Scale 8 is enough for a base in cents and a rate of 4 decimals: 2 + 4 places, and 2 more from
  // dividing by 100. A base of 1234.56 at 0.1 gives 1.23456.
  return TDecimal::Proporcao(TDecimal::DeCurrency(Base), TDecimal::DeCurrency(Taxa), TDecimal(100, 0), 8);
}

// More than the authority's tolerance of 0,01 either way.
bool DifereDoCalculado(Currency Informado, const TDecimal& Calculado) {
  const TDecimal Diferenca = TDecimal::DeCurrency(Informado) - Calculado;
  const TDecimal Tolerancia(1, 2);
  // A difference of exactly 0.01 passes. Against a calculated 1.23456, both 1.23 and 1.24 are
  // accepted, while 1.22 is off by 0.01456 and rejected.
  return Diferenca > Tolerancia || -Diferenca > Tolerancia;
}

// Rate x (1 - reduction / 100) x (1 - reducer / 100), at 4 decimals.
Currency AliquotaEfetivaReforma(Currency Aliquota, Currency Reducao, Currency Redutor) {
  const Currency Cem(100);
  // Both percentages are turned into remainders and multiplied first, hence the division by 100 x
  // 100 below. A rate of 0.9 with a reduction of 60 and no reducer gives 40 x 100 = 4000, and 0.9
  // x 4000 / 10000 = 0.36.
  const TDecimal Fatores =
      TDecimal::Produto(TDecimal::DeCurrency(Cem - Reducao), TDecimal::DeCurrency(Cem - Redutor), 8);
  return TDecimal::Proporcao(TDecimal::DeCurrency(Aliquota), Fatores, TDecimal(10000, 0), 4).ParaCurrency();
}

// The rejections of a share of the IBS or of the CBS whose deferral,
// effective rate or value is not the one its rates make.
struct TRegrasParcela {
  // Each code is followed by its text, and the constants below fill the pairs by position, so the
  // order of these fields must not change alone.
  int Diferimento;
  const char* TextoDiferimento;
  int Efetiva;
  const char* TextoEfetiva;
  int Valor;
  const char* TextoValor;
};
constexpr TRegrasParcela RegrasIBSUF{1031, "Valor do Diferimento da UF difere do calculado",
                                     1035, "Valor da Alíquota Efetiva do IBS da UF calculado incorretamente",
                                     1041, "Valor do IBS da UF difere do calculado"};
constexpr TRegrasParcela RegrasIBSMun{1045, "Valor do Diferimento do Município difere do calculado",
                                      1047, "Valor da Alíquota Efetiva do IBS do Município calculado incorretamente",
                                      1052, "Valor do IBS Municipal difere do calculado"};
constexpr TRegrasParcela RegrasCBS{1062, "Valor do Diferimento da CBS difere do calculado",
                                   1064, "Valor da Alíquota Efetiva da CBS calculado incorretamente",
                                   1069, "Valor da CBS difere do calculado"};

void ConfereParcela(Currency Base, const TParcelaIBSCBS& P, const std::optional<Currency>& Redutor,
                    const TRegrasParcela& Regras, const std::string& Item, std::vector<TRecusaNFe>& Recusas) {
  Currency Taxa = P.pAliq;
  // Either field above zero means the reduction is in use, so a reduction without its effective
  // rate is caught as well. This comparison is exact, without the 0.01 tolerance.
  if (Positivo(P.gRed.pRedAliq) || Positivo(P.gRed.pAliqEfet)) {
    if (P.gRed.pAliqEfet != AliquotaEfetivaReforma(P.pAliq, P.gRed.pRedAliq, Redutor.value_or(Currency())))
      Recusa(Recusas, Regras.Efetiva, Regras.TextoEfetiva + Item);
    // The calculation goes on with the effective rate the note states, even one just rejected, so
    // the value is judged by the rate printed beside it.
    Taxa = P.gRed.pAliqEfet;
  }
  const TDecimal Bruto = SobreABase(Base, Taxa);
  // The deferral is a percentage of the gross tax and is tested when either of its fields is
  // filled, which catches an amount without a percentage.
  if ((Positivo(P.gDif.pDif) || Positivo(P.gDif.vDif)) &&
      DifereDoCalculado(P.gDif.vDif,
                        TDecimal::Proporcao(Bruto, TDecimal::DeCurrency(P.gDif.pDif), TDecimal(100, 0), 8)))
    Recusa(Recusas, Regras.Diferimento, Regras.TextoDiferimento + Item);
  // Uses the stated deferral and returned tax, not recalculated ones. A base of 1000.00 at 0.9
  // gives 9.00 gross; a deferral of 10 percent takes 0.90 and leaves 8.10 as the value.
  if (DifereDoCalculado(P.vTrib, Bruto - TDecimal::DeCurrency(P.gDif.vDif) - TDecimal::DeCurrency(P.vDevTrib)))
    Recusa(Recusas, Regras.Valor, Regras.TextoValor + Item);
}

// The values of each item's IBS and CBS against its base and rates: the
// deferrals, effective rates and values of the three shares, the item's IBS
// (without a presumed credit, which some codes deduct) and the regular
// taxation's values.
void ConfereValoresReforma(const TNFe& NFe, std::vector<TRecusaNFe>& Recusas) {
  if (PacoteDaNFe(NFe) != pnPL010) return;
  // The reducer applies only when a government entity is stated; otherwise it stays empty and
  // ConfereParcela calculates with zero, which leaves the rate unreduced by it.
  const std::optional<Currency> Redutor =
      NFe.ide.gCompraGov.tpEnteGov != 0 ? std::optional(NFe.ide.gCompraGov.pRedutor) : std::nullopt;
  for (size_t I = 0; I < NFe.det.Quantidade(); ++I) {
    const TDetCollectionItem& Det = NFe.det.PegaItem(I);
    const TIBSCBS& T = Det.imposto.IBSCBS;
    if (T.CST.empty() || T.Grupo != giIBSCBS) continue;
    const std::string Item = " [nItem:" + std::to_string(Det.prod.nItem) + "]";
    const TgIBSCBS& G = T.gIBSCBS;
    ConfereParcela(G.vBC, G.gIBSUF, Redutor, RegrasIBSUF, Item, Recusas);
    ConfereParcela(G.vBC, G.gIBSMun, Redutor, RegrasIBSMun, Item, Recusas);
    ConfereParcela(G.vBC, G.gCBS, Redutor, RegrasCBS, Item, Recusas);
    // The state and municipal values must add up exactly, with no tolerance, because both are
    // already stated amounts.
    if (T.CredPres != gcOper && G.vIBS != G.gIBSUF.vTrib + G.gIBSMun.vTrib)
      Recusa(Recusas, 1150, "Valor do IBS do Item (vIBS) difere do calculado" + Item);
    const TTribRegular& R = G.gTribRegular;
    // Leaves only the regular-taxation checks out; a check meant for every item has to go above
    // this line.
    if (R.CSTReg.empty()) continue;
    if (DifereDoCalculado(R.vTribRegIBSUF, SobreABase(G.vBC, R.pAliqEfetRegIBSUF)))
      Recusa(Recusas, 1040, "Valor do Tributo Regular da UF difere do calculado" + Item);
    if (DifereDoCalculado(R.vTribRegIBSMun, SobreABase(G.vBC, R.pAliqEfetRegIBSMun)))
      Recusa(Recusas, 1051, "Valor do Tributo Regular do Município difere do calculado" + Item);
    if (DifereDoCalculado(R.vTribRegCBS, SobreABase(G.vBC, R.pAliqEfetRegCBS)))
      Recusa(Recusas, 1068, "Valor do Tributo Regular da CBS difere do calculado" + Item);
  }
}

}  // namespace

// Adds up the note's totals, not its items, so ConfereTotais is what ties the result to the items.
// Services enter through vServ, since SomaItens keeps them out of vProd. The relieved ICMS is
// always deducted here; accepting a total without that deduction is left to ConfereTotalNota.
Currency SomaTotalNFe(const TNFe& NFe) {
  const TICMSTot& T = NFe.total.ICMSTot;
  return Centavos(T.vProd) - Centavos(T.vDesc) - Centavos(T.vICMSDeson) + Centavos(T.vST) + Centavos(T.vFCPST) +
         Centavos(T.vFrete) + Centavos(T.vSeg) + Centavos(T.vOutro) + Centavos(T.vII) + Centavos(T.vIPI) +
         Centavos(T.vIPIDevol) + Centavos(NFe.total.ISSQNtot.vServ);
}

// Answers an empty list for a note that breaks no rule. Without Recebimento the issue window is
// not tested and installments are held against the day of issue alone. Without Aliquotas the rates
// are not compared with the year's, but ConfereValoresReforma still recalculates the amounts from
// the rates stated in the note. The order of the calls is the order of the lines in the message.
std::vector<TRecusaNFe> RecusasNFe(const TNFe& NFe, std::optional<int64_t> Recebimento,
                                   const TAliquotasReforma* Aliquotas) {
  std::vector<TRecusaNFe> Recusas;
  if (Recebimento) ConfereJanelaEmissao(NFe, *Recebimento, Recusas);
  ConfereCfop(NFe, Recusas);
  ConfereUfDestino(NFe, Recusas);
  ConfereIndicadorIE(NFe, Recusas);
  ConfereIcmsUFDestino(NFe, Recusas);
  ConfereValorST(NFe, Recusas);
  ConfereEnquadramentoIpi(NFe, Recusas);
  ConfereTotais(NFe, Recusas);
  ConfereTotalNota(NFe, Recusas);
  ConfereFatura(NFe, Recusas);
  ConfereDuplicatas(NFe, Recusas);
  ConfereParcelas(NFe, Recebimento, Recusas);
  ConferePagamentos(NFe, Recusas);
  if (Aliquotas) ConfereAliquotasReforma(NFe, *Aliquotas, Recusas);
  ConfereValoresReforma(NFe, Recusas);
  return Recusas;
}

std::string MensagemRecusasNFe(const TNFe& NFe, const std::vector<TRecusaNFe>& Recusas) {
  std::string Mensagem = "Nota " + std::to_string(NFe.ide.nNF) + " recusada pelas regras da SEFAZ:";
  // A reason with code 0 is printed without a number in front; the others read like "610 -
  // Rejeição: ...".
  for (const TRecusaNFe& R : Recusas)
    Mensagem += "\r\n" + (R.Codigo ? std::to_string(R.Codigo) + " - " : std::string()) + R.Motivo;
  return Mensagem;
}

// All the rejections go into one exception, so the user sees every reason at once.
void ExigeRegrasNFe(const TNFe& NFe, std::optional<int64_t> Recebimento, const TAliquotasReforma* Aliquotas) {
  const std::vector<TRecusaNFe> Recusas = RecusasNFe(NFe, Recebimento, Aliquotas);
  if (!Recusas.empty()) throw EVEZuNFeException(MensagemRecusasNFe(NFe, Recusas));
}

// The first refused note throws and ends the loop, so later notes are not examined. No rates are
// handed over, so the comparison with the year's rates is not asked for here.
void ExigeRegrasTodasNFe(const TNotasFiscais& Notas, std::optional<int64_t> Recebimento) {
  for (size_t I = 0; I < Notas.Quantidade(); ++I) ExigeRegrasNFe(Notas.PegaItemNFe(I).NFe, Recebimento);
}
