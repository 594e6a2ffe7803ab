#include "platform/xml/DocumentoXml.h"

#include <gtest/gtest.h>

TEST(DocumentoXml, DevolveOTextoComADeclaracaoSoQuandoHavia) {
  const struct {
    const char* Xml;
    const char* Texto;
  } Casos[] = {
      {"<a x=\"1\"><b>ção</b></a>", "<a x=\"1\"><b>ção</b></a>"},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a/>"},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE7\xE3o</a>",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>ção</a>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Xml);
    EXPECT_EQ(TDocumentoXml(C.Xml).Texto(), C.Texto);
  }
}

TEST(DocumentoXml, RecusaTextoMalFormadoDizendoALinha) {
  try {
    TDocumentoXml("<a>\n<b></a>");
    FAIL() << "aceitou XML mal formado";
  } catch (const EXmlInvalido& E) {
    EXPECT_NE(std::string(E.what()).find("linha 2"), std::string::npos) << E.what();
  }
}

TEST(DocumentoXml, NaoSubstituiEntidadesNemLeArquivosDeFora) {
  const std::string Xml =
      "<!DOCTYPE a [<!ENTITY f SYSTEM \"file:///etc/hostname\"><!ENTITY i \"interna\">]>"
      "<a><b>&f;</b><c>&i;</c></a>";
  const std::string Texto = TDocumentoXml(Xml).Texto();
  EXPECT_NE(Texto.find("<b>&f;</b>"), std::string::npos) << Texto;
  EXPECT_NE(Texto.find("<c>&i;</c>"), std::string::npos) << Texto;
}
