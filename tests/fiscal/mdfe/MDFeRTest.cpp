/*
 * Checks that TMDFeR fills a TMDFe model from XML, in two ways. Manifests written by TMDFeW are
 * read into a fresh model and written again, so that the two texts can be compared. Small texts
 * built by Manifesto300 exercise layout differences, unknown codes and failures. The reader works
 * directly on the model it is given: it adds to lists that are already there, and after an
 * exception the fields read so far remain.
 */
#include "fiscal/mdfe/MDFeR.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/mdfe/MDFe.h"
#include "fiscal/mdfe/MDFeW.h"
#include "platform/base/Erros.h"
#include "tests/fiscal/mdfe/Manifestos.h"

using namespace MDFe;

namespace {

// IdCSRT and CSRT belong to the writer and not to the model, so they do not survive a reading.
// Setting the same pair on every writing keeps them from causing a difference between two texts.
std::string EscreveComCsrt(TMDFe& Manifesto) {
  TMDFeW Escritor(Manifesto);
  Escritor.IdCSRT = 1;
  Escritor.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  Escritor.GeraXml();
  return Escritor.Gerador.ArquivoFormatoXML;
}

// The reader fills the caller's model, which keeps the data once the reader is gone. A failed
// ASSERT leaves this helper but not the calling test, which continues with a partly filled model.
void Le(TMDFe& Manifesto, const std::string& Xml) {
  TMDFeR Leitor(Manifesto);
  Leitor.Leitor.Arquivo = Xml;
  ASSERT_TRUE(Leitor.LeXml());
}

// The road manifest signed and processed, as the authority returns it.
void RodoviarioProcessado(TMDFe& M) {
  Rodoviario(M);
  // The reader leaves out the seals of the rodo group, so with them the second text could not
  // equal the first.
  M.rodo.lacRodo.Limpa();
  // The order matters: the manifest is written, that text is signed, and the signature is copied
  // into the model before digVal below takes its digest.
  const std::string Assinado = AssinaManifesto(EscreveComCsrt(M), M.infMDFe.ID);
  CopiaAssinatura(Assinado, M.Signature);
  TProcMDFe& Proc = M.procMDFe;
  Proc.tpAmb = taHomologacao;
  Proc.verAplic = "SVRS202405";
  // Removes the "MDFe" prefix of the ID and leaves the 44 digits of the key.
  Proc.chMDFe = SomenteDigitos(M.infMDFe.ID);
  // 0.51 of a day is 44064 seconds, or 12:14:24, a whole second that loses nothing when written as
  // text.
  Proc.dhRecbto = EncodeDate(2024, 5, 31) + 0.51;
  Proc.nProt = "935240000012345";
  Proc.digVal = M.Signature.DigestValue;
  Proc.cStat = 100;
  Proc.xMotivo = "Autorizado o uso do MDF-e";
  Proc.cMsg = 7;
  // The "&" must be escaped on writing and restored on reading to come back unchanged.
  Proc.xMsg = "Aviso & nota";
}

// A 3.00 manifest around the given ide extras, modal and documents.
std::string Manifesto300(const std::string& Ide, const std::string& Modal,
                         const std::string& Documentos) {
  // The Id agrees with the ide fields: 35 is cUF, 2405 the month of dhEmi, then the issuer's 14
  // digits, 58 mod, 001 serie, 000001234 nMDF, 1, 27182818 cMDF and 0 cDV. The layout 1.00 and
  // failure tests replace parts of this text by exact match, so a change in spacing or attribute
  // order affects them.
  return "<MDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><infMDFe versao=\"3.00\" "
         "Id=\"MDFe35240512345678000195580010000012341271828180\"><ide><cUF>35</cUF>"
         "<tpAmb>2</tpAmb><tpEmit>1</tpEmit>" +
         Ide +
         "<mod>58</mod><serie>1</serie><nMDF>1234</nMDF><cMDF>27182818</cMDF><cDV>0</cDV>"
         "<modal>1</modal><dhEmi>2024-05-31T12:00:00-03:00</dhEmi></ide><infModal "
         "versaoModal=\"3.00\">" +
         Modal + "</infModal><infDoc><infMunDescarga><cMunDescarga>4106902</cMunDescarga>" +
         Documentos + "</infMunDescarga></infDoc></infMDFe></MDFe>";
}

}  // namespace

// Written, read into a fresh model and written again, a manifest gives the
// same text, but for what the reader leaves out.
TEST(MDFeR, IdaEVoltaDaoOMesmoXml) {
  FusoDosEstados Fuso;
  const auto Mesmo = [](const std::string& Xml) { return Xml; };
  const struct {
    const char* Nome;
    std::function<void(TMDFe&)> Preenche;
    std::function<std::string(const std::string&)> Altera;    // the text read
    std::function<std::string(const std::string&)> Esperado;  // from the first text
  } Casos[] = {
      {"rodoviário sem lacres do rodo",
       [](TMDFe& M) {
         Rodoviario(M);
         M.rodo.lacRodo.Limpa();
       },
       Mesmo, Mesmo},
      {"aéreo", Aereo, Mesmo, Mesmo},
      {"aquaviário", Aquaviario, Mesmo, Mesmo},
      {"ferroviário", Ferroviario, Mesmo, Mesmo},
      {"processado e assinado", RodoviarioProcessado, Mesmo, Mesmo},
      {"layout 1.00",
       [](TMDFe& M) {
         // The rail manifest is turned into a road one by changing the modal. In layout 1.00
         // RNTRC, CIOT and the toll vouchers sit directly under rodo and not in infANTT, so they
         // are filled there.
         Ferroviario(M);
         M.infMDFe.Versao = 1.00;
         M.ide.modal = mtRodoviario;
         M.rodo.RNTRC = "12345678";
         M.rodo.CIOT = "123456789012";
         M.rodo.veicTracao.placa = "ABC1D23";
         M.rodo.veicTracao.tara = 8000;
         auto& Disp = M.rodo.valePed.disp.CriaItem();
         Disp.CNPJForn = CnpjOutro;
         Disp.CNPJPg = CnpjEmitente;
         Disp.nCompra = "55";
       },
       Mesmo, Mesmo},
      {"lacres do rodo não são lidos", Rodoviario, Mesmo,
       [](const std::string& Xml) {
         return Troca(Xml, "<lacRodo><nLacre>R-1</nLacre></lacRodo>", "");
       }},
      {"UF do veículo com proprietário depois de uma quebra de linha", Rodoviario,
       [](const std::string& Xml) {
         // The owner group has a UF as well, and the vehicle's own one is recognised by its place
         // right after tpCar. With a line break and spaces in between it is not picked up, so the
         // second text lacks the tag.
         return Troca(Xml, "</tpCar><UF>SP</UF></veicTracao>",
                      "</tpCar>\r\n   <UF>SP</UF></veicTracao>");
       },
       [](const std::string& Xml) {
         return Troca(Troca(Xml, "<lacRodo><nLacre>R-1</nLacre></lacRodo>", ""),
                      "</tpCar><UF>SP</UF></veicTracao>", "</tpCar></veicTracao>");
       }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TMDFe Original;
    C.Preenche(Original);
    const std::string Primeiro = EscreveComCsrt(Original);
    // The replacements above look for adjoining tags, and a line break in the written text would
    // keep them from matching.
    ASSERT_FALSE(Contem(Primeiro, "\n"));
    // A new model for the reading, because the reader would add its items to lists that already
    // hold some.
    TMDFe Lido;
    Le(Lido, C.Altera(Primeiro));
    EXPECT_EQ(EscreveComCsrt(Lido), C.Esperado(Primeiro));
  }
}

TEST(MDFeR, ProcessadoPreencheProcMDFeENaoProcessadoNao) {
  FusoDosEstados Fuso;
  TMDFe Original;
  RodoviarioProcessado(Original);
  TMDFe Lido;
  Le(Lido, EscreveComCsrt(Original));
  EXPECT_EQ(Lido.procMDFe.nProt, "935240000012345");
  EXPECT_EQ(Lido.procMDFe.cStat, 100);
  EXPECT_EQ(Lido.procMDFe.xMsg, "Aviso & nota");
  // insert changes Original's own ID and not a copy. From here on it starts with "#", so anything
  // that needs the plain ID has to come earlier.
  EXPECT_EQ(Lido.Signature.URI, Original.infMDFe.ID.insert(0, "#"));
  EXPECT_EQ(Lido.infMDFeSupl.qrCodMDFe, Original.infMDFeSupl.qrCodMDFe);

  TMDFe Simples;
  Rodoviario(Simples);
  const std::string Xml = EscreveComCsrt(Simples);
  TMDFe Nu;
  // A value set beforehand shows that a manifest without a protocol leaves procMDFe untouched. The
  // reader does not clear it, so a reused model keeps the old protocol.
  Nu.procMDFe.nProt = "anterior";
  Le(Nu, Xml);
  EXPECT_EQ(Nu.procMDFe.nProt, "anterior");
  EXPECT_EQ(Nu.procMDFe.cStat, 0);
}

TEST(MDFeR, Layout100LeVeiculoPrincipalEValesAntigosSemGrupos300) {
  // Tags of layout 3.00 are mixed in on purpose and the version is then switched to 1.00. The
  // replacement changes infMDFe alone, because versaoModal does not match the searched text.
  const std::string Xml = Troca(
      Manifesto300(
          "<tpTransp>1</tpTransp>",
          "<rodo><RNTRC>12345678</RNTRC><CIOT>123456789012</CIOT><infANTT><RNTRC>99999999</RNTRC>"
          "</infANTT><veicPrincipal><placa>ABC1D23</placa><tara>8000</tara><tpRod>01</tpRod>"
          "<tpCar>02</tpCar><UF>SP</UF></veicPrincipal><valePed><disp><CNPJForn>11222333000181"
          "</CNPJForn><CPFPg>11144477735</CPFPg><nCompra>55</nCompra><vValePed>9.00</vValePed>"
          "<tpValePed>02</tpValePed></disp></valePed></rodo>",
          "<infNFe><chNFe>1</chNFe><indReentrega>1</indReentrega><peri><nONU>1203</nONU></peri>"
          "</infNFe><infCTe><chCTe>2</chCTe><infEntregaParcial><qtdTotal>5</qtdTotal>"
          "</infEntregaParcial></infCTe>") +
          "<seg><nApol>AP</nApol></seg><prodPred><xProd>Soja</xProd></prodPred>",
      "versao=\"3.00\"", "versao=\"1.00\"");
  std::string Texto = Troca(Xml, "</ide>", "<indCanalVerde>1</indCanalVerde></ide>");
  TMDFe M;
  Le(M, Texto);
  EXPECT_DOUBLE_EQ(M.infMDFe.Versao, 1.00);
  EXPECT_EQ(M.ide.tpTransp, ttrNenhum);
  EXPECT_EQ(M.ide.indCanalVerde, inNao);
  // Of the two numbers in the text, the one directly under rodo is taken and the 99999999 inside
  // infANTT is ignored.
  EXPECT_EQ(M.rodo.RNTRC, "12345678");
  EXPECT_EQ(M.rodo.CIOT, "123456789012");
  EXPECT_EQ(M.rodo.infANTT.RNTRC, "");
  // veicPrincipal, the element name used in this layout, is read into the same veicTracao field as
  // in 3.00.
  EXPECT_EQ(M.rodo.veicTracao.placa, "ABC1D23");
  EXPECT_EQ(M.rodo.veicTracao.tpRod, trTruck);
  EXPECT_EQ(M.rodo.veicTracao.UF, "SP");
  ASSERT_EQ(M.rodo.valePed.disp.Quantidade(), 1u);
  const TdispCollectionItem& Disp = M.rodo.valePed.disp.PegaItem(0);
  EXPECT_EQ(Disp.CNPJForn, CnpjOutro);
  // The text gives the payer as CPFPg, which this layout's reading does not copy into CNPJPg. The
  // 9.00 of vValePed is passed over too and stays 0.
  EXPECT_EQ(Disp.CNPJPg, "");
  EXPECT_EQ(Disp.nCompra, "55");
  EXPECT_EQ(Disp.vValePed, 0);
  EXPECT_EQ(Disp.tpValePed, tvpTag);
  EXPECT_EQ(M.rodo.infANTT.valePed.disp.Quantidade(), 0u);
  const TinfMunDescargaCollectionItem& Municipio = M.infDoc.infMunDescarga.PegaItem(0);
  EXPECT_EQ(Municipio.infNFe.PegaItem(0).indReentrega, "");
  EXPECT_EQ(Municipio.infNFe.PegaItem(0).peri.Quantidade(), 0u);
  EXPECT_EQ(Municipio.infCTe.PegaItem(0).infEntregaParcial.qtdTotal, 0);
  EXPECT_EQ(M.seg.Quantidade(), 0u);
  EXPECT_EQ(M.prodPred.xProd, "");
}

TEST(MDFeR, RodoDoLayout300) {
  // Under 3.00 the reader also copies the first RNTRC and CIOT of infANTT to rodo itself. The
  // second case has just the owner's RNTRC, which must not be mistaken for the carrier's, so both
  // fields stay empty.
  const struct {
    const char* Nome;
    std::string Rodo;
    const char* RNTRC;
    const char* CIOT;
  } Casos[] = {
      {"os primeiros do infANTT",
       "<rodo><infANTT><RNTRC>12345678</RNTRC><infCIOT><CIOT>111111111111</CIOT>"
       "<CPF>11144477735</CPF></infCIOT><infCIOT><CIOT>222222222222</CIOT><CNPJ>11222333000181"
       "</CNPJ></infCIOT></infANTT><veicTracao><placa>ABC1D23</placa><prop><RNTRC>87654321"
       "</RNTRC></prop></veicTracao></rodo>",
       "12345678", "111111111111"},
      {"só o RNTRC do proprietário",
       "<rodo><veicTracao><placa>ABC1D23</placa><prop><RNTRC>87654321</RNTRC></prop>"
       "</veicTracao></rodo>",
       "", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TMDFe M;
    Le(M, Manifesto300("", C.Rodo, ""));
    EXPECT_EQ(M.rodo.RNTRC, C.RNTRC);
    EXPECT_EQ(M.rodo.CIOT, C.CIOT);
    EXPECT_EQ(M.rodo.infANTT.RNTRC, C.RNTRC);
    EXPECT_EQ(M.rodo.veicTracao.prop.RNTRC, "87654321");
  }
}

// A unit's own qtdRat follows its cargo units; "." or "," both read.
TEST(MDFeR, QuantidadeRateadaDaUnidadeDeTransporte) {
  const auto Unidade = [](const std::string& Conteudo) {
    return "<infNFe><chNFe>1</chNFe><infUnidTransp><tpUnidTransp>1</tpUnidTransp>"
           "<idUnidTransp>ABC</idUnidTransp>" +
           Conteudo + "</infUnidTransp></infNFe>";
  };
  // Both cargo units have a qtdRat of their own, and the second also has a seal before it, so the
  // reader must pass over two such tags before it reaches the unit's.
  const std::string DuasCargas =
      "<infUnidCarga><tpUnidCarga>1</tpUnidCarga><idUnidCarga>C1</idUnidCarga>"
      "<qtdRat>1.50</qtdRat></infUnidCarga><infUnidCarga><tpUnidCarga>2</tpUnidCarga>"
      "<idUnidCarga>C2</idUnidCarga><lacUnidCarga><nLacre>L1</nLacre></lacUnidCarga>"
      "<qtdRat>2.25</qtdRat></infUnidCarga>";
  // 3.12345 is rounded to four decimals as 3.1235. Without a value of its own the unit gets 0,
  // neither the 2.25 of the last cargo nor the sum 3.75. Text that is no number gives 0 as well
  // and does not stop the reading.
  const struct {
    const char* Nome;
    std::string Conteudo;
    double Propria;
    size_t Cargas;
  } Casos[] = {
      {"própria depois de duas cargas", DuasCargas + "<qtdRat>3.12345</qtdRat>", 3.1235, 2},
      {"sem a própria", DuasCargas, 0, 2},
      {"sem cargas, com vírgula", "<qtdRat>4,5</qtdRat>", 4.5, 0},
      {"própria que não é número", "<qtdRat>x</qtdRat>", 0, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TMDFe M;
    Le(M, Manifesto300("", "", Unidade(C.Conteudo)));
    const TinfUnidTranspCollectionItem& U =
        M.infDoc.infMunDescarga.PegaItem(0).infNFe.PegaItem(0).infUnidTransp.PegaItem(0);
    EXPECT_DOUBLE_EQ(U.qtdRat, C.Propria);
    EXPECT_EQ(U.idUnidTransp, "ABC");
    ASSERT_EQ(U.infUnidCarga.Quantidade(), C.Cargas);
    if (C.Cargas == 2) {
      EXPECT_DOUBLE_EQ(U.infUnidCarga.PegaItem(0).qtdRat, 1.5);
      EXPECT_DOUBLE_EQ(U.infUnidCarga.PegaItem(1).qtdRat, 2.25);
      EXPECT_EQ(U.infUnidCarga.PegaItem(1).lacUnidCarga.PegaItem(0).nLacre, "L1");
    }
  }
}

TEST(MDFeR, LerDuasVezesDobraAsListas) {
  FusoDosEstados Fuso;
  TMDFe Original;
  Rodoviario(Original);
  const std::string Xml = EscreveComCsrt(Original);
  TMDFe M;
  Le(M, Xml);
  // The second reading adds to the lists and does not replace them: the three payments of the
  // manifest become six. Whoever reuses a model has to empty it first.
  Le(M, Xml);
  EXPECT_EQ(M.ide.infMunCarrega.Quantidade(), 2u);
  EXPECT_EQ(M.infDoc.infMunDescarga.Quantidade(), 2u);
  EXPECT_EQ(M.rodo.infANTT.infPag.Quantidade(), 6u);
  EXPECT_EQ(M.rodo.veicTracao.condutor.Quantidade(), 2u);
  EXPECT_EQ(M.seg.Quantidade(), 2u);
  EXPECT_EQ(M.lacres.Quantidade(), 2u);
}

TEST(MDFeR, CodigosDesconhecidosOuAusentes) {
  TMDFe M;
  // The code 9 is unknown and several other tags are absent. Both situations end in the "none" or
  // "no" value of the field and let the reading go on.
  Le(M,
     Manifesto300("<tpTransp>9</tpTransp>",
                  "<rodo><infANTT><infPag><CNPJ>11222333000181</CNPJ><vContrato>10.00</vContrato>"
                  "<indPag>0</indPag><infBanc><PIX>chave</PIX></infBanc></infPag></infANTT></rodo>",
                  ""));
  EXPECT_EQ(M.ide.tpTransp, ttrNenhum);
  EXPECT_EQ(M.ide.indCarregaPosterior, inNao);
  const TinfPagCollectionItem& Pag = M.rodo.infANTT.infPag.PegaItem(0);
  EXPECT_EQ(Pag.indAltoDesemp, iadNao);
  EXPECT_EQ(Pag.tpAntecip, tanNenhum);
  EXPECT_EQ(Pag.indAntecipaAdiant, inNao);
  EXPECT_EQ(Pag.infBanc.PIX, "chave");
}

TEST(MDFeR, FalhasInterrompemALeitura) {
  const std::string Valido = Manifesto300("", "", "");
  // ID and Versao show how far the reading got. An Id without digits is stored before it is
  // refused, with Versao still 0, and a missing version leaves -1 there. In the third case both
  // are complete and the failure comes later, inside ide.
  const struct {
    const char* Nome;
    std::string Xml;
    const char* Mensagem;  // empty for the conversion error
    const char* ID;
    double Versao;
  } Casos[] = {
      {"Id sem dígitos",
       Troca(Valido, "Id=\"MDFe35240512345678000195580010000012341271828180\"", "Id=\"MDFe\""),
       "Não encontrei o atributo: Id", "MDFe", 0},
      {"sem versao", Troca(Valido, "versao=\"3.00\" ", ""), "Não encontrei o atributo: versao",
       "MDFe35240512345678000195580010000012341271828180", -1},
      {"cMDF que não é inteiro", Troca(Valido, "<cMDF>27182818</cMDF>", "<cMDF>12a</cMDF>"), "",
       "MDFe35240512345678000195580010000012341271828180", 3},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TMDFe M;
    TMDFeR Leitor(M);
    Leitor.Leitor.Arquivo = C.Xml;
    // An empty message selects the conversion error. The other cases use try and catch because the
    // text of the exception is compared too.
    if (*C.Mensagem) {
      try {
        Leitor.LeXml();
        ADD_FAILURE() << "sem exceção";
      } catch (const EVEZuException& E) {
        EXPECT_STREQ(E.what(), C.Mensagem);
      }
    } else {
      EXPECT_THROW(Leitor.LeXml(), EConvertError);
      // Values read before the faulty cMDF stay in the model, cMDF itself remains 0 and the
      // documents after it are not reached.
      EXPECT_EQ(M.ide.cUF, 35);
      EXPECT_EQ(M.ide.nMDF, 1234);
      EXPECT_EQ(M.ide.cMDF, 0);
      EXPECT_EQ(M.infDoc.infMunDescarga.Quantidade(), 0u);
    }
    EXPECT_EQ(M.infMDFe.ID, C.ID);
    EXPECT_DOUBLE_EQ(M.infMDFe.Versao, C.Versao);
  }
}
