/*
 * Checks how TProcMDFe joins a signed manifest and its authorization protocol into one mdfeProc
 * document. The manifest comes as text or from a file; the protocol comes as ready text, from the
 * return of a lot, from the answer to a situation query, or from single fields of the object.
 * GeraXml leaves the result in Gerador.ArquivoFormatoXML, and when it returns false the reasons
 * are in Gerador.ListaDeAlertas. The tests sign a real manifest first, because the protocol is
 * matched to it by the access key.
 */
#include "fiscal/mdfe/ProcMDFe.h"

#include <gtest/gtest.h>

#include <string>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/mdfe/MDFe.h"
#include "fiscal/mdfe/MDFeW.h"
#include "platform/xml/DocumentoXml.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/fiscal/mdfe/Manifestos.h"

using namespace MDFe;

namespace {

// A signed manifest of the road modal and its key.
struct TManifestoAssinado {
  std::string Xml;
  std::string Chave;
};

// Fuso has to live until the return, so that the manifest is written under the states' own
// offsets. GeraXml comes before the signing, which works on the text it leaves in Gerador.
TManifestoAssinado Assinado() {
  FusoDosEstados Fuso;
  TMDFe MDFe;
  PreencheBase(MDFe, mtRodoviario, tmeCargaPropria);
  // PreencheBase leaves the documents and the modal to the caller, so one NF-e key (model 55,
  // number 9) and the towing vehicle are added here.
  MDFe.infDoc.infMunDescarga.PegaItem(0).infNFe.CriaItem().chNFe = ChaveValida("55", 9);
  MDFe.rodo.veicTracao.placa = "ABC1D23";
  MDFe.rodo.veicTracao.tara = 8000;
  TMDFeW Escritor(MDFe);
  Escritor.GeraXml();
  return {AssinaManifesto(Escritor.Gerador.ArquivoFormatoXML, MDFe.infMDFe.ID),
          Escritor.ChaveAcesso()};
}

// Builds an authorized protocol for the key. The digVal is a fixed text and not the digest of the
// manifest, so these tests do not show that the two are compared.
std::string Protocolo(const std::string& Chave, const std::string& NumeroProtocolo) {
  return "<protMDFe versao=\"3.00\"><infProt Id=\"MDFe" + NumeroProtocolo +
         "\"><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><chMDFe>" + Chave +
         "</chMDFe><dhRecbto>2024-05-31T12:01:02-03:00</dhRecbto><nProt>" + NumeroProtocolo +
         "</nProt><digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><cStat>100</cStat>"
         "<xMotivo>Autorizado o uso do MDF-e</xMotivo></infProt></protMDFe>";
}

// The folder is shared by the tests, so each one uses file names of its own.
fs::path Arquivo(const std::string& Nome, const std::string& Texto) {
  const fs::path Caminho = CertificadosTeste().Pasta() / Nome;
  GravaArquivo(Caminho, Texto);
  return Caminho;
}

}  // namespace

TEST(ProcMDFe, DosDoisTextosSemADeclaracaoDoManifesto) {
  const TManifestoAssinado M = Assinado();
  TProcMDFe Proc;
  // This path does not exist: the test passes because the text in XmlMDFe is used and the file is
  // not needed.
  Proc.CaminhoMDFe = "/nao/existe.xml";
  Proc.Versao = "3.00";
  // The manifest brings its own XML declaration, which must be dropped when it is put inside
  // mdfeProc, as a declaration may stand only at the start of a document.
  Proc.XmlMDFe = std::string(DeclaracaoXmlUtf8) + M.Xml;
  Proc.XmlProtocolo = Protocolo(M.Chave, "935240000000001");
  ASSERT_TRUE(Proc.GeraXml());
  const std::string& Xml = Proc.Gerador.ArquivoFormatoXML;
  EXPECT_TRUE(Xml.starts_with(std::string(DeclaracaoXmlUtf8) +
                              "<mdfeProc versao=\"3.00\" xmlns=\"" + std::string(NamespaceMDFe) +
                              "\"><MDFe xmlns"));
  // The search starts at 1 to step over the declaration of the result itself, at position 0.
  EXPECT_EQ(Xml.find("<?xml", 1), std::string::npos);
  EXPECT_TRUE(Xml.ends_with(Proc.XmlProtocolo + "</mdfeProc>"));
  EXPECT_EQ(ValidaMDFe(Xml, "procMDFe_v3.00.xsd"), "") << Xml;
}

TEST(ProcMDFe, DoRetornoDoLoteTomaOProtocoloDaChave) {
  const TManifestoAssinado M = Assinado();
  // The protocol of this other key comes first in the lot, so code that took the first protocol
  // would give 935240000000002 and fail below.
  const std::string Outra = ChaveValida("58", 4321);
  TProcMDFe Proc;
  Proc.Versao = "3.00";
  Proc.CaminhoMDFe = Arquivo("lote-mdfe.xml", M.Xml);
  Proc.CaminhoRetornoRecibo =
      Arquivo("lote-ret.xml", "<retConsReciMDFe versao=\"3.00\"><cStat>104</cStat>" +
                                  Protocolo(Outra, "935240000000002") +
                                  Protocolo(M.Chave, "935240000000003") + "</retConsReciMDFe>");
  ASSERT_TRUE(Proc.GeraXml());
  // The number and the key found in the return are also left in the fields of the object.
  EXPECT_EQ(Proc.nProt, "935240000000003");
  EXPECT_EQ(Proc.chMDFe, M.Chave);
  EXPECT_TRUE(Proc.Gerador.ListaDeAlertas.empty());
  EXPECT_TRUE(Contem(Proc.XmlProtocolo, "935240000000003"));
  EXPECT_EQ(Proc.XmlProtocolo.find("935240000000002"), std::string::npos);
  EXPECT_EQ(ValidaMDFe(Proc.Gerador.ArquivoFormatoXML, "procMDFe_v3.00.xsd"), "");
}

TEST(ProcMDFe, DaSituacaoAutorizadaOuCancelada) {
  const TManifestoAssinado M = Assinado();
  // An authorized manifest has its protocol data in infProt and a cancelled one in infCanc.
  const struct {
    const char* Status;
    const char* Parte;
    const char* Protocolo;
  } Casos[] = {{"100", "infProt", "935240000000010"}, {"101", "infCanc", "935240000000011"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Status);
    const std::string Parte = C.Parte;
    // The inner part has just the date, the number and the digest. The environment, the
    // application version, the status and the reason stand in the outer answer and must be taken
    // from there.
    const std::string Resposta =
        "<retConsSitMDFe versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>SVRS</verAplic>"
        "<cStat>" +
        std::string(C.Status) + "</cStat><xMotivo>Situação</xMotivo><chMDFe>" + M.Chave +
        "</chMDFe><protMDFe versao=\"3.00\"><" + Parte +
        " Id=\"X\"><dhRecbto>2024-05-31T12:00:00-03:00</dhRecbto><nProt>" + C.Protocolo +
        "</nProt><digVal>AAAA</digVal></" + Parte + "></protMDFe></retConsSitMDFe>";
    TProcMDFe Proc;
    Proc.Versao = "3.00";
    Proc.CaminhoMDFe = Arquivo("sit-mdfe.xml", M.Xml);
    Proc.CaminhoRetornoSituacao = Arquivo("sit-ret.xml", Resposta);
    ASSERT_TRUE(Proc.GeraXml());
    // The protocol is rebuilt rather than copied: both cases come out as infProt, without the Id.
    // For 101 the status inside is 101, so the cancellation still shows.
    EXPECT_EQ(Proc.XmlProtocolo,
              "<protMDFe versao=\"3.00\"><infProt><tpAmb>2</tpAmb><verAplic>SVRS</verAplic>"
              "<chMDFe>" +
                  M.Chave +
                  "</chMDFe><dhRecbto>2024-05-31T12:00:00-03:00</dhRecbto>"
                  "<nProt>" +
                  std::string(C.Protocolo) + "</nProt><digVal>AAAA</digVal><cStat>" + C.Status +
                  "</cStat><xMotivo>Situação</xMotivo></infProt></protMDFe>");
  }
}

TEST(ProcMDFe, ArquivosAusentesEChaveVazia) {
  TProcMDFe Ausente;
  Ausente.CaminhoMDFe = "/nao/existe/mdfe.xml";
  EXPECT_FALSE(Ausente.GeraXml());
  // A missing manifest does not stop the checks: the alerts for the file, for the key that could
  // not be read and for the lack of a protocol source come together, in this order.
  ASSERT_EQ(Ausente.Gerador.ListaDeAlertas.size(), 3u);
  EXPECT_TRUE(
      Contem(Ausente.Gerador.ListaDeAlertas[0], "ID:XR04/MDFe(MDFe) - Arquivo não encontrado"));
  EXPECT_TRUE(Contem(Ausente.Gerador.ListaDeAlertas[1], "ID:XR01/ID/MDFe"));
  EXPECT_TRUE(Contem(Ausente.Gerador.ListaDeAlertas[2], "ID:XR06/RECIBO/SITUAÇÃO"));
  EXPECT_TRUE(Ausente.Gerador.ArquivoFormatoXML.empty());

  TProcMDFe SemId;
  SemId.CaminhoMDFe = Arquivo("sem-id.xml", "<MDFe xmlns=\"x\"><infMDFe versao=\"3.00\"/></MDFe>");
  // A protocol number given by hand counts as a source, so the missing key is the one alert left.
  SemId.nProt = "1";
  EXPECT_FALSE(SemId.GeraXml());
  ASSERT_EQ(SemId.Gerador.ListaDeAlertas.size(), 1u);
  EXPECT_TRUE(Contem(SemId.Gerador.ListaDeAlertas[0],
                     "ID:XR01/ID/MDFe(Numero da chave do MDFe) - Nenhum valor informado"));

  TProcMDFe SemRetorno;
  SemRetorno.CaminhoMDFe = Arquivo("com-id.xml", Assinado().Xml);
  // A return path that was given but has no file raises the PROTOCOLO alert, not the
  // RECIBO/SITUAÇÃO one of a source left unset.
  SemRetorno.CaminhoRetornoRecibo = "/nao/existe/ret.xml";
  EXPECT_FALSE(SemRetorno.GeraXml());
  ASSERT_EQ(SemRetorno.Gerador.ListaDeAlertas.size(), 1u);
  EXPECT_TRUE(Contem(SemRetorno.Gerador.ListaDeAlertas[0], "ID:XR06/PROTOCOLO"));
}

TEST(ProcMDFe, MotivoEscapadoDaXmlBemFormada) {
  const TManifestoAssinado M = Assinado();
  TProcMDFe Proc;
  Proc.Versao = "3.00";
  Proc.CaminhoMDFe = Arquivo("motivo.xml", M.Xml);
  // With no return file and no protocol text, the protocol is written from these fields. The key
  // is not set here and comes from the manifest, as the last check shows.
  Proc.tpAmb = taHomologacao;
  Proc.verAplic = "SV<RS>";
  Proc.nProt = "935240000000020";
  Proc.cStat = 100;
  Proc.xMotivo = "Autorizado & <conferido>";
  Proc.xMsg = "Aviso \"A\" & 'B'";
  Proc.cMsg = 1;
  ASSERT_TRUE(Proc.GeraXml());
  // Parsing the whole result also covers verAplic, whose "<RS>" would be an unclosed tag if it
  // were written unescaped.
  EXPECT_NO_THROW(TDocumentoXml{Proc.Gerador.ArquivoFormatoXML});
  // The message of the tax authority goes in infFisco, after infProt and not inside it. Both kinds
  // of quotes are escaped too, the single one as &#39;.
  EXPECT_TRUE(Contem(Proc.XmlProtocolo,
                     "<xMotivo>Autorizado &amp; &lt;conferido&gt;</xMotivo></infProt>"
                     "<infFisco><cMsg>1</cMsg><xMsg>Aviso &quot;A&quot; &amp; &#39;B&#39;</xMsg>"
                     "</infFisco></protMDFe>"));
  EXPECT_TRUE(Contem(Proc.XmlProtocolo, "<chMDFe>" + M.Chave + "</chMDFe>"));
}
