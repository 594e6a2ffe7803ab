#include "fiscal/nfe/NFeR.h"

#include <gtest/gtest.h>

#include <string>

#include "fiscal/core/DFeSSL.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NFeW.h"
#include "platform/base/Erros.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/fiscal/nfe/NotasTeste.h"

namespace {

std::string EscreveXml(TNFe& Nota) {
  TNFeW Escritor(Nota);
  Escritor.GeraXml();
  return Escritor.Gerador.ArquivoFormatoXML;
}

void Le(TNFe& Nota, const std::string& Xml) {
  TNFeR Leitor(Nota);
  Leitor.Leitor.Arquivo = Xml;
  ASSERT_TRUE(Leitor.LeXml());
}

// A note rich in groups: every shape of the tests plus the rarer groups.
void PreencheNotaCompleta(TNFe& Nota) {
  PreencheVendaEmpresa(Nota);
  Nota.ide.NFref.CriaItem().refNFe = "35240311222333000181550010000012341123456781";
  TNFrefCollectionItem& Ref = Nota.ide.NFref.CriaItem();
  Ref.refNF = {.cUF = 35, .AAMM = "2402", .CNPJ = "11222333000181", .mod = 1, .serie = 2,
               .nNF = 15};
  Nota.ide.NFref.CriaItem().refNFP = {.cUF = 31, .AAMM = "2402", .CNPJCPF = "12345678909",
                                      .IE = "ISENTO", .mod = "04", .serie = 0, .nNF = 7};
  Nota.ide.NFref.CriaItem().refECF = {.mod = ec2D, .nECF = "005", .nCOO = "000123"};
  Nota.retirada = {};
  Nota.entrega.CNPJCPF = "12345678909";
  Nota.entrega.xLgr = "RUA DO PORTO";
  Nota.entrega.nro = "5";
  Nota.entrega.xBairro = "CAIS";
  Nota.entrega.cMun = 4106902;
  Nota.entrega.xMun = "CURITIBA";
  Nota.entrega.UF = "PR";
  Nota.autXML.CriaItemNFe().CNPJCPF = "11444777000161";
  TDetCollectionItem& Terceiro = AcrescentaItemBasico(Nota);
  TProd& Prod = Terceiro.prod;
  Prod.nItem = 7;
  Prod.NVE.CriaItem().NVE = "AA0001";
  Prod.CEST = "0100300";
  Prod.cBenef = "SP123456";
  TDICollectionItem& DI = Prod.DI.CriaItem();
  DI = {.nDI = "2401234567", .dDI = EncodeDate(2024, 2, 1), .xLocDesemb = "SANTOS",
        .UFDesemb = "SP", .dDesemb = EncodeDate(2024, 2, 5), .tpViaTransp = vtAerea,
        .vAFRMM = D("0"), .tpIntermedio = imContaEOrdem, .CNPJ = "11444777000161",
        .UFTerceiro = "RJ", .cExportador = "EXP1"};
  DI.adi.CriaItem() = {.nAdicao = 1, .nSeqAdic = 1, .cFabricante = "FABRICA",
                       .vDescDI = D("1.5"), .nDraw = ""};
  Prod.detExport.CriaItem().nDraw = "12345678901";
  Prod.rastro.CriaItem() = {.nLote = "L1", .qLote = D("10"), .dFab = EncodeDate(2024, 1, 10),
                            .dVal = EncodeDate(2026, 1, 10), .cAgreg = "AG"};
  Prod.med.CriaItem() = {.cProdANVISA = "1234567890123", .vPMC = D("45.9")};
  Prod.arma.CriaItem() = {.tpArma = arUsoRestrito, .nSerie = "S1", .nCano = "C1",
                          .descr = "PISTOLA"};
  Prod.comb.cProdANP = 210203001;
  Prod.comb.descANP = "GLP";
  Prod.comb.pGLP = D("60");
  Prod.comb.pGNn = D("30");
  Prod.comb.pGNi = D("10");
  Prod.comb.vPart = D("80");
  Prod.comb.UFCons = "SP";
  Prod.comb.CIDE = {.qBCProd = D("1"), .vAliqProd = D("0.1"), .vCIDE = D("0.1")};
  Prod.comb.encerrante = {.nBico = 1, .nBomba = 2, .nTanque = 3, .vEncIni = D("100"),
                          .vEncFin = D("150")};
  Prod.comb.pBio = D("12");
  Prod.comb.origComb.CriaItem() = {.indImport = imImportado, .cUFOrig = 35, .pOrig = D("100")};
  TImposto& Imposto = Terceiro.imposto;
  Imposto.ICMS.CST = ciPart10;
  Imposto.ICMS.UFST = "RJ";
  Imposto.ICMS.pBCOp = D("50");
  Imposto.II = {.vBC = D("100"), .vDespAdu = D("5"), .vII = D("10"), .vIOF = D("1")};
  Imposto.PISST = {.vBC = D("10"), .pPIS = D("1.65"), .vPIS = D("0.17"),
                   .indSomaPISST = spNaoCompoe};
  Imposto.COFINSST = {.qBCProd = D("10"), .vAliqProd = D("0.5"), .vCOFINS = D("5"),
                      .indSomaCOFINSST = scCompoe};
  Imposto.ICMSUFDest = {.vBCUFDest = D("100"), .pICMSUFDest = D("18"), .pICMSInter = D("12"),
                        .pICMSInterPart = D("100"), .vICMSUFDest = D("6")};
  Terceiro.pDevol = D("50");
  Terceiro.vIPIDevol = D("2.5");
  Terceiro.obsFisco = {.xCampo = "Fisco", .xTexto = "OBS"};
  TDetCollectionItem& Servico = AcrescentaItemBasico(Nota);
  Servico.prod.nItem = 9;
  Servico.imposto.ISSQN = {.vBC = D("100"), .vAliq = D("5"), .vISSQN = D("5"),
                           .cMunFG = 3550308, .cListServ = "14.01", .vDeducao = D("1"),
                           .indISS = isExigivel, .cServico = "S1", .cMun = 3550308,
                           .cPais = 1058, .nProcesso = "P", .indIncentivo = icNao};
  Nota.total.ISSQNtot = {.vServ = D("100"), .vBC = D("100"), .vISS = D("5"),
                         .dCompet = EncodeDate(2024, 3, 15), .vISSRet = D("1"),
                         .cRegTrib = rgMEEPP};
  Nota.total.retTrib = {.vRetPIS = D("1"), .vIRRF = D("2"), .vRetPrev = D("3")};
  Nota.transp.retTransp = {.vServ = D("100"), .pICMSRet = D("12"), .CFOP = "5353",
                           .cMunFG = "3550308"};
  Nota.transp.balsa = "B1";
  Nota.pag.CriaItem() = {.tPag = fpCartaoCredito, .vPag = D("5"), .tpIntegra = igIntegrado,
                         .CNPJ = "11444777000161", .tBand = bd02, .cAut = "A1",
                         .indPag = pgAPrazo};
  Nota.pag.vTroco = D("1");
  Nota.infIntermed = {.CNPJ = "11444777000161", .idCadIntTran = "LOJA"};
  Nota.infAdic.infAdFisco = "FISCO";
  Nota.infAdic.obsFisco.CriaItem() = {.xCampo = "Campo", .xTexto = "B"};
  Nota.infAdic.procRef.CriaItem() = {.nProc = "P2", .indProc = opSefaz,
                                     .tpAto = acRegimeEspecial};
  Nota.exporta = {.UFSaidaPais = "PR", .xLocExporta = "PARANAGUA", .xLocDespacho = "CURITIBA"};
  Nota.compra = {.xNEmp = "E1", .xPed = "P1", .xCont = "C1"};
  Nota.cana.safra = "2023/2024";
  Nota.cana.ref = "03/2024";
  Nota.cana.forDia.CriaItem() = {.dia = 1, .qtde = TDecimal::DeTexto("12.0000000001")};
  Nota.cana.qTotMes = 12.5;
  Nota.cana.deduc.CriaItem() = {.xDed = "TAXA", .vDed = D("1.5")};
  Nota.cana.vFor = D("100");
}

}  // namespace

TEST(NFeR, IdaEVoltaDaoOMesmoXml) {
  FusoDosEstados Fuso;
  const struct {
    const char* Caso;
    void (*Preenche)(TNFe&);
  } Casos[] = {
      {"completa", PreencheNotaCompleta},
      {"venda a consumidor", PreencheVendaConsumidor},
      {"veículo", PreencheVendaVeiculo},
      {"combustível", PreencheVendaCombustivel},
      {"NFC-e", PreencheNFCe},
      {"completa no leiaute 3.10",
       [](TNFe& N) {
         PreencheNotaCompleta(N);
         N.infNFe.versao = 3.10;
       }},
      {"NFC-e no leiaute 3.10",
       [](TNFe& N) {
         PreencheNFCe(N);
         N.infNFe.versao = 3.10;
       }},
      {"completa no leiaute 2.00",
       [](TNFe& N) {
         PreencheNotaCompleta(N);
         N.infNFe.versao = 2.00;
         N.ide.hSaiEnt = EncodeTime(14, 0, 0, 0);
       }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TNFe Original;
    C.Preenche(Original);
    Original.infNFeSupl.qrCode = "https://www.nfce.fazenda.sp.gov.br/qrcode?chNFe=1&nVersao=100";
    const std::string Primeiro = EscreveXml(Original);
    TNFe Lida;
    Le(Lida, Primeiro);
    EXPECT_EQ(EscreveXml(Lida), Primeiro);
  }
}

TEST(NFeR, NotaProcessadaEAssinadaIdaEVolta) {
  FusoDosEstados Fuso;
  TNFe Original;
  PreencheVendaEmpresa(Original);
  TDFeSSL Assinador;
  Assinador.AtribuiArquivoPFX(CertificadosTeste().ClientePfx().string());
  Assinador.AtribuiSenha(TCertificadosTeste::Senha);
  const std::string Assinado = Assinador.Assina(EscreveXml(Original), "NFe", "infNFe");
  TNFe Lida;
  Le(Lida, Assinado);
  EXPECT_EQ(Lida.Signature.URI, "#" + Original.infNFe.Id);
  EXPECT_FALSE(Lida.Signature.SignatureValue.empty());
  EXPECT_EQ(EscreveXml(Lida), Assinado);

  Lida.procNFe = {};
  Lida.procNFe.tpAmb = taHomologacao;
  Lida.procNFe.verAplic = "SP_NFE_PL009_V4";
  Lida.procNFe.chNFe = Lida.infNFe.Id.substr(3);
  Lida.procNFe.dhRecbto = EncodeDate(2024, 3, 15) + EncodeTime(10, 31, 5, 0);
  Lida.procNFe.nProt = "135240000000001";
  Lida.procNFe.digVal = Lida.Signature.DigestValue;
  Lida.procNFe.cStat = 100;
  Lida.procNFe.xMotivo = "Autorizado o uso da NF-e";
  Lida.procNFe.cMsg = 2;
  Lida.procNFe.xMsg = "MENSAGEM";
  const std::string Processado = EscreveXml(Lida);
  TNFe Relida;
  Le(Relida, Processado);
  EXPECT_EQ(Relida.procNFe.nProt, "135240000000001");
  EXPECT_EQ(Relida.procNFe.tpAmb, taHomologacao);
  EXPECT_EQ(EscreveXml(Relida), Processado);
}

namespace {

// A bare note of layout Versao around the groups given.
std::string Nota(const std::string& Versao, const std::string& Grupos) {
  return "<NFe><infNFe versao=\"" + Versao +
         "\" Id=\"NFe35240311222333000181550010000012341000000001\">" + Grupos +
         "</infNFe></NFe>";
}

constexpr const char* Ide =
    "<ide><cUF>35</cUF><cNF>00000000</cNF><mod>55</mod><serie>1</serie><nNF>1234</nNF>"
    "<dhEmi>2024-03-15T10:30:00-03:00</dhEmi><tpNF>1</tpNF><tpEmis>1</tpEmis></ide>";

}  // namespace

TEST(NFeR, VersaoAusenteOuInvalida) {
  for (const std::string& Xml :
       {std::string("<NFe><infNFe Id=\"NFe1\"><ide/></infNFe></NFe>"), Nota("quatro", Ide)}) {
    SCOPED_TRACE(Xml);
    TNFe Lida;
    TNFeR Leitor(Lida);
    Leitor.Leitor.Arquivo = Xml;
    try {
      Leitor.LeXml();
      ADD_FAILURE() << "sem exceção";
    } catch (const EVEZuException& E) {
      EXPECT_STREQ(E.what(), "Não encontrei o atributo: versao");
    }
  }
  TNFe Lida;
  Le(Lida, Nota("3,10", Ide));
  EXPECT_DOUBLE_EQ(Lida.infNFe.versao, 3.10);
}

TEST(NFeR, CodigoNumericoZeroFicaNaChave) {
  TNFe Lida;
  Le(Lida, Nota("4.00", Ide));
  EXPECT_EQ(Lida.ide.cNF, -2);
  TNFeW Escritor(Lida);
  Escritor.GeraXml();
  EXPECT_EQ(Escritor.ChaveAcesso().substr(35, 8), "00000000");
}

TEST(NFeR, Itens) {
  const std::string Item1 =
      "<det nItem=\"1\"><prod><cProd>A</cProd><vProd>1.50</vProd></prod><imposto><ICMS><ICMSPart>"
      "<orig>0</orig><CST>10</CST><vBC>10</vBC></ICMSPart></ICMS><IPI><clEnq>X</clEnq>"
      "<cEnq>999</cEnq></IPI></imposto></det>";
  const std::string Item3 =
      "<det nItem=\"3\">\r\n<prod>\r\n<cProd>B</cProd>\r\n<vProd>2,5</vProd>\r\n</prod>\r\n"
      "<imposto><ICMS><ICMSST><orig>0</orig><CST>60</CST></ICMSST></ICMS></imposto></det>\r\n";
  const std::string Item7 =
      "<det nItem=\"7\"><prod><cProd>C</cProd></prod><imposto><ICMS><ICMSST><orig>0</orig>"
      "<CST>41</CST></ICMSST></ICMS><IPI><IPITrib><CST>50</CST><vIPI>1</vIPI></IPITrib></IPI>"
      "</imposto></det>";
  TNFe Lida;
  Le(Lida, Nota("4.00", std::string(Ide) + Item1 + Item3 + Item7 + "<total/>"));
  ASSERT_EQ(Lida.det.Quantidade(), 3u);
  const struct {
    int32_t nItem;
    const char* cProd;
    const char* vProd;
    TdfCSTICMS CST;
  } Esperados[] = {{1, "A", "1.5", ciPart10}, {3, "B", "2.5", ciRep60}, {7, "C", "0", ciRep41}};
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    const TDetCollectionItem& Det = Lida.det.PegaItem(I);
    EXPECT_EQ(Det.prod.nItem, Esperados[I].nItem);
    EXPECT_EQ(Det.prod.cProd, Esperados[I].cProd);
    EXPECT_EQ(Det.prod.vProd, D(Esperados[I].vProd));
    EXPECT_EQ(Det.imposto.ICMS.CST, Esperados[I].CST);
  }
  EXPECT_EQ(Lida.det.PegaItem(0).imposto.IPI.CST, ipi03);  // an exit without IPITrib or IPINT
  EXPECT_EQ(Lida.det.PegaItem(0).imposto.IPI.clEnq, "X");
  EXPECT_EQ(Lida.det.PegaItem(1).imposto.IPI.CST, ipi00);  // no IPI group: untouched
  EXPECT_EQ(Lida.det.PegaItem(2).imposto.IPI.CST, ipi50);

  TNFe SemTotal;
  Le(SemTotal, Nota("4.00", std::string(Ide) + Item1));
  EXPECT_EQ(SemTotal.det.Quantidade(), 0u);
}

// Unit prices are exact decimals: 12.345.678.901,123456 is written with its
// ten decimals (a double holds it only to about 0,000002) and read back the
// same; a price of more digits than the decimal type holds keeps the
// decimals that fit, rounded on the first one dropped.
TEST(NFeR, PrecosUnitariosExatos) {
  FusoDosEstados Fuso;
  TNFe Escrita;
  PreencheVendaEmpresa(Escrita);
  TProd& Prod = Escrita.det.PegaItem(0).prod;
  Prod.vUnCom = TDecimal::DeTexto("12345678901.123456");
  Prod.vUnTrib = TDecimal::DeTexto("0.1234567891");
  const std::string Xml = EscreveXml(Escrita);
  EXPECT_NE(Xml.find("<vUnCom>12345678901.1234560000</vUnCom>"), std::string::npos);
  EXPECT_NE(Xml.find("<vUnTrib>0.1234567891</vUnTrib>"), std::string::npos);
  TNFe Lida;
  Le(Lida, Xml);
  ASSERT_EQ(Lida.det.Quantidade(), Escrita.det.Quantidade());
  EXPECT_EQ(Lida.det.PegaItem(0).prod.vUnCom, Prod.vUnCom);
  EXPECT_EQ(Lida.det.PegaItem(0).prod.vUnTrib, Prod.vUnTrib);

  const std::string Item = "<det nItem=\"1\"><prod><cProd>A</cProd><vUnCom>12345678901.1234567891</vUnCom>"
                           "<vUnTrib>2,5</vUnTrib></prod><imposto/></det>";
  TNFe Longa;
  Le(Longa, Nota("4.00", std::string(Ide) + Item + "<total/>"));
  ASSERT_EQ(Longa.det.Quantidade(), 1u);
  EXPECT_EQ(Longa.det.PegaItem(0).prod.vUnCom.ParaTexto(), "12345678901.12345679");
  EXPECT_EQ(Longa.det.PegaItem(0).prod.vUnTrib.ParaTexto(), "2.5");
}

TEST(NFeR, DestinatarioEnderecoPagamentoEQrCode) {
  TNFe Consumidor;
  Le(Consumidor,
     Nota("4.00", std::string(Ide) +
                      "<emit><CNPJ>11222333000181</CNPJ><enderEmit><xLgr>RUA</xLgr></enderEmit>"
                      "</emit><total/><pag><detPag><tPag>01</tPag><vPag>60.00</vPag></detPag>"
                      "<detPag><tPag>03</tPag><vPag>5</vPag><card><tpIntegra>2</tpIntegra>"
                      "<tBand>01</tBand></card></detPag><vTroco>10.00</vTroco></pag>") +
         "<infNFeSupl><qrCode><![CDATA[https://exemplo/qr?chNFe=1]]></qrCode></infNFeSupl>"
         "<Signature><SignedInfo><Reference URI=\"#NFe1\"/></SignedInfo>"
         "<SignatureValue>quebrada</SignatureValue></Signature>");
  EXPECT_EQ(Consumidor.dest.indIEDest, ieNaoContribuinte);
  EXPECT_TRUE(Consumidor.dest.CNPJCPF.empty());
  EXPECT_EQ(Consumidor.emit.enderEmit.cPais, 1058);
  EXPECT_EQ(Consumidor.emit.enderEmit.xPais, "BRASIL");
  ASSERT_EQ(Consumidor.pag.Quantidade(), 2u);
  EXPECT_EQ(Consumidor.pag.vTroco, D("10"));
  EXPECT_EQ(Consumidor.pag.PegaItem(1).tpIntegra, igNaoIntegrado);
  EXPECT_EQ(Consumidor.pag.PegaItem(1).tBand, bd01);
  EXPECT_EQ(Consumidor.pag.PegaItem(0).indPag, pgSemIndicacao);
  EXPECT_EQ(Consumidor.infNFeSupl.qrCode, "https://exemplo/qr?chNFe=1");
  EXPECT_EQ(Consumidor.Signature.SignatureValue, "quebrada");
  EXPECT_EQ(Consumidor.Signature.URI, "#NFe1");

  TNFe Antiga;
  Le(Antiga, Nota("3.10", std::string(Ide) +
                              "<total/><pag><tPag>01</tPag><vPag>10.00</vPag></pag>"
                              "<pag><tPag>02</tPag><vPag>5.00</vPag></pag>"));
  ASSERT_EQ(Antiga.pag.Quantidade(), 2u);
  EXPECT_EQ(Antiga.pag.PegaItem(1).tPag, fpCheque);
  EXPECT_EQ(Antiga.pag.PegaItem(1).vPag, D("5"));
}
