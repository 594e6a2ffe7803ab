/*
 * Checks the text helpers used around XML: preparing element text, cleaning up answers, extracting
 * a tag's content, reading that content as a typed value, and coding or decoding HTML entities.
 * Nearly every test is a table of input and expected output run through one loop, with a trace
 * naming the failing row. Many rows pin what must stay untouched, so a helper that becomes more
 * generous fails as surely as one that stops working.
 */
#include "nfse/tables/TextoXml.h"

#include <gtest/gtest.h>

#include "platform/base/Erros.h"

namespace {

// The date and the time of day add up to a single value, so parts left out mean midnight.
TDataHoraCampoXml Momento(int Ano, int Mes, int Dia, int Hora = 0, int Minuto = 0,
                          int Segundo = 0) {
  return {EncodeDate(Ano, Mes, Dia) + EncodeTime(Hora, Minuto, Segundo, 0)};
}

// A time alone, with no date part added, as the time fields are expected to return it.
TDataHoraCampoXml Horario(int Hora, int Minuto, int Segundo) {
  return {EncodeTime(Hora, Minuto, Segundo, 0)};
}

}  // namespace

TEST(TextoXml, FlagParaTexto12) {
  EXPECT_EQ(FlagParaTexto12(0), "1");
  EXPECT_EQ(FlagParaTexto12(1), "2");
  EXPECT_EQ(FlagParaTexto12(2), "");
  EXPECT_EQ(FlagParaTexto12(-1), "");
}

TEST(NormalizaTextoXml, PreparaOTextoDoElemento) {
  // Blanks at both ends go in each mode; Colapsa also shrinks inner runs to one blank. Escaping
  // does not look for entities already there, so "&amp;" becomes "&amp;amp;" and a second pass
  // would change the text again. With Quebras on, CR LF counts as one break, and Quebra goes in
  // unescaped, as "<br/>" shows. A break at the end is replaced too, unless the text is nothing
  // but blanks.
  const struct {
    bool Colapsa;
    const char* Texto;
    // With Acentos on, letters lose their accents, while a tab or "€" becomes a blank.
    bool Acentos, Quebras;
    const char* Quebra;
    const char* Esperado;
  } Casos[] = {
      {true, "  Rua   A  & B ", false, false, "", "Rua A &amp; B"},
      {false, "  Rua   A ", false, false, "", "Rua   A"},
      {false, "<a href=\"x\">'b'</a>", false, false, "",
       "&lt;a href=&quot;x&quot;&gt;&#39;b&#39;&lt;/a&gt;"},
      {false, "&amp;", false, false, "", "&amp;amp;"},
      {false, "linha1\r\nlinha2", false, true, ";", "linha1;linha2"},
      {false, "a\rb\nc\r\n", false, true, "<br/>", "a<br/>b<br/>c<br/>"},
      {false, "a\r\nb\rc", false, true, "\n", "a\nb\nc"},
      {false, "a\r\nb", false, false, ";", "a\r\nb"},
      {false, " \r\n \n", false, true, ";", ""},
      {false, "Ação ☺ €", false, false, "", "Ação ? €"},  // what Windows-1252 lacks is lost
      {false, "Ação\tº Ñ€x\n", true, false, "", "Acao o N x"},
      {true, "Ação\t\tx", true, false, "", "Acao x"},
      {false, "", true, true, ";", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(NormalizaTextoXml(C.Colapsa, C.Texto, C.Acentos, C.Quebras, C.Quebra), C.Esperado);
  }
}

TEST(TextoXml, FuncoesDeTexto) {
  const struct {
    const char* Nome;
    // One pointer type serves the whole table, so a function listed here must keep exactly this
    // signature.
    std::string (*Funcao)(std::string_view);
    const char* Texto;
    // "]]>" cannot stand inside a CDATA section, so "a]]>b" is split: the first section ends after
    // "a]]" and a second begins with ">b". DesescapaEntidades leaves "&amp;" and "&apos;" alone.
    // Prefixes go only from tag names and only when listed: "ns6:" stays, and so does "tc:" inside
    // an attribute value.
    const char* Esperado;
  } Casos[] = {
      {"RemoveEspacosEntreTags", RemoveEspacosEntreTags, "<a>   <b>x</b>   </a>",
       "<a><b>x</b></a>"},
      {"RemoveEspacosEntreTags", RemoveEspacosEntreTags, "<a> x y </a>", "<a>x y</a>"},
      {"RemoveEspacosEntreTags", RemoveEspacosEntreTags, "<a>\r\n  <b>\t</b>\n</a>",
       "<a><b>\t</b></a>"},
      {"RemoveEspacosEntreTags", RemoveEspacosEntreTags, " \r\n ", " \r\n "},
      {"EscapaMenorMaior", EscapaMenorMaior, "<a>&amp;</a>", "&lt;a&gt;&amp;&lt;/a&gt;"},
      {"DesescapaEntidades", DesescapaEntidades, "&lt;a x=&quot;1&quot;&gt;&amp;&apos;",
       "<a x=\"1\">&amp;&apos;"},
      {"EnvolveCData", EnvolveCData, "a]]>b", "<![CDATA[a]]]]><![CDATA[>b]]>"},
      {"EnvolveCData", EnvolveCData, "", "<![CDATA[]]>"},
      {"RemoveCData", RemoveCData, "<![CDATA[<x>1</x>]]>", "<x>1</x>"},
      {"RemovePrefixosPadrao", RemovePrefixosPadrao,
       "<ns2:Lote><tc:Numero>1</tc:Numero></ns2:Lote>", "<Lote><Numero>1</Numero></Lote>"},
      {"RemovePrefixosPadrao", RemovePrefixosPadrao, "<ns6:X a=\"tc:y\">nfse:z</ns6:X>",
       "<ns6:X a=\"tc:y\">nfse:z</ns6:X>"},
      {"RemovePrefixosPadrao", RemovePrefixosPadrao, "<m:a/><p1:b/><ii:c/><nfse:d/><ns5:e/>",
       "<a/><b/><c/><d/><e/>"},
      {"LimpaQuebrasDeLinha", LimpaQuebrasDeLinha, "a<br>b<br >c", "a;b;c"},
      {"LimpaQuebrasDeLinha", LimpaQuebrasDeLinha, "x&amp;lt;y&amp;gt;", "xy"},
      {"LimpaQuebrasDeLinha", LimpaQuebrasDeLinha, "a\r\n\tb&#xD;&#xd;&#13;c&lt;", "abc&lt;"},
      {"NormalizaBooleanoTexto", NormalizaBooleanoTexto, "TrUe", "True"},
      {"NormalizaBooleanoTexto", NormalizaBooleanoTexto, " true", "False"},
      {"NormalizaBooleanoTexto", NormalizaBooleanoTexto, "1", "False"},
      {"NormalizaBooleanoTexto", NormalizaBooleanoTexto, "", "False"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Nome) + ": " + C.Texto);
    EXPECT_EQ(C.Funcao(C.Texto), C.Esperado);
  }
}

TEST(TextoXml, RemovePrefixosNaOrdemDaLista) {
  // Each prefix is taken off in turn, and only right after the tag opens. "<a:b:x>" loses "a:" and
  // then "b:", leaving "<x>". In "<b:a:x>" the turn of "a:" comes while "b:" is still in front, so
  // "<a:x>" remains.
  static constexpr std::string_view Prefixos[] = {"a:", "b:"};
  EXPECT_EQ(RemovePrefixosTags("<a:b:x></b:x>", Prefixos), "<x></x>");
  EXPECT_EQ(RemovePrefixosTags("<b:a:x>", Prefixos), "<a:x>");
  EXPECT_EQ(RemovePrefixosTags("", Prefixos), "");
}

TEST(LeConteudoTipado, LePeloTipoDoCampo) {
  using enum TipoCampoXml;
  // Inteiro keeps only the digits, so "R$ -12,50" gives 1250, and a result beyond the type's range
  // gives 0. The decimal types keep the sign and take the last separator as the decimal one,
  // "1.234.567" being 1234.567, but a currency sign makes the result 0.
  const struct {
    TipoCampoXml Tipo;
    // For dates, fractions of a second and the zone offset are dropped without shifting the hour.
    // A leading four-digit year wins over the day-first or month-first type, and unreadable
    // seconds count as zero.
    const char* Conteudo;
    // The type matters as well as the value: empty content gives a 32-bit zero even for 64-bit,
    // decimal, time and date fields, while an empty boolean is false.
    TValorCampoXml Esperado;
  } Casos[] = {
      {Texto, "  a b \n", std::string("a b")},
      {Texto2, "x", std::string("x")},
      {Texto, "a\xE7\xE3o", std::string("ação")},  // not UTF-8: read as Windows-1252
      {SoEscrita, "x", std::string()},
      {SoEscrita2, "x", std::string()},
      {Inteiro, "R$ -12,50", int32_t{1250}},
      {Inteiro, "-1.234", int32_t{1234}},
      {Inteiro, "abc", int32_t{0}},
      {Inteiro, "2147483648", int32_t{0}},  // beyond 32 bits
      {Inteiro, "", int32_t{0}},
      {Inteiro64, "99999999999", int64_t{99999999999}},
      {Inteiro64, "x", int64_t{0}},
      {Inteiro64, "", int32_t{0}},
      {Decimal2, "12,50", 12.5},
      {Decimal3, "1.234,56", 1234.56},
      {Decimal10, "1,234.56", 1234.56},
      {Decimal4, "1.234.567", 1234.567},
      {Decimal2, "-0.5", -0.5},
      {Decimal2, "R$ 1,00", 0.0},
      {Decimal2, "", int32_t{0}},
      {Hora, "10:20", Horario(10, 20, 0)},
      {Hora, "10:20:30", Horario(10, 20, 30)},
      {Hora, "10:20:xx", Horario(10, 20, 0)},
      {HoraCompacta, "102030", Horario(10, 20, 30)},
      {Hora, "", int32_t{0}},
      {BooleanoTexto, "TRUE", true},
      {BooleanoTexto, "1", false},
      {BooleanoTexto, "", false},
      {Data, "2020-12-31", Momento(2020, 12, 31)},
      {DataHora, "2020-12-31T10:20:30", Momento(2020, 12, 31, 10, 20, 30)},
      {DataHora, "2020-12-31T10:20:30.123-03:00", Momento(2020, 12, 31, 10, 20, 30)},
      {DataHora, "2024-03-05t08:00:00z", Momento(2024, 3, 5, 8)},
      {DataHora, "2020/12/31 10:20", Momento(2020, 12, 31, 10, 20)},
      {Data2, "20201231", Momento(2020, 12, 31)},
      {Data3, "2020-12", Momento(2020, 12, 1)},
      {Data, "31/12/2020", Momento(2020, 12, 31)},
      {Data, "0000-00-00", TDataHoraCampoXml{0}},
      {Data, "0", TDataHoraCampoXml{0}},
      {Data, "", int32_t{0}},
      {DataDiaPrimeiro, "05/03/24", Momento(2024, 3, 5)},
      {DataDiaPrimeiro, "5/3/2024", Momento(2024, 3, 5)},
      {DataMesPrimeiro, "12/31/2020", Momento(2020, 12, 31)},
      {DataMesPrimeiro, "2020-12-31", Momento(2020, 12, 31)},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(static_cast<int>(C.Tipo)) + ": " + C.Conteudo);
    EXPECT_EQ(LeConteudoTipado("Tag", C.Conteudo, C.Tipo), C.Esperado);
  }
}

TEST(LeConteudoTipado, DatasHorasETiposInvalidosFalham) {
  using enum TipoCampoXml;
  // Several rows have the right shape but a part out of range, such as February 29 in 2021, which
  // is no leap year. Unreadable minutes raise, unlike unreadable seconds.
  const struct {
    TipoCampoXml Tipo;
    const char* Conteudo;
  } Casos[] = {
      {Hora, "ab:20"},
      {Hora, "10:xx"},
      {Hora, "24:00"},
      {Hora, "10:60"},
      {Hora, "10:20:60"},
      {HoraCompacta, "1"},
      {Data, "abc"},
      {Data, "2020-13-01"},
      {Data, "2021-02-29"},
      {DataHora, "2020-12-31T25:00"},
      {DataMesPrimeiro, "31/12/2020"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Conteudo);
    EXPECT_THROW(LeConteudoTipado("Tag", C.Conteudo, C.Tipo), EConvertError);
  }

  // Takes the type as a plain number so that values such as 99 and -1 can be tried. The message is
  // copied into a string because the exception ends with its handler.
  const auto Mensagem = [](std::string_view Nome, std::string_view Conteudo, int Tipo) {
    try {
      LeConteudoTipado(Nome, Conteudo, static_cast<TipoCampoXml>(Tipo));
    } catch (const EConvertError& E) {
      return std::string(E.what());
    }
    return std::string("nothing raised");
  };
  // The content appears in the message already trimmed.
  EXPECT_EQ(Mensagem("Valor", " 12 ", 23), "Node <Valor> com conteúdo inválido. 12");
  EXPECT_EQ(Mensagem("", "", 99), "Node <> com conteúdo inválido. ");
  EXPECT_EQ(Mensagem("Valor", "1", -1), "Node <Valor> com conteúdo inválido. 1");
}

TEST(ExtraiConteudoTagNFSe, ConteudoOuElementoComOuSemPrefixo) {
  const char* SemPrefixo = "<r><CodigoErro>E160</CodigoErro><MensagemErro>Falha</MensagemErro></r>";
  const char* ComPrefixo = "<ns2:r><ns2:CodigoErro>E160</ns2:CodigoErro></ns2:r>";
  // Only the prefix may differ in case between the opening and the closing tag; the tag name
  // itself must match exactly, as the next text shows.
  const char* CaixaDiferente = "<ns2:CodigoErro>E1</NS2:CodigoErro>";
  const char* NomeEmOutraCaixa = "<ns2:codigoErro>E1</ns2:codigoErro>";
  // Without the prefix search the opening tag is matched by the start of its name, so "Numero"
  // begins at "<NumeroLote>" and runs to the first "</Numero>".
  const char* Lote = "<NumeroLote>7</NumeroLote><Numero>12</Numero>";
  const char* SemFechamento = "<CodigoErro>E160";
  // The prefixed search must pass over the longer name and the self-closed element before it
  // reaches the one with an attribute.
  const char* PrefixoComOutras =
      "<p:CodigoErroX>1</p:CodigoErroX><p:CodigoErro/><p:CodigoErro a=\"1\">E2</p:CodigoErro>";
  const struct {
    const char* Xml;
    const char* Tag;
    // Inteiro returns the element with its tags instead of its content alone. Tenta allows a
    // prefixed tag to be found; without it "ns2:CodigoErro" gives an empty text.
    bool Inteiro, Tenta;
    const char* Esperado;
  } Casos[] = {
      {SemPrefixo, "CodigoErro", false, false, "E160"},
      {SemPrefixo, "MensagemErro", false, true, "Falha"},
      {SemPrefixo, "CodigoErro", true, false, "<CodigoErro>E160</CodigoErro>"},
      {ComPrefixo, "CodigoErro", false, false, ""},
      {ComPrefixo, "CodigoErro", false, true, "E160"},
      {ComPrefixo, "CodigoErro", true, true, "<ns2:CodigoErro>E160</ns2:CodigoErro>"},
      {CaixaDiferente, "CodigoErro", false, true, "E1"},
      {NomeEmOutraCaixa, "CodigoErro", false, true, ""},
      {Lote, "Numero", false, false, "7</NumeroLote><Numero>12"},
      {SemFechamento, "CodigoErro", false, true, ""},
      {SemFechamento, "CodigoErro", true, true, ""},
      {PrefixoComOutras, "CodigoErro", false, true, "E2"},
      {"x:CodigoErro>1</x:CodigoErro>", "CodigoErro", false, true, ""},  // no "<" before the prefix
      {":CodigoErro", "CodigoErro", false, true, ""},
      {"<a></a>", "CodigoErro", false, true, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Xml) + " " + C.Tag);
    EXPECT_EQ(ExtraiConteudoTagNFSe(C.Xml, C.Tag, C.Inteiro, C.Tenta), C.Esperado);
  }
}

TEST(TextoXml, DecodificaEntidadesHtmlNumaPassagem) {
  // What a replacement produces is not decoded again, so "&amp;lt;" ends as "&lt;". Unknown names,
  // references without a semicolon and numbers that are no valid character, such as 0, a surrogate
  // or anything above 10FFFF, stay as written.
  const struct {
    const char* Texto;
    // Repairs UTF-8 that was read as Windows-1252: "Ã§" stands for the bytes C3 A7, which are "ç"
    // in UTF-8. It is all or nothing, so one character that does not fit leaves the whole text
    // unrepaired, and correct text such as "ação" is kept.
    bool LeComoUtf8;
    const char* Esperado;
  } Casos[] = {
      {"&amp;lt;b&amp;gt;", false, "&lt;b&gt;"},
      {"&ccedil;&atilde;o", false, "ção"},
      {"&#39;x&#45;&quot;", false, "'x-\""},
      {"&AElig;&Ntilde;&yuml;&szlig;", false, "ÆÑÿß"},
      {"&#65;&#x42;&#X43;&#231;", false, "ABCç"},
      {"&nbsp;&apos;&times;&foo;", false, "&nbsp;&apos;&times;&foo;"},
      {"&#0;&#xD800;&#x110000;&#;&#x;&#1a;", false, "&#0;&#xD800;&#x110000;&#;&#x;&#1a;"},
      {"P & Q &amp R &lt;", false, "P & Q &amp R <"},
      {"aÃ§Ã£o", false, "aÃ§Ã£o"},
      {"aÃ§Ã£o", true, "ação"},
      {"ação", true, "ação"},
      {"Ã§", true, "ç"},
      {"Ã§ e €", true, "Ã§ e €"},  // the bytes of "€" end no UTF-8 sequence
      {"Ã§ e ✓", true, "Ã§ e ✓"},  // "✓" has no Windows-1252 byte
      {"aÃ§Ã£o &amp;lt;", true, "ação &lt;"},
      {"abc &#39;", true, "abc '"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Texto) + (C.LeComoUtf8 ? " (UTF-8)" : ""));
    EXPECT_EQ(DecodificaEntidadesHtml(C.Texto, C.LeComoUtf8), C.Esperado);
  }
}

// Answers of megabytes made of what each pass used to take one step at a
// time: a run of blanks between tags, '&' without an end.
TEST(TextoXml, AjustesDeRespostasGrandesNumaPassagem) {
  // 8 MiB of blanks, used three times below: the runs touching a tag vanish, while the one between
  // "x" and "y" is content and must survive in full.
  const std::string Brancos(size_t{8} << 20, ' ');
  EXPECT_EQ(RemoveEspacosEntreTags("<a>" + Brancos + "x" + Brancos + "y" + Brancos + "</a>"),
            "<a>x" + Brancos + "y</a>");
  // None of these starts an entity, so all must be copied through, and the reference after them
  // must still be decoded.
  const std::string ESem(size_t{8} << 20, '&');
  EXPECT_EQ(DecodificaEntidadesHtml(ESem + "&#65;"), ESem + "A");
}

TEST(TextoXml, CodificaEntidadesHtmlVoltaPeloDecodificador) {
  const struct {
    const char* Texto;
    const char* Esperado;
  } Casos[] = {
      {"<a x=\"1\">P & 'Q'</a>", "&lt;a x=&quot;1&quot;&gt;P &amp; &#39;Q&#39;&lt;/a&gt;"},
      {"Ação É ÿ", "A&ccedil;&atilde;o &Eacute; &yuml;"},
      {"× € ✓ abc", "× € ✓ abc"},
      {"&amp;", "&amp;amp;"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(CodificaEntidadesHtml(C.Texto), C.Esperado);
    // Holds because "&" is always escaped: "&amp;" becomes "&amp;amp;", and one decoding step
    // gives it back. Characters such as "×" and "€" pass both ways unchanged.
    EXPECT_EQ(DecodificaEntidadesHtml(CodificaEntidadesHtml(C.Texto)), C.Texto);
  }
}

TEST(TextoXml, RemoveDeclaracaoXmlPrimeiraOuTodas) {
  const std::string D = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  // The first declaration need not open the text. With Todas on, only repeats identical to it go
  // as well, so the one without an encoding stays. A declaration that is never closed is left
  // alone.
  const struct {
    std::string Texto;
    bool Todas;
    std::string Esperado;
  } Casos[] = {
      {D + "<a/>", false, "<a/>"},
      {" " + D + "<a>" + D + "</a>", false, " <a>" + D + "</a>"},
      {D + "<a>" + D + "</a>", true, "<a></a>"},
      {D + "<a><?xml version=\"1.0\"?></a>", true, "<a><?xml version=\"1.0\"?></a>"},
      {"<a/>", true, "<a/>"},
      {"<?xml version=\"1.0\"<a/>", true, "<?xml version=\"1.0\"<a/>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto + (C.Todas ? " (todas)" : ""));
    EXPECT_EQ(RemoveDeclaracaoXml(C.Texto, C.Todas), C.Esperado);
  }
}
