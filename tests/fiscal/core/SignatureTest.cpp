/*
 * Tests how TSignature writes the XML signature block from its four text fields. GeraXml fills
 * Gerador.ArquivoFormatoXML, which the tests compare as text or validate against the schema;
 * nothing is signed here.
 */
#include "fiscal/core/Signature.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/fiscal/core/EsquemaXml.h"

TEST(Signature, BlocoVazio) {
  TSignature S;
  // Empty fields still produce every element and no failure, so the block can be written before
  // the values are known.
  EXPECT_TRUE(S.GeraXml());
  EXPECT_EQ(
      S.Gerador.ArquivoFormatoXML,
      "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
      "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
      "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
      "<Reference URI=\"\"><Transforms>"
      "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
      "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
      "</Transforms><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
      "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>"
      "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo>"
      "</Signature>");
}

TEST(Signature, BlocoDeUmaAssinaturaReal) {
  TSignature S;
  S.URI = "#NFe35240512345678000195550010000000011000000013";
  S.DigestValue = "hkS2ae3bT7d8C2xX4Dr6tLCf2Qs=";
  // The schema wants base64, whose length is a multiple of four: 340 + 4 = 344 characters here and
  // 3 + 2201 = 2204 in the certificate.
  S.SignatureValue = std::string(340, 'A') + "AAQ=";
  S.X509Certificate = "MII" + std::string(2201, 'x');  // a certificate runs past 999 characters
  // The alert is read only when the check fails; front() on an empty list would be undefined.
  EXPECT_TRUE(S.GeraXml()) << S.Gerador.ListaDeAlertas.front();
  EXPECT_EQ(ValidaContraEsquema(S.Gerador.ArquivoFormatoXML, "xmldsig-core-schema_v1.01.xsd"), "");
}

// Indented, the block keeps SignedInfo on one line, as it is signed.
TEST(Signature, IdentadoAPartirDoNivelZero) {
  TSignature S;
  EXPECT_TRUE(S.GeraXml());
  // A copy, because the next GeraXml writes to the same member.
  const std::string Compacto = S.Gerador.ArquivoFormatoXML;
  // Cuts from the opening to the closing tag inclusive; 13 is the length of </SignedInfo>.
  const auto SignedInfo = [](const std::string& Xml) {
    const size_t Inicio = Xml.find("<SignedInfo>");
    return Xml.substr(Inicio, Xml.find("</SignedInfo>") + 13 - Inicio);
  };
  S.Gerador.Opcoes.IdentarXML = true;
  // The second round shows that the level went back to 0; otherwise the block would start
  // indented.
  for (int Vez = 0; Vez < 2; ++Vez) {
    SCOPED_TRACE(Vez);
    EXPECT_TRUE(S.GeraXml());
    const std::string& Xml = S.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(Xml.starts_with("<Signature xmlns="));
    EXPECT_NE(Xml.find("\r\n   " + SignedInfo(Compacto) + "\r\n   <SignatureValue>"),
              std::string::npos)
        << Xml;
    EXPECT_TRUE(Xml.ends_with("\r\n</Signature>\r\n"));
    EXPECT_EQ(S.Gerador.Opcoes.NivelAtual, 0);
  }
}

TEST(Signature, Copia) {
  TSignature Origem;
  Origem.URI = "#1";
  Origem.DigestValue = "d";
  Origem.SignatureValue = "s";
  Origem.X509Certificate = "c";
  TSignature Destino;
  // The prefix belongs to the generator of the target, so copying the four fields must leave it
  // alone.
  Destino.Gerador.Prefixo = "ds:";
  Destino.Copia(Origem);
  EXPECT_EQ(Destino.URI, "#1");
  EXPECT_EQ(Destino.DigestValue, "d");
  EXPECT_EQ(Destino.SignatureValue, "s");
  EXPECT_EQ(Destino.X509Certificate, "c");
  EXPECT_EQ(Destino.Gerador.Prefixo, "ds:");
}
