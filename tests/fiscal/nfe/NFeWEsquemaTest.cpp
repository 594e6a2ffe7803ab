// Whole documents written, signed with a test certificate and checked
// against the official schemas.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fiscal/core/DFeSSL.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/nfe/ComponenteNFe.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/NFeRTXT.h"
#include "fiscal/nfe/NFeW.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/fiscal/core/EsquemaXml.h"
#include "tests/fiscal/nfe/NotasTeste.h"

namespace {

// One signer serves every test of the program. It is built on the first call, and the certificate
// file and its password are set once, by the initializer of the second static.
TDFeSSL& AssinadorDaNota() {
  static TDFeSSL S;
  static const bool Pronto = [] {
    S.AtribuiArquivoPFX(CertificadosTeste().ClientePfx().string());
    S.AtribuiSenha(TCertificadosTeste::Senha);
    return true;
  }();
  (void)Pronto;
  return S;
}

// The written document, with the alerts of the write as a failure.
std::string EscreveComCsrt(TNFe& Nota) {
  TNFeW Escritor(Nota);
  // With both values set, a note that has a technical contact also gets its idCSRT and hashCSRT,
  // so the schema checks cover that group too.
  Escritor.IdCSRT = 1;
  Escritor.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  // A failed expectation does not stop the helper: the text is still returned, and the schema
  // result of the same document is reported as well.
  EXPECT_TRUE(Escritor.GeraXml()) << ::testing::PrintToString(Escritor.Gerador.ListaDeAlertas);
  return Escritor.Gerador.ArquivoFormatoXML;
}

// Each call writes the note anew before signing, so changes made to the note since an earlier
// write are in the signed text.
std::string EscreveAssinado(TNFe& Nota) {
  return AssinadorDaNota().Assina(EscreveComCsrt(Nota), "NFe", "infNFe");
}

// An NFC-e carries the QR code of its key.
void PreencheQrCode(TNFe& Nota) {
  // This write is only for its side effect: it stores the access key in infNFe.Id. Without it the
  // substr(3) below, which drops the "NFe" prefix, would work on an Id not yet filled.
  EscreveComCsrt(Nota);
  Nota.infNFeSupl.qrCode = "https://www.nfce.fazenda.sp.gov.br/qrcode?p=" +
                           Nota.infNFe.Id.substr(3) + "|2|1|1|" +
                           "0123456789abcdef0123456789abcdef01234567";
}

}  // namespace

TEST(NFeWEsquema, FormasDeNotaAssinadasValidamNoEsquema) {
  FusoDosEstados Fuso;
  const struct {
    const char* Caso;
    void (*Preenche)(TNFe&);
  } Casos[] = {
      {"venda a empresa", PreencheVendaEmpresa},
      {"venda a consumidor", PreencheVendaConsumidor},
      {"veículo", PreencheVendaVeiculo},
      {"combustível", PreencheVendaCombustivel},
      {"NFC-e", PreencheNFCe},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TNFe Nota;
    C.Preenche(Nota);
    // The QR code must be in the note before EscreveAssinado, because that call writes the text
    // that is validated.
    if (Nota.ide.mod == 65) PreencheQrCode(Nota);
    const std::string Assinado = EscreveAssinado(Nota);
    // An empty result means that the document is valid; otherwise the returned text and the whole
    // document go into the failure message.
    EXPECT_EQ(ValidaContraEsquema(Assinado, "nfe_v4.00.xsd"), "") << Assinado;
  }
}

TEST(NFeWEsquema, NotaProcessadaValidaNoEsquema) {
  FusoDosEstados Fuso;
  TNFe Nota;
  PreencheVendaEmpresa(Nota);
  // The first pass gives real signature values. They are copied into the note, so that the second
  // write puts out the Signature group itself and no second signing is needed.
  const std::string Assinado = EscreveAssinado(Nota);
  // value_or turns a missing element into an empty text, so the test goes on to the schema check
  // instead of failing on an empty optional.
  Nota.Signature.DigestValue = ConteudoSemCaixa(Assinado, "DigestValue").value_or("");
  Nota.Signature.SignatureValue = ConteudoSemCaixa(Assinado, "SignatureValue").value_or("");
  Nota.Signature.X509Certificate = ConteudoSemCaixa(Assinado, "X509Certificate").value_or("");
  TProcNFe& Proc = Nota.procNFe;
  Proc.tpAmb = taProducao;
  Proc.verAplic = "SP_NFE_PL009_V4";
  // The protocol takes the bare 44-digit key, so the three letters "NFe" in front of the Id are
  // dropped.
  Proc.chNFe = Nota.infNFe.Id.substr(3);
  Proc.dhRecbto = EncodeDate(2024, 3, 15) + EncodeTime(10, 31, 5, 0);
  Proc.nProt = "135240000000001";
  Proc.digVal = Nota.Signature.DigestValue;
  Proc.cStat = 100;
  Proc.xMotivo = "Autorizado o uso da NF-e";
  // With the protocol filled, the writer wraps the note and its protNFe in nfeProc, which is why
  // another schema is used below.
  const std::string Processada = EscreveComCsrt(Nota);
  EXPECT_EQ(ValidaContraEsquema(Processada, "procNFe_v4.00.xsd"), "") << Processada;
}

// One document per ICMS group of layout 4.00, with values that open its
// optional blocks.
TEST(NFeWEsquema, CadaGrupoDeIcmsValidaNoEsquema) {
  FusoDosEstados Fuso;
  const struct {
    const char* Caso;
    TdfCRT CRT;
    void (*Ajusta)(TICMS&);
  } Casos[] = {
      {"00 com FCP", rtRegimeNormal, [](TICMS& I) { I.pFCP = D("2"); I.vFCP = D("2.50"); }},
      {"10", rtRegimeNormal,
       [](TICMS& I) {
         I.CST = ci10;
         I.modBCST = bsMargemValorAgregado;
         I.pMVAST = D("40");
         I.vBCST = D("175");
         I.pICMSST = D("18");
         I.vICMSST = D("16.50");
         I.vBCFCPST = D("175");
         I.pFCPST = D("2");
         // The amounts follow from the base: 2% of 175 is 3.50.
         I.vFCPST = D("3.50");
         I.vICMSSTDeson = D("1");
         I.motDesICMSST = dz3;
       }},
      {"20 desonerado", rtRegimeNormal,
       [](TICMS& I) {
         I.CST = ci20;
         I.pRedBC = D("10");
         I.vICMSDeson = D("1.50");
         I.motDesICMS = dz9;
       }},
      {"30", rtRegimeNormal, [](TICMS& I) { I.CST = ci30; I.vBCST = D("100"); }},
      {"40", rtRegimeNormal,
       [](TICMS& I) {
         I.CST = ci40;
         I.vICMSDeson = D("15");
         I.motDesICMS = dz7;
       }},
      {"41", rtRegimeNormal, [](TICMS& I) { I.CST = ci41; }},
      {"50", rtRegimeNormal, [](TICMS& I) { I.CST = ci50; }},
      {"51 diferido", rtRegimeNormal,
       [](TICMS& I) {
         I.CST = ci51;
         // Without a modality code the writer leaves modBC out, so this case also checks that the
         // schema accepts the group without it.
         I.modBC = bcVazio;
         I.pDif = D("100");
         I.pFCPDif = D("100");
         I.vFCPDif = D("2");
       }},
      {"60 com efetivo", rtRegimeNormal,
       [](TICMS& I) {
         I.CST = ci60;
         I.vBCSTRet = D("100");
         I.pST = D("18");
         I.vICMSSTRet = D("18");
         I.vBCFCPSTRet = D("100");
         I.pFCPSTRet = D("2");
         I.vFCPSTRet = D("2");
         I.pRedBCEfet = D("0");
         I.vBCEfet = D("125");
         I.pICMSEfet = D("18");
         // 18% of the effective base of 125 gives 22.50.
         I.vICMSEfet = D("22.50");
       }},
      {"70", rtRegimeNormal,
       [](TICMS& I) {
         I.CST = ci70;
         I.pRedBC = D("20");
         I.vBCFCP = D("100");
         I.pFCP = D("1");
         I.vFCP = D("1");
         I.vICMSDeson = D("3");
         I.motDesICMS = dz9;
       }},
      {"90", rtRegimeNormal,
       [](TICMS& I) {
         I.CST = ci90;
         I.vBCST = D("10");
         I.vICMSST = D("1.80");
         I.pMVAST = D("30");
       }},
      {"partilha 10", rtRegimeNormal,
       [](TICMS& I) {
         I.CST = ciPart10;
         I.pRedBC = D("5");
         I.UFST = "RJ";
         I.pBCOp = D("100");
       }},
      {"partilha 90", rtRegimeNormal,
       [](TICMS& I) {
         I.CST = ciPart90;
         I.vBCST = D("10");
         I.UFST = "RJ";
       }},
      {"repasse 41", rtSimplesExcessoSublimite,
       [](TICMS& I) {
         // This regime is written by its CST, unlike rtSimplesNacional, whose cases below set a
         // CSOSN.
         I.CST = ciRep41;
         I.vBCSTRet = D("10");
         I.vICMSSTRet = D("1.80");
       }},
      {"repasse 60", rtRegimeNormal,
       [](TICMS& I) {
         I.CST = ciRep60;
         I.pST = D("18");
         I.vBCFCPSTRet = D("10");
         I.pFCPSTRet = D("2");
         I.vFCPSTRet = D("0.20");
       }},
      {"monofásico 15", rtRegimeNormal,
       [](TICMS& I) {
         I.CST = ci15;
         I.qBCMono = D("100");
         I.adRemICMS = D("1.2");
         // 100 units at 1.2 each give 120.
         I.vICMSMono = D("120");
         I.pRedAdRem = D("10");
         I.motRedAdRem = mrOutros;
       }},
      {"monofásico 53", rtRegimeNormal,
       [](TICMS& I) {
         I.CST = ci53;
         I.qBCMono = D("100");
         I.pDif = D("50");
       }},
      {"monofásico 61 no Simples", rtSimplesNacional,
       [](TICMS& I) {
         // CST 61 is the one case here in which a Simples issuer is written by CST; no CSOSN is
         // set.
         I.CST = ci61;
         I.adRemICMSRet = D("1.2");
         I.vICMSMonoRet = D("120");
       }},
      {"Simples 101", rtSimplesNacional,
       [](TICMS& I) {
         I.CSOSN = cs101;
         I.pCredSN = D("1.25");
         I.vCredICMSSN = D("1.56");
       }},
      {"Simples 103", rtSimplesNacional, [](TICMS& I) { I.CSOSN = cs103; }},
      {"Simples 201", rtSimplesNacional,
       [](TICMS& I) {
         I.CSOSN = cs201;
         I.vBCST = D("150");
         I.pCredSN = D("1.25");
       }},
      {"Simples 203", rtSimplesNacional, [](TICMS& I) { I.CSOSN = cs203; }},
      {"Simples 500", rtSimplesNacional,
       [](TICMS& I) {
         I.CSOSN = cs500;
         I.vBCSTRet = D("100");
         I.pST = D("18");
         I.vICMSSTRet = D("18");
       }},
      {"Simples 900", rtSimplesNacional,
       [](TICMS& I) {
         I.CSOSN = cs900;
         I.vBC = D("100");
         I.vICMS = D("18");
         I.vBCST = D("150");
         I.pCredSN = D("1");
       }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TNFe Nota;
    PreencheNotaBasica(Nota);
    Nota.emit.CRT = C.CRT;
    // The adjustment changes the first item in place. PreencheNotaBasica must have added one,
    // since PegaItem throws on an empty list.
    C.Ajusta(Nota.det.PegaItem(0).imposto.ICMS);
    const std::string Assinado = EscreveAssinado(Nota);
    EXPECT_EQ(ValidaContraEsquema(Assinado, "nfe_v4.00.xsd"), "") << Assinado;
  }
}

// A sale in the text layout, as the outgoing-invoice form imports it, read,
// written, signed and valid, from both shapes of record B.
TEST(NFeWEsquema, NotaDoLeiauteTextoValidaNoEsquema) {
  FusoDosEstados Fuso;
  const struct {
    const char* Arquivo;
    // The second file lacks indIntermed, the field before procEmi. Were it read by fixed position,
    // procEmi and verProc would shift; the expected 3 and 2.1.7 show that they do not.
    const char* Processo;
  } Casos[] = {{"venda-4.00.txt", "<procEmi>0</procEmi><verProc>1.0</verProc>"},
               {"venda-4.00-sem-indIntermed.txt", "<procEmi>3</procEmi><verProc>2.1.7</verProc>"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Arquivo);
    TNFe Nota;
    TNFeRTXT Leitor(Nota);
    // Loading and reading are separate steps, and the reader fills Nota through its reference.
    // ASSERT leaves the whole test on failure, since the later checks need a filled note.
    ASSERT_TRUE(Leitor.CarregaArquivo(std::string(KV_PASTA_FIXTURES) + "/fiscal/nfe/" + C.Arquivo));
    ASSERT_TRUE(Leitor.LeTexto());
    EXPECT_EQ(Nota.det.Quantidade(), 2u);
    EXPECT_EQ(Nota.transp.vol.PegaItem(0).lacres.Quantidade(), 1u);
    const std::string Assinado = EscreveAssinado(Nota);
    EXPECT_EQ(ValidaContraEsquema(Assinado, "nfe_v4.00.xsd"), "") << Assinado;
    // The two groups are searched as one text, so this also shows that nothing is written between
    // them.
    EXPECT_NE(Assinado.find("<compra><xPed>PED-77</xPed></compra><infRespTec>"), std::string::npos);
    EXPECT_NE(Assinado.find(C.Processo), std::string::npos) << Assinado;
  }
}

// Item numbers stop at 990: a note of 990 items is written, signed and valid;
// one more item is refused before anything is written.
TEST(NFeWEsquema, NotaDe990ItensValidaENaoMais) {
  FusoDosEstados Fuso;
  TNFe Nota;
  PreencheVendaEmpresa(Nota);
  while (Nota.det.Quantidade() < 990) AcrescentaItemBasico(Nota);
  const std::string Assinado = EscreveAssinado(Nota);
  EXPECT_EQ(ValidaContraEsquema(Assinado, "nfe_v4.00.xsd"), "");
  EXPECT_NE(Assinado.find("<det nItem=\"990\">"), std::string::npos);

  AcrescentaItemBasico(Nota);
  // A new writer starts with empty output, so the last check cannot be met or spoiled by text left
  // from the 990-item write.
  TNFeW Escritor(Nota);
  try {
    Escritor.GeraXml();
    // Reached only when the write does not throw; without it the test would pass the try block
    // silently.
    ADD_FAILURE() << "nota de 991 itens escrita";
  } catch (const EVEZuNFeException& E) {
    EXPECT_STREQ(E.what(),
                 "A NF-e tem 991 itens; o máximo é 990 (nItem de 1 a 990). Divida os itens em mais de uma nota.");
  }
  // The count is checked before the output begins, so a refused note leaves no half-written
  // document behind.
  EXPECT_EQ(Escritor.Gerador.ArquivoFormatoXML, "");
}
