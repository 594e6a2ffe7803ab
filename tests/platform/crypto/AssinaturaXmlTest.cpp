/*
 * Signs a small invoice document with certificates from the test set and checks the result with
 * the xmlsec1 command and with the program's own verifiers. A template with empty values goes into
 * AssinaXml together with the document; the signed text is then verified, altered or combined with
 * another one, and verified again. The template's reference and the document's Id must name the
 * same element, so a test that changes one on its copy changes the other too. The constants are
 * shared by the tests and stay unchanged.
 */
#include "platform/crypto/AssinaturaXml.h"

#include <gtest/gtest.h>

#include "platform/crypto/Certificado.h"
#include "platform/crypto/LibCriptografia.h"
#include "tests/comum/CertificadosTeste.h"

namespace {

// The accented letters and the entity make the digest depend on correct UTF-8 and escaping. Tests
// below search for the literal texts <cUF>35, NFe35 and the namespace declaration, and expect no
// line break, so an edit here has to keep these.
const char* const Documento =
    "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe35\" versao=\"4.00\">"
    "<ide><cUF>35</cUF><xNome>Ação &amp; Cia</xNome></ide></infNFe></NFe>";

// The digest, signature and certificate values are left empty for the signer to fill; only the two
// algorithm identifiers vary. The reference #NFe35 points at infNFe, so the digest covers that
// element and not the Signature placed beside it.
std::string Modelo(const std::string& Assinatura, const std::string& Resumo) {
  return "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
         "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
         "<SignatureMethod Algorithm=\"" +
         Assinatura +
         "\"/><Reference URI=\"#NFe35\"><Transforms>"
         "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
         "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
         "<DigestMethod Algorithm=\"" +
         Resumo +
         "\"/><DigestValue></DigestValue></Reference>"
         "</SignedInfo><SignatureValue></SignatureValue><KeyInfo><X509Data><X509Certificate>"
         "</X509Certificate></X509Data></KeyInfo></Signature>";
}

// The signature and digest algorithms are chosen separately in a template, so both identifiers are
// given as a matching pair.
const std::string Sha1 =
    Modelo("http://www.w3.org/2000/09/xmldsig#rsa-sha1", "http://www.w3.org/2000/09/xmldsig#sha1");

// Loads the file anew on each call, so two calls give separate objects with the same key and
// certificate.
TCertificado Cliente() {
  return TCertificado::DeArquivoPkcs12(CertificadosTeste().ClientePfx(), TCertificadosTeste::Senha);
}

// xmlsec1, the command, checks the file against the test CA.
int VerificaComXmlSec1(const std::string& Xml, std::string& Saida) {
  // The file name is fixed: a later call writes over the earlier document, so two calls must not
  // overlap on the same folder.
  const fs::path Arquivo = CertificadosTeste().Pasta() / "assinado.xml";
  GravaArquivo(Arquivo, Xml);
  // Without a DTD nothing tells xmlsec1 that Id is an identifier; the --id-attr option does, and
  // without it #NFe35 would not resolve. The result is the program's exit status, 0 when the
  // signature verifies, and its output goes to Saida for the failure message.
  return ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", "infNFe", "--trusted-pem",
                          CertificadosTeste().CA().string(), Arquivo.string()},
                         &Saida);
}

}  // namespace

TEST(AssinaturaXml, AssinadoConfereComXmlSec1EAlteradoNao) {
  const struct {
    const char* Nome;
    std::string Modelo;
  } Casos[] = {
      {"RSA-SHA1", Sha1},
      {"RSA-SHA256", Modelo("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256",
                            "http://www.w3.org/2001/04/xmlenc#sha256")},
      {"RSA-SHA512", Modelo("http://www.w3.org/2001/04/xmldsig-more#rsa-sha512",
                            "http://www.w3.org/2001/04/xmlenc#sha512")},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // "NFe" names the element that receives the signature and "Id" the attribute that the
    // reference is resolved by.
    const std::string Assinado = AssinaXml(Documento, C.Modelo, "NFe", "Id", Cliente());
    std::string Saida;
    EXPECT_EQ(VerificaComXmlSec1(Assinado, Saida), 0) << Saida;
    std::string Motivo;
    EXPECT_TRUE(VerificaAssinaturaXml(Assinado, "Id", Motivo)) << Motivo;
    // The 1 picks the first signature in the document, counted from one; the list holds the
    // attribute names accepted as identifiers.
    EXPECT_TRUE(VerificaAssinaturaXmlPelaAutoridade(Assinado, {"Id"}, CertificadosTeste().CA(), 1,
                                                    Motivo))
        << Motivo;

    std::string Alterado = Assinado;
    // Seven characters give way to seven, so the XML stays well formed and only the signed content
    // differs: state 35 becomes 41 and the digest no longer matches.
    Alterado.replace(Alterado.find("<cUF>35"), 7, "<cUF>41");
    EXPECT_NE(VerificaComXmlSec1(Alterado, Saida), 0);
    EXPECT_FALSE(VerificaAssinaturaXml(Alterado, "Id", Motivo));
    EXPECT_FALSE(Motivo.empty());
    EXPECT_FALSE(
        VerificaAssinaturaXmlPelaAutoridade(Alterado, {"Id"}, CertificadosTeste().CA(), 1, Motivo));
    EXPECT_FALSE(Motivo.empty());
  }
}

// Judged against the authority, a signature of an expired certificate, one
// the authority never issued, a missing one and an element that is no
// identifier fail; only the chosen signature is checked.
TEST(AssinaturaXml, PelaAutoridadeJulgaACadeiaEAAssinaturaEscolhida) {
  const TCertificado Vencido = TCertificado::DeArquivoPkcs12(
      CertificadosTeste().ClienteVencidoPfx(), TCertificadosTeste::Senha);
  const std::string DoVencido = AssinaXml(Documento, Sha1, "NFe", "Id", Vencido);
  std::string Motivo;
  // Without an authority only the signature itself is judged, so the expired certificate passes
  // here and fails in the next check.
  EXPECT_TRUE(VerificaAssinaturaXml(DoVencido, "Id", Motivo)) << Motivo;
  EXPECT_FALSE(
      VerificaAssinaturaXmlPelaAutoridade(DoVencido, {"Id"}, CertificadosTeste().CA(), 1, Motivo));
  EXPECT_FALSE(Motivo.empty());

  const std::string Assinado = AssinaXml(Documento, Sha1, "NFe", "Id", Cliente());
  // The server's certificate takes the place of the authority. It did not issue the client's
  // certificate, so the chain cannot be built.
  EXPECT_FALSE(VerificaAssinaturaXmlPelaAutoridade(
      Assinado, {"Id"}, CertificadosTeste().ServidorCertificado(), 1, Motivo));
  // Asking for the second signature of a document that has one gives the same message as a
  // document with none.
  EXPECT_FALSE(
      VerificaAssinaturaXmlPelaAutoridade(Assinado, {"Id"}, CertificadosTeste().CA(), 2, Motivo));
  EXPECT_EQ(Motivo, "O XML não contém assinatura.");
  // XML names are case-sensitive: "id" matches no attribute here, so the reference finds no
  // element.
  EXPECT_FALSE(
      VerificaAssinaturaXmlPelaAutoridade(Assinado, {"id"}, CertificadosTeste().CA(), 1, Motivo));

  // A second document signed by the expired certificate: the first signature
  // alone verifies.
  std::string Outro = Documento, ModeloOutro = Sha1;
  // Document and template change together, five characters in one and six with the # in the other.
  // Had both documents kept NFe35, the reference would be ambiguous once they share one root.
  Outro.replace(Outro.find("NFe35"), 5, "NFe41");
  ModeloOutro.replace(ModeloOutro.find("#NFe35"), 6, "#NFe41");
  const std::string OutroVencido = AssinaXml(Outro, ModeloOutro, "NFe", "Id", Vencido);
  // Each part is taken from <NFe on, so that nothing before it ends up inside the root. The lote
  // element declares no namespace, which leaves the canonical form of the signed elements as it
  // was when they were signed.
  const std::string Dois = "<lote>" + Assinado.substr(Assinado.find("<NFe")) +
                           OutroVencido.substr(OutroVencido.find("<NFe")) + "</lote>";
  EXPECT_TRUE(VerificaAssinaturaXmlPelaAutoridade(Dois, {"Id"}, CertificadosTeste().CA(), 1, Motivo))
      << Motivo;
  // The same text fails once the second signature, that of the expired certificate, is the one
  // chosen.
  EXPECT_FALSE(VerificaAssinaturaXmlPelaAutoridade(Dois, {"Id"}, CertificadosTeste().CA(), 2, Motivo));
  EXPECT_TRUE(VerificaAssinaturaXml(Dois, "Id", Motivo)) << Motivo;
}

// The element to sign may lie inside another one: the signature becomes the last child of NFe,
// right after infNFe, and the surrounding batch stays as it was.
TEST(AssinaturaXml, AssinaturaFicaNoElementoDoDocumentoComUmSoCertificado) {
  const std::string Lote =
      "<enviNFe versao=\"4.00\"><idLote>1</idLote>" + std::string(Documento) + "</enviNFe>";
  const std::string Assinado = AssinaXml(Lote, Sha1, "NFe", "Id", Cliente());
  EXPECT_NE(Assinado.find("</infNFe><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"),
            std::string::npos)
      << Assinado;
  EXPECT_TRUE(Assinado.ends_with("</Signature></NFe></enviNFe>")) << Assinado;
  EXPECT_FALSE(Assinado.starts_with("<?xml"));
  EXPECT_EQ(Assinado.find('\n'), std::string::npos) << "valores quebrados em linhas";
  // One certificate element and no empty one: the signer must fill the template's element, neither
  // adding a second beside it nor leaving it blank.
  const size_t Primeiro = Assinado.find("<X509Certificate>");
  ASSERT_NE(Primeiro, std::string::npos);
  EXPECT_EQ(Assinado.find("<X509Certificate>", Primeiro + 1), std::string::npos);
  EXPECT_EQ(Assinado.find("<X509Certificate></X509Certificate>"), std::string::npos);
}

// A signed document changed afterwards is signed anew over its new text:
// the signature verifies again, with one certificate, and another signed
// document is left as it was.
TEST(AssinaturaXml, ReassinadoConfereDepoisDeAlterado) {
  const std::string Assinado = AssinaXml(Documento, Sha1, "NFe", "Id", Cliente());
  // RSA signatures of this kind (PKCS#1 v1.5) hold no random part, so signing unchanged content
  // with the same key gives the very same text.
  EXPECT_EQ(ReassinaXml(Assinado, "Id", Cliente()), Assinado);
  // The declaration stands on NFe, outside the signed infNFe, yet its removal breaks the
  // signature: canonical XML writes the inherited namespace into the referenced element.
  const std::string Declaracao = " xmlns=\"http://www.portalfiscal.inf.br/nfe\"";
  std::string Alterado = Assinado;
  Alterado.erase(Alterado.find(Declaracao), Declaracao.size());
  std::string Saida, Motivo;
  // Were the altered text still valid, the checks after this would prove nothing, so the test
  // stops here.
  ASSERT_NE(VerificaComXmlSec1(Alterado, Saida), 0);
  const std::string Reassinado = ReassinaXml(Alterado, "Id", Cliente());
  EXPECT_EQ(VerificaComXmlSec1(Reassinado, Saida), 0) << Saida;
  EXPECT_TRUE(VerificaAssinaturaXml(Reassinado, "Id", Motivo)) << Motivo;
  EXPECT_EQ(Reassinado.find("http://www.portalfiscal.inf.br/nfe"), std::string::npos);
  const size_t Primeiro = Reassinado.find("<X509Certificate>");
  ASSERT_NE(Primeiro, std::string::npos);
  EXPECT_EQ(Reassinado.find("<X509Certificate>", Primeiro + 1), std::string::npos);
}

// The key kept between signatures is always that of the certificate given:
// the same certificate signs alike every time, another one with its own key.
TEST(AssinaturaXml, CadaCertificadoAssinaComSuaChave) {
  const TCertificado Primeiro = Cliente();
  const std::string Assinado = AssinaXml(Documento, Sha1, "NFe", "Id", Primeiro);
  EXPECT_EQ(AssinaXml(Documento, Sha1, "NFe", "Id", Primeiro), Assinado);
  // A separately loaded object of the same file must sign alike as well.
  EXPECT_EQ(AssinaXml(Documento, Sha1, "NFe", "Id", Cliente()), Assinado);
  // The expired certificate comes after the client's and the client's comes again, so a kept key
  // has to be exchanged in both directions.
  for (const fs::path& Pfx : {CertificadosTeste().ClienteVencidoPfx(),
                              CertificadosTeste().ClientePfx()}) {
    SCOPED_TRACE(Pfx.filename().string());
    const TCertificado Certificado = TCertificado::DeArquivoPkcs12(Pfx, TCertificadosTeste::Senha);
    const std::string Outro = AssinaXml(Documento, Sha1, "NFe", "Id", Certificado);
    // The closing "<" makes this match the whole value and not just its beginning. The
    // verification below then shows that the signing key belongs to that certificate.
    EXPECT_NE(Outro.find("<X509Certificate>" + Certificado.CertificadoBase64() + "<"),
              std::string::npos);
    std::string Motivo;
    EXPECT_TRUE(VerificaAssinaturaXml(Outro, "Id", Motivo)) << Motivo;
  }
}

TEST(AssinaturaXml, FalhasDizemOMotivo) {
  // The document has no evento element to hold the signature; the signer throws instead of
  // returning the text unsigned.
  EXPECT_THROW(AssinaXml(Documento, Sha1, "evento", "Id", Cliente()), ECriptografia);
  std::string Motivo;
  EXPECT_FALSE(VerificaAssinaturaXml(Documento, "Id", Motivo));
  EXPECT_EQ(Motivo, "O XML não contém assinatura.");
  // A reference to something outside the document is never followed.
  std::string Externo = Sha1;
  Externo.replace(Externo.find("#NFe35"), 6, "file:///etc/hostname");
  EXPECT_THROW(AssinaXml(Documento, Externo, "NFe", "Id", Cliente()), ECriptografia);
}
