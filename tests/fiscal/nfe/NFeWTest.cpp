/*
 * Compares the XML that TNFeW writes from a TNFe with literal text, group by group and across
 * several layout versions, together with the alerts it collects. PreencheNota gives every test the
 * same valid sale, AcrescentaItem adds an item, and in the table tests a small function changes
 * just what its case is about. The text is then cut down by Grupo, GrupoIcms, GruposDeImposto or
 * Trecho before it is compared. A write also changes the note, filling the Id, the check digit,
 * the numeric code and some defaults, so tests that write the same note twice depend on the order
 * of their steps.
 */
#include "fiscal/nfe/NFeW.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/nfe/NFe.h"
#include "tests/fiscal/nfe/NotasTeste.h"

namespace {

// A sale of goods from São Paulo to a company in Rio de Janeiro, layout 4.00.
void PreencheNota(TNFe& Nota) {
  Nota.infNFe.versao = 4.00;
  TIde& Ide = Nota.ide;
  Ide.cUF = 35;
  // A fixed numeric code keeps the access key predictable; with zero here the writer would draw a
  // random one.
  Ide.cNF = 12345678;
  Ide.natOp = "VENDA DE MERCADORIA";
  Ide.mod = 55;
  Ide.serie = 1;
  Ide.nNF = 1234;
  Ide.dEmi = EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0, 0);
  Ide.tpNF = nfSaida;
  Ide.idDest = ddInterestadual;
  Ide.cMunFG = 3550308;
  Ide.tpImp = tiRetrato;
  Ide.tpEmis = teNormal;
  Ide.tpAmb = taProducao;
  Ide.finNFe = fnNormal;
  Ide.indFinal = cfNormal;
  Ide.indPres = ppPresencial;
  Ide.procEmi = pcAplicativoProprio;
  Ide.verProc = "1.0";
  TEmit& Emit = Nota.emit;
  // Punctuation is put in on purpose here and in the phone and state registrations; the expected
  // XML has digits only.
  Emit.CNPJCPF = "11.222.333/0001-81";
  Emit.xNome = "EMPRESA EMITENTE LTDA";
  Emit.xFant = "EMITENTE";
  Emit.enderEmit.xLgr = "RUA DAS FLORES";
  Emit.enderEmit.nro = "100";
  Emit.enderEmit.xBairro = "CENTRO";
  Emit.enderEmit.cMun = 3550308;
  Emit.enderEmit.xMun = "SAO PAULO";
  Emit.enderEmit.UF = "SP";
  // The postal code is a number and so has lost its leading zero; the writer pads it back to eight
  // digits, 01001000.
  Emit.enderEmit.CEP = 1001000;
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
  Dest.indIEDest = ieContribuinte;
  Dest.IE = "12.345.678";
}

// Writes with default options and hands back the text, whatever GeraXml returned, so notes with
// alerts can be compared too. The alerts are copied because the writer dies with the call. Nota is
// not const: the write stores the key and other values in it.
std::string Escreve(TNFe& Nota, std::vector<std::string>* Alertas = nullptr) {
  TNFeW Escritor(Nota);
  Escritor.GeraXml();
  // The assignment replaces the old content, so one vector can serve several writes and holds just
  // the alerts of the last.
  if (Alertas) *Alertas = Escritor.Gerador.ListaDeAlertas;
  return Escritor.Gerador.ArquivoFormatoXML;
}

// Cuts out the first group with this tag, both tags included, or gives an empty text when it is
// absent. It looks for the tag without attributes, so it cannot find det, which carries nItem. It
// ends at the first closing tag, so it does not suit a group that holds another of the same name.
std::string Grupo(const std::string& Xml, const std::string& Tag) {
  const size_t Inicio = Xml.find("<" + Tag + ">");
  const std::string Fim = "</" + Tag + ">";
  // When the opening tag is missing Inicio is npos, and a search from there finds nothing either,
  // so one test covers both cases.
  const size_t Final = Xml.find(Fim, Inicio);
  if (Inicio == std::string::npos || Final == std::string::npos) return {};
  return Xml.substr(Inicio, Final + Fim.size() - Inicio);
}

}  // namespace

TEST(NFeW, VendaEntreEmpresasGrupoAGrupo) {
  FusoDosEstados Fuso;
  TNFe Nota;
  PreencheNota(Nota);
  TNFeW Escritor(Nota);
  EXPECT_TRUE(Escritor.GeraXml()) << ::testing::PrintToString(Escritor.Gerador.ListaDeAlertas);
  // A reference to the writer's own text, good as long as Escritor lives and does not write again.
  const std::string& Xml = Escritor.Gerador.ArquivoFormatoXML;
  // The key is built from the note: 35 is the state, 2403 the year and month, then the CNPJ, model
  // 55, series 001, number 000001234, emission type 1, code 12345678 and the check digit 1.
  // Together they make 44 digits.
  EXPECT_EQ(Escritor.ChaveAcesso(), "35240311222333000181550010000012341123456781");
  // The write stores the key in the note with the "NFe" prefix, and the check digit in ide.cDV.
  // Other tests read them from there after a first write.
  EXPECT_EQ(Nota.infNFe.Id, "NFe35240311222333000181550010000012341123456781");
  EXPECT_EQ(Nota.ide.cDV, 1);
  EXPECT_TRUE(Xml.starts_with(
      "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" "
      "Id=\"NFe35240311222333000181550010000012341123456781\"><ide>"));
  // The note has no items, so total follows dest directly. Layout 4.00 writes these totals even
  // when they are zero, and pag as an empty pair of tags when there is no payment.
  EXPECT_TRUE(Xml.ends_with(
      "</dest><total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson>"
      "<vFCP>0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST>"
      "<vFCPSTRet>0.00</vFCPSTRet><vProd>0.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg>"
      "<vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol>"
      "<vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>0.00</vNF></ICMSTot>"
      "</total><transp><modFrete>0</modFrete></transp><pag></pag></infNFe></NFe>"))
      << Xml;
  // Neither indPag nor indIntermed appears: the first belongs to the older layouts, and the second
  // has no code in this note.
  EXPECT_EQ(Grupo(Xml, "ide"),
            "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA DE MERCADORIA</natOp><mod>55</mod>"
            "<serie>1</serie><nNF>1234</nNF><dhEmi>2024-03-15T10:30:00-03:00</dhEmi><tpNF>1</tpNF>"
            "<idDest>2</idDest><cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis>"
            "<cDV>1</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal>"
            "<indPres>1</indPres><procEmi>0</procEmi><verProc>1.0</verProc></ide>");
  EXPECT_EQ(Grupo(Xml, "emit"),
            "<emit><CNPJ>11222333000181</CNPJ><xNome>EMPRESA EMITENTE LTDA</xNome>"
            "<xFant>EMITENTE</xFant><enderEmit><xLgr>RUA DAS FLORES</xLgr><nro>100</nro>"
            "<xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF>"
            "<CEP>01001000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais><fone>1133334444</fone>"
            "</enderEmit><IE>111111111111</IE><CRT>3</CRT></emit>");
  // The ampersand in the name must be escaped, or the document would not be well-formed XML. The
  // phone was never set, so fone is left out instead of being written empty.
  EXPECT_EQ(Grupo(Xml, "dest"),
            "<dest><CNPJ>11444777000161</CNPJ><xNome>CLIENTE &amp; CIA LTDA</xNome>"
            "<enderDest><xLgr>AVENIDA ATLANTICA</xLgr><nro>S/N</nro><xBairro>COPACABANA</xBairro>"
            "<cMun>3304557</cMun><xMun>RIO DE JANEIRO</xMun><UF>RJ</UF><CEP>22010000</CEP>"
            "<cPais>1058</cPais><xPais>BRASIL</xPais></enderDest><indIEDest>1</indIEDest>"
            "<IE>12345678</IE></dest>");
}

// One note is written in three layouts to pin what moves between them. Layout 2.00 has plain
// dates, a separate exit time and no idDest, indFinal or indPres. Layout 3.10 joins date and time
// with an offset and moves NFref to the end. Layout 4.00 drops indPag from ide.
TEST(NFeW, IdentificacaoPorVersaoDoLeiaute) {
  FusoDosEstados Fuso;
  const struct {
    double Versao;
    const char* Ide;
  } Casos[] = {
      {0,  // written as 2.00: dates without offset, references before tpImp
       "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA DE MERCADORIA</natOp>"
       "<indPag>0</indPag><mod>55</mod><serie>1</serie><nNF>1234</nNF><dEmi>2024-03-15</dEmi>"
       "<dSaiEnt>2024-03-16</dSaiEnt><hSaiEnt>08:00:00</hSaiEnt><tpNF>1</tpNF>"
       "<cMunFG>3550308</cMunFG><NFref><refCTe>35240311222333000181570010000000011000000016"
       "</refCTe></NFref><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>1</cDV><tpAmb>1</tpAmb>"
       "<finNFe>1</finNFe><procEmi>0</procEmi><verProc>1.0</verProc></ide>"},
      {3.10,
       "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA DE MERCADORIA</natOp>"
       "<indPag>0</indPag><mod>55</mod><serie>1</serie><nNF>1234</nNF>"
       "<dhEmi>2024-03-15T10:30:00-03:00</dhEmi><dhSaiEnt>2024-03-16T08:00:00-03:00</dhSaiEnt>"
       "<tpNF>1</tpNF><idDest>2</idDest><cMunFG>3550308</cMunFG><tpImp>1</tpImp>"
       "<tpEmis>1</tpEmis><cDV>1</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal>"
       "<indPres>1</indPres><procEmi>0</procEmi><verProc>1.0</verProc><NFref><refCTe>"
       "35240311222333000181570010000000011000000016</refCTe></NFref></ide>"},
      {4.00,  // indIntermed written once it has a code
       "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA DE MERCADORIA</natOp><mod>55</mod>"
       "<serie>1</serie><nNF>1234</nNF><dhEmi>2024-03-15T10:30:00-03:00</dhEmi>"
       "<dhSaiEnt>2024-03-16T08:00:00-03:00</dhSaiEnt><tpNF>1</tpNF><idDest>2</idDest>"
       "<cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>1</cDV><tpAmb>1</tpAmb>"
       "<finNFe>1</finNFe><indFinal>0</indFinal><indPres>1</indPres><indIntermed>0</indIntermed>"
       "<procEmi>0</procEmi><verProc>1.0</verProc><NFref><refCTe>"
       "35240311222333000181570010000000011000000016</refCTe></NFref></ide>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Versao);
    TNFe Nota;
    PreencheNota(Nota);
    Nota.infNFe.versao = C.Versao;
    Nota.ide.hSaiEnt = EncodeTime(8, 0, 0, 0);
    // The exit day also carries the time, since the newer layouts write both in one element;
    // hSaiEnt serves 2.00, where the time has its own. It has to be set first, because this line
    // reads it.
    Nota.ide.dSaiEnt = EncodeDate(2024, 3, 16) + Nota.ide.hSaiEnt;
    // The indicator is set for the layout that has it; the first test shows that without a code
    // the element is left out.
    if (C.Versao >= 4) Nota.ide.indIntermed = iiOperacaoSemIntermediador;
    // The blanks between the groups of digits do not reach the XML; the expected refCTe is the
    // bare 44-digit key.
    Nota.ide.NFref.CriaItem().refCTe = "3524 0311 2223 3300 0181 5700 1000 0000 0110 0000 0016";
    EXPECT_EQ(Grupo(Escreve(Nota), "ide"), C.Ide);
  }
}

TEST(NFeW, CodigoNumericoDaChave) {
  TNFe Nota;
  PreencheNota(Nota);
  Nota.ide.cNF = 0;  // a random code, kept for later writes
  TNFeW Escritor(Nota);
  Escritor.GeraXml();
  const std::string Chave = Escritor.ChaveAcesso();
  EXPECT_EQ(Chave.size(), 44u);
  // The code drawn for the key is written back to the note. If it were not, each write would give
  // the same invoice another key.
  EXPECT_EQ(Nota.ide.cNF, ExtraiCodigoNumericoDaChave(Chave));
  // Zero would mean "not set" again and make the next write draw a new code.
  EXPECT_NE(Nota.ide.cNF, 0);
  // The second write finds the stored code and so must give the same key.
  Escritor.GeraXml();
  EXPECT_EQ(Escritor.ChaveAcesso(), Chave);

  Nota.ide.cNF = -2;  // the reader's mark for a code really zero
  Escritor.GeraXml();
  // The code starts at position 35, after 2 digits of state, 4 of date, 14 of CNPJ, 2 of model, 3
  // of series, 9 of number and 1 of emission type.
  EXPECT_EQ(Escritor.ChaveAcesso().substr(35, 8), "00000000");
  // The mark is replaced by a plain zero after the write. A further write would therefore take it
  // as not set and draw a random code, which is why the check below looks at the CNPJ part alone.
  EXPECT_EQ(Nota.ide.cNF, 0);
  EXPECT_NE(Grupo(Escritor.Gerador.ArquivoFormatoXML, "ide").find("<cNF>00000000</cNF>"),
            std::string::npos);

  Nota.avulsa.CNPJ = "11444777000161";  // a tax office's issue takes its CNPJ
  Escritor.GeraXml();
  // The CNPJ takes 14 digits from position 6, after the state and the year and month.
  EXPECT_EQ(Escritor.ChaveAcesso().substr(6, 14), "11444777000161");
}

// The 4.00 schema's keys are digits only: an issuer's alphanumeric CNPJ
// gives a key of digits, with the CNPJ's alert, and a referenced key with
// letters is an alert.
TEST(NFeW, ChaveSoDeDigitos) {
  TNFe Nota;
  PreencheNota(Nota);
  // The letters must not reach the key. The test does not fix which digits take their place, just
  // that the key still has 44 of them.
  Nota.emit.CNPJCPF = "12.ABC.345/01DE-35";
  Nota.ide.NFref.CriaItem().refNFe = "35240512ABC34501DE35550010000000011000000013";
  TNFeW Escritor(Nota);
  Escritor.GeraXml();
  const std::string Chave = Escritor.ChaveAcesso();
  EXPECT_EQ(Chave.size(), 44u);
  EXPECT_TRUE(VerificaSomenteDigitos(Chave)) << Chave;
  const std::string Alertas = ::testing::PrintToString(Escritor.Gerador.ListaDeAlertas);
  // The same alphanumeric CNPJ is reported as an alert, so a key of digits alone does not hide the
  // problem from the caller.
  EXPECT_NE(Alertas.find("/CNPJ"), std::string::npos) << Alertas;
  EXPECT_NE(Alertas.find("B13/refNFe"), std::string::npos) << Alertas;
}

TEST(NFeW, DocumentosReferenciados) {
  TNFe Nota;
  PreencheNota(Nota);
  TNFrefCollectionItem& Varios = Nota.ide.NFref.CriaItem();
  // The right check digit for this key is 1, as in the first test. The wrong key is still written
  // as given; the fault is told in the alert B13/refNFe.
  Varios.refNFe = "35240311222333000181550010000012341123456780";  // wrong digit
  // Month 13 does not exist, so AAMM raises B16/AAMM, while the 2402 of the producer's note below
  // raises nothing. Filling refNF on the same item as refNFe puts both inside one NFref.
  Varios.refNF = {.cUF = 35, .AAMM = "2413", .CNPJ = "11222333000181", .mod = 1, .serie = 2,
                  .nNF = 15};
  TNFrefCollectionItem& Produtor = Nota.ide.NFref.CriaItem();
  // Eleven digits in CNPJCPF make the writer choose the CPF element. The model is padded to two
  // digits, 4 becoming 04, and a series of zero is written.
  Produtor.refNFP = {.cUF = 31, .AAMM = "2402", .CNPJCPF = "12345678909", .IE = "ISENTO",
                     .mod = "4", .serie = 0, .nNF = 7};
  // The texts are padded with zeros on the left: nECF to three digits, 5 becoming 005, and nCOO to
  // six, 123 becoming 000123.
  Produtor.refECF = {.mod = ec2D, .nECF = "5", .nCOO = "123"};
  std::vector<std::string> Alertas;
  const std::string Ide = Grupo(Escreve(Nota, &Alertas), "ide");
  EXPECT_NE(Ide.find("<NFref><refNFe>35240311222333000181550010000012341123456780</refNFe>"
                     "<refNF><cUF>35</cUF><AAMM>2413</AAMM><CNPJ>11222333000181</CNPJ>"
                     "<mod>01</mod><serie>2</serie><nNF>15</nNF></refNF></NFref>"
                     "<NFref><refNFP><cUF>31</cUF><AAMM>2402</AAMM><CPF>12345678909</CPF>"
                     "<IE>ISENTO</IE><mod>04</mod><serie>0</serie><nNF>7</nNF></refNFP>"
                     "<refECF><mod>2D</mod><nECF>005</nECF><nCOO>000123</nCOO></refECF>"
                     "</NFref></ide>"),
            std::string::npos)
      << Ide;
  // Alertas is captured by reference, so the same check serves the second write below, which
  // replaces the vector's content.
  const auto Tem = [&](const std::string& Trecho) {
    return std::any_of(Alertas.begin(), Alertas.end(), [&](const std::string& A) {
      return A.find(Trecho) != std::string::npos;
    });
  };
  EXPECT_TRUE(Tem("B13/refNFe")) << ::testing::PrintToString(Alertas);
  EXPECT_TRUE(Tem("B16/AAMM"));
  EXPECT_FALSE(Tem("B20c/AAMM"));
  EXPECT_FALSE(Tem("Máximo 999"));

  Nota.ide.NFref.Limpa();
  // One reference past the limit of 999. The duplicates do not matter: each item gives its own
  // NFref.
  for (int I = 0; I < 1000; ++I) Nota.ide.NFref.CriaItem().refCTe = "1";
  const std::string Muitos = Grupo(Escreve(Nota, &Alertas), "ide");
  size_t Escritos = 0;
  // Each search starts one character after the last match, which is enough to step past it.
  for (size_t P = Muitos.find("<NFref>"); P != std::string::npos; P = Muitos.find("<NFref>", P + 1))
    ++Escritos;
  // Going over the limit is told in an alert and nothing is cut off: all 1000 references are in
  // the text.
  EXPECT_EQ(Escritos, 1000u);
  EXPECT_TRUE(Tem("Número de ocorrências maior que o máximo permitido - Máximo 999"));
}

TEST(NFeW, SuplementoAssinaturaEProtocolo) {
  FusoDosEstados Fuso;
  TNFe Nota;
  PreencheNota(Nota);
  Nota.ide.mod = 65;
  // The second text holds an ampersand and is wrapped in a CDATA section, so it stays as it is
  // instead of being escaped. The first has none and is written plainly.
  const struct {
    const char* QrCode;
    const char* Escrito;
  } Casos[] = {
      {"https://nfce.fazenda.sp.gov.br/qrcode?p=3524|2|1|1|ABC",
       "<qrCode>https://nfce.fazenda.sp.gov.br/qrcode?p=3524|2|1|1|ABC</qrCode>"},
      {"https://nfce.fazenda.sp.gov.br/qrcode?chNFe=3524&nVersao=100",
       "<qrCode><![CDATA[https://nfce.fazenda.sp.gov.br/qrcode?chNFe=3524&nVersao=100]]>"
       "</qrCode>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.QrCode);
    Nota.infNFeSupl.qrCode = C.QrCode;
    Nota.infNFeSupl.urlChave = "https://www.nfce.fazenda.sp.gov.br/consulta";
    EXPECT_EQ(Grupo(Escreve(Nota), "infNFeSupl"),
              std::string("<infNFeSupl>") + C.Escrito +
                  "<urlChave>https://www.nfce.fazenda.sp.gov.br/consulta</urlChave></infNFeSupl>");
  }

  // The note keeps the supplement of the last case, which the position check for Signature below
  // relies on. With the signature fields empty, no Signature group is written.
  std::string Xml = Escreve(Nota);
  EXPECT_EQ(Xml.find("<Signature"), std::string::npos);
  Nota.Signature.DigestValue = "ZGlnZXN0";
  Nota.Signature.SignatureValue = "YXNzaW5hdHVyYQ==";
  Nota.Signature.X509Certificate = "Y2VydGlmaWNhZG8=";
  Xml = Escreve(Nota);
  EXPECT_NE(Xml.find("</infNFeSupl><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"),
            std::string::npos);
  // The reference must name the Id of infNFe. SomenteDigitos strips the "NFe" prefix, which is
  // then put back by hand in the expected text.
  EXPECT_NE(Xml.find("URI=\"#NFe" + SomenteDigitos(Nota.infNFe.Id) + "\""), std::string::npos);
  // A signature alone does not wrap the note: the document still ends with NFe, and nfeProc
  // appears once the protocol is filled.
  EXPECT_TRUE(Xml.ends_with("</Signature></NFe>"));

  Nota.procNFe.tpAmb = taProducao;
  Nota.procNFe.verAplic = "SP_NFCE_PL_009_V400";
  // This relies on an earlier write having put the key in the Id; on a note never written it would
  // be empty.
  Nota.procNFe.chNFe = SomenteDigitos(Nota.infNFe.Id);
  Nota.procNFe.dhRecbto = EncodeDate(2024, 3, 15) + EncodeTime(10, 31, 5, 0);
  Nota.procNFe.nProt = "135240000000001";
  Nota.procNFe.digVal = "ZGlnZXN0";
  Nota.procNFe.cStat = 100;
  Nota.procNFe.xMotivo = "Autorizado o uso da NF-e";
  // The text stops before the closing infProt, so it can serve both the plain ending and the one
  // in which cMsg and xMsg follow xMotivo.
  const std::string Protocolo =
      "<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><verAplic>SP_NFCE_PL_009_V400"
      "</verAplic><chNFe>" +
      Nota.procNFe.chNFe +
      "</chNFe><dhRecbto>2024-03-15T10:31:05-03:00</dhRecbto><nProt>135240000000001</nProt>"
      "<digVal>ZGlnZXN0</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>";
  Xml = Escreve(Nota);
  EXPECT_TRUE(Xml.starts_with("<nfeProc versao=\"4.00\" "
                              "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe xmlns="));
  EXPECT_TRUE(Xml.ends_with("</Signature></NFe>" + Protocolo + "</infProt></protNFe></nfeProc>"))
      << Xml;
  // The message text alone opens the pair: cMsg is then written too, as 0, although it was not
  // set. In the write before this one neither appears.
  Nota.procNFe.xMsg = "Mensagem da SEFAZ";
  EXPECT_TRUE(Escreve(Nota).ends_with(
      Protocolo + "<cMsg>0</cMsg><xMsg>Mensagem da SEFAZ</xMsg></infProt></protNFe></nfeProc>"));
}

TEST(NFeW, Destinatario) {
  const struct {
    const char* Caso;
    void (*Ajusta)(TNFe&);
    const char* Dest;  // empty: no group
  } Casos[] = {
      {"exterior sem identificação",
       [](TNFe& N) {
         // A country other than 1058 makes the recipient foreign. The CNPJ of the base note is not
         // written, idEstrangeiro takes its place empty, and the city and state are replaced by
         // 9999999, EXTERIOR and EX.
         N.dest.enderDest.cPais = 1600;
         N.dest.enderDest.xPais = "CHINA";
         N.dest.indIEDest = ieNaoContribuinte;
         N.dest.IE.clear();
         // A postal code of zero leaves the CEP element out.
         N.dest.enderDest.CEP = 0;
       },
       "<dest><idEstrangeiro/><xNome>CLIENTE &amp; CIA LTDA</xNome><enderDest>"
       "<xLgr>AVENIDA ATLANTICA</xLgr><nro>S/N</nro><xBairro>COPACABANA</xBairro>"
       "<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF><cPais>1600</cPais>"
       "<xPais>CHINA</xPais></enderDest><indIEDest>9</indIEDest></dest>"},
      {"homologação e isento",
       [](TNFe& N) {
         // In the test environment the recipient's name is replaced by the fixed text, so the real
         // name must not appear.
         N.ide.tpAmb = taHomologacao;
         // The base note has a state registration, but an exempt recipient is written without the
         // IE element.
         N.dest.indIEDest = ieIsento;
         N.dest.email = "compras@cliente.com.br";
       },
       "<dest><CNPJ>11444777000161</CNPJ>"
       "<xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome><enderDest>"
       "<xLgr>AVENIDA ATLANTICA</xLgr><nro>S/N</nro><xBairro>COPACABANA</xBairro>"
       "<cMun>3304557</cMun><xMun>RIO DE JANEIRO</xMun><UF>RJ</UF><CEP>22010000</CEP>"
       "<cPais>1058</cPais><xPais>BRASIL</xPais></enderDest><indIEDest>2</indIEDest>"
       "<email>compras@cliente.com.br</email></dest>"},
      {"leiaute 2.00 sem IE",
       [](TNFe& N) {
         // Layout 2.00 has no indIEDest, and here the missing registration becomes an empty IE
         // element instead of being left out.
         N.infNFe.versao = 2.00;
         N.dest.indIEDest = ieNaoContribuinte;
         N.dest.IE.clear();
       },
       "<dest><CNPJ>11444777000161</CNPJ><xNome>CLIENTE &amp; CIA LTDA</xNome><enderDest>"
       "<xLgr>AVENIDA ATLANTICA</xLgr><nro>S/N</nro><xBairro>COPACABANA</xBairro>"
       "<cMun>3304557</cMun><xMun>RIO DE JANEIRO</xMun><UF>RJ</UF><CEP>22010000</CEP>"
       "<cPais>1058</cPais><xPais>BRASIL</xPais></enderDest><IE/></dest>"},
      {"NFC-e com CPF sem endereço",
       [](TNFe& N) {
         N.ide.mod = 65;
         // A fresh TDest drops everything PreencheNota filled in. Its address still has the
         // default country, but that is not enough to open enderDest.
         N.dest = TDest{};
         N.dest.CNPJCPF = "123.456.789-09";
         N.dest.indIEDest = ieNaoContribuinte;
       },
       "<dest><CPF>12345678909</CPF><indIEDest>9</indIEDest></dest>"},
      {"NFC-e sem identificação",
       [](TNFe& N) {
         N.ide.mod = 65;
         N.dest = TDest{};
         // A state within the country does not identify the consumer, so the whole dest group is
         // left out.
         N.dest.enderDest.UF = "SP";
       },
       ""},
      {"NFC-e sem identificação no exterior",
       [](TNFe& N) {
         N.ide.mod = 65;
         N.dest = TDest{};
         // Compare with the case before: the state EX keeps the group, with the indicator as its
         // single element.
         N.dest.enderDest.UF = "EX";
         N.dest.indIEDest = ieNaoContribuinte;
       },
       "<dest><indIEDest>9</indIEDest></dest>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TNFe Nota;
    PreencheNota(Nota);
    C.Ajusta(Nota);
    const std::string Xml = Escreve(Nota);
    EXPECT_EQ(Grupo(Xml, "dest"), C.Dest);
    // Grupo also gives an empty text for a group that is opened but malformed. This check makes
    // sure that no dest tag of any form is written when none is expected.
    EXPECT_EQ(Xml.find("<dest") == std::string::npos, std::string(C.Dest).empty());
  }
}

TEST(NFeW, LeiauteAntigoReduzIndicadorDaIE) {
  TNFe Nota;
  PreencheNota(Nota);
  Nota.infNFe.versao = 3.00;
  Nota.dest.indIEDest = ieNaoContribuinte;
  EXPECT_EQ(Grupo(Escreve(Nota), "dest").find("indIEDest"), std::string::npos);
  // The write changes the note itself: the indicator comes back as ieContribuinte. A caller that
  // writes an old layout cannot count on the value it had set before.
  EXPECT_EQ(Nota.dest.indIEDest, ieContribuinte);
}

TEST(NFeW, LocaisEAutorizados) {
  TNFe Nota;
  PreencheNota(Nota);
  // Both places get the same data, so the differences in the expected texts come from the
  // registrations and the issuer's country set below.
  for (TLocal* Local : {&Nota.retirada, &Nota.entrega}) {
    Local->CNPJCPF = "12345678909";
    Local->xLgr = "RUA DO PORTO";
    Local->nro = "5";
    Local->xBairro = "CAIS";
    Local->cMun = 4106902;
    Local->xMun = "CURITIBA";
    Local->UF = "PR";
    Local->cPais = 1058;
  }
  // The word ISENTO is kept as text, while the punctuated registration of the delivery place is
  // reduced to its digits.
  Nota.retirada.IE = "ISENTO";
  Nota.entrega.IE = "90.123.456-70";
  Nota.emit.enderEmit.cPais = 1600;  // the pick-up place follows the issuer's country
  // One authorized reader more than the maximum of 10. All of them share a CNPJ, and the repeated
  // value is not dropped.
  for (int I = 0; I < 11; ++I) Nota.autXML.CriaItemNFe().CNPJCPF = "11222333000181";
  std::vector<std::string> Alertas;
  const std::string Xml = Escreve(Nota, &Alertas);
  // City and state are replaced as for a foreign address, although the place's own cPais is 1058
  // and is still written as such.
  EXPECT_EQ(Grupo(Xml, "retirada"),
            "<retirada><CPF>12345678909</CPF><xLgr>RUA DO PORTO</xLgr><nro>5</nro>"
            "<xBairro>CAIS</xBairro><cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF>"
            "<cPais>1058</cPais><IE>ISENTO</IE></retirada>");
  // The delivery place keeps its own city and state; the issuer's foreign country does not reach
  // it.
  EXPECT_EQ(Grupo(Xml, "entrega"),
            "<entrega><CPF>12345678909</CPF><xLgr>RUA DO PORTO</xLgr><nro>5</nro>"
            "<xBairro>CAIS</xBairro><cMun>4106902</cMun><xMun>CURITIBA</xMun><UF>PR</UF>"
            "<cPais>1058</cPais><IE>9012345670</IE></entrega>");
  EXPECT_NE(Xml.find("</entrega><autXML><CNPJ>11222333000181</CNPJ></autXML>"), std::string::npos);
  size_t Escritos = 0;
  for (size_t P = Xml.find("<autXML>"); P != std::string::npos; P = Xml.find("<autXML>", P + 1))
    ++Escritos;
  // As with the references, the extra entry is written as well and the excess is told in an alert.
  EXPECT_EQ(Escritos, 11u);
  EXPECT_EQ(std::count_if(Alertas.begin(), Alertas.end(),
                          [](const std::string& A) {
                            // The alert must name the group and its limit in the same message, and
                            // exactly one such message is expected.
                            return A.find("G50/autXML") != std::string::npos &&
                                   A.find("Máximo 10") != std::string::npos;
                          }),
            1);
}

namespace {

// Adds a valid item and returns its product part by reference, so the caller's changes go straight
// into the note. A case that needs the taxes takes the whole item with PegaItem instead.
TProd& AcrescentaItem(TNFe& Nota) {
  TDetCollectionItem& Det = Nota.det.CriaItem();
  TProd& Prod = Det.prod;
  // Taken after CriaItem, so the count already includes this item and the numbering starts at 1.
  Prod.nItem = static_cast<int32_t>(Nota.det.Quantidade());
  Prod.cProd = "P-100";
  Prod.xProd = "PARAFUSO SEXTAVADO";
  Prod.NCM = "73181500";
  Prod.CFOP = "6.102";
  Prod.uCom = "UN";
  Prod.qCom = Currency::DeTexto("10");
  // The unit price is a TDecimal and is written with ten decimals, the quantity with four. Ten
  // units at 1.25 give the 12.50 below.
  Prod.vUnCom = TDecimal::DeTexto("1.25");
  Prod.vProd = Currency::DeTexto("12.50");
  Prod.uTrib = "UN";
  Prod.qTrib = Currency::DeTexto("10");
  Prod.vUnTrib = TDecimal::DeTexto("1.25");
  // GruposDeImposto looks for vTotTrib to find where the tax groups begin, so this value must stay
  // different from zero.
  Det.imposto.vTotTrib = Currency::DeTexto("3.10");
  Det.infAdProd = "LOTE 7";
  return Prod;
}

}  // namespace

TEST(NFeW, ItemComImportacaoExportacaoERastro) {
  TNFe Nota;
  PreencheNota(Nota);
  TProd& Prod = AcrescentaItem(Nota);
  Prod.NVE.CriaItem().NVE = "AA0001";
  // The CEST is punctuated on purpose; the expected element has its seven digits.
  Prod.CEST = "01.003.00";
  TDICollectionItem& DI = Prod.DI.CriaItem();
  DI.nDI = "2401234567";
  DI.dDI = EncodeDate(2024, 2, 1);
  DI.xLocDesemb = "SANTOS";
  DI.UFDesemb = "SP";
  DI.dDesemb = EncodeDate(2024, 2, 5);
  DI.tpViaTransp = vtMaritima;  // vAFRMM even when zero
  DI.tpIntermedio = imContaPropria;
  DI.cExportador = "EXP1";
  TAdiCollectionItem& Adi = DI.adi.CriaItem();
  Adi.nAdicao = 1;
  Adi.nSeqAdic = 1;
  Adi.cFabricante = "FABRICA";
  // With just nDraw filled, detExport has no exportInd inside; a case of the next test fills that
  // part.
  Prod.detExport.CriaItem().nDraw = "12345678901";
  TRastroCollectionItem& Lote = Prod.rastro.CriaItem();
  Lote.nLote = "L1";
  Lote.qLote = Currency::DeTexto("10");
  Lote.dFab = EncodeDate(2024, 1, 10);
  Lote.dVal = EncodeDate(2026, 1, 10);
  const std::string Xml = Escreve(Nota);
  const size_t Inicio = Xml.find("<det nItem=\"1\">");
  // ASSERT is needed because substr throws when its start is npos.
  ASSERT_NE(Inicio, std::string::npos);
  // The 6 is the length of the closing det tag, so the cut includes it. The whole item is
  // compared, which pins the order of the parts: NVE before CEST, then DI, detExport and rastro
  // after indTot, then the taxes.
  EXPECT_EQ(Xml.substr(Inicio, Xml.find("</det>") + 6 - Inicio),
            "<det nItem=\"1\"><prod><cProd>P-100</cProd><cEAN>SEM GTIN</cEAN>"
            "<xProd>PARAFUSO SEXTAVADO</xProd><NCM>73181500</NCM><NVE>AA0001</NVE>"
            "<CEST>0100300</CEST><CFOP>6102</CFOP><uCom>UN</uCom><qCom>10.0000</qCom>"
            "<vUnCom>1.2500000000</vUnCom><vProd>12.50</vProd><cEANTrib>SEM GTIN</cEANTrib>"
            "<uTrib>UN</uTrib><qTrib>10.0000</qTrib><vUnTrib>1.2500000000</vUnTrib>"
            "<indTot>1</indTot><DI><nDI>2401234567</nDI><dDI>2024-02-01</dDI>"
            "<xLocDesemb>SANTOS</xLocDesemb><UFDesemb>SP</UFDesemb><dDesemb>2024-02-05</dDesemb>"
            "<tpViaTransp>1</tpViaTransp><vAFRMM>0.00</vAFRMM><tpIntermedio>1</tpIntermedio>"
            "<cExportador>EXP1</cExportador><adi><nAdicao>1</nAdicao><nSeqAdic>1</nSeqAdic>"
            "<cFabricante>FABRICA</cFabricante></adi></DI><detExport><nDraw>12345678901</nDraw>"
            "</detExport><rastro><nLote>L1</nLote><qLote>10.000</qLote><dFab>2024-01-10</dFab>"
            "<dVal>2026-01-10</dVal></rastro></prod><imposto><vTotTrib>3.10</vTotTrib><ICMS>"
            "<ICMS00><orig>0</orig><CST>00</CST><modBC>0</modBC><vBC>0.00</vBC>"
            "<pICMS>0.0000</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS><PIS><PISAliq><CST>01</CST>"
            "<vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISAliq></PIS><COFINS>"
            "<COFINSAliq><CST>01</CST><vBC>0.00</vBC><pCOFINS>0.0000</pCOFINS>"
            "<vCOFINS>0.00</vCOFINS></COFINSAliq></COFINS></imposto>"
            "<infAdProd>LOTE 7</infAdProd></det>");
  // An empty barcode is replaced in the note as well as in the text, so the caller's item is
  // different after a write.
  EXPECT_EQ(Prod.cEAN, "SEM GTIN");
  EXPECT_EQ(Prod.cEANTrib, "SEM GTIN");
}

TEST(NFeW, RegrasDoProduto) {
  // A wrong code is written unchanged and told in an alert. In the first case the check digit is
  // wrong: the weights 1 and 3 over 789123456789 sum to 135, so the last digit should be 5, not 0.
  // An NCM of five digits gets an alert, but the short 00 is accepted.
  const struct {
    const char* Caso;
    void (*Ajusta)(TNFe&, TProd&);
    const char* Trecho;   // expected in the item
    const char* Alerta;   // expected among the alerts, or empty for none
  } Casos[] = {
      {"GTIN errado",
       [](TNFe&, TProd& P) { P.cEAN = "7891234567890"; },
       "<cEAN>7891234567890</cEAN>", "I03/cEAN"},
      {"NCM de cinco dígitos",
       [](TNFe&, TProd& P) { P.NCM = "73181"; },
       "<NCM>73181</NCM>", "I05/NCM"},
      {"NCM 00",
       [](TNFe&, TProd& P) { P.NCM = "00"; },
       "<NCM>00</NCM>", ""},
      {"CEST no leiaute 3.10",
       [](TNFe& N, TProd& P) {
         N.infNFe.versao = 3.10;
         P.CEST = "0100300";
         // This barcode is valid: its first twelve digits sum to 73 with the weights 1 and 3, and
         // 7 more reach 80.
         P.cEAN = "7891000315507";
       },
       "<cEAN>7891000315507</cEAN><xProd>PARAFUSO SEXTAVADO</xProd><NCM>73181500</NCM>"
       "<CEST>0100300</CEST><CFOP>6102</CFOP>",
       ""},
      {"benefício sem CEST",
       [](TNFe&, TProd& P) { P.cBenef = "SP123456"; },
       "<NCM>73181500</NCM><cBenef>SP123456</cBenef><CFOP>", ""},
      {"NFC-e em homologação",
       [](TNFe& N, TProd&) {
         // Both conditions are set: a consumer note in the test environment has the description of
         // its first item replaced by the fixed text.
         N.ide.mod = 65;
         N.ide.tpAmb = taHomologacao;
       },
       "<xProd>NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xProd>", ""},
      {"exportação indireta",
       [](TNFe&, TProd& P) {
         TdetExportCollectionItem& E = P.detExport.CriaItem();
         // These fields open the exportInd block inside detExport; no nDraw is given, so that
         // element is left out.
         E.nRE = "123456789012";
         E.chNFe = "35240311222333000181550010000012341123456781";
         E.qExport = Currency::DeTexto("2");
       },
       "<detExport><exportInd><nRE>123456789012</nRE>"
       "<chNFe>35240311222333000181550010000012341123456781</chNFe>"
       "<qExport>2.0000</qExport></exportInd></detExport>",
       ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TNFe Nota;
    PreencheNota(Nota);
    TProd& Prod = AcrescentaItem(Nota);
    C.Ajusta(Nota, Prod);
    // A second item shows that the change of description stops at the first one. CriaItem does not
    // move the earlier items, and Prod is not used after this anyway.
    AcrescentaItem(Nota);  // item 2 keeps its own description
    std::vector<std::string> Alertas;
    const std::string Xml = Escreve(Nota, &Alertas);
    const std::string Item1 = Xml.substr(Xml.find("<det nItem=\"1\">"));
    // The text is cut at the first closing tag, so an element of item 2 cannot satisfy a check
    // meant for item 1.
    EXPECT_NE(Item1.substr(0, Item1.find("</det>")).find(C.Trecho), std::string::npos) << Item1;
    EXPECT_NE(Xml.substr(Xml.find("<det nItem=\"2\">")).find("<xProd>PARAFUSO SEXTAVADO</xProd>"),
              std::string::npos);
    const bool Achou = std::any_of(Alertas.begin(), Alertas.end(), [&](const std::string& A) {
      return std::string(C.Alerta).size() && A.find(C.Alerta) != std::string::npos;
    });
    EXPECT_EQ(Achou, std::string(C.Alerta).size() > 0) << ::testing::PrintToString(Alertas);
  }
}

TEST(NFeW, VeiculosMedicamentosArmasECombustiveis) {
  const struct {
    const char* Caso;
    void (*Ajusta)(TNFe&, TProd&);
    // Except for a few cases, the piece ends with the closing prod tag, which shows that the
    // specific group comes last in the product.
    const char* Trecho;  // expected between nItemPed/rastro and the end of prod
    const char* Alerta;  // empty: none expected
  } Casos[] = {
      {"veículo novo",
       [](TNFe&, TProd& P) {
         TveicProd& V = P.veicProd;
         // The condition of the vehicle is not set here, yet condVeic is expected as 1: that is
         // the default of the field.
         V.tpOp = toFaturamentoDireto;
         V.chassi = "9BWZZZ377VT004251";
         V.cCor = "1";
         V.xCor = "BRANCO";
         V.pot = "120";
         V.cilin = "1600";
         V.pesoL = "1100";
         V.pesoB = "1200";
         V.nSerie = "123";
         V.tpComb = "16";
         V.nMotor = "MOTOR1";
         V.CMT = "1500";
         V.dist = "2500";
         V.anoMod = 2024;
         V.anoFab = 2023;
         V.tpPint = "S";
         V.tpVeic = 6;
         V.espVeic = 1;
         V.VIN = "N";
         V.cMod = "123456";
         V.cCorDENATRAN = "16";
         V.lota = 5;
         V.tpRest = 0;
       },
       "<veicProd><tpOp>2</tpOp><chassi>9BWZZZ377VT004251</chassi><cCor>1</cCor>"
       "<xCor>BRANCO</xCor><pot>120</pot><cilin>1600</cilin><pesoL>1100</pesoL>"
       "<pesoB>1200</pesoB><nSerie>123</nSerie><tpComb>16</tpComb><nMotor>MOTOR1</nMotor>"
       "<CMT>1500</CMT><dist>2500</dist><anoMod>2024</anoMod><anoFab>2023</anoFab>"
       "<tpPint>S</tpPint><tpVeic>6</tpVeic><espVeic>1</espVeic><VIN>N</VIN>"
       "<condVeic>1</condVeic><cMod>123456</cMod><cCorDENATRAN>16</cCorDENATRAN><lota>5</lota>"
       "<tpRest>0</tpRest></veicProd></prod>",
       ""},
      {"medicamento com código ANVISA de seis caracteres",
       [](TNFe&, TProd& P) {
         TmedCollectionItem& M = P.med.CriaItem();
         // Six characters are not an accepted length. The code is written all the same, and
         // K01a/cProdANVISA reports it; the thirteen digits of the next case pass.
         M.cProdANVISA = "123456";
         M.vPMC = Currency::DeTexto("45.90");
       },
       "<med><cProdANVISA>123456</cProdANVISA><vPMC>45.90</vPMC></med></prod>",
       "K01a/cProdANVISA"},
      {"dois medicamentos",
       [](TNFe&, TProd& P) {
         // A second medicine goes over the limit of one and raises the alert. The expected piece
         // ends with the product, so it shows that the second is still written, with a price of
         // zero.
         P.med.CriaItem().cProdANVISA = "ISENTO";
         P.med.CriaItem().cProdANVISA = "1234567890123";
       },
       "<med><cProdANVISA>1234567890123</cProdANVISA><vPMC>0.00</vPMC></med></prod>",
       "Máximo 1"},
      {"arma",
       [](TNFe&, TProd& P) {
         TarmaCollectionItem& A = P.arma.CriaItem();
         A.nSerie = "S1";
         A.nCano = "C1";
         A.descr = "PISTOLA";
       },
       "<arma><tpArma>0</tpArma><nSerie>S1</nSerie><nCano>C1</nCano><descr>PISTOLA</descr>"
       "</arma></prod>",
       ""},
      {"GLP",
       [](TNFe&, TProd& P) {
         TComb& C = P.comb;
         C.cProdANP = 210203001;
         C.descANP = "GLP";
         // The shares differ in precision: pGLP has two decimals here and pGNn four. pGNi was not
         // set and is written as zero beside them.
         C.pGLP = Currency::DeTexto("100");
         C.pGNn = Currency::DeTexto("12.5");
         C.vPart = Currency::DeTexto("80");
         C.UFCons = "SP";
         // The pump number is zero and its element is left out, while nozzle, tank and both
         // readings are written, the readings with three decimals.
         C.encerrante = {.nBico = 1, .nBomba = 0, .nTanque = 2,
                         .vEncIni = Currency::DeTexto("100"), .vEncFin = Currency::DeTexto("150")};
         C.origComb.CriaItem().cUFOrig = 35;
       },
       "<comb><cProdANP>210203001</cProdANP><descANP>GLP</descANP><pGLP>100.00</pGLP>"
       "<pGNn>12.5000</pGNn><pGNi>0.0000</pGNi><vPart>80.00</vPart><UFCons>SP</UFCons>"
       "<encerrante><nBico>1</nBico><nTanque>2</nTanque><vEncIni>100.000</vEncIni>"
       "<vEncFin>150.000</vEncFin></encerrante><origComb><indImport>0</indImport>"
       "<cUFOrig>35</cUFOrig><pOrig>0.0000</pOrig></origComb></comb></prod>",
       ""},
      {"combustível de leiaute antigo com ICMS",
       [](TNFe& N, TProd& P) {
         // The old layout carries the ICMS values of fuels inside comb. One value is enough to
         // open each group, and its other amounts are then written as zero.
         N.infNFe.versao = 1.10;
         TComb& C = P.comb;
         C.cProdANP = 320102001;
         C.CIDE.vCIDE = Currency::DeTexto("1");
         C.ICMSComb.vICMS = Currency::DeTexto("10");
         C.ICMSCons.UFCons = "MG";
       },
       "<comb><cProdANP>320102001</cProdANP><CIDE><qBCProd>0.0000</qBCProd>"
       "<vAliqProd>0.0000</vAliqProd><vCIDE>1.00</vCIDE></CIDE><ICMSComb>"
       "<vBCICMS>0.00</vBCICMS><vICMS>10.00</vICMS><vBCICMSST>0.00</vBCICMSST>"
       "<vICMSST>0.00</vICMSST></ICMSComb><ICMSCons><vBCICMSSTCons>0.00</vBCICMSSTCons>"
       "<vICMSSTCons>0.00</vICMSSTCons><UFCons>MG</UFCons></ICMSCons></comb></prod>",
       ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TNFe Nota;
    PreencheNota(Nota);
    TProd& Prod = AcrescentaItem(Nota);
    C.Ajusta(Nota, Prod);
    std::vector<std::string> Alertas;
    const std::string Xml = Escreve(Nota, &Alertas);
    EXPECT_NE(Xml.find(C.Trecho), std::string::npos) << Xml;
    const bool Achou = std::any_of(Alertas.begin(), Alertas.end(), [&](const std::string& A) {
      return std::string(C.Alerta).size() && A.find(C.Alerta) != std::string::npos;
    });
    EXPECT_EQ(Achou, std::string(C.Alerta).size() > 0) << ::testing::PrintToString(Alertas);
  }
}

TEST(NFeW, EmissaoAvulsa) {
  TNFe Nota;
  PreencheNota(Nota);
  // An untouched avulsa leaves no group, so an ordinary issue does not carry it.
  EXPECT_EQ(Escreve(Nota).find("<avulsa>"), std::string::npos);
  TAvulsa& Avulsa = Nota.avulsa;
  // This CNPJ opens the group, and it also takes the place of the issuer's in the access key, as
  // CodigoNumericoDaChave checks.
  Avulsa.CNPJ = "11444777000161";
  Avulsa.xOrgao = "SECRETARIA DA FAZENDA";
  Avulsa.matr = "12345";
  Avulsa.xAgente = "AGENTE FISCAL";
  Avulsa.fone = "(11) 2222-3333";
  // XX is no state: it is written as given and reported by D07/UF.
  Avulsa.UF = "XX";
  Avulsa.dEmi = EncodeDate(2024, 3, 14);
  Avulsa.vDAR = Currency::DeTexto("15.5");
  Avulsa.repEmi = "POSTO 1";
  std::vector<std::string> Alertas;
  const std::string Xml = Escreve(Nota, &Alertas);
  // The neighbouring tags are part of the searched text, which pins the group between emit and
  // dest. The fields that were not set give no elements.
  EXPECT_NE(Xml.find("</emit><avulsa><CNPJ>11444777000161</CNPJ>"
                     "<xOrgao>SECRETARIA DA FAZENDA</xOrgao><matr>12345</matr>"
                     "<xAgente>AGENTE FISCAL</xAgente><fone>1122223333</fone><UF>XX</UF>"
                     "<dEmi>2024-03-14</dEmi><vDAR>15.50</vDAR><repEmi>POSTO 1</repEmi></avulsa>"
                     "<dest>"),
            std::string::npos)
      << Xml;
  EXPECT_TRUE(std::any_of(Alertas.begin(), Alertas.end(), [](const std::string& A) {
    return A.find("D07/UF") != std::string::npos;
  })) << ::testing::PrintToString(Alertas);
}

namespace {

// The text of the item's ICMS group, up to its PIS group.
std::string GrupoIcms(const std::string& Xml) {
  // Grupo does not fit here: for CST 45 the writer puts an ICMS element inside ICMS, and the
  // search would stop at the inner closing tag. Cutting at PIS needs that group to come right
  // after ICMS, so the cases must not open IPI or II between them.
  const size_t Inicio = Xml.find("<ICMS>");
  const size_t Fim = Xml.find("<PIS>", Inicio);
  if (Inicio == std::string::npos || Fim == std::string::npos) return {};
  return Xml.substr(Inicio, Fim - Inicio);
}

}  // namespace

TEST(NFeW, GruposDeIcms) {
  const struct {
    const char* Caso;
    // The writer is passed too, since some cases change its Opcoes instead of the note.
    void (*Ajusta)(TNFe&, TICMS&, TNFeW&);
    const char* Icms;
  } Casos[] = {
      {"partilha 10 com redução de duas casas",
       [](TNFe&, TICMS& I, TNFeW&) {
         I.CST = ciPart10;
         // The reduction is written with two decimals, 5.00, while the rates of the same group
         // have four.
         I.pRedBC = D("5");
         I.UFST = "RJ";
       },
       "<ICMS><ICMSPart><orig>0</orig><CST>10</CST><modBC>0</modBC><vBC>0.00</vBC>"
       "<pRedBC>5.00</pRedBC><pICMS>0.0000</pICMS><vICMS>0.00</vICMS><modBCST>0</modBCST>"
       "<vBCST>0.00</vBCST><pICMSST>0.0000</pICMSST><vICMSST>0.00</vICMSST>"
       "<pBCOp>0.0000</pBCOp><UFST>RJ</UFST></ICMSPart></ICMS>"},
      {"partilha 90",
       [](TNFe&, TICMS& I, TNFeW&) { I.CST = ciPart90; },
       "<ICMS><ICMSPart><orig>0</orig><CST>90</CST></ICMSPart></ICMS>"},
      {"repasse 60 no leiaute 3.10",
       [](TNFe& N, TICMS& I, TNFeW&) {
         // The same CST goes to ICMS60 in layout 3.10 and to ICMSST in 4.00, with the same
         // elements inside.
         N.infNFe.versao = 3.10;
         I.CST = ciRep60;
       },
       "<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet>"
       "<vICMSSTRet>0.00</vICMSSTRet><vBCSTDest>0.00</vBCSTDest>"
       "<vICMSSTDest>0.00</vICMSSTDest></ICMS60></ICMS>"},
      {"repasse 60 no leiaute 4.00",
       [](TNFe&, TICMS& I, TNFeW&) { I.CST = ciRep60; },
       "<ICMS><ICMSST><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet>"
       "<vICMSSTRet>0.00</vICMSSTRet><vBCSTDest>0.00</vBCSTDest>"
       "<vICMSSTDest>0.00</vICMSSTDest></ICMSST></ICMS>"},
      {"00 com percentual de FCP",
       [](TNFe&, TICMS& I, TNFeW&) { I.pFCP = D("2"); },
       "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>0</modBC><vBC>0.00</vBC>"
       "<pICMS>0.0000</pICMS><vICMS>0.00</vICMS><pFCP>2.0000</pFCP>"
       "<vFCP>0.00</vFCP></ICMS00></ICMS>"},
      {"10 com valor de FCP ST",
       [](TNFe&, TICMS& I, TNFeW&) {
         I.CST = ci10;
         // One amount different from zero is enough to open the whole block, so the base and the
         // rate are written as zero beside the 1.50.
         I.vFCPST = D("1.5");
       },
       "<ICMS><ICMS10><orig>0</orig><CST>10</CST><modBC>0</modBC><vBC>0.00</vBC>"
       "<pICMS>0.0000</pICMS><vICMS>0.00</vICMS><modBCST>0</modBCST><vBCST>0.00</vBCST>"
       "<pICMSST>0.0000</pICMSST><vICMSST>0.00</vICMSST><vBCFCPST>0.00</vBCFCPST>"
       "<pFCPST>0.0000</pFCPST><vFCPST>1.50</vFCPST></ICMS10></ICMS>"},
      {"60 zerado",
       [](TNFe&, TICMS& I, TNFeW&) { I.CST = ci60; },
       "<ICMS><ICMS60><orig>0</orig><CST>60</CST></ICMS60></ICMS>"},
      {"60 forçado na produção",
       [](TNFe&, TICMS& I, TNFeW& W) {
         I.CST = ci60;
         // The base note is issued in production, so this option applies and the retained-tax
         // block is written with zeros. The next case asks for it in the test environment alone,
         // and the block stays out.
         W.Opcoes.ForcarGerarTagRejeicao938 = fgtSomenteProducao;
       },
       "<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST>"
       "<vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet></ICMS60></ICMS>"},
      {"60 forçado só em homologação",
       [](TNFe&, TICMS& I, TNFeW& W) {
         I.CST = ci60;
         W.Opcoes.ForcarGerarTagRejeicao938 = fgtSomenteHomologacao;
       },
       "<ICMS><ICMS60><orig>0</orig><CST>60</CST></ICMS60></ICMS>"},
      {"60 a consumidor com efetivo forçado",
       [](TNFe& N, TICMS& I, TNFeW& W) {
         I.CST = ci60;
         // The effective-tax block can be forced just for a final consumer. The case after this
         // one sets the same option without the indicator and gets the bare group.
         N.ide.indFinal = cfConsumidorFinal;
         W.Opcoes.ForcarGerarTagRejeicao906 = fgtSempre;
       },
       "<ICMS><ICMS60><orig>0</orig><CST>60</CST><pRedBCEfet>0.0000</pRedBCEfet>"
       "<vBCEfet>0.00</vBCEfet><pICMSEfet>0.0000</pICMSEfet>"
       "<vICMSEfet>0.00</vICMSEfet></ICMS60></ICMS>"},
      {"60 sem consumidor final com efetivo forçado",
       [](TNFe&, TICMS& I, TNFeW& W) {
         I.CST = ci60;
         W.Opcoes.ForcarGerarTagRejeicao906 = fgtSempre;
       },
       "<ICMS><ICMS60><orig>0</orig><CST>60</CST></ICMS60></ICMS>"},
      {"40 no leiaute 2.00",
       [](TNFe& N, TICMS& I, TNFeW&) {
         N.infNFe.versao = 2.00;
         // Nothing but origin and CST is written while the relief value is zero; the next case
         // shows the value and the reason appearing together.
         I.CST = ci40;
       },
       "<ICMS><ICMS40><orig>0</orig><CST>40</CST></ICMS40></ICMS>"},
      {"40 desonerado",
       [](TNFe&, TICMS& I, TNFeW&) {
         I.CST = ci40;
         I.vICMSDeson = D("10");
         I.motDesICMS = dz9;
       },
       "<ICMS><ICMS40><orig>0</orig><CST>40</CST><vICMSDeson>10.00</vICMSDeson>"
       "<motDesICMS>9</motDesICMS></ICMS40></ICMS>"},
      {"51 sem modalidade",
       [](TNFe&, TICMS& I, TNFeW&) {
         I.CST = ci51;
         // An empty modality leaves modBC out, while the reduction, the rates and the deferral
         // values are all written as zero.
         I.modBC = bcVazio;
       },
       "<ICMS><ICMS51><orig>0</orig><CST>51</CST><pRedBC>0.0000</pRedBC><vBC>0.00</vBC>"
       "<pICMS>0.0000</pICMS><vICMSOp>0.00</vICMSOp><pDif>0.0000</pDif>"
       "<vICMSDif>0.00</vICMSDif><vICMS>0.00</vICMS></ICMS51></ICMS>"},
      {"70 desonerado no leiaute 3.00",
       [](TNFe& N, TICMS& I, TNFeW&) {
         // In layout 3.00 group 70 carries the relief value, with reason 1 as the field's default,
         // and the rates have two decimals. Group 20 below gets the same value in the same layout
         // and does not write it.
         N.infNFe.versao = 3.00;
         I.CST = ci70;
         I.vICMSDeson = D("1");
       },
       "<ICMS><ICMS70><orig>0</orig><CST>70</CST><modBC>0</modBC><pRedBC>0.00</pRedBC>"
       "<vBC>0.00</vBC><pICMS>0.00</pICMS><vICMS>0.00</vICMS><modBCST>0</modBCST>"
       "<vBCST>0.00</vBCST><pICMSST>0.00</pICMSST><vICMSST>0.00</vICMSST>"
       "<vICMSDeson>1.00</vICMSDeson><motDesICMS>1</motDesICMS></ICMS70></ICMS>"},
      {"20 desonerado no leiaute 3.00",
       [](TNFe& N, TICMS& I, TNFeW&) {
         N.infNFe.versao = 3.00;
         I.CST = ci20;
         I.vICMSDeson = D("1");
       },
       "<ICMS><ICMS20><orig>0</orig><CST>20</CST><modBC>0</modBC><pRedBC>0.00</pRedBC>"
       "<vBC>0.00</vBC><pICMS>0.00</pICMS><vICMS>0.00</vICMS></ICMS20></ICMS>"},
      {"alíquota no leiaute 2.00",
       [](TNFe& N, TICMS& I, TNFeW&) {
         N.infNFe.versao = 2.00;
         // The rate has two decimals in layout 2.00 and four in the 4.00 cases above.
         I.pICMS = D("18");
       },
       "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>0</modBC><vBC>0.00</vBC>"
       "<pICMS>18.00</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS>"},
      {"Simples 900 zerado",
       [](TNFe& N, TICMS& I, TNFeW&) {
         N.emit.CRT = rtSimplesNacional;
         // With every amount at zero, CSOSN 900 is reduced to origin and code.
         I.CSOSN = cs900;
       },
       "<ICMS><ICMSSN900><orig>0</orig><CSOSN>900</CSOSN></ICMSSN900></ICMS>"},
      {"Simples com monofásico 61",
       [](TNFe& N, TICMS& I, TNFeW&) {
         N.emit.CRT = rtSimplesNacional;
         I.CST = ci61;
         // Both codes are set, and CST 61 wins over CSOSN 102, although the issuer is under the
         // Simples regime.
         I.CSOSN = cs102;
       },
       "<ICMS><ICMS61><orig>0</orig><CST>61</CST><adRemICMSRet>0.0000</adRemICMSRet>"
       "<vICMSMonoRet>0.00</vICMSMonoRet></ICMS61></ICMS>"},
      {"excesso de sublimite segue o CST",
       [](TNFe& N, TICMS& I, TNFeW&) {
         N.emit.CRT = rtSimplesExcessoSublimite;
         // Here the CSOSN is ignored: this regime is written by the CST, which is still 00 from
         // the default.
         I.CSOSN = cs102;
       },
       "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>0</modBC><vBC>0.00</vBC>"
       "<pICMS>0.0000</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS>"},
      {"45 num grupo sem sufixo",
       [](TNFe&, TICMS& I, TNFeW&) { I.CST = ci45; },
       "<ICMS><ICMS><orig>0</orig><CST>45</CST></ICMS></ICMS>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TNFe Nota;
    PreencheNota(Nota);
    AcrescentaItem(Nota);
    TNFeW Escritor(Nota);
    // The writer is created first so that a case can set its options. It works on the note itself,
    // so the changes made after its construction are in the text.
    C.Ajusta(Nota, Nota.det.PegaItem(0).imposto.ICMS, Escritor);
    Escritor.GeraXml();
    EXPECT_EQ(GrupoIcms(Escritor.Gerador.ArquivoFormatoXML), C.Icms);
  }
}

namespace {

// The tax groups of the first item, after vTotTrib.
std::string GruposDeImposto(const std::string& Xml) {
  // The 11 used below is the length of the closing vTotTrib tag. The first such tag belongs to the
  // item, as the totals come later in the document. Without the tag or the end of imposto the
  // result is empty.
  const size_t Inicio = Xml.find("</vTotTrib>");
  const size_t Fim = Xml.find("</imposto>", Inicio);
  if (Inicio == std::string::npos || Fim == std::string::npos) return {};
  return Xml.substr(Inicio + 11, Fim - Inicio - 11);
}

// An empty Trecho is found in every alert, so the result is then true as soon as there is one
// alert. The tables use this: a case with no expected alert fails when the writer gives any.
bool TemAlerta(const std::vector<std::string>& Alertas, const std::string& Trecho) {
  return std::any_of(Alertas.begin(), Alertas.end(),
                     [&](const std::string& A) { return A.find(Trecho) != std::string::npos; });
}

}  // namespace

// Covers how one tax group affects another, and what happens when two ways of calculation are
// filled at once. An import is told from the CFOP alone: 3102 opens the II group even though its
// values are all zero.
TEST(NFeW, ImpostosAlemDoIcms) {
  const struct {
    const char* Caso;
    void (*Ajusta)(TNFe&, TDetCollectionItem&);
    const char* Impostos;
    const char* Alerta;  // empty: none expected
  } Casos[] = {
      {"NFC-e com PIS 01 zerado e COFINS 07",
       [](TNFe& N, TDetCollectionItem& Det) {
         // In a consumer note the IPI is not written even with a value, and a PIS of code 01 with
         // zeros is left out. COFINS 07 still gives its group.
         N.ide.mod = 65;
         Det.imposto.IPI.vIPI = D("1");
         Det.imposto.COFINS.CST = cof07;
       },
       "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>0</modBC><vBC>0.00</vBC>"
       "<pICMS>0.0000</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS><COFINS><COFINSNT>"
       "<CST>07</CST></COFINSNT></COFINS>", ""},
      {"IPI 00 intocado",
       [](TNFe&, TDetCollectionItem&) {},
       "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>0</modBC><vBC>0.00</vBC>"
       "<pICMS>0.0000</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS><PIS><PISAliq><CST>01</CST>"
       "<vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISAliq></PIS><COFINS>"
       "<COFINSAliq><CST>01</CST><vBC>0.00</vBC><pCOFINS>0.0000</pCOFINS>"
       "<vCOFINS>0.00</vCOFINS></COFINSAliq></COFINS>", ""},
      {"IPI 53 não tributado",
       [](TNFe&, TDetCollectionItem& Det) {
         // A code without tax goes to IPINT, which holds the CST alone. The 999 expected in cEnq
         // is what the writer gives when none is set.
         Det.imposto.IPI.CST = ipi53;
         Det.imposto.IPI.CNPJProd = "11444777000161";
       },
       "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>0</modBC><vBC>0.00</vBC>"
       "<pICMS>0.0000</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS><IPI>"
       "<CNPJProd>11444777000161</CNPJProd><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"
       "<PIS><PISAliq><CST>01</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS>"
       "<vPIS>0.00</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>0.00</vBC>"
       "<pCOFINS>0.0000</pCOFINS><vCOFINS>0.00</vCOFINS></COFINSAliq></COFINS>", ""},
      {"IPI por alíquota e por unidade",
       [](TNFe&, TDetCollectionItem& Det) {
         // Base and rate are filled together with quantity and unit value. The quantity form is
         // written, 3 at 1.5 giving 4.50, the other is dropped, and O07/IPITrib reports the
         // conflict.
         Det.imposto.IPI = {.CST = ipi50, .vBC = D("100"), .qUnid = D("3"), .vUnid = D("1.5"),
                          .pIPI = D("10"), .vIPI = D("4.5")};
       },
       "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>0</modBC><vBC>0.00</vBC>"
       "<pICMS>0.0000</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS><IPI><cEnq>999</cEnq><IPITrib>"
       "<CST>50</CST><qUnid>3.0000</qUnid><vUnid>1.5000</vUnid>"
       "<vIPI>4.50</vIPI></IPITrib></IPI><PIS><PISAliq><CST>01</CST><vBC>0.00</vBC>"
       "<pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST>"
       "<vBC>0.00</vBC><pCOFINS>0.0000</pCOFINS><vCOFINS>0.00</vCOFINS></COFINSAliq></COFINS>",
       "O07/IPITrib"},
      {"importação sem valores de II",
       [](TNFe&, TDetCollectionItem& Det) { Det.prod.CFOP = "3102"; },
       "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>0</modBC><vBC>0.00</vBC>"
       "<pICMS>0.0000</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS><II><vBC>0.00</vBC>"
       "<vDespAdu>0.00</vDespAdu><vII>0.00</vII><vIOF>0.00</vIOF></II><PIS><PISAliq>"
       "<CST>01</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISAliq></PIS>"
       "<COFINS><COFINSAliq><CST>01</CST><vBC>0.00</vBC><pCOFINS>0.0000</pCOFINS>"
       "<vCOFINS>0.00</vCOFINS></COFINSAliq></COFINS>", ""},
      {"PIS ST por alíquota e por quantidade",
       [](TNFe&, TDetCollectionItem& Det) {
         // Unlike IPI and COFINS, both forms are written here, as two PISST groups with the same
         // vPIS, and R01/PISST reports it. The amount agrees with the rate form: 1.65% of 100.
         Det.imposto.PISST = {.vBC = D("100"), .pPIS = D("1.65"), .qBCProd = D("10"),
                            .vAliqProd = D("0.5"), .vPIS = D("1.65"),
                            .indSomaPISST = spCompoe};
       },
       "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>0</modBC><vBC>0.00</vBC>"
       "<pICMS>0.0000</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS><PIS><PISAliq><CST>01</CST>"
       "<vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISAliq></PIS><PISST>"
       "<vBC>100.00</vBC><pPIS>1.6500</pPIS><vPIS>1.65</vPIS>"
       "<indSomaPISST>1</indSomaPISST></PISST><PISST><qBCProd>10.0000</qBCProd>"
       "<vAliqProd>0.5000</vAliqProd><vPIS>1.65</vPIS><indSomaPISST>1</indSomaPISST></PISST>"
       "<COFINS><COFINSAliq><CST>01</CST><vBC>0.00</vBC><pCOFINS>0.0000</pCOFINS>"
       "<vCOFINS>0.00</vCOFINS></COFINSAliq></COFINS>", "R01/PISST"},
      {"COFINS outras por quantidade",
       [](TNFe&, TDetCollectionItem& Det) {
         // With both forms filled the quantity is used, 10 at 0.5 giving 5.00, and vBC is not
         // written.
         Det.imposto.COFINS = {.CST = cof99, .vBC = D("10"), .vCOFINS = D("5"),
                               .qBCProd = D("10"), .vAliqProd = D("0.5")};
       },
       "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>0</modBC><vBC>0.00</vBC>"
       "<pICMS>0.0000</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS><PIS><PISAliq><CST>01</CST>"
       "<vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISAliq></PIS><COFINS>"
       "<COFINSOutr><CST>99</CST><qBCProd>10.0000</qBCProd><vAliqProd>0.5000</vAliqProd>"
       "<vCOFINS>5.00</vCOFINS></COFINSOutr></COFINS>", "S05/COFINSOutr"},
      {"serviço no leiaute 2.00",
       [](TNFe& N, TDetCollectionItem& Det) {
         N.infNFe.versao = 2.00;
         // A service has ISSQN in place of ICMS. Layout 2.00 writes cSitTrib and two decimals in
         // the rate; the next case has indISS, indIncentivo and four decimals instead.
         Det.imposto.ISSQN = {.vBC = D("100"), .vAliq = D("5"), .vISSQN = D("5"),
                            .cMunFG = 3550308, .cListServ = "1401", .cSitTrib = stNormal};
       },
       "<ISSQN><vBC>100.00</vBC><vAliq>5.00</vAliq><vISSQN>5.00</vISSQN>"
       "<cMunFG>3550308</cMunFG><cListServ>1401</cListServ><cSitTrib>N</cSitTrib></ISSQN><PIS>"
       "<PISAliq><CST>01</CST><vBC>0.00</vBC><pPIS>0.00</pPIS>"
       "<vPIS>0.00</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>0.00</vBC>"
       "<pCOFINS>0.00</pCOFINS><vCOFINS>0.00</vCOFINS></COFINSAliq></COFINS>", ""},
      {"serviço no leiaute 4.00",
       [](TNFe&, TDetCollectionItem& Det) {
         Det.imposto.ISSQN = {.vBC = D("100"), .vAliq = D("5"), .vISSQN = D("5"),
                            .cMunFG = 3550309, .cListServ = "14.01", .vISSRet = D("1"),
                            .indISS = isExigivel, .indIncentivo = icNao};
       },
       "<ISSQN><vBC>100.00</vBC><vAliq>5.0000</vAliq><vISSQN>5.00</vISSQN>"
       "<cMunFG>3550309</cMunFG><cListServ>14.01</cListServ><vISSRet>1.00</vISSRet>"
       "<indISS>1</indISS><indIncentivo>2</indIncentivo></ISSQN><PIS><PISAliq><CST>01</CST>"
       "<vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISAliq></PIS><COFINS>"
       "<COFINSAliq><CST>01</CST><vBC>0.00</vBC><pCOFINS>0.0000</pCOFINS>"
       "<vCOFINS>0.00</vCOFINS></COFINSAliq></COFINS>", "U05/cMunFG"},
      {"partilha para o destino",
       [](TNFe&, TDetCollectionItem& Det) {
         Det.imposto.ICMS.CST = ci41;
         // The tax follows from the difference between the rates: 18 less 12 is 6% of 100, all of
         // it for the destination. The untouched FCP fields and vICMSUFRemet are written as zero
         // once the group is open.
         Det.imposto.ICMSUFDest = {.vBCUFDest = D("100"), .pICMSUFDest = D("18"),
                                 .pICMSInter = D("12"), .pICMSInterPart = D("100"),
                                 .vICMSUFDest = D("6")};
       },
       "<ICMS><ICMS40><orig>0</orig><CST>41</CST></ICMS40></ICMS><PIS><PISAliq><CST>01</CST>"
       "<vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISAliq></PIS><COFINS>"
       "<COFINSAliq><CST>01</CST><vBC>0.00</vBC><pCOFINS>0.0000</pCOFINS>"
       "<vCOFINS>0.00</vCOFINS></COFINSAliq></COFINS><ICMSUFDest><vBCUFDest>100.00</vBCUFDest>"
       "<vBCFCPUFDest>0.00</vBCFCPUFDest><pFCPUFDest>0.0000</pFCPUFDest>"
       "<pICMSUFDest>18.0000</pICMSUFDest><pICMSInter>12.00</pICMSInter>"
       "<pICMSInterPart>100.0000</pICMSInterPart><vFCPUFDest>0.00</vFCPUFDest>"
       "<vICMSUFDest>6.00</vICMSUFDest><vICMSUFRemet>0.00</vICMSUFRemet></ICMSUFDest>", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TNFe Nota;
    PreencheNota(Nota);
    AcrescentaItem(Nota);
    C.Ajusta(Nota, Nota.det.PegaItem(0));
    std::vector<std::string> Alertas;
    EXPECT_EQ(GruposDeImposto(Escreve(Nota, &Alertas)), C.Impostos);
    // The last character test is true for a case that names an alert. Together with the empty
    // search matching anything, it demands either that alert or none at all.
    EXPECT_EQ(TemAlerta(Alertas, C.Alerta), *C.Alerta != 0) << ::testing::PrintToString(Alertas);
  }
}

namespace {

// From the first Inicio to the end of the last Fim; empty without either.
std::string Trecho(const std::string& Xml, const std::string& Inicio, const std::string& Fim) {
  // The end is searched from the back because a group may repeat: layout 3.10 writes one pag for
  // each payment, and all of them must be in the piece.
  const size_t A = Xml.find(Inicio);
  const size_t B = Xml.rfind(Fim);
  if (A == std::string::npos || B == std::string::npos || B < A) return {};
  return Xml.substr(A, B + Fim.size() - A);
}

}  // namespace

TEST(NFeW, TotaisTransporteCobrancaEPagamento) {
  const struct {
    const char* Caso;
    void (*Ajusta)(TNFe&, TNFeW&);
    const char* Inicio;
    const char* Fim;
    const char* Esperado;
    const char* Alerta;  // empty: none expected
  } Casos[] = {
      {"totais no leiaute 2.00",
       [](TNFe& N, TNFeW&) {
         N.infNFe.versao = 2.00;
         // The FCP total has no place in layout 2.00, so the value set here must not appear; vNF
         // shows that the group is otherwise filled.
         N.total.ICMSTot.vFCP = D("1");
         N.total.ICMSTot.vNF = D("12.5");
       },
       "<total>", "</total>",
       "<total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vBCST>0.00</vBCST><vST>0.00</vST>"
       "<vProd>0.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc>"
       "<vII>0.00</vII><vIPI>0.00</vIPI><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS>"
       "<vOutro>0.00</vOutro><vNF>12.50</vNF></ICMSTot></total>", ""},
      {"totais no leiaute 3.10",
       [](TNFe& N, TNFeW&) {
         N.infNFe.versao = 3.10;
         // In layout 3.10 the destination's share is written because it has a value; the related
         // totals that stay zero are left out.
         N.total.ICMSTot.vICMSUFDest = D("3");
         N.total.ICMSTot.vTotTrib = D("2");
       },
       "<total>", "</total>",
       "<total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson>"
       "<vICMSUFDest>3.00</vICMSUFDest><vBCST>0.00</vBCST><vST>0.00</vST><vProd>0.00</vProd>"
       "<vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>"
       "<vIPI>0.00</vIPI><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro>"
       "<vNF>0.00</vNF><vTotTrib>2.00</vTotTrib></ICMSTot></total>", ""},
      {"serviços só com dedução",
       [](TNFe& N, TNFeW&) { N.total.ISSQNtot.vDeducao = D("5"); }, "<ISSQNtot>", "</ISSQNtot>",
       "", ""},
      {"serviços com regime especial e sem data",
       [](TNFe& N, TNFeW&) {
         // The service value opens the group, while in the case before a deduction alone did not.
         // The missing date gives an empty dCompet and an alert, and the amounts at zero are left
         // out.
         N.total.ISSQNtot.vServ = D("100");
         N.total.ISSQNtot.cRegTrib = rgMEEPP;
       },
       "<ISSQNtot>", "</ISSQNtot>",
       "<ISSQNtot><vServ>100.00</vServ><dCompet/><cRegTrib>6</cRegTrib></ISSQNtot>",
       "W22a/dCompet"},
      {"retenção só de IRRF",
       [](TNFe& N, TNFeW&) { N.total.retTrib.vIRRF = D("1.5"); }, "<retTrib>", "</retTrib>",
       "<retTrib><vIRRF>1.50</vIRRF></retTrib>", ""},
      {"transportador só com nome",
       [](TNFe& N, TNFeW&) { N.transp.transporta.xNome = "JOSE"; }, "<transp>", "</transp>",
       "<transp><modFrete>0</modFrete><transporta><xNome>JOSE</xNome></transporta></transp>", ""},
      {"transportador com IE pontuada, retenção e seis reboques",
       [](TNFe& N, TNFeW&) {
         // The registration and the CFOP below lose their punctuation. A name is not needed: the
         // group is opened by the fields that are filled.
         N.transp.transporta = {.CNPJCPF = "11444777000161", .IE = "123.456.789.111",
                                .UF = "XX"};
         N.transp.retTransp = {.vServ = D("100"), .pICMSRet = D("12"), .CFOP = "5.353",
                               .cMunFG = "3550308"};
         // Six trailers raise X22/reboque, and all six are still written.
         for (int I = 0; I < 6; ++I) N.transp.reboque.CriaItem().placa = "ABC1234";
         N.transp.vagao = "V1";
       },
       "<transp>", "</transp>",
       "<transp><modFrete>0</modFrete><transporta><CNPJ>11444777000161</CNPJ>"
       "<IE>123456789111</IE><UF>XX</UF></transporta><retTransp><vServ>100.00</vServ>"
       "<vBCRet>0.00</vBCRet><pICMSRet>12.00</pICMSRet><vICMSRet>0.00</vICMSRet>"
       "<CFOP>5353</CFOP><cMunFG>3550308</cMunFG></retTransp><reboque>"
       "<placa>ABC1234</placa></reboque><reboque><placa>ABC1234</placa></reboque><reboque>"
       "<placa>ABC1234</placa></reboque><reboque><placa>ABC1234</placa></reboque><reboque>"
       "<placa>ABC1234</placa></reboque><reboque><placa>ABC1234</placa></reboque>"
       "<vagao>V1</vagao></transp>", "X22/reboque"},
      {"só duplicatas",
       [](TNFe& N, TNFeW&) {
         // An instalment is enough to open cobr; no empty fat group is written before it.
         N.cobr.dup.CriaItem() = {.nDup = "001", .dVenc = EncodeDate(2024, 4, 1),
                                  .vDup = D("10")};
       },
       "<cobr>", "</cobr>",
       "<cobr><dup><nDup>001</nDup><dVenc>2024-04-01</dVenc><vDup>10.00</vDup></dup></cobr>", ""},
      {"fatura obrigatória no leiaute 4.00",
       [](TNFe& N, TNFeW&) { N.cobr.fat.nFat = "001"; }, "<cobr>", "</cobr>",
       "<cobr><fat><nFat>001</nFat><vOrig>0.00</vOrig><vDesc>0.00</vDesc>"
       "<vLiq>0.00</vLiq></fat></cobr>", ""},
      {"fatura opcional",
       [](TNFe& N, TNFeW& W) {
         N.cobr.fat.nFat = "001";
         // With the option at its default, layout 4.00 writes the invoice amounts even at zero, as
         // the case before shows. Turned off, just the number is left.
         W.Opcoes.CamposFatObrigatorios = false;
       },
       "<cobr>", "</cobr>",
       "<cobr><fat><nFat>001</nFat></fat></cobr>", ""},
      {"fatura no leiaute 3.10",
       [](TNFe& N, TNFeW&) {
         // In this layout the zero amounts are left out without touching the option.
         N.infNFe.versao = 3.10;
         N.cobr.fat.nFat = "001";
       },
       "<cobr>", "</cobr>",
       "<cobr><fat><nFat>001</nFat></fat></cobr>", ""},
      {"NFC-e 3.10 com dois pagamentos",
       [](TNFe& N, TNFeW&) {
         N.infNFe.versao = 3.10;
         N.ide.mod = 65;
         // Each payment becomes a pag group of its own in layout 3.10, with no detPag inside.
         N.pag.CriaItem() = {.tPag = fpDinheiro, .vPag = D("10")};
         N.pag.CriaItem() = {.tPag = fpCartaoDebito, .vPag = D("5"), .tpIntegra = igIntegrado,
                             .CNPJ = "11444777000161", .tBand = bd02, .cAut = "A1"};
         // The change has no element in this layout, so the value must not show up in the text.
         N.pag.vTroco = D("1");
       },
       "<pag>", "</pag>",
       "<pag><tPag>01</tPag><vPag>10.00</vPag></pag><pag><tPag>04</tPag><vPag>5.00</vPag>"
       "<card><tpIntegra>1</tpIntegra><CNPJ>11444777000161</CNPJ><tBand>02</tBand>"
       "<cAut>A1</cAut></card></pag>", ""},
      {"troco no leiaute 4.00 e cartão sem integração",
       [](TNFe& N, TNFeW&) {
         // The brand and the authorization are set but not tpIntegra, and the whole card group is
         // left out.
         N.pag.CriaItem() = {.tPag = fpCartaoCredito, .xPag = "CREDITO", .vPag = D("50"),
                             .tBand = bd01, .cAut = "X", .indPag = pgAVista};
         // In layout 4.00 the change is written once, inside pag and after the payments.
         N.pag.vTroco = D("10");
       },
       "<pag>", "</pag>",
       "<pag><detPag><indPag>0</indPag><tPag>03</tPag><xPag>CREDITO</xPag>"
       "<vPag>50.00</vPag></detPag><vTroco>10.00</vTroco></pag>", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TNFe Nota;
    PreencheNota(Nota);
    TNFeW Escritor(Nota);
    C.Ajusta(Nota, Escritor);
    Escritor.GeraXml();
    // A reference to the writer's list, which stays valid because the writer lives to the end of
    // the loop body.
    const std::vector<std::string>& Alertas = Escritor.Gerador.ListaDeAlertas;
    EXPECT_EQ(Trecho(Escritor.Gerador.ArquivoFormatoXML, C.Inicio, C.Fim), C.Esperado);
    EXPECT_EQ(TemAlerta(Alertas, C.Alerta), *C.Alerta != 0) << ::testing::PrintToString(Alertas);
  }
}

// Each closing group opens on certain fields only. An intermediary with just its registration gets
// an empty CNPJ element and an alert, while a dispatch place alone does not open exporta.
TEST(NFeW, GruposDeFechamento) {
  const struct {
    const char* Caso;
    void (*Ajusta)(TNFe&, TNFeW&);
    const char* Inicio;
    const char* Fim;
    const char* Esperado;
    const char* Alerta;  // empty: none expected
  } Casos[] = {
      {"intermediador só com identificação",
       [](TNFe& N, TNFeW&) { N.infIntermed.idCadIntTran = "LOJA-1"; }, "<infIntermed>",
       "</infIntermed>",
       "<infIntermed><CNPJ/><idCadIntTran>LOJA-1</idCadIntTran></infIntermed>", "YB02/CNPJ"},
      {"processo da Justiça Federal sem textos",
       [](TNFe& N, TNFeW&) {
         // tpAto is filled but not written, because the process is not one of the tax office; the
         // case below, with opSefaz, has it.
         N.infAdic.procRef.CriaItem() = {.nProc = "P1", .indProc = opJusticaFederal,
                                         .tpAto = acTermoAcordo};
       },
       "<infAdic>", "</infAdic>",
       "<infAdic><procRef><nProc>P1</nProc><indProc>1</indProc></procRef></infAdic>", ""},
      {"observações com brancos e campo longo",
       [](TNFe& N, TNFeW&) {
         N.infAdic.infAdFisco = "FISCO";
         N.infAdic.obsCont.CriaItem() = {.xCampo = " Campo ", .xTexto = "A"};
         // The two lists treat the same name differently: obsCont keeps the outer blanks in its
         // attribute and obsFisco trims them.
         N.infAdic.obsFisco.CriaItem() = {.xCampo = " Campo ", .xTexto = "B"};
         // This name has 21 characters, which raises the length alert; it is written whole all the
         // same.
         N.infAdic.obsFisco.CriaItem() = {.xCampo = "CampoComVinteEUmCarac", .xTexto = "C"};
         N.infAdic.procRef.CriaItem() = {.nProc = "P2", .indProc = opSefaz,
                                         .tpAto = acRegimeEspecial};
       },
       "<infAdic>", "</infAdic>",
       "<infAdic><infAdFisco>FISCO</infAdFisco><obsCont xCampo=\" Campo \">"
       "<xTexto>A</xTexto></obsCont><obsFisco xCampo=\"Campo\"><xTexto>B</xTexto></obsFisco>"
       "<obsFisco xCampo=\"CampoComVinteEUmCarac\"><xTexto>C</xTexto></obsFisco><procRef>"
       "<nProc>P2</nProc><indProc>0</indProc><tpAto>10</tpAto></procRef></infAdic>", "ZO8/xCampo"},
      {"exportação só com local de despacho",
       [](TNFe& N, TNFeW&) { N.exporta.xLocDespacho = "SANTOS"; }, "<exporta>", "</exporta>",
       "", ""},
      {"exportação no leiaute 2.00",
       [](TNFe& N, TNFeW&) {
         N.infNFe.versao = 2.00;
         // Layout 2.00 has just the state and place of embarkation, so UFSaidaPais is set here to
         // show that it is dropped.
         N.exporta = {.UFEmbarq = "SP", .xLocEmbarq = "SANTOS", .UFSaidaPais = "RJ"};
       },
       "<exporta>", "</exporta>",
       "<exporta><UFEmbarq>SP</UFEmbarq><xLocEmbarq>SANTOS</xLocEmbarq></exporta>", ""},
      {"exportação no leiaute 4.00",
       [](TNFe& N, TNFeW&) {
         N.exporta = {.UFSaidaPais = "PR", .xLocExporta = "PARANAGUA",
                      .xLocDespacho = "CURITIBA"};
       },
       "<exporta>", "</exporta>",
       "<exporta><UFSaidaPais>PR</UFSaidaPais><xLocExporta>PARANAGUA</xLocExporta>"
       "<xLocDespacho>CURITIBA</xLocDespacho></exporta>", ""},
      {"compra",
       [](TNFe& N, TNFeW&) { N.compra = {.xNEmp = "E1", .xPed = "", .xCont = "C1"}; },
       "<compra>", "</compra>",
       "<compra><xNEmp>E1</xNEmp><xCont>C1</xCont></compra>", ""},
      {"cana só com safra",
       [](TNFe& N, TNFeW&) { N.cana.safra = "2023/2024"; }, "<cana>", "</cana>",
       "<cana><safra>2023/2024</safra><qTotMes>0.0000000000</qTotMes>"
       "<qTotAnt>0.0000000000</qTotAnt><qTotGer>0.0000000000</qTotGer><vFor>0.00</vFor>"
       "<vTotDed>0.00</vTotDed><vLiqFor>0.00</vLiqFor></cana>", ""},
      {"cana com dias e deduções",
       [](TNFe& N, TNFeW&) {
         N.cana.ref = "03/2024";
         // The last of the ten decimals carries the 1, so a quantity that lost precision on its
         // way to the text would fail here.
         N.cana.forDia.CriaItem() = {.dia = 1, .qtde = TDecimal::DeTexto("12.0000000001")};
         N.cana.qTotMes = 12.5;
         N.cana.deduc.CriaItem() = {.xDed = "TAXA", .vDed = D("1.5")};
         // The total of deductions stays at zero although one of 1.50 is listed: the writer puts
         // out the fields as given and does not add them up.
         N.cana.vFor = D("100");
       },
       "<cana>", "</cana>",
       "<cana><ref>03/2024</ref><forDia dia=\"1\"><qtde>12.0000000001</qtde></forDia>"
       "<qTotMes>12.5000000000</qTotMes><qTotAnt>0.0000000000</qTotAnt>"
       "<qTotGer>0.0000000000</qTotGer><deduc><xDed>TAXA</xDed><vDed>1.50</vDed></deduc>"
       "<vFor>100.00</vFor><vTotDed>0.00</vTotDed><vLiqFor>0.00</vLiqFor></cana>", ""},
      {"responsável técnico sem CSRT",
       [](TNFe& N, TNFeW& W) {
         N.infRespTec = {.CNPJ = "11222333000181", .xContato = "SUPORTE",
                         .email = "a@b.com.br", .fone = "1133334444"};
         // An identifier without the CSRT itself is not enough: neither idCSRT nor hashCSRT is
         // written.
         W.IdCSRT = 1;
       },
       "<infRespTec>", "</infRespTec>",
       "<infRespTec><CNPJ>11222333000181</CNPJ><xContato>SUPORTE</xContato>"
       "<email>a@b.com.br</email><fone>1133334444</fone></infRespTec>", ""},
  };
  // The writer is made before the adjustment, as a case may set its options, and GeraXml is called
  // just once the note is complete.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TNFe Nota;
    PreencheNota(Nota);
    TNFeW Escritor(Nota);
    C.Ajusta(Nota, Escritor);
    Escritor.GeraXml();
    const std::vector<std::string>& Alertas = Escritor.Gerador.ListaDeAlertas;
    EXPECT_EQ(Trecho(Escritor.Gerador.ArquivoFormatoXML, C.Inicio, C.Fim), C.Esperado);
    EXPECT_EQ(TemAlerta(Alertas, C.Alerta), *C.Alerta != 0) << ::testing::PrintToString(Alertas);
  }
}

TEST(NFeW, HashDoCsrtSegueAChave) {
  TNFe Nota;
  PreencheNota(Nota);
  Nota.infRespTec = {.CNPJ = "11222333000181", .xContato = "SUPORTE", .email = "a@b.com.br",
                     .fone = "1133334444"};
  TNFeW Escritor(Nota);
  Escritor.IdCSRT = 1;
  Escritor.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  std::string Hashes[2];
  // The same writer and the same CSRT are used twice, with the invoice number as the single
  // change, so a different hash can come from the key alone.
  for (std::string& Hash : Hashes) {
    Escritor.GeraXml();
    // This local hides the helper function of the same name for the rest of the loop body.
    const std::string Grupo = Trecho(Escritor.Gerador.ArquivoFormatoXML, "<idCSRT>",
                                     "</hashCSRT>");
    // The key is read after the write, because GeraXml is what builds it for the current number.
    Hash = CalculaHashCsrt(Escritor.CSRT, Escritor.ChaveAcesso());
    // A digest of 20 bytes has 28 characters in Base64.
    EXPECT_EQ(Hash.size(), 28u);
    // The identifier is padded to two digits, so 1 is written as 01.
    EXPECT_EQ(Grupo, "<idCSRT>01</idCSRT><hashCSRT>" + Hash + "</hashCSRT>");
    // The number is part of the key, so the next turn gives another key and with it another hash.
    Nota.ide.nNF += 1;
  }
  EXPECT_NE(Hashes[0], Hashes[1]);
}

TEST(NFeW, AlertasNomeiamOCampo) {
  TNFe Nota;
  PreencheNota(Nota);
  // The contact is left empty on purpose, while the other fields keep the group open.
  Nota.infRespTec = {.CNPJ = "11222333000181", .xContato = "", .email = "a@b.com.br",
                     .fone = "1133334444"};
  // A name of 61 characters is longer than the field allows.
  Nota.transp.transporta.xNome = std::string(61, 'X');
  std::vector<std::string> Alertas;
  Escreve(Nota, &Alertas);
  // An alert starts with the field's code and name, then its description in brackets, then what is
  // wrong. The whole text is compared because the user has to find the field by it.
  EXPECT_TRUE(TemAlerta(Alertas, "X06/xNome(Razão Social ou Nome) - Tamanho maior que o máximo "
                                 "permitido"))
      << ::testing::PrintToString(Alertas);
  EXPECT_TRUE(TemAlerta(Alertas, "#083/xContato(Nome do Contato) - Nenhum valor informado"));
}

TEST(NFeW, MunicipiosCompletadosPeloIbge) {
  namespace fs = std::filesystem;
  // The process number in the folder name keeps test programs that run at the same time out of
  // each other's files.
  const fs::path Pasta = fs::temp_directory_path() / ("kv-nfew-ibge-" + std::to_string(getpid()));
  fs::create_directories(Pasta);
  // Overwriting covers a folder left behind by an earlier run that had the same process number.
  fs::copy_file(std::string(KV_PASTA_FIXTURES) + "/fiscal/core/VEZuIBGE.txt",
                Pasta / "VEZuIBGE.txt", fs::copy_options::overwrite_existing);
  TNFe Nota;
  PreencheNota(Nota);
  // The issuer has a city name but no code, and the recipient below a code but neither name nor
  // state, so both directions of the lookup are needed.
  Nota.emit.enderEmit.cMun = 0;
  Nota.emit.enderEmit.xMun = "Campinas";
  Nota.dest.enderDest.xMun = "";
  Nota.dest.enderDest.UF = "";
  TNFeW Escritor(Nota);
  // The option takes the folder, not the file. Setting it does not start the lookup by itself, as
  // the first write shows: the code stays 0.
  Escritor.Opcoes.PathArquivoMunicipios = Pasta.string();

  Escritor.GeraXml();
  EXPECT_NE(Escritor.Gerador.ArquivoFormatoXML.find("<cMun>0</cMun><xMun>Campinas</xMun>"),
            std::string::npos);

  // The same writer is used again, so the changed result comes from this option alone.
  Escritor.Opcoes.NormatizarMunicipios = true;
  Escritor.GeraXml();
  // It refers to the writer's current text; the last write below changes that text, so the later
  // check reads the field afresh.
  const std::string& Xml = Escritor.Gerador.ArquivoFormatoXML;
  // The code is found from the name and the state, and the name stays as it was typed.
  EXPECT_NE(Grupo(Xml, "enderEmit").find("<cMun>3509502</cMun><xMun>Campinas</xMun><UF>SP</UF>"),
            std::string::npos)
      << Xml;
  EXPECT_NE(
      Grupo(Xml, "enderDest").find("<cMun>3304557</cMun><xMun>Rio de Janeiro</xMun><UF>RJ</UF>"),
      std::string::npos)
      << Xml;

  // An unknown code leaves the name empty, and the writer says so.
  Nota.dest.enderDest.cMun = 3304558;
  // The return value is false here because the missing city name is reported, yet the text is
  // still produced and can be inspected.
  EXPECT_FALSE(Escritor.GeraXml());
  EXPECT_EQ(Grupo(Escritor.Gerador.ArquivoFormatoXML, "enderDest").find("Rio de Janeiro"),
            std::string::npos);
  fs::remove_all(Pasta);
}
