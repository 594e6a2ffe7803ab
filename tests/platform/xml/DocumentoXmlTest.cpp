#include "platform/xml/DocumentoXml.h"

#include <gtest/gtest.h>

#include "tests/comum/EntidadesXml.h"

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

// Any declared entity, internal, external or parameter, refuses the document:
// the bomb at once and with little memory.
TEST(DocumentoXml, RecusaEntidadesDeclaradas) {
  const struct {
    const char* Nome;
    std::string Xml;
  } Casos[] = {
      {"interna", "<!DOCTYPE a [<!ENTITY i \"interna\">]><a><c>&i;</c></a>"},
      {"externa", "<!DOCTYPE a [<!ENTITY f SYSTEM \"file:///etc/hostname\">]><a><b>&f;</b></a>"},
      {"de parâmetro", "<!DOCTYPE a [<!ENTITY % p \"\">]><a/>"},
      {"declarada sem uso", "<!DOCTYPE a [<!ENTITY i \"interna\">]><a/>"},
      {"bomba", EntidadesXml::Bomba("a", "<a><b>", "</b></a>")},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    std::string Erro;
    const long long Pico = EntidadesXml::PicoLibXml([&] {
      try {
        TDocumentoXml Lido(C.Xml);
        Erro = Lido.Texto();
      } catch (const EXmlInvalido& E) {
        Erro = E.what();
      }
    });
    EXPECT_EQ(Erro, "XML inválido: o documento declara entidades, que não são aceitas.");
    EXPECT_LT(Pico, 10 << 20);
  }
}

// The check of the readers by text search refuses what the parser refuses,
// and lets through what it reads: markup in comments and CDATA sections.
TEST(DocumentoXml, TextoQueDeclaraEntidadesRecusadoSemOLer) {
  const struct {
    const char* Nome;
    std::string Xml;
    bool Recusado;
  } Casos[] = {
      {"interna", "<!DOCTYPE a [<!ENTITY i \"interna\">]><a>&i;</a>", true},
      {"externa", "<!DOCTYPE a [<!ENTITY f SYSTEM \"file:///etc/hostname\">]><a>&f;</a>", true},
      {"de parâmetro", "<!DOCTYPE a [<!ENTITY % p \"\">]><a/>", true},
      {"atrás de um comentário aberto entre aspas", "<!DOCTYPE a [<!ATTLIST a x CDATA \"<!--\"><!ENTITY i \"i\">]><a/>",
       true},
      {"solta no corpo", "<a><!ENTITY i \"i\"></a>", true},
      {"bomba", EntidadesXml::Bomba("a", "<a><b>", "</b></a>"), true},
      {"tipo sem declarações", "<!DOCTYPE a><a/>", false},
      {"em comentário", "<a><!-- <!ENTITY i \"i\"> --></a>", false},
      {"em CDATA", "<a><![CDATA[<!ENTITY i \"i\">]]></a>", false},
      {"comentário sem fim", "<a><!-- <!ENTITY i \"i\">", false},
      {"minúsculas, que não declaram", "<!doctype a [<!entity i \"i\">]><a/>", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    std::string Erro;
    try {
      RecusaEntidadesDeclaradas(C.Xml);
    } catch (const EXmlInvalido& E) {
      Erro = E.what();
    }
    EXPECT_EQ(Erro, C.Recusado ? "XML inválido: o documento declara entidades, que não são aceitas." : "");
  }
}

// The predefined entities, character references and a document type without
// declarations are read as always.
TEST(DocumentoXml, LeEntidadesPredefinidasEReferencias) {
  const TDocumentoXml Lido("<!DOCTYPE a><a>A &amp; B &lt;c&gt; &#231;&#xE3;o &quot;&apos;</a>");
  EXPECT_EQ(Lido.Texto(), "<!DOCTYPE a>\n<a>A &amp; B &lt;c&gt; ção \"'</a>");
}

// A text node longer than the limit refuses the document, counted in bytes
// across its pieces (references, CDATA sections) and stopped before it is
// built whole; each node of a document counts apart.
TEST(DocumentoXml, RecusaTextoAcimaDoLimite) {
  const std::string Cem(100, 'x');
  const struct {
    const char* Nome;
    std::string Xml;
    bool Aceito;
  } Casos[] = {
      {"no limite", "<a>" + Cem + "</a>", true},
      {"um byte acima", "<a>" + Cem + "y</a>", false},
      {"com referências", "<a>" + Cem.substr(0, 50) + "&amp;&#233;" + Cem.substr(0, 48) + "</a>", false},
      {"em CDATA", "<a><![CDATA[" + Cem + "y]]></a>", false},
      {"texto e CDATA juntos", "<a>" + Cem.substr(0, 60) + "<![CDATA[" + Cem.substr(0, 41) + "]]></a>", false},
      {"cada elemento no limite", "<a><b>" + Cem + "</b><b>" + Cem + "</b>" + Cem + "</a>", true},
      {"espaços", "<a>" + std::string(101, ' ') + "<b/></a>", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    try {
      TDocumentoXml Lido(C.Xml, 100);
      EXPECT_TRUE(C.Aceito) << Lido.Texto();
    } catch (const EXmlInvalido& E) {
      EXPECT_FALSE(C.Aceito);
      EXPECT_STREQ(E.what(), "XML inválido: um texto do documento passa de 100 bytes.");
    }
  }

  const std::string Grande = "<a>" + std::string(60'000'000, 'x') + "</a>";
  std::string Erro;
  const long long Pico = EntidadesXml::PicoLibXml([&] {
    try {
      TDocumentoXml Lido(Grande);
    } catch (const EXmlInvalido& E) {
      Erro = E.what();
    }
  });
  EXPECT_EQ(Erro, "XML inválido: um texto do documento passa de 10000000 bytes.");
  // libxml2 copies the input; the node never grows past the limit.
  EXPECT_LT(Pico, static_cast<long long>(Grande.size() + LimiteTextoXmlPadrao + (4 << 20)));
}
