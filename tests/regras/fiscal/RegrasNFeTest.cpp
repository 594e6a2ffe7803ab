// The authority's business rules over a worked note: one that keeps them
// all and, for each rule, a change that breaks it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fiscal/nfe/ComponenteNFe.h"
#include "fiscal/nfe/NFe.h"
#include "platform/base/DataHora.h"
#include "regras/fiscal/RegrasNFe.h"

namespace {

Currency Valor(const char* Texto) { return Currency::DeTexto(Texto); }

// 2024-03-05T12:31:00Z, a minute after the note's dhEmi.
constexpr int64_t Recebimento = 1709641860;

// A sale from SP to a contributor in SP, worked by hand:
// item 1, CFOP 5102, CST 00: 100.00 less 10.00 discount plus 5.00 freight
//   makes the base 95.00, ICMS 18% 17.10; IPI 10% of 100.00 is 10.00;
// item 2, CFOP 5401, CST 10: 50.00 at 18% is 9.00 of own ICMS; the ST base
//   with a 40% margin is 70.00, ST 18% of it 12.60 less the own 9.00 = 3.60.
// vNF = 150.00 - 10.00 + 3.60 + 5.00 + 10.00 = 158.60, in two installments
// of 79.30 due on 2024-04-05 and 2024-05-05, paid by boleto.
void NotaRegras(TNFe& N) {
  N.infNFe.versao = 4.00;
  N.ide.mod = 55;
  N.ide.nNF = 123;
  N.ide.tpNF = nfSaida;
  N.ide.idDest = ddInterna;
  N.ide.indFinal = cfNormal;
  N.ide.tpEmis = teNormal;
  N.ide.dEmi = EncodeDate(2024, 3, 5) + EncodeTime(9, 30, 0, 0);
  N.ide.FusoEmi = {N.ide.dEmi, "-03:00"};
  N.emit.CRT = rtRegimeNormal;
  N.emit.enderEmit.UF = "SP";
  N.dest.CNPJCPF = "11222333000181";
  N.dest.enderDest.UF = "SP";
  N.dest.indIEDest = ieContribuinte;
  N.dest.IE = "110042490114";

  TDetCollectionItem& A = N.det.CriaItem();
  A.prod.CFOP = "5102";
  A.prod.vProd = Valor("100.00");
  A.prod.vDesc = Valor("10.00");
  A.prod.vFrete = Valor("5.00");
  A.prod.indTot = itCompoeTotal;
  A.imposto.ICMS.CST = ci00;
  A.imposto.ICMS.vBC = Valor("95.00");
  A.imposto.ICMS.pICMS = Valor("18.00");
  A.imposto.ICMS.vICMS = Valor("17.10");
  A.imposto.IPI.CST = ipi50;
  A.imposto.IPI.cEnq = "999";
  A.imposto.IPI.vBC = Valor("100.00");
  A.imposto.IPI.pIPI = Valor("10.00");
  A.imposto.IPI.vIPI = Valor("10.00");

  TDetCollectionItem& B = N.det.CriaItem();
  B.prod.CFOP = "5401";
  B.prod.vProd = Valor("50.00");
  B.prod.indTot = itCompoeTotal;
  B.imposto.ICMS.CST = ci10;
  B.imposto.ICMS.vBC = Valor("50.00");
  B.imposto.ICMS.pICMS = Valor("18.00");
  B.imposto.ICMS.vICMS = Valor("9.00");
  B.imposto.ICMS.pMVAST = Valor("40.00");
  B.imposto.ICMS.vBCST = Valor("70.00");
  B.imposto.ICMS.pICMSST = Valor("18.00");
  B.imposto.ICMS.vICMSST = Valor("3.60");
  B.imposto.IPI.CST = ipi53;

  TICMSTot& T = N.total.ICMSTot;
  T.vBC = Valor("145.00");
  T.vICMS = Valor("26.10");
  T.vBCST = Valor("70.00");
  T.vST = Valor("3.60");
  T.vProd = Valor("150.00");
  T.vFrete = Valor("5.00");
  T.vDesc = Valor("10.00");
  T.vIPI = Valor("10.00");
  T.vNF = Valor("158.60");

  N.cobr.fat.vOrig = Valor("158.60");
  N.cobr.fat.vLiq = Valor("158.60");
  for (const int Mes : {4, 5}) {
    TDupCollectionItem& D = N.cobr.dup.CriaItem();
    D.nDup = "00" + std::to_string(Mes - 3);
    D.dVenc = EncodeDate(2024, Mes, 5);
    D.vDup = Valor("79.30");
  }
  TpagCollectionItem& P = N.pag.CriaItem();
  P.tPag = fpBoletoBancario;
  P.indPag = pgAPrazo;
  P.vPag = Valor("158.60");
}

// A non-contributor final consumer in RJ; the interstate shares of item 1
// and of item 2.
void ConsumidorNoRJ(TNFe& N) {
  N.ide.idDest = ddInterestadual;
  N.ide.indFinal = cfConsumidorFinal;
  N.dest.enderDest.UF = "RJ";
  N.dest.indIEDest = ieNaoContribuinte;
  N.dest.IE.clear();
  N.det.PegaItem(0).prod.CFOP = "6108";
  N.det.PegaItem(1).prod.CFOP = "6403";
}

// Item 1 with the ICMSUFDest group: RJ 20% against 12% interstate on 95.00
// makes 7.60 to RJ, and 2% FCP 1.90.
void PartilhaItem1(TNFe& N) {
  TICMSUFDest& U = N.det.PegaItem(0).imposto.ICMSUFDest;
  U.vBCUFDest = Valor("95.00");
  U.pICMSUFDest = Valor("20.00");
  U.pICMSInter = Valor("12.00");
  U.pICMSInterPart = Valor("100.00");
  U.pFCPUFDest = Valor("2.00");
  U.vFCPUFDest = Valor("1.90");
  U.vICMSUFDest = Valor("7.60");
  N.total.ICMSTot.vFCPUFDest = Valor("1.90");
  N.total.ICMSTot.vICMSUFDest = Valor("7.60");
}

// The purchase from a foreign supplier, who is no ICMS contributor.
void ImportacaoDoExterior(TNFe& N) {
  N.ide.tpNF = nfEntrada;
  N.ide.idDest = ddExterior;
  N.dest.CNPJCPF.clear();
  N.dest.idEstrangeiro = "AR-30123";
  N.dest.enderDest.UF = "EX";
  N.dest.indIEDest = ieNaoContribuinte;
  N.dest.IE.clear();
  N.det.PegaItem(0).prod.CFOP = "3102";
  N.det.PegaItem(1).prod.CFOP = "3102";
}

struct TCasoRegra {
  const char* Nome;
  std::function<void(TNFe&)> Muda;
  std::vector<int> Codigos;
};

std::vector<int> CodigosRecusas(const std::vector<TRecusaNFe>& Recusas) {
  std::vector<int> C;
  for (const TRecusaNFe& R : Recusas) C.push_back(R.Codigo);
  return C;
}

}  // namespace

TEST(RegrasNFe, CadaRegraRecusaSuaNota) {
  const TCasoRegra Casos[] = {
      {"nota que cumpre todas", [](TNFe&) {}, {}},
      {"vNF um centavo acima", [](TNFe& N) { N.total.ICMSTot.vNF = N.pag.PegaItem(0).vPag = Valor("158.61"); }, {610}},
      {"vNF sem o ICMS desonerado descontado",
       [](TNFe& N) {
         N.det.PegaItem(1).imposto.ICMS.CST = ci70;
         N.det.PegaItem(1).imposto.ICMS.vICMSDeson = Valor("2.00");
         N.total.ICMSTot.vICMSDeson = Valor("2.00");
       },
       {}},
      {"vNF com o ICMS desonerado descontado",
       [](TNFe& N) {
         N.det.PegaItem(1).imposto.ICMS.CST = ci70;
         N.det.PegaItem(1).imposto.ICMS.vICMSDeson = Valor("2.00");
         N.total.ICMSTot.vICMSDeson = Valor("2.00");
         N.total.ICMSTot.vNF = N.pag.PegaItem(0).vPag = Valor("156.60");
         N.cobr.fat.vOrig = N.cobr.fat.vLiq = Valor("156.60");
         N.cobr.dup.PegaItem(1).vDup = Valor("77.30");
       },
       {}},
      {"base do ICMS", [](TNFe& N) { N.total.ICMSTot.vBC = Valor("145.01"); }, {531}},
      {"ICMS", [](TNFe& N) { N.total.ICMSTot.vICMS = Valor("26.00"); }, {532}},
      {"base do ST", [](TNFe& N) { N.total.ICMSTot.vBCST = Valor("0.00"); }, {533}},
      {"ST", [](TNFe& N) { N.total.ICMSTot.vST = Valor("3.70"); }, {534, 610}},
      {"frete", [](TNFe& N) { N.total.ICMSTot.vFrete = Valor("0.00"); }, {535, 610}},
      {"produtos", [](TNFe& N) { N.total.ICMSTot.vProd = Valor("150.01"); }, {564, 610}},
      {"produto fora do total", [](TNFe& N) { N.det.PegaItem(1).prod.indTot = itNaoCompoeTotal; }, {564}},
      {"IPI", [](TNFe& N) { N.total.ICMSTot.vIPI = Valor("0.00"); }, {538, 610}},
      {"CFOP interno para outro estado",
       [](TNFe& N) {
         N.ide.idDest = ddInterestadual;
         N.dest.enderDest.UF = "RJ";
       },
       {733}},
      {"CFOP interestadual em operação interna", [](TNFe& N) { N.det.PegaItem(0).prod.CFOP = "6102"; }, {732}},
      {"operação interestadual no mesmo estado",
       [](TNFe& N) {
         N.ide.idDest = ddInterestadual;
         N.det.PegaItem(0).prod.CFOP = "6102";
         N.det.PegaItem(1).prod.CFOP = "6401";
       },
       {772}},
      {"operação interna para outro estado", [](TNFe& N) { N.dest.enderDest.UF = "RJ"; }, {773}},
      {"operação interna com entrega no estado",
       [](TNFe& N) {
         N.dest.enderDest.UF = "RJ";
         N.entrega.UF = "SP";
       },
       {}},
      {"CFOP de entrada na saída", [](TNFe& N) { N.det.PegaItem(0).prod.CFOP = "1102"; }, {518}},
      {"não contribuinte de fora com a partilha",
       [](TNFe& N) {
         ConsumidorNoRJ(N);
         PartilhaItem1(N);
         TICMSUFDest& U = N.det.PegaItem(1).imposto.ICMSUFDest;
         U.pICMSInterPart = Valor("100.00");
         U.vBCUFDest = Valor("50.00");
         U.pICMSUFDest = Valor("20.00");
         U.pICMSInter = Valor("12.00");
         U.vICMSUFDest = Valor("4.00");
         N.total.ICMSTot.vICMSUFDest = Valor("11.60");
       },
       {}},
      {"não contribuinte de fora sem a partilha", ConsumidorNoRJ, {694}},
      {"partilha para contribuinte", PartilhaItem1, {695}},
      {"total da partilha para a UF de destino",
       [](TNFe& N) {
         ConsumidorNoRJ(N);
         PartilhaItem1(N);
         N.det.PegaItem(1).imposto.ICMSUFDest.pICMSInterPart = Valor("100.00");
         N.total.ICMSTot.vICMSUFDest = Valor("7.50");
       },
       {698}},
      {"total do FCP da UF de destino",
       [](TNFe& N) {
         ConsumidorNoRJ(N);
         PartilhaItem1(N);
         N.det.PegaItem(1).imposto.ICMSUFDest.pICMSInterPart = Valor("100.00");
         N.total.ICMSTot.vFCPUFDest = Valor("0.00");
       },
       {697}},
      {"contribuinte sem IE", [](TNFe& N) { N.dest.IE.clear(); }, {232}},
      {"isento com IE", [](TNFe& N) { N.dest.indIEDest = ieIsento; }, {791}},
      {"não contribuinte sem consumidor final",
       [](TNFe& N) {
         N.dest.indIEDest = ieNaoContribuinte;
         N.dest.IE.clear();
       },
       {696}},
      {"importação de quem não contribui", ImportacaoDoExterior, {}},
      {"importação com indicador de contribuinte",
       [](TNFe& N) {
         ImportacaoDoExterior(N);
         N.dest.indIEDest = ieContribuinte;
         N.dest.IE = "ISENTO";
       },
       {790}},
      {"parcelas acima do líquido", [](TNFe& N) { N.cobr.dup.PegaItem(1).vDup = Valor("79.31"); }, {851}},
      {"parcelas sem a fatura", [](TNFe& N) { N.cobr.fat.vOrig = N.cobr.fat.vLiq = Currency(); }, {851}},
      {"fatura com desconto",
       [](TNFe& N) {
         N.cobr.fat.vOrig = Valor("160.00");
         N.cobr.fat.vDesc = Valor("1.40");
       },
       {}},
      {"líquido sem o desconto", [](TNFe& N) { N.cobr.fat.vDesc = Valor("1.00"); }, {902}},
      {"líquido acima do original menos o desconto", [](TNFe& N) { N.cobr.fat.vOrig = Valor("158.59"); }, {902}},
      {"desconto maior que o original",
       [](TNFe& N) {
         N.cobr.fat.vOrig = Valor("1.00");
         N.cobr.fat.vDesc = Valor("1.01");
       },
       {901, 902}},
      {"fatura um centavo acima do vNF",
       [](TNFe& N) {
         N.cobr.fat.vOrig = N.cobr.fat.vLiq = Valor("158.61");
         N.cobr.dup.PegaItem(1).vDup = Valor("79.31");
       },
       {897}},
      {"fatura só com o número",
       [](TNFe& N) {
         N.cobr.fat.nFat = "123";
         N.cobr.fat.vOrig = N.cobr.fat.vLiq = Currency();
         N.cobr.dup.Limpa();
       },
       {}},
      {"3.10 sem líquido e original acima do vNF",
       [](TNFe& N) {
         N.infNFe.versao = 3.10;
         N.cobr.fat.vOrig = Valor("158.61");
         N.cobr.fat.vLiq = Currency();
         N.cobr.dup.Limpa();
       },
       {897}},
      {"3.10 sem líquido e original no vNF",
       [](TNFe& N) {
         N.infNFe.versao = 3.10;
         N.cobr.fat.vLiq = Currency();
         N.cobr.dup.Limpa();
       },
       {}},
      {"parcela sem número", [](TNFe& N) { N.cobr.dup.PegaItem(0).nDup.clear(); }, {852}},
      {"parcela numerada sem os zeros", [](TNFe& N) { N.cobr.dup.PegaItem(0).nDup = "1"; }, {852}},
      {"parcelas fora de ordem",
       [](TNFe& N) {
         N.cobr.dup.PegaItem(0).nDup = "002";
         N.cobr.dup.PegaItem(1).nDup = "001";
       },
       {852}},
      {"parcela repetida", [](TNFe& N) { N.cobr.dup.PegaItem(1).nDup = "001"; }, {852}},
      {"parcela saltada", [](TNFe& N) { N.cobr.dup.PegaItem(1).nDup = "003"; }, {852}},
      {"parcela com o número da fatura", [](TNFe& N) { N.cobr.dup.PegaItem(1).nDup = "123-2"; }, {852}},
      {"3.10 com parcelas sem número nem vencimento",
       [](TNFe& N) {
         N.infNFe.versao = 3.10;
         for (size_t I = 0; I < N.cobr.dup.Quantidade(); ++I) {
           N.cobr.dup.PegaItem(I).nDup = "123-" + std::to_string(I + 1);
           N.cobr.dup.PegaItem(I).dVenc = 0;
         }
       },
       {}},
      {"parcela sem vencimento", [](TNFe& N) { N.cobr.dup.PegaItem(1).dVenc = 0; }, {898}},
      {"parcela vencida na véspera da emissão",
       [](TNFe& N) { N.cobr.dup.PegaItem(0).dVenc = EncodeDate(2024, 3, 4); },
       {898}},
      {"parcela à vista no dia da emissão", [](TNFe& N) { N.cobr.dup.PegaItem(0).dVenc = EncodeDate(2024, 3, 5); }, {}},
      {"parcela vencendo antes da anterior",
       [](TNFe& N) { N.cobr.dup.PegaItem(1).dVenc = EncodeDate(2024, 4, 4); },
       {850}},
      {"parcelas no mesmo dia", [](TNFe& N) { N.cobr.dup.PegaItem(1).dVenc = EncodeDate(2024, 4, 5); }, {}},
      {"pagamentos abaixo do total", [](TNFe& N) { N.pag.PegaItem(0).vPag = Valor("158.59"); }, {865}},
      {"pagamentos em duas formas no total",
       [](TNFe& N) {
         N.pag.PegaItem(0).vPag = Valor("100.00");
         TpagCollectionItem& P = N.pag.CriaItem();
         P.tPag = fpPagamentoInstantaneo;
         P.vPag = Valor("58.60");
       },
       {}},
      {"sem pagamento", [](TNFe& N) { N.pag.PegaItem(0) = {.tPag = fpSemPagamento}; }, {}},
      {"devolução paga por boleto", [](TNFe& N) { N.ide.finNFe = fnDevolucao; }, {871}},
      {"devolução sem pagamento",
       [](TNFe& N) {
         N.ide.finNFe = fnDevolucao;
         N.pag.PegaItem(0) = {.tPag = fpSemPagamento};
       },
       {}},
      {"ajuste com pagamento abaixo do total",
       [](TNFe& N) {
         N.ide.finNFe = fnAjuste;
         N.pag.PegaItem(0).vPag = Valor("1.00");
       },
       {871}},
      {"pagamentos acima do total sem troco", [](TNFe& N) { N.pag.PegaItem(0).vPag = Valor("160.00"); }, {866}},
      {"troco da diferença",
       [](TNFe& N) {
         N.pag.PegaItem(0).vPag = Valor("160.00");
         N.pag.vTroco = Valor("1.40");
       },
       {}},
      {"troco um centavo acima",
       [](TNFe& N) {
         N.pag.PegaItem(0).vPag = Valor("160.00");
         N.pag.vTroco = Valor("1.41");
       },
       {869}},
      {"troco sem excesso", [](TNFe& N) { N.pag.vTroco = Valor("0.01"); }, {869}},
      {"3.10 sem pagamentos",
       [](TNFe& N) {
         N.infNFe.versao = 3.10;
         N.pag.Limpa();
       },
       {}},
      {"NFC-e sem pagamento",
       [](TNFe& N) {
         N.ide.mod = 65;
         N.total.ICMSTot.vIPI = Currency();
         N.total.ICMSTot.vNF = Valor("148.60");
         N.pag.PegaItem(0) = {.tPag = fpSemPagamento};
       },
       {899}},
      {"enquadramento 000", [](TNFe& N) { N.det.PegaItem(0).imposto.IPI.cEnq = "000"; }, {387}},
      {"enquadramento de isenção no IPI tributado", [](TNFe& N) { N.det.PegaItem(0).imposto.IPI.cEnq = "301"; }, {388}},
      {"enquadramento de isenção no IPI isento",
       [](TNFe& N) {
         N.det.PegaItem(1).imposto.IPI.CST = ipi52;
         N.det.PegaItem(1).imposto.IPI.cEnq = "301";
       },
       {}},
      {"CST 10 sem ST",
       [](TNFe& N) {
         TICMS& Icms = N.det.PegaItem(1).imposto.ICMS;
         Icms.vBCST = Icms.vICMSST = Currency();
         N.total.ICMSTot.vBCST = N.total.ICMSTot.vST = Currency();
         N.total.ICMSTot.vNF = N.pag.PegaItem(0).vPag = N.cobr.fat.vOrig = N.cobr.fat.vLiq = Valor("155.00");
         N.cobr.dup.PegaItem(1).vDup = Valor("75.70");
       },
       {0}},
      {"CSOSN 202 sem ST",
       [](TNFe& N) {
         N.emit.CRT = rtSimplesNacional;
         N.det.PegaItem(0).imposto.ICMS.CSOSN = cs102;
         TICMS& Icms = N.det.PegaItem(1).imposto.ICMS;
         Icms.CSOSN = cs202;
         Icms.vBCST = Icms.vICMSST = Currency();
         TICMSTot& T = N.total.ICMSTot;
         T.vBC = T.vICMS = T.vBCST = T.vST = Currency();
         T.vNF = N.pag.PegaItem(0).vPag = N.cobr.fat.vOrig = N.cobr.fat.vLiq = Valor("155.00");
         N.cobr.dup.PegaItem(1).vDup = Valor("75.70");
       },
       {0}},
      {"emitida 6 minutos depois do recebimento",
       [](TNFe& N) { N.ide.dEmi = EncodeDate(2024, 3, 5) + EncodeTime(9, 37, 0, 0); },
       {703}},
      {"emitida 31 dias antes", [](TNFe& N) { N.ide.dEmi = EncodeDate(2024, 2, 3) + EncodeTime(9, 30, 0, 0); }, {228}},
      {"emitida 31 dias antes em contingência",
       [](TNFe& N) {
         N.ide.tpEmis = teSVCAN;
         N.ide.dEmi = EncodeDate(2024, 2, 3) + EncodeTime(9, 30, 0, 0);
       },
       {}},
      {"NFC-e com a fatura acima do vNF",
       [](TNFe& N) {
         N.ide.mod = 65;
         N.total.ICMSTot.vIPI = Currency();
         N.total.ICMSTot.vNF = N.pag.PegaItem(0).vPag = Valor("148.60");
       },
       {}},
      {"NFC-e 7 minutos atrasada",
       [](TNFe& N) {
         N.ide.mod = 65;
         N.total.ICMSTot.vIPI = Currency();
         N.total.ICMSTot.vNF = N.pag.PegaItem(0).vPag = N.cobr.fat.vOrig = N.cobr.fat.vLiq = Valor("148.60");
         N.cobr.dup.PegaItem(1).vDup = Valor("69.30");
         N.ide.dEmi = EncodeDate(2024, 3, 5) + EncodeTime(9, 24, 0, 0);
       },
       {704}},
  };
  for (const TCasoRegra& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TNFe N;
    NotaRegras(N);
    C.Muda(N);
    EXPECT_EQ(CodigosRecusas(RecusasNFe(N, Recebimento)), C.Codigos);
  }
}

TEST(RegrasNFe, TotalPeloLeiaute) {
  TNFe N;
  NotaRegras(N);
  EXPECT_EQ(SomaTotalNFe(N), Valor("158.60"));
  N.total.ICMSTot.vICMSDeson = Valor("2.00");
  N.total.ICMSTot.vFCPST = Valor("0.70");
  N.total.ICMSTot.vSeg = Valor("1.00");
  N.total.ICMSTot.vOutro = Valor("3.00");
  N.total.ICMSTot.vII = Valor("4.00");
  N.total.ICMSTot.vIPIDevol = Valor("0.50");
  N.total.ISSQNtot.vServ = Valor("20.00");
  // 158.60 - 2.00 + 0.70 + 1.00 + 3.00 + 4.00 + 0.50 + 20.00
  EXPECT_EQ(SomaTotalNFe(N), Valor("185.80"));
}

TEST(RegrasNFe, RecusaComCodigoETextoDaSefaz) {
  TNFe N;
  NotaRegras(N);
  EXPECT_NO_THROW(ExigeRegrasNFe(N, Recebimento));
  N.total.ICMSTot.vFrete = Valor("0.00");
  const std::vector<TRecusaNFe> Recusas = RecusasNFe(N);
  ASSERT_EQ(Recusas.size(), 2U);
  EXPECT_EQ(Recusas[0], (TRecusaNFe{535, "Rejeição: Total do Frete difere do somatório dos itens"}));
  EXPECT_EQ(Recusas[1],
            (TRecusaNFe{610, "Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF"}));
  try {
    ExigeRegrasNFe(N);
    ADD_FAILURE() << "a nota fora das regras passou";
  } catch (const EVEZuNFeException& Erro) {
    EXPECT_EQ(std::string(Erro.what()),
              "Nota 123 recusada pelas regras da SEFAZ:\r\n"
              "535 - Rejeição: Total do Frete difere do somatório dos itens\r\n"
              "610 - Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF");
  }
}

// The invoice's refusals with their texts: a discount of 100.01 on an
// original 100.00, a net value of 158.61 that is not their difference and is
// a cent above vNF.
TEST(RegrasNFe, FaturaRecusadaComOsTextosDaSefaz) {
  TNFe N;
  NotaRegras(N);
  N.cobr.fat.vOrig = Valor("100.00");
  N.cobr.fat.vDesc = Valor("100.01");
  N.cobr.fat.vLiq = Valor("158.61");
  N.cobr.dup.PegaItem(1).vDup = Valor("79.31");
  const std::vector<TRecusaNFe> Recusas = RecusasNFe(N);
  ASSERT_EQ(Recusas.size(), 3U);
  EXPECT_EQ(Recusas[0], (TRecusaNFe{901, "Rejeição: Valor do Desconto da Fatura maior que Valor Original da Fatura"}));
  EXPECT_EQ(Recusas[1],
            (TRecusaNFe{902, "Rejeição: Valor Liquido da Fatura difere do Valor Original menos o Valor do Desconto"}));
  EXPECT_EQ(Recusas[2], (TRecusaNFe{897, "Rejeição: Valor da Fatura maior que Valor Total da NF-e"}));
}

// A note issued at 23:58 in SP (-03:00) and received either at 23:59 of
// the same day there, which is already the next day in UTC, or a minute
// after midnight: a first installment due on the day of issue is before the
// authorisation only in the second case.
TEST(RegrasNFe, VencimentoContraODiaDoRecebimentoNoFusoDaNota) {
  struct TCaso {
    const char* Nome;
    int64_t Recebimento;
    std::vector<int> Codigos;
  };
  // 2024-03-06T02:59:00Z and 2024-03-06T03:01:00Z.
  const TCaso Casos[] = {
      {"recebida no mesmo dia local", 1709693940, {}},
      {"recebida no dia seguinte local", 1709694060, {898}},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TNFe N;
    NotaRegras(N);
    N.ide.dEmi = EncodeDate(2024, 3, 5) + EncodeTime(23, 58, 0, 0);
    N.ide.FusoEmi = {N.ide.dEmi, "-03:00"};
    N.cobr.dup.PegaItem(0).dVenc = EncodeDate(2024, 3, 5);
    EXPECT_EQ(CodigosRecusas(RecusasNFe(N, C.Recebimento)), C.Codigos);
  }
}

// The installments' refusals with their texts: the second numbered "1" and
// due before the first; then the first without a due date.
TEST(RegrasNFe, ParcelasRecusadasComOsTextosDaSefaz) {
  TNFe N;
  NotaRegras(N);
  N.cobr.dup.PegaItem(1).nDup = "1";
  N.cobr.dup.PegaItem(1).dVenc = EncodeDate(2024, 4, 4);
  EXPECT_EQ(RecusasNFe(N),
            (std::vector<TRecusaNFe>{{852, "Rejeição: Número da parcela inválido ou não informado [nOcor:2]"},
                                     {850,
                                      "Rejeição: Data de vencimento da parcela não informada ou menor que a Data de "
                                      "vencimento da parcela anterior"}}));
  N.cobr.dup.PegaItem(0).dVenc = 0;
  EXPECT_EQ(RecusasNFe(N),
            (std::vector<TRecusaNFe>{
                {898, "Rejeição: Data de vencimento da parcela não informada ou menor que Data de Autorização"},
                {852, "Rejeição: Número da parcela inválido ou não informado [nOcor:2]"}}));
}

namespace {

// The worked note issued in Ano on the reform's layout, its two items at
// the given rates of IBS of the state, of the municipality and CBS.
void NotaReforma(TNFe& N, int Ano, const char* IBSUF, const char* IBSMun, const char* CBS) {
  NotaRegras(N);
  N.ide.dEmi = EncodeDate(Ano, 3, 5) + EncodeTime(9, 30, 0, 0);
  N.ide.FusoEmi = {N.ide.dEmi, "-03:00"};
  for (size_t I = 0; I < N.cobr.dup.Quantidade(); ++I)
    N.cobr.dup.PegaItem(I).dVenc = EncodeDate(Ano, static_cast<int>(I) + 4, 5);
  for (size_t I = 0; I < N.det.Quantidade(); ++I) {
    TDetCollectionItem& Det = N.det.PegaItem(I);
    Det.prod.nItem = static_cast<int32_t>(I + 1);
    TIBSCBS& T = Det.imposto.IBSCBS;
    T.CST = "000";
    T.cClassTrib = "000001";
    T.Grupo = giIBSCBS;
    T.gIBSCBS.gIBSUF.pAliq = Valor(IBSUF);
    T.gIBSCBS.gIBSMun.pAliq = Valor(IBSMun);
    T.gIBSCBS.gCBS.pAliq = Valor(CBS);
  }
}

}  // namespace

// The rates of each year as the caller's table gives them: the law's for
// 2026 (0.1, 0, 0.9) and for 2027 the IBS's 0.05 and 0.05 with a CBS rate
// typed in, or none yet.
TEST(RegrasNFe, AliquotasDaReformaPeloAnoDaNota) {
  const TAliquotasReforma De2026{Valor("0.1"), Valor("0"), Valor("0.9")};
  const TAliquotasReforma De2027{Valor("0.05"), Valor("0.05"), Valor("8.8")};
  const TAliquotasReforma De2027SemCBS{Valor("0.05"), Valor("0.05"), std::nullopt};
  const struct {
    const char* Caso;
    int Ano;
    const char *IBSUF, *IBSMun, *CBS;
    const TAliquotasReforma& Aliquotas;
    bool Regular;
    std::vector<TRecusaNFe> Recusas;
  } Casos[] = {
      {"2026 nas alíquotas da lei", 2026, "0.1", "0", "0.9", De2026, false, {}},
      {"2026 com IBS da UF errado",
       2026,
       "0.15",
       "0",
       "0.9",
       De2026,
       false,
       {{1026, "Rejeição: Alíquota do IBS da UF deve ser igual a 0,1% para documento emitido em 2026 [nItem:1]"}}},
      {"2026 com IBS do município",
       2026,
       "0.1",
       "0.05",
       "0.9",
       De2026,
       false,
       {{1036, "Rejeição: Alíquota do IBS do Município inválida [nItem:1]"}}},
      {"2026 com CBS errada",
       2026,
       "0.1",
       "0",
       "0.8",
       De2026,
       false,
       {{1037, "Rejeição: Alíquota da CBS inválida [nItem:1]"}}},
      {"2027 com a alíquota de 2026",
       2027,
       "0.1",
       "0.05",
       "8.8",
       De2027,
       false,
       {{1027,
         "Rejeição: Alíquota do IBS da UF deve ser igual a 0,05% para documento emitido em 2027 e 2028 [nItem:1]"}}},
      {"2027 nas alíquotas do ano", 2027, "0.05", "0.05", "8.8", De2027, false, {}},
      {"2027 sem alíquota da CBS",
       2027,
       "0.05",
       "0.05",
       "0.9",
       De2027SemCBS,
       false,
       {{0, "Alíquota da CBS de 2027 não definida"}}},
      {"tributação regular com alíquotas zero", 2026, "0", "0", "0", De2026, true, {}},
      {"tributação regular com alíquotas",
       2026,
       "0.1",
       "0",
       "0.9",
       De2026,
       true,
       {{1026, "Rejeição: Alíquota do IBS da UF deve ser igual a 0,1% para documento emitido em 2026 [nItem:1]"},
        {1037, "Rejeição: Alíquota da CBS inválida [nItem:1]"}}},
      {"2025 no leiaute anterior", 2025, "0.15", "1", "2", De2026, false, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TNFe N;
    NotaReforma(N, C.Ano, C.IBSUF, C.IBSMun, C.CBS);
    if (C.Regular)
      for (size_t I = 0; I < N.det.Quantidade(); ++I)
        N.det.PegaItem(I).imposto.IBSCBS.gIBSCBS.gTribRegular.CSTReg = "000";
    EXPECT_EQ(RecusasNFe(N, std::nullopt, &C.Aliquotas), C.Recusas);
    EXPECT_TRUE(RecusasNFe(N).empty());
  }
}

TEST(RegrasNFe, AliquotaDaReformaRecusadaAntesDeAssinar) {
  TNFe N;
  NotaReforma(N, 2026, "0.1", "0", "0.8");
  const TAliquotasReforma De2026{Valor("0.1"), Valor("0"), Valor("0.9")};
  try {
    ExigeRegrasNFe(N, std::nullopt, &De2026);
    ADD_FAILURE() << "a alíquota errada passou";
  } catch (const EVEZuNFeException& Erro) {
    EXPECT_EQ(std::string(Erro.what()),
              "Nota 123 recusada pelas regras da SEFAZ:\r\n1037 - Rejeição: Alíquota da CBS inválida [nItem:1]");
  }
}

// Item 1 of the worked 2026 note with a base of 100,00 at 0,1 %, 0 % and
// 0,9 %: IBS of the state 0,10, of the municipality 0,00, CBS 0,90, each
// value within 0,01 of base x rate less deferral and returned tax; with a
// 60 % reduction the effective rates are 0,04 % and 0,36 %; a state buying
// with a 50 % reducer, 0,05 % and 0,45 %; the item's IBS the sum of its
// shares; the regular taxation's values base x its effective rates.
TEST(RegrasNFe, ValoresDaReformaPelaBaseEAliquotas) {
  using TMuda = void (*)(TNFe&, TgIBSCBS&);
  const auto Item = [](const char* Texto) { return "Rejeição: " + std::string(Texto) + " [nItem:1]"; };
  const struct {
    const char* Caso;
    TMuda Muda;
    std::vector<TRecusaNFe> Recusas;
  } Casos[] = {
      {"valores certos", [](TNFe&, TgIBSCBS&) {}, {}},
      {"IBS da UF 0,11 na tolerância",
       [](TNFe&, TgIBSCBS& G) {
         G.gIBSUF.vTrib = Valor("0.11");
         G.vIBS = Valor("0.11");
       },
       {}},
      {"IBS da UF 0,12",
       [](TNFe&, TgIBSCBS& G) {
         G.gIBSUF.vTrib = Valor("0.12");
         G.vIBS = Valor("0.12");
       },
       {{1041, Item("Valor do IBS da UF difere do calculado")}}},
      {"IBS do município 0,02 à alíquota zero",
       [](TNFe&, TgIBSCBS& G) {
         G.gIBSMun.vTrib = Valor("0.02");
         G.vIBS = Valor("0.12");
       },
       {{1052, Item("Valor do IBS Municipal difere do calculado")}}},
      {"CBS 0,88",
       [](TNFe&, TgIBSCBS& G) { G.gCBS.vTrib = Valor("0.88"); },
       {{1069, Item("Valor da CBS difere do calculado")}}},
      {"IBS do item fora da soma",
       [](TNFe&, TgIBSCBS& G) { G.vIBS = Valor("0.11"); },
       {{1150, Item("Valor do IBS do Item (vIBS) difere do calculado")}}},
      {"redução de 60 %",
       [](TNFe&, TgIBSCBS& G) {
         G.gIBSUF.gRed = {Valor("60"), Valor("0.04")};
         G.gIBSUF.vTrib = Valor("0.04");
         G.gIBSMun.gRed = {Valor("60"), Valor("0")};
         G.vIBS = Valor("0.04");
         G.gCBS.gRed = {Valor("60"), Valor("0.36")};
         G.gCBS.vTrib = Valor("0.36");
       },
       {}},
      {"alíquota efetiva da UF errada",
       [](TNFe&, TgIBSCBS& G) {
         G.gIBSUF.gRed = {Valor("60"), Valor("0.05")};
         G.gIBSUF.vTrib = Valor("0.05");
         G.vIBS = Valor("0.05");
       },
       {{1035, Item("Valor da Alíquota Efetiva do IBS da UF calculado incorretamente")}}},
      {"alíquota efetiva da CBS sem o redutor da compra governamental",
       [](TNFe& N, TgIBSCBS& G) {
         N.ide.gCompraGov = {.tpEnteGov = 2, .pRedutor = Valor("50"), .tpOperGov = 1};
         G.gIBSUF.gRed = {Valor("0"), Valor("0.05")};
         G.gIBSUF.vTrib = Valor("0.05");
         G.vIBS = Valor("0.05");
         G.gCBS.gRed = {Valor("0"), Valor("0.9")};
       },
       {{1064, Item("Valor da Alíquota Efetiva da CBS calculado incorretamente")}}},
      {"compra governamental com redutor de 50 %",
       [](TNFe& N, TgIBSCBS& G) {
         N.ide.gCompraGov = {.tpEnteGov = 2, .pRedutor = Valor("50"), .tpOperGov = 1};
         G.gIBSUF.gRed = {Valor("0"), Valor("0.05")};
         G.gIBSUF.vTrib = Valor("0.05");
         G.vIBS = Valor("0.05");
         G.gCBS.gRed = {Valor("0"), Valor("0.45")};
         G.gCBS.vTrib = Valor("0.45");
       },
       {}},
      {"diferimento integral",
       [](TNFe&, TgIBSCBS& G) {
         G.gIBSUF.gDif = {Valor("100"), Valor("0.10")};
         G.gIBSUF.vTrib = Valor("0");
         G.vIBS = Valor("0");
         G.gCBS.gDif = {Valor("100"), Valor("0.90")};
         G.gCBS.vTrib = Valor("0");
       },
       {}},
      {"diferimento da CBS de 0,80 em 0,90",
       [](TNFe&, TgIBSCBS& G) {
         G.gCBS.gDif = {Valor("100"), Valor("0.80")};
         G.gCBS.vTrib = Valor("0.10");
       },
       {{1062, Item("Valor do Diferimento da CBS difere do calculado")}}},
      {"diferimento da UF e do município de 50 % com o município a 0,05 %",
       [](TNFe&, TgIBSCBS& G) {
         G.gIBSUF.gDif = {Valor("50"), Valor("0.07")};
         G.gIBSUF.vTrib = Valor("0.03");
         G.gIBSMun.pAliq = Valor("0.05");
         G.gIBSMun.gDif = {Valor("50"), Valor("0.01")};
         G.gIBSMun.vTrib = Valor("0.04");
         G.vIBS = Valor("0.07");
       },
       {{1031, Item("Valor do Diferimento da UF difere do calculado")},
        {1045, Item("Valor do Diferimento do Município difere do calculado")}}},
      {"tributo devolvido descontado",
       [](TNFe&, TgIBSCBS& G) {
         G.gIBSUF.vDevTrib = Valor("0.04");
         G.gIBSUF.vTrib = Valor("0.06");
         G.vIBS = Valor("0.06");
       },
       {}},
      {"tributação regular com a CBS regular de 0,80",
       [](TNFe&, TgIBSCBS& G) {
         G.gTribRegular = {.CSTReg = "000",
                           .cClassTribReg = "000001",
                           .pAliqEfetRegIBSUF = Valor("0.1"),
                           .vTribRegIBSUF = Valor("0.10"),
                           .pAliqEfetRegIBSMun = Valor("0"),
                           .vTribRegIBSMun = Valor("0"),
                           .pAliqEfetRegCBS = Valor("0.9"),
                           .vTribRegCBS = Valor("0.80")};
       },
       {{1068, Item("Valor do Tributo Regular da CBS difere do calculado")}}},
      {"tributação regular do município de 0,02 à alíquota zero",
       [](TNFe&, TgIBSCBS& G) {
         G.gTribRegular = {.CSTReg = "000",
                           .cClassTribReg = "000001",
                           .pAliqEfetRegIBSUF = Valor("0.1"),
                           .vTribRegIBSUF = Valor("0.12"),
                           .vTribRegIBSMun = Valor("0.02"),
                           .pAliqEfetRegCBS = Valor("0.9"),
                           .vTribRegCBS = Valor("0.90")};
       },
       {{1040, Item("Valor do Tributo Regular da UF difere do calculado")},
        {1051, Item("Valor do Tributo Regular do Município difere do calculado")}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TNFe N;
    NotaReforma(N, 2026, "0.1", "0", "0.9");
    TgIBSCBS& G = N.det.PegaItem(0).imposto.IBSCBS.gIBSCBS;
    G.vBC = Valor("100");
    G.gIBSUF.vTrib = Valor("0.10");
    G.vIBS = Valor("0.10");
    G.gCBS.vTrib = Valor("0.90");
    C.Muda(N, G);
    EXPECT_EQ(RecusasNFe(N), C.Recusas);
  }
}
