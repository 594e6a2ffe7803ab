/*
 * Checks the exact text produced by the XML writer and by the small functions that format tags and
 * namespace declarations. Each table entry drives a fresh TMensagemXml through a lambda, then its
 * accumulated text is compared character by character, because other code may search or sign the
 * written form.
 */
#include "nfse/core/MensagemXml.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

using namespace NFSe;

namespace {
namespace TesteMensagemXml {

struct TCaso {
  const char* Nome;
  std::function<void(TMensagemXml&)> Escreve;
  const char* Esperado;
};

// Campo and Escapado escape their value, while Pronto and Envolve insert ready XML untouched, so
// passing them plain text would leave markup characters raw. Attributes are also copied as given
// and must bring their own leading space. An empty Campo is written in the long form <v></v>,
// whereas Vazio gives the short form <a/>. Abre and Fecha take the same prefix and name to form a
// pair.
const TCaso Casos[] = {
    {"campo com cada caractere escapado", [](TMensagemXml& X) { X.Campo("", "v", "a&b<c>d\"e'f"); },
     "<v>a&amp;b&lt;c&gt;d&quot;e&#39;f</v>"},
    {"campo vazio escrito", [](TMensagemXml& X) { X.Campo("", "v", ""); }, "<v></v>"},
    {"campo com prefixo", [](TMensagemXml& X) { X.Campo("p:", "v", "1"); }, "<p:v>1</p:v>"},
    {"campo com atributo", [](TMensagemXml& X) { X.Campo("", "v", "x&y", " xsi:type=\"xsd:string\""); },
     "<v xsi:type=\"xsd:string\">x&amp;y</v>"},
    {"grupo com atributos e prefixo",
     [](TMensagemXml& X) { X.Abre("p:", "g", " xmlns:p=\"urn:a\"").Campo("", "v", "1").Fecha("p:", "g"); },
     "<p:g xmlns:p=\"urn:a\"><v>1</v></p:g>"},
    {"escapado mantém brancos e quebras",
     [](TMensagemXml& X) { X.Escapado("w:", "Senha", " a&b\r\nc ", " Type=\"t\""); },
     "<w:Senha Type=\"t\"> a&amp;b\r\nc </w:Senha>"},
    {"envolve a parte pronta", [](TMensagemXml& X) { X.Envolve("p:", "g", "<a>&amp;</a>", " x=\"1\""); },
     "<p:g x=\"1\"><a>&amp;</a></p:g>"},
    {"escapado vazio", [](TMensagemXml& X) { X.Escapado("", "v", ""); }, "<v></v>"},
    {"vazio na forma curta",
     [](TMensagemXml& X) { X.Abre("s:", "E").Vazio("s:", "Header").Vazio("", "p", " href=\"#1\"").Fecha("s:", "E"); },
     "<s:E><s:Header/><p href=\"#1\"/></s:E>"},
    {"campo depois do vazio na forma longa", [](TMensagemXml& X) { X.Vazio("", "a").Campo("", "b", ""); },
     "<a/><b></b>"},
    {"parte pronta mantida", [](TMensagemXml& X) { X.Abre("", "g").Pronto("<a>&amp;</a>").Fecha("", "g"); },
     "<g><a>&amp;</a></g>"},
};

TEST(MensagemXml, EscreveCadaForma) {
  for (const TCaso& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // The writer accumulates text, so a shared one would carry earlier cases into the comparison.
    TMensagemXml Xml;
    Caso.Escreve(Xml);
    EXPECT_EQ(Xml.Xml(), Caso.Esperado);
  }
}

// The tags and the namespace declaration by which a written request is
// searched, as the writer writes them.
TEST(MensagemXml, TagsComoEscritas) {
  EXPECT_EQ(AberturaXml("tc:", "Cnpj"), "<tc:Cnpj>");
  EXPECT_EQ(FechamentoXml("tc:", "Cnpj"), "</tc:Cnpj>");
  EXPECT_EQ(AberturaXml("", "Serie"), "<Serie>");
  EXPECT_EQ(FechamentoXml("", "Prestador"), "</Prestador>");
  EXPECT_EQ(AtributoNamespace("el", "urn:a&b"), "xmlns:el=\"urn:a&amp;b\"");
  // An empty prefix gives the default namespace declaration, with no colon.
  EXPECT_EQ(AtributoNamespace("", "urn:a"), "xmlns=\"urn:a\"");
  // The Declaracao functions add a leading space, so their result can follow a tag name directly;
  // AtributoNamespace returns the bare attribute.
  EXPECT_EQ(DeclaracaoNamespace("ts", "urn:t"), " xmlns:ts=\"urn:t\"");
  EXPECT_EQ(DeclaracaoNamespacePadrao("urn:a&b\"c"), " xmlns=\"urn:a&amp;b&quot;c\"");
}

}  // namespace TesteMensagemXml
}  // namespace
