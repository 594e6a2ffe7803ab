/*
 * Validates small documents against schema files written to a temporary directory. The fixture
 * writes a pair of linked schemas before each test and deletes the directory afterwards.
 * ValidaXmlPorEsquema returns false and fills the error text when the document is malformed or
 * breaks the schema, but throws EXmlInvalido when the schema itself cannot be used. The last test
 * replaces a schema between two calls.
 */
#include "platform/xml/EsquemaXml.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/xml/DocumentoXml.h"

namespace fs = std::filesystem;

namespace {

class EsquemaXml : public testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's directory.
    FPasta = fs::temp_directory_path() / ("kv_esquema_" + std::to_string(getpid()));
    fs::create_directories(FPasta);
    // The root schema includes its types from a second file beside it.
    Grava("tipos.xsd",
          "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:t\" "
          "xmlns=\"urn:t\" elementFormDefault=\"qualified\">"
          "<xs:simpleType name=\"TUf\"><xs:restriction base=\"xs:string\">"
          "<xs:pattern value=\"[A-Z]{2}\"/></xs:restriction></xs:simpleType></xs:schema>");
    Grava("pedido.xsd",
          "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:t\" "
          "xmlns=\"urn:t\" elementFormDefault=\"qualified\">"
          "<xs:include schemaLocation=\"tipos.xsd\"/>"
          "<xs:element name=\"pedido\"><xs:complexType><xs:sequence>"
          "<xs:element name=\"uf\" type=\"TUf\"/><xs:element name=\"qtd\" type=\"xs:int\"/>"
          "</xs:sequence></xs:complexType></xs:element></xs:schema>");
  }
  void TearDown() override { fs::remove_all(FPasta); }

  // Replaces a file of the same name. The temporary stream closes at the end of its statement, so
  // the text is on disk before the path is returned.
  std::string Grava(const std::string& Nome, const std::string& Texto) {
    std::ofstream(FPasta / Nome) << Texto;
    return (FPasta / Nome).string();
  }

  fs::path FPasta;
};

}  // namespace

TEST_F(EsquemaXml, ApontaOElementoQueFalha) {
  const struct {
    const char* Xml;
    bool Valido;
    const char* Trecho;  // of the errors
  } Casos[] = {
      {"<pedido xmlns=\"urn:t\"><uf>SP</uf><qtd>3</qtd></pedido>", true, ""},
      {"<pedido xmlns=\"urn:t\"><uf>sp</uf><qtd>3</qtd></pedido>", false, "uf"},
      {"<pedido xmlns=\"urn:t\">\n<uf>SP</uf>\n<qtd>x</qtd></pedido>", false, "Linha 3"},
      {"<pedido xmlns=\"urn:t\"><uf>SP</uf></pedido>", false, "qtd"},
      {"<pedido xmlns=\"urn:t\"><uf>SP</uf>", false, "XML inválido"},
  };
  const std::string Esquema = (FPasta / "pedido.xsd").string();
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Xml);
    // Starts with stale text so that a valid document must clear it. Searching for the empty
    // Trecho succeeds in any string, hence the separate equality check below.
    std::string Erros = "anterior";
    EXPECT_EQ(ValidaXmlPorEsquema(C.Xml, Esquema, Erros), C.Valido);
    EXPECT_NE(Erros.find(C.Trecho), std::string::npos) << Erros;
    if (C.Valido) {
      EXPECT_EQ(Erros, "");
    }
  }
}

TEST_F(EsquemaXml, EsquemaAusenteOuDaRedeNaoValida) {
  std::string Erros;
  // An exception here keeps an unusable schema distinct from the false of an invalid document.
  EXPECT_THROW(ValidaXmlPorEsquema("<a/>", (FPasta / "nenhum.xsd").string(), Erros), EXmlInvalido);
  const std::string Remoto =
      Grava("remoto.xsd",
            "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:t\">"
            "<xs:include schemaLocation=\"http://127.0.0.1:9/tipos.xsd\"/></xs:schema>");
  EXPECT_THROW(ValidaXmlPorEsquema("<a/>", Remoto, Erros), EXmlInvalido);
}

TEST_F(EsquemaXml, UmEsquemaAlteradoEhLidoDeNovo) {
  const std::string Esquema = (FPasta / "pedido.xsd").string();
  const std::string Xml = "<pedido xmlns=\"urn:t\"><uf>SP</uf><qtd>3</qtd></pedido>";
  std::string Erros;
  // Validating first makes the old schema one already read, which the second call must not reuse.
  ASSERT_TRUE(ValidaXmlPorEsquema(Xml, Esquema, Erros));
  Grava("pedido.xsd",
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:t\" "
        "elementFormDefault=\"qualified\"><xs:element name=\"outro\"/></xs:schema>");
  // Two writes can fall within one timestamp tick, so the time is pushed 2 seconds ahead to make
  // the change visible. The new schema declares just "outro", so the same pedido now fails.
  fs::last_write_time(Esquema, fs::last_write_time(Esquema) + std::chrono::seconds(2));
  EXPECT_FALSE(ValidaXmlPorEsquema(Xml, Esquema, Erros));
}
