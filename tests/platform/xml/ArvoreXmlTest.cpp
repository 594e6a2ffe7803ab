/*
 * Builds trees through TArvoreXml and TElementoXml, and parses others with TArvoreXml::Le, then
 * compares serialized text, lookups and failures with literals. The building tests create each
 * element from the document, fill it, hang it on its parent with Adiciona, and call DefineRaiz
 * before Texto. The reading tests start from Raiz and walk down by name.
 */
#include "platform/xml/ArvoreXml.h"

#include <gtest/gtest.h>

#include "platform/xml/DocumentoXml.h"

TEST(ArvoreXml, TextoEscapadoUmaVezELidoDeVoltaIgual) {
  const struct {
    bool Escapado;
    const char* Valor;
    const char* Xml;
    const char* Lido;
  } Casos[] = {
      {false, "A & B <C>", "<r>A &amp; B &lt;C&gt;</r>", "A & B <C>"},
      {true, "A &amp; B &lt;C&gt;", "<r>A &amp; B &lt;C&gt;</r>", "A & B <C>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Valor);
    TArvoreXml Doc;
    TElementoXml R = Doc.CriaElemento("r");
    // Both rows must give the same XML. DefineTexto escapes the value itself; escaped input sent
    // through it would come out as &amp;amp;.
    if (C.Escapado)
      R.DefineTextoEscapado(C.Valor);
    else
      R.DefineTexto(C.Valor);
    Doc.DefineRaiz(R);
    const std::string Xml = Doc.Texto(false);
    EXPECT_EQ(Xml, C.Xml);
    EXPECT_EQ(TArvoreXml::Le(Xml).Raiz().Texto(), C.Lido);
  }
}

TEST(ArvoreXml, MontaDocumentoComNamespacesAtributosEFilhos) {
  TArvoreXml Doc;
  TElementoXml Raiz = Doc.CriaElemento("Lote", "http://x/ns", "ns2");
  TElementoXml Numero = Doc.CriaElemento("Numero");
  Numero.DefineTexto("12");
  Numero.DefineAtributo("Id", "n1");
  Raiz.Adiciona(Numero);
  // An empty element adds nothing: the expected text goes straight from Numero to Outro.
  Raiz.Adiciona(TElementoXml());
  // With no prefix the namespace is written as a default xmlns, whereas Lote's "ns2" gives
  // xmlns:ns2 and a prefixed tag.
  TElementoXml Padrao = Doc.CriaElemento("Outro", "http://y");
  Raiz.Adiciona(Padrao);
  Doc.DefineRaiz(Raiz);
  EXPECT_EQ(Doc.Texto(false),
            "<ns2:Lote xmlns:ns2=\"http://x/ns\"><Numero Id=\"n1\">12</Numero>"
            "<Outro xmlns=\"http://y\"/></ns2:Lote>");
  // 38 is the exact length of the declaration, so the layout after it is left open.
  EXPECT_EQ(Doc.Texto(true).substr(0, 38), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  EXPECT_EQ(Raiz.Nome(), "ns2:Lote");
  EXPECT_EQ(Raiz.Filho("Numero").Atributo("Id"), "n1");
}

TEST(ArvoreXml, ProcuraFilhosPeloNomeLocalOuExato) {
  const TArvoreXml Doc = TArvoreXml::Le(
      "<r xmlns:ns2=\"http://x\"><ns2:Numero>1</ns2:Numero><numero>0</numero>"
      "<ns2:Numero>2</ns2:Numero><Numero>3</Numero></r>");
  const TElementoXml R = Doc.Raiz();
  const struct {
    TElementoXml Achado;
    const char* Texto;
  } Casos[] = {
      {R.FilhoLocal("Numero"), "1"},  // prefix ignored, case counting
      {R.Filho("Numero"), "3"},       // whole name
      {R.Filho("ns2:Numero"), "1"},
      {R.FilhoLocal("NUMERO"), ""},
      {R.PrimeiroFilho(), "1"},
  };
  for (size_t I = 0; I < std::size(Casos); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Casos[I].Achado.Texto(), Casos[I].Texto);
  }
  // Filhos matches by local name in document order: values 1, 2 and 3, with lowercase numero left
  // out. Index 1 is therefore "2", although Filho("Numero") finds "3".
  ASSERT_EQ(R.Filhos("Numero").size(), 3u);
  EXPECT_EQ(R.Filhos("Numero")[1].Texto(), "2");
}

TEST(ArvoreXml, XmlExternoGuardaPrefixoENamespace) {
  const TArvoreXml Doc =
      TArvoreXml::Le("<soap:Envelope xmlns:soap=\"http://s\"><soap:Body><a:X xmlns:a=\"http://a\">"
                     "<a:Y>1</a:Y></a:X></soap:Body></soap:Envelope>");
  const TElementoXml Corpo = Doc.Raiz().FilhoLocal("Body");
  // A fragment carries the declarations it needs from its ancestors: Body repeats xmlns:soap from
  // Envelope, while Y below gains xmlns:a but not the unused soap.
  EXPECT_EQ(Corpo.XmlExterno(),
            "<soap:Body xmlns:soap=\"http://s\"><a:X xmlns:a=\"http://a\"><a:Y>1</a:Y></a:X>"
            "</soap:Body>");
  EXPECT_EQ(Corpo.FilhoLocal("X").FilhoLocal("Y").XmlExterno(),
            "<a:Y xmlns:a=\"http://a\">1</a:Y>");
}

TEST(ArvoreXml, LeEntidadesPredefinidasERecusaAsDeclaradas) {
  const TArvoreXml Doc = TArvoreXml::Le("<a><b>A &amp; &lt;B&gt; &#231;</b></a>");
  EXPECT_EQ(Doc.Raiz().FilhoLocal("b").Texto(), "A & <B> ç");
  EXPECT_THROW(
      TArvoreXml::Le("<!DOCTYPE a [<!ENTITY f SYSTEM \"http://127.0.0.1:1/x\">]><a>&f;</a>"),
      EXmlInvalido);
  EXPECT_THROW(TArvoreXml::Le("<a><b></a>"), EXmlInvalido);
}
