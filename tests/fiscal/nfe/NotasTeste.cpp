#include "tests/fiscal/nfe/NotasTeste.h"

#include <utility>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/nfe/NFe.h"

FusoDosEstados::FusoDosEstados() { ObtemConfFusoHorario().AtribuiModoDeteccao(tzPCN); }
FusoDosEstados::~FusoDosEstados() { ObtemConfFusoHorario().AtribuiModoDeteccao(tzSistema); }

namespace {

void Totaliza(TNFe& Nota) {
  TICMSTot& Tot = Nota.total.ICMSTot;
  Tot = TICMSTot{};
  for (size_t I = 0; I < Nota.det.Quantidade(); ++I) {
    const TDetCollectionItem& Det = Nota.det.PegaItem(I);
    Tot.vProd += Det.prod.vProd;
    Tot.vBC += Det.imposto.ICMS.vBC;
    Tot.vICMS += Det.imposto.ICMS.vICMS;
    Tot.vIPI += Det.imposto.IPI.vIPI;
    Tot.vPIS += Det.imposto.PIS.vPIS;
    Tot.vCOFINS += Det.imposto.COFINS.vCOFINS;
    Tot.vTotTrib += Det.imposto.vTotTrib;
  }
  Tot.vNF = Tot.vProd + Tot.vIPI;
  if (Nota.pag.Quantidade() > 0) Nota.pag.PegaItem(0).vPag = Tot.vNF;
}

}  // namespace

void PreencheNotaBasica(TNFe& Nota) {
  Nota.infNFe.versao = 4.00;
  TIde& Ide = Nota.ide;
  Ide.cUF = 35;
  Ide.cNF = 12345678;
  Ide.natOp = "VENDA DE MERCADORIA";
  Ide.mod = 55;
  Ide.serie = 1;
  Ide.nNF = 1234;
  Ide.dEmi = EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0, 0);
  Ide.dSaiEnt = EncodeDate(2024, 3, 15) + EncodeTime(14, 0, 0, 0);
  Ide.tpNF = nfSaida;
  Ide.idDest = ddInterestadual;
  Ide.cMunFG = 3550308;
  Ide.tpImp = tiRetrato;
  Ide.tpEmis = teNormal;
  Ide.tpAmb = taProducao;
  Ide.finNFe = fnNormal;
  Ide.indFinal = cfNormal;
  Ide.indPres = ppPresencial;
  Ide.indIntermed = iiOperacaoSemIntermediador;
  Ide.procEmi = pcAplicativoProprio;
  Ide.verProc = "1.0";
  TEmit& Emit = Nota.emit;
  Emit.CNPJCPF = "11.222.333/0001-81";
  Emit.xNome = "EMPRESA EMITENTE LTDA";
  Emit.xFant = "EMITENTE";
  Emit.enderEmit.xLgr = "RUA DAS FLORES";
  Emit.enderEmit.nro = "100";
  Emit.enderEmit.xBairro = "CENTRO";
  Emit.enderEmit.cMun = 3550308;
  Emit.enderEmit.xMun = "SAO PAULO";
  Emit.enderEmit.UF = "SP";
  Emit.enderEmit.CEP = 1001000;
  Emit.enderEmit.cPais = 1058;
  Emit.enderEmit.xPais = "BRASIL";
  Emit.enderEmit.fone = "(11) 3333-4444";
  Emit.IE = "111.111.111.111";
  Emit.CRT = rtRegimeNormal;
  TDest& Dest = Nota.dest;
  Dest.CNPJCPF = "11444777000161";
  Dest.xNome = "CLIENTE & CIA LTDA";
  Dest.enderDest.xLgr = "AVENIDA ATLANTICA";
  Dest.enderDest.nro = "S/N";
  Dest.enderDest.xBairro = "COPACABANA";
  Dest.enderDest.cMun = 3304557;
  Dest.enderDest.xMun = "RIO DE JANEIRO";
  Dest.enderDest.UF = "RJ";
  Dest.enderDest.CEP = 22010000;
  Dest.enderDest.cPais = 1058;
  Dest.enderDest.xPais = "BRASIL";
  Dest.indIEDest = ieContribuinte;
  Dest.IE = "12.345.678";
  AcrescentaItemBasico(Nota);
  Nota.transp.modFrete = mfContaEmitente;
  TpagCollectionItem& Pag = Nota.pag.CriaItem();
  Pag.tPag = fpBoletoBancario;
  Nota.infRespTec = {.CNPJ = "11222333000181", .xContato = "SUPORTE TECNICO",
                     .email = "suporte@emitente.com.br", .fone = "1133334444"};
  Totaliza(Nota);
}

TDetCollectionItem& AcrescentaItemBasico(TNFe& Nota) {
  // Whole amounts without reading a text: the benchmarks add thousands of items.
  TDetCollectionItem& Det = Nota.det.CriaItem();
  TProd& Prod = Det.prod;
  Prod.nItem = static_cast<int32_t>(Nota.det.Quantidade());
  Prod.cProd = "P-100";
  Prod.xProd = "PARAFUSO SEXTAVADO";
  Prod.NCM = "73181500";
  Prod.CFOP = "6102";
  Prod.uCom = "UN";
  Prod.qCom = Currency(10);
  Prod.vUnCom = TDecimal::DeTexto("12.5");
  Prod.vProd = Currency(125);
  Prod.uTrib = "UN";
  Prod.qTrib = Currency(10);
  Prod.vUnTrib = TDecimal::DeTexto("12.5");
  Prod.indTot = itCompoeTotal;
  TImposto& Imposto = Det.imposto;
  Imposto.vTotTrib = D("31.25");
  Imposto.ICMS.orig = om0;
  Imposto.ICMS.CST = ci00;
  Imposto.ICMS.modBC = bcValorOperacao;
  Imposto.ICMS.vBC = Currency(125);
  Imposto.ICMS.pICMS = Currency(12);
  Imposto.ICMS.vICMS = Currency(15);
  Imposto.PIS = {.CST = pis01, .vBC = Currency(125), .pPIS = D("1.65"), .vPIS = D("2.06")};
  Imposto.COFINS = {.CST = cof01, .vBC = Currency(125), .pCOFINS = D("7.6"), .vCOFINS = D("9.50")};
  return Det;
}

void PreencheVendaEmpresa(TNFe& Nota) {
  PreencheNotaBasica(Nota);
  TIPI& Ipi = Nota.det.PegaItem(0).imposto.IPI;
  Ipi = {.cEnq = "999", .CST = ipi50, .vBC = D("125"), .pIPI = D("5"), .vIPI = D("6.25")};
  TDetCollectionItem& Segundo = AcrescentaItemBasico(Nota);
  Segundo.prod.cProd = "P-200";
  Segundo.prod.xProd = "PORCA";
  Segundo.imposto.ICMS.CST = ci20;
  Segundo.imposto.ICMS.pRedBC = D("33.33");
  Segundo.imposto.ICMS.vBC = D("83.34");
  Segundo.imposto.ICMS.vICMS = D("10");
  Segundo.imposto.IPI = {.cEnq = "999", .CST = ipi53};
  Segundo.infAdProd = "ITEM SEM IPI";
  Segundo.obsCont = {.xCampo = "Pedido", .xTexto = "PED-77"};
  TTransp& Transp = Nota.transp;
  Transp.modFrete = mfContaDestinatario;
  Transp.transporta = {.CNPJCPF = "11444777000161", .xNome = "TRANSPORTES RAPIDOS LTDA",
                       .IE = "ISENTO", .xEnder = "RODOVIA 1, KM 2", .xMun = "SAO PAULO",
                       .UF = "SP"};
  Transp.veicTransp = {.placa = "ABC1D23", .UF = "SP", .RNTC = "12345678"};
  Transp.reboque.CriaItem() = {.placa = "XYZ9A87", .UF = "SP", .RNTC = ""};
  TVolCollectionItem& Vol = Transp.vol.CriaItem();
  Vol.qVol = 2;
  Vol.esp = "CAIXA";
  Vol.marca = "EMITENTE";
  Vol.pesoL = D("20.5");
  Vol.pesoB = D("22");
  Vol.lacres.CriaItem().nLacre = "L-001";
  Totaliza(Nota);
  Nota.cobr.fat = {.nFat = "1234", .vOrig = Nota.total.ICMSTot.vNF, .vDesc = Currency(),
                   .vLiq = Nota.total.ICMSTot.vNF};
  TDupCollectionItem& Dup = Nota.cobr.dup.CriaItem();
  Dup = {.nDup = "001", .dVenc = EncodeDate(2024, 4, 15), .vDup = Nota.total.ICMSTot.vNF};
  Nota.infAdic.infCpl = "PEDIDO DO CLIENTE 77";
  Nota.infAdic.obsCont.CriaItem() = {.xCampo = "Vendedor", .xTexto = "JOAO"};
  Nota.infAdic.procRef.CriaItem() = {.nProc = "PROC-1", .indProc = opJusticaFederal,
                                     .tpAto = acNenhum};
  Nota.compra.xPed = "PED-77";
}

void PreencheVendaConsumidor(TNFe& Nota) {
  PreencheNotaBasica(Nota);
  Nota.ide.indFinal = cfConsumidorFinal;
  TDest& Dest = Nota.dest;
  Dest.CNPJCPF = "123.456.789-09";
  Dest.xNome = "MARIA DA SILVA";
  Dest.indIEDest = ieNaoContribuinte;
  Dest.IE.clear();
  Dest.email = "maria@exemplo.com.br";
  TImposto& Imposto = Nota.det.PegaItem(0).imposto;
  Imposto.ICMS = TICMS{};
  Imposto.ICMS.CST = ci60;
  Imposto.ICMS.vBCSTRet = D("100");
  Imposto.ICMS.pST = D("18");
  Imposto.ICMS.vICMSSubstituto = D("12");
  Imposto.ICMS.vICMSSTRet = D("6");
  Imposto.ICMSUFDest = {.vBCUFDest = D("125"), .vBCFCPUFDest = D("125"), .pFCPUFDest = D("2"),
                        .pICMSUFDest = D("18"), .pICMSInter = D("12"),
                        .pICMSInterPart = D("100"), .vFCPUFDest = D("2.50"),
                        .vICMSUFDest = D("7.50"), .vICMSUFRemet = D("0")};
  Nota.pag.PegaItem(0).tPag = fpCartaoCredito;
  Nota.pag.PegaItem(0).tpIntegra = igNaoIntegrado;
  Nota.pag.PegaItem(0).tBand = bd02;
  Totaliza(Nota);
  Nota.total.ICMSTot.vFCPUFDest = D("2.50");
  Nota.total.ICMSTot.vICMSUFDest = D("7.50");
}

void PreencheVendaVeiculo(TNFe& Nota) {
  PreencheNotaBasica(Nota);
  TProd& Prod = Nota.det.PegaItem(0).prod;
  Prod.cProd = "V-1";
  Prod.xProd = "AUTOMOVEL 1.6";
  Prod.NCM = "87032310";
  Prod.qCom = D("1");
  Prod.qTrib = D("1");
  Prod.vUnCom = TDecimal::DeTexto("80000");
  Prod.vUnTrib = TDecimal::DeTexto("80000");
  Prod.vProd = D("80000");
  Prod.veicProd = {.tpOp = toVendaConcessionaria, .chassi = "9BWZZZ377VT004251", .cCor = "1",
                   .xCor = "BRANCO", .pot = "120", .cilin = "1600", .pesoL = "1100",
                   .pesoB = "1200", .nSerie = "123", .tpComb = "16", .nMotor = "MOTOR1",
                   .CMT = "1500", .dist = "2500", .anoMod = 2024, .anoFab = 2023, .tpPint = "S",
                   .tpVeic = 6, .espVeic = 1, .VIN = "N", .cMod = "123456",
                   .cCorDENATRAN = "16", .lota = 5};
  TICMS& Icms = Nota.det.PegaItem(0).imposto.ICMS;
  Icms.vBC = D("80000");
  Icms.vICMS = D("9600");
  Totaliza(Nota);
}

void PreencheVendaCombustivel(TNFe& Nota) {
  PreencheNotaBasica(Nota);
  TDetCollectionItem& Det = Nota.det.PegaItem(0);
  TProd& Prod = Det.prod;
  Prod.cProd = "GAS-C";
  Prod.xProd = "GASOLINA C COMUM";
  Prod.NCM = "27101259";
  Prod.uCom = "LT";
  Prod.uTrib = "LT";
  Prod.qCom = D("1000");
  Prod.qTrib = D("1000");
  Prod.vUnCom = TDecimal::DeTexto("5.5");
  Prod.vUnTrib = TDecimal::DeTexto("5.5");
  Prod.vProd = D("5500");
  TComb& Comb = Prod.comb;
  Comb.cProdANP = 320102001;
  Comb.descANP = "GASOLINA C COMUM";
  Comb.UFCons = "RJ";
  Comb.pBio = D("0");
  TICMS& Icms = Det.imposto.ICMS;
  Icms = TICMS{};
  Icms.CST = ci02;
  Icms.qBCMono = D("1000");
  Icms.adRemICMS = D("1.3721");
  Icms.vICMSMono = D("1372.10");
  Totaliza(Nota);
  Nota.total.ICMSTot.qBCMono = D("1000");
  Nota.total.ICMSTot.vICMSMono = D("1372.10");
}

void PreencheNFCe(TNFe& Nota) {
  PreencheNotaBasica(Nota);
  TIde& Ide = Nota.ide;
  Ide.mod = 65;
  Ide.dSaiEnt = 0;
  Ide.idDest = ddInterna;
  Ide.tpImp = tiNFCe;
  Ide.indFinal = cfConsumidorFinal;
  Nota.dest = TDest{};
  Nota.emit.CRT = rtSimplesNacional;
  TDetCollectionItem& Det = Nota.det.PegaItem(0);
  Det.prod.CFOP = "5102";
  Det.imposto.ICMS = TICMS{};
  Det.imposto.ICMS.CSOSN = cs102;
  Det.imposto.PIS = {.CST = pis07};
  Det.imposto.COFINS = {.CST = cof07};
  Nota.transp.modFrete = mfSemFrete;
  TpagCollectionItem& Pag = Nota.pag.PegaItem(0);
  Pag.tPag = fpDinheiro;
  Totaliza(Nota);
  Pag.vPag = D("150");
  Nota.pag.vTroco = D("25");
  Nota.infNFeSupl.urlChave = "https://www.nfce.fazenda.sp.gov.br/consulta";
}

namespace {

// Full taxation of an item in 2026, worked by hand: the base is the product
// less ICMS, PIS and COFINS; CBS 0.9 %, IBS of the state 0.1 %, of the
// municipality 0 %, each value rounded to the cent.
void TributaIntegral(TDetCollectionItem& Det, const char* Base, const char* IBSUF, const char* CBS) {
  TIBSCBS& T = Det.imposto.IBSCBS;
  T.CST = "000";
  T.cClassTrib = "000001";
  T.Grupo = giIBSCBS;
  T.gIBSCBS.vBC = D(Base);
  T.gIBSCBS.gIBSUF = {.pAliq = D("0.1"), .vTrib = D(IBSUF)};
  T.gIBSCBS.gIBSMun = {.pAliq = D("0"), .vTrib = D("0")};
  T.gIBSCBS.vIBS = D(IBSUF);
  T.gIBSCBS.gCBS = {.pAliq = D("0.9"), .vTrib = D(CBS)};
}

}  // namespace

void TotalizaReforma(TNFe& Nota) {
  TTotal& Tot = Nota.total;
  Tot.vIS = Currency();
  Tot.IBSCBSTot = TIBSCBSTot{};
  TIBSCBSTot& T = Tot.IBSCBSTot;
  for (size_t I = 0; I < Nota.det.Quantidade(); ++I) {
    const TImposto& Imp = Nota.det.PegaItem(I).imposto;
    Tot.vIS += Imp.IS.vIS;
    const TIBSCBS& Item = Imp.IBSCBS;
    if (Item.Grupo == giIBSCBS) {
      const TgIBSCBS& G = Item.gIBSCBS;
      T.vBCIBSCBS += G.vBC;
      for (auto [Total, Parcela] :
           {std::pair{&T.gIBSUF, &G.gIBSUF}, std::pair{&T.gIBSMun, &G.gIBSMun}, std::pair{&T.gCBS, &G.gCBS}}) {
        Total->vDif += Parcela->gDif.vDif;
        Total->vDevTrib += Parcela->vDevTrib;
        Total->vTrib += Parcela->vTrib;
      }
      T.vIBS += G.vIBS;
    }
    if (Item.Grupo == giMono) {
      T.vIBSMono += Item.gIBSCBSMono.vIBSMono;
      T.vCBSMono += Item.gIBSCBSMono.vCBSMono;
    }
    if (Item.CredPres == gcOper) {
      T.vCredPresIBS += Item.gCredPresOper.gIBSCredPres.vCredPres;
      T.vCredPresCBS += Item.gCredPresOper.gCBSCredPres.vCredPres;
    }
    T.vIBSEstCred += Item.gEstornoCred.vIBSEstCred;
    T.vCBSEstCred += Item.gEstornoCred.vCBSEstCred;
  }
  Tot.vNFTot = Tot.ICMSTot.vNF + T.vIBS + T.gCBS.vTrib + Tot.vIS;
}

void PreencheVendaReforma(TNFe& Nota) {
  PreencheVendaEmpresa(Nota);
  Nota.ide.dEmi = EncodeDate(2026, 3, 10) + EncodeTime(10, 30, 0, 0);
  Nota.ide.dSaiEnt = EncodeDate(2026, 3, 10) + EncodeTime(14, 0, 0, 0);
  Nota.cobr.dup.PegaItem(0).dVenc = EncodeDate(2026, 4, 10);
  // 125.00 - 15.00 - 2.06 - 9.50 = 98.44; 98.44 x 0.1 % = 0.098; x 0.9 % = 0.886.
  TributaIntegral(Nota.det.PegaItem(0), "98.44", "0.10", "0.89");
  // 125.00 - 10.00 - 2.06 - 9.50 = 103.44; x 0.1 % = 0.103; x 0.9 % = 0.931.
  TributaIntegral(Nota.det.PegaItem(1), "103.44", "0.10", "0.93");
  TotalizaReforma(Nota);
}

void PreencheNFCeReforma(TNFe& Nota) {
  PreencheNFCe(Nota);
  Nota.ide.dEmi = EncodeDate(2026, 3, 10) + EncodeTime(10, 30, 0, 0);
  // No ICMS, PIS or COFINS: the base is the product's 125.00; x 0.1 % = 0.125
  // and x 0.9 % = 1.125, half up.
  TributaIntegral(Nota.det.PegaItem(0), "125.00", "0.13", "1.13");
  TotalizaReforma(Nota);
}
