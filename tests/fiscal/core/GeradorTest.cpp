/*
 * Drives the XML writer TGerador and compares the text and the alerts it gathers with what each
 * call must leave behind. Fields and groups are appended to the writer's XML text, while size and
 * content problems go to its alert list without stopping the writing. Open groups form a path that
 * the alerts quote, so the order of opening and closing calls shows in the results. Fields and
 * groups prepared beforehand are run beside the same calls given as plain arguments, and both must
 * agree. Options are set on a writer before its first write.
 */
#include "fiscal/core/Gerador.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fiscal/core/FormaCanonica.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"
#include "platform/base/Erros.h"

namespace {

// The element written and the alerts of one field on a fresh writer.
struct TResultado {
  std::string Xml;
  std::vector<std::string> Alertas;
};

// Each call has a writer of its own, so no open group, option or earlier alert reaches the result.
// With the id, tag and description fixed, an alert here starts with "TAG: ID:X01/campo(Campo)",
// the path between "TAG:" and "ID:" being empty.
TResultado Grava(TTipoCampoXml Tipo, int16_t Min, int16_t Max, int16_t Ocorrencias,
                 const TValorXml& Valor, bool ParseTexto = true) {
  TGerador G;
  G.GravaCampo(Tipo, "X01", "campo", Min, Max, Ocorrencias, Valor, "Campo", ParseTexto);
  return {G.ArquivoFormatoXML, G.ListaDeAlertas};
}

// One instant serves all the date and time forms. Its month, minute and second have one digit, so
// a missing leading zero would show.
const TDateTime DataHoraCampo = EncodeDate(2024, 5, 31) + EncodeTime(14, 5, 9, 0);

}  // namespace

TEST(Gerador, FormaDeCadaTipo) {
  // An unreadable number gives zero without an alert, and so does 3000000000 as ctInteiro, being
  // above the 32-bit limit of 2147483647. Decimals round half away from zero: 1.25 gives 1.3 and
  // -0.0005 gives -0.001. The text "2.675" gives 2.68, although the nearest double lies a little
  // below 2.675.
  const struct {
    const char* Nome;
    TTipoCampoXml Tipo;
    TValorXml Valor;
    const char* Xml;
  } Casos[] = {
      {"texto aparado", ctTexto, "  abc  ", "<campo>abc</campo>"},
      {"inteiro", ctInteiro, 42, "<campo>42</campo>"},
      {"inteiro de texto", ctInteiro, "17", "<campo>17</campo>"},
      {"inteiro de real inteiro", ctInteiro, 12.0, "<campo>12</campo>"},
      {"inteiro ilegível", ctInteiro, "12a", "<campo>0</campo>"},
      {"inteiro além de 32 bits", ctInteiro, int64_t{3000000000}, "<campo>0</campo>"},
      {"inteiro de 64 bits", ctInteiro64, int64_t{3000000000}, "<campo>3000000000</campo>"},
      {"data", ctData, DataHoraCampo, "<campo>2024-05-31</campo>"},
      {"data e hora", ctDataHora, DataHoraCampo, "<campo>2024-05-31T14:05:09</campo>"},
      {"hora", ctHora, DataHoraCampo, "<campo>14:05:09</campo>"},
      {"data compacta", ctDataCompacta, DataHoraCampo, "<campo>20240531</campo>"},
      {"hora compacta", ctHoraCompacta, DataHoraCampo, "<campo>140509</campo>"},
      {"data brasileira", ctDataBr, DataHoraCampo, "<campo>31/05/2024</campo>"},
      {"data e hora compactas", ctDataHoraCompacta, DataHoraCampo, "<campo>20240531140509</campo>"},
      {"lógico", ctLogico, true, "<campo>true</campo>"},
      {"lógico de texto", ctLogico, "False", "<campo>false</campo>"},
      {"dígitos", ctDigitos, " 0123 ", "<campo>0123</campo>"},
      {"decimal de 1", ctDecimal1, 1.25, "<campo>1.3</campo>"},
      {"decimal de 2", ctDecimal2, 1234.5, "<campo>1234.50</campo>"},
      {"decimal de 3", ctDecimal3, -0.0005, "<campo>-0.001</campo>"},
      {"decimal de 4", ctDecimal4, Currency::DeTexto("1.2345"), "<campo>1.2345</campo>"},
      {"decimal de 10", ctDecimal10, 0.1, "<campo>0.1000000000</campo>"},
      {"decimal de texto", ctDecimal2, "2.675", "<campo>2.68</campo>"},
      {"decimal ilegível", ctDecimal2, "x", "<campo>0.00</campo>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // The bounds are wide enough to raise no size alert: the longest content in the table, a date
    // and time, has 19 characters.
    const TResultado R = Grava(C.Tipo, 0, 20, 1, C.Valor);
    EXPECT_EQ(R.Xml, C.Xml);
    // The streamed operand is evaluated only when the expectation fails, that is, when the list
    // has a first alert to show.
    EXPECT_TRUE(R.Alertas.empty()) << R.Alertas.front();
  }
}

TEST(Gerador, TextoBrutoNaoEAparado) {
  // Blanks at both ends and the double one in the middle must all survive. The last argument turns
  // off the text preparation, which for ctTexto squeezes runs of blanks into one.
  EXPECT_EQ(Grava(ctTextoBruto, 0, 20, 1, " a  b ", false).Xml, "<campo> a  b </campo>");
}

TEST(Gerador, NumerosCompletadosComZerosAteOMinimo) {
  // The minimum is also the width to fill with zeros on the left.
  EXPECT_EQ(Grava(ctNumeroTexto, 8, 8, 1, "123").Xml, "<campo>00000123</campo>");
  EXPECT_EQ(Grava(ctInteiro, 2, 2, 1, 5).Xml, "<campo>05</campo>");
  // The separator doesn't count towards the width: 1.50 has three digits, so a minimum of six adds
  // three zeros and the text ends up seven characters long.
  EXPECT_EQ(Grava(ctDecimal2, 6, 15, 1, 1.5).Xml, "<campo>0001.50</campo>");
}

TEST(Gerador, UmaDataNaoVemDeTexto) {
  // Text isn't converted to a date, not even in the form the writer itself produces. The exception
  // separates this from an unreadable number, which is written as zero.
  EXPECT_THROW(Grava(ctData, 0, 10, 1, "2024-05-31"), EConvertError);
  EXPECT_THROW(Grava(ctLogico, 0, 10, 1, "talvez"), EConvertError);
}

TEST(Gerador, OpcionaisSemValorFicamDeFora) {
  // Ocorrencias 0 marks an optional field and 1 a mandatory one. Zero counts as no value for an
  // optional number, while a mandatory one is written. For ctDataHora the date part decides, so
  // 10:00 without a day is left out; for ctHora the time part does, so midnight of a real day is
  // left out too.
  const struct {
    const char* Nome;
    TTipoCampoXml Tipo;
    int16_t Min;
    int16_t Ocorrencias;
    TValorXml Valor;
    const char* Xml;
  } Casos[] = {
      {"inteiro 0 opcional", ctInteiro, 0, 0, 0, ""},
      {"inteiro 0 obrigatório", ctInteiro, 0, 1, 0, "<campo>0</campo>"},
      {"decimal 0 opcional", ctDecimal2, 1, 0, 0.0, ""},
      {"decimal 0 obrigatório", ctDecimal2, 1, 1, 0.0, "<campo>0.00</campo>"},
      {"texto vazio opcional", ctTexto, 0, 0, "", ""},
      {"texto vazio obrigatório", ctTexto, 0, 1, "", "<campo/>"},
      {"data zero opcional", ctData, 0, 0, 0.0, ""},
      {"data zero obrigatória", ctData, 0, 1, 0.0, "<campo/>"},
      {"data e hora sem data", ctDataHora, 0, 0, EncodeTime(10, 0, 0, 0), ""},
      {"hora zero opcional", ctHora, 0, 0, DataHoraCampo - EncodeTime(14, 5, 9, 0), ""},
      {"nada dado a um texto", ctTexto, 0, 0, TValorXml(), ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const TResultado R = Grava(C.Tipo, C.Min, 20, C.Ocorrencias, C.Valor);
    EXPECT_EQ(R.Xml, C.Xml);
    // Even the mandatory fields left empty raise nothing here, since their minimum is 0; with a
    // minimum of 2 or 10, the next test gets the alert for a missing value.
    EXPECT_TRUE(R.Alertas.empty());
  }
}

TEST(Gerador, TextosDosAlertas) {
  // One character more than the maximum of 60 used with it.
  const std::string Longo(61, 'x');
  // The size is counted in characters of the value given, not in bytes: "Ação" takes six bytes in
  // UTF-8 and fits a maximum of 4. A stray byte counts as one, so two accented letters, an x and
  // \xFF make four and pass a maximum of 3, though only "eex" is written. The alert quotes the
  // value as it came, accents included. The separator of a decimal isn't counted, so 123456.00
  // fits in 8.
  const struct {
    const char* Nome;
    TTipoCampoXml Tipo;
    int16_t Min, Max, Ocorrencias;
    TValorXml Valor;
    std::vector<std::string> Alertas;
    const char* Xml;
  } Casos[] = {
      {"obrigatório vazio",
       ctTexto,
       2,
       60,
       1,
       "",
       {"TAG: ID:X01/campo(Campo) - Nenhum valor informado."},
       "<campo/>"},
      {"curto",
       ctTexto,
       4,
       60,
       1,
       "abc",
       {"TAG: ID:X01/campo(Campo) - Tamanho menor que o mínimo permitido [abc]."},
       "<campo>abc</campo>"},
      {"longo",
       ctTexto,
       1,
       60,
       1,
       Longo,
       {"TAG: ID:X01/campo(Campo) - Tamanho maior que o máximo permitido [" + Longo + "]."},
       nullptr},
      {"data obrigatória sem valor",
       ctData,
       10,
       10,
       1,
       0.0,
       {"TAG: ID:X01/campo(Campo) - Nenhum valor informado."},
       "<campo/>"},
      {"dígitos vazios opcionais",
       ctDigitos,
       0,
       10,
       0,
       "",
       {"TAG: ID:X01/campo(Campo) - Conteúdo inválido."},
       ""},
      {"dígitos com letra",
       ctDigitos,
       1,
       15,
       1,
       "12A",
       {"TAG: ID:X01/campo(Campo) - Conteúdo inválido."},
       "<campo>12A</campo>"},
      {"decimal longo",
       ctDecimal2,
       1,
       5,
       1,
       123456.0,
       {"TAG: ID:X01/campo(Campo) - Tamanho maior que o máximo permitido [123456]."},
       "<campo>123456.00</campo>"},
      {"decimal no limite", ctDecimal2, 1, 8, 1, 123456.0, {}, "<campo>123456.00</campo>"},
      {"acentos contam um caractere cada", ctTexto, 1, 4, 1, "Ação", {}, "<campo>Acao</campo>"},
      {"acentos e bytes soltos além do máximo",
       ctTexto,
       1,
       3,
       1,
       "é\xC3\xA9x\xFF",
       {"TAG: ID:X01/campo(Campo) - Tamanho maior que o máximo permitido [é\xC3\xA9x\xFF]."},
       "<campo>eex</campo>"},
      {"acento entre os últimos bytes, no limite",
       ctTexto,
       1,
       14,
       1,
       "Fornecedor São",
       {},
       "<campo>Fornecedor Sao</campo>"},
      {"sem acento, além do limite",
       ctTexto,
       1,
       14,
       1,
       "Fornecedor Sao!",
       {"TAG: ID:X01/campo(Campo) - Tamanho maior que o máximo permitido [Fornecedor Sao!]."},
       "<campo>Fornecedor Sao!</campo>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const TResultado R = Grava(C.Tipo, C.Min, C.Max, C.Ocorrencias, C.Valor);
    EXPECT_EQ(R.Alertas, C.Alertas);
    // A null Xml means that the case checks its alerts alone.
    if (C.Xml) {
      EXPECT_EQ(R.Xml, C.Xml);
    }
  }
}

TEST(Gerador, EscapaOsTextos) {
  // ParseTexto removes accents and squeezes blanks; the signs are escaped with or without it. A
  // CDATA section is the exception, as its content must reach the XML unchanged.
  const struct {
    const char* Nome;
    const char* Valor;
    bool ParseTexto;
    const char* Xml;
  } Casos[] = {
      {"texto livre", "A & B", true, "<campo>A &amp; B</campo>"},
      {"sinais", "<x> \"y\" 'z'", true, "<campo>&lt;x&gt; &quot;y&quot; &#39;z&#39;</campo>"},
      {"sem preparo, escapado", "a<b & c  d", false, "<campo>a&lt;b &amp; c  d</campo>"},
      {"sem preparo, acentos mantidos", "Ação", false, "<campo>Ação</campo>"},
      {"preparado, sem acentos", "Ação   já", true, "<campo>Acao ja</campo>"},
      {"CDATA como está", "<![CDATA[a=1&b=<2>]]>", false, "<campo><![CDATA[a=1&b=<2>]]></campo>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(Grava(ctTexto, 0, 60, 1, C.Valor, C.ParseTexto).Xml, C.Xml);
  }
  TGerador Pronto;
  // GravaTexto takes text that is already XML and appends it as it is. Escaping it again would
  // turn &amp; into &amp;amp; and the tags into plain text.
  Pronto.GravaTexto("<protNFe><xMotivo>A &amp; B</xMotivo></protNFe>");
  EXPECT_EQ(Pronto.ArquivoFormatoXML, "<protNFe><xMotivo>A &amp; B</xMotivo></protNFe>");
  // The size is that of the text before escaping.
  EXPECT_TRUE(Grava(ctTexto, 5, 5, 1, "A & B").Alertas.empty());
  // "A & B" has five characters and grows to nine once escaped, so the pair of bounds, 5 accepted
  // and 4 exceeded, shows which length is measured.
  EXPECT_EQ(Grava(ctTexto, 1, 4, 1, "A & B").Alertas.size(), 1u);
}

TEST(Gerador, OpcoesDeDecimais) {
  TGerador G;
  // Decimals are suppressed only when they are all zero: 1234.0 becomes 1234, while 1234.5 keeps
  // both places. The size is taken after that, so the four digits left fit the maximum of 4 with
  // no alert.
  G.Opcoes.SuprimirDecimais = true;
  G.GravaCampo(ctDecimal2, "X01", "a", 1, 4, 1, 1234.0);
  G.GravaCampo(ctDecimal2, "X02", "b", 1, 15, 1, 1234.5);
  EXPECT_EQ(G.ArquivoFormatoXML, "<a>1234</a><b>1234.50</b>");
  EXPECT_TRUE(G.ListaDeAlertas.empty());

  TGerador V;
  V.Opcoes.DecimalChar = ',';
  V.GravaCampo(ctDecimal1, "X01", "a", 1, 5, 1, 1.5);
  EXPECT_EQ(V.ArquivoFormatoXML, "<a>1,5</a>");
}

// Fields at the edges of what is written straight after the opening tag
// (tags of up to 64 bytes, texts of up to 148 bytes, amounts of up to 18
// digits with a plain separator) are written as any other.
TEST(Gerador, CamposNasBordasDaEscritaDireta) {
  const std::string Tag64(64, 't'), Tag65(65, 't');
  // Builds the expected element for N ampersands. Each one grows from one byte to five, so 148 of
  // them need 740 bytes of content.
  const auto Entidades = [](size_t N) {
    std::string Xml;
    for (size_t I = 0; I < N; ++I) Xml += "&amp;";
    return "<campo>" + Xml + "</campo>";
  };
  // A Currency counts ten-thousandths in 64 bits, so one unit is 0.0001 and INT64_MAX has 19
  // digits, one more than the direct path takes. INT64_MIN has no positive counterpart in 64 bits,
  // so its sign can't simply be flipped. -49 units, or -0.0049, round to zero and must lose the
  // minus sign; 9.95 at one place carries into a new digit, 10.0. An ampersand as separator has to
  // be escaped like any other text.
  const struct {
    const char* Nome;
    TTipoCampoXml Tipo;
    std::string Tag;
    TValorXml Valor;
    char DecimalChar;
    std::string Xml;
  } Casos[] = {
      {"tag de 64", ctInteiro, Tag64, 7, '.', "<" + Tag64 + ">7</" + Tag64 + ">"},
      {"tag de 65", ctInteiro, Tag65, 7, '.', "<" + Tag65 + ">7</" + Tag65 + ">"},
      {"texto de 148 entidades", ctTexto, "campo", std::string(148, '&'), '.', Entidades(148)},
      {"texto de 149 entidades", ctTexto, "campo", std::string(149, '&'), '.', Entidades(149)},
      {"vírgula", ctDecimal2, "v", Currency::DeTexto("1.5"), ',', "<v>1,50</v>"},
      {"separador escapado", ctDecimal2, "v", Currency::DeTexto("1.5"), '&', "<v>1&amp;50</v>"},
      {"18 dígitos", ctDecimal4, "v", Currency::DeUnidades(999999999999999999), '.',
       "<v>99999999999999.9999</v>"},
      {"o maior valor", ctDecimal4, "v", Currency::DeUnidades(INT64_MAX), '.',
       "<v>922337203685477.5807</v>"},
      {"o menor valor", ctDecimal2, "v", Currency::DeUnidades(INT64_MIN), '.',
       "<v>-922337203685477.58</v>"},
      {"abaixo de um", ctDecimal2, "v", Currency::DeTexto("0.05"), '.', "<v>0.05</v>"},
      {"negativo que arredonda a zero", ctDecimal2, "v", Currency::DeUnidades(-49), '.',
       "<v>0.00</v>"},
      {"arredondado à dezena", ctDecimal1, "v", Currency::DeTexto("9.95"), '.', "<v>10.0</v>"},
      {"oito casas", ctDecimal8, "v", Currency::DeTexto("-1.5"), ',', "<v>-1,50000000</v>"},
      {"dez casas", ctDecimal10, "v", Currency::DeUnidades(1), '.', "<v>0.0001000000</v>"},
      {"só dígitos", ctDigitos, "d", "0012", '.', "<d>0012</d>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TGerador G;
    G.Opcoes.DecimalChar = C.DecimalChar;
    // The limits of 0 and 200 leave room for the 149 characters of the longest value, so a size
    // alert can't blur the comparison.
    G.GravaCampo(C.Tipo, "X01", C.Tag, 0, 200, 1, C.Valor, "Campo");
    EXPECT_EQ(G.ArquivoFormatoXML, C.Xml);
    EXPECT_TRUE(G.ListaDeAlertas.empty());
  }
}

// A field prepared once writes what the same call with its arguments
// writes, whatever the writer's options.
TEST(Gerador, CampoPreparadoComoOsArgumentos) {
  // Being constexpr, the field is prepared while compiling, and the assertion below stops the
  // build if that preparation changes. Nome is 5 because the blanks around " vProd " are left out
  // of the name's length.
  static constexpr TCampoXml Constante(ctDecimal2, "W07", " vProd ", 1, 15, 1, "Valor");
  static_assert(Constante.Direto && Constante.Nome == 5);
  // A closing tag is three bytes longer than its name and an opening one two, so names of 13 and
  // 14 letters give tags of exactly 16 bytes. The other pair does the same job for longer names.
  const std::string Tag13(13, 't'), Tag14(14, 't'), Tag45(45, 't'), Tag46(46, 't');
  // The rows hold no expected text: the call with plain arguments is the reference, and the other
  // tests fix the texts themselves. Rows come in pairs around a limit, as "ãé", with four bytes
  // but two letters, against a minimum of 3, and "ãéí", which meets it. The time rows sit a
  // fraction of a millisecond before a change: 86399999.6 ms rounds to 86400000, a whole day, so
  // the date must move as well. DecimalChar comes last with a default, so that a row may omit it.
  const struct {
    const char* Nome;
    TTipoCampoXml Tipo;
    std::string Tag;
    int16_t Min, Max, Ocorrencias;
    TValorXml Valor;
    bool SuprimirDecimais, Prefixo, Identar;
    char DecimalChar = '.';
  } Casos[] = {
      {"texto", ctTexto, "xNome", 2, 60, 1, "Comércio & Cia", false, false, false},
      {"tag com brancos", ctInteiro, " nItem ", 1, 3, 1, 7, false, false, false},
      {"tag de 45", ctInteiro, Tag45, 1, 3, 1, 7, false, false, false},
      {"tag de 46", ctInteiro, Tag46, 1, 3, 1, 7, false, false, false},
      {"vazio resumido", ctTexto, "a", 1, 5, 1, "", false, false, false},
      {"opcional vazio", ctTexto, "a", 1, 5, 0, " ", false, false, false},
      {"nunca", ctTexto, "a", 1, 5, -1, "x", false, false, false},
      {"longo demais", ctTexto, "a", 1, 3, 1, "abcd", false, false, false},
      {"número preenchido", ctNumeroTexto, "n", 4, 6, 1, "12", false, false, false},
      {"decimal suprimido", ctDecimal2, "v", 1, 4, 1, Currency::DeTexto("12"), true, false, false},
      {"decimal com folga", ctDecimal2, "v", 1, 4, 1, Currency::DeTexto("12"), false, false, false},
      {"prefixo", ctData, "d", 10, 10, 1, EncodeDate(2024, 5, 31), false, true, false},
      {"identado", ctDigitos, "CNPJ", 14, 14, 1, "1234567800019x", false, false, true},
      {"texto acentuado no máximo", ctTexto, "x", 1, 4, 1, " ação ", false, false, false},
      {"texto de um número", ctTexto, "x", 1, 5, 1, 42, false, false, false},
      {"dígitos com brancos", ctDigitos, "d", 3, 3, 1, " 123 ", false, false, false},
      {"dígitos com letra", ctDigitos, "d", 1, 5, 1, "12a", false, false, false},
      {"dígitos curtos", ctDigitos, "d", 4, 4, 1, "123", false, false, false},
      {"inteiro negativo no máximo", ctInteiro, "n", 1, 3, 1, -12, false, false, false},
      {"inteiro acima do máximo", ctInteiro, "n", 1, 3, 1, 1000, false, false, false},
      {"inteiro além de 32 bits", ctInteiro, "n", 1, 15, 1, int64_t{1} << 40, false, false, false},
      {"inteiro de 64 bits", ctInteiro64, "n", 1, 20, 1, INT64_MIN, false, false, false},
      {"inteiro em texto", ctInteiro, "n", 1, 3, 1, " 42 ", false, false, false},
      {"inteiro zero opcional", ctInteiro, "n", 1, 3, 0, 0, false, false, false},
      {"quantia zero opcional", ctDecimal2, "v", 1, 15, 0, Currency{}, false, false, false},
      {"quantia com vírgula", ctDecimal3, "v", 1, 15, 1, Currency::DeTexto("-2.5"), false, false,
       false, ','},
      {"quantia em real", ctDecimal2, "v", 1, 15, 1, 2.5, false, false, false},
      {"data vazia", ctData, "d", 10, 10, 1, 0.0, false, false, false},
      {"hora vazia opcional", ctHora, "h", 8, 8, 0, 45000.0, false, false, false},
      {"data e hora arredondada", ctDataHoraCompacta, "d", 14, 14, 1,
       EncodeDate(2024, 12, 31) + EncodeTime(23, 59, 59, 999), false, false, false},
      {"data de uma quantia", ctDataBr, "d", 10, 10, 1, Currency::DeTexto("45000.5"), false,
       false, false},
      {"tag de 13", ctInteiro, Tag13, 1, 3, 1, 7, false, false, false},
      {"tag de 14", ctInteiro, Tag14, 1, 3, 1, 7, false, false, false},
      {"texto longo", ctTexto, "x", 1, 3000, 1, std::string(2000, '&') + "ç", false, false, false},
      {"texto curto no máximo com brancos", ctTexto, "x", 1, 3, 1, " abc", false, false, false},
      {"texto curto acentuado no máximo", ctTexto, "x", 1, 4, 1, "ação", false, false, false},
      {"texto curto acentuado acima do máximo", ctTexto, "x", 1, 3, 1, "ação", false, false,
       false},
      {"texto curto de bytes no mínimo e letras abaixo dele", ctTexto, "x", 3, 10, 1, "ãé", false,
       false, false},
      {"texto curto de letras no mínimo", ctTexto, "x", 3, 10, 1, "ãéí", false, false, false},
      {"texto de 64 bytes", ctTexto, "x", 1, 64, 1, std::string(62, 'a') + "é", false, false,
       false},
      {"texto de 65 bytes", ctTexto, "x", 1, 64, 1, std::string(63, 'a') + "é", false, false,
       false},
      {"dígitos longos", ctDigitos, "d", 1, 60, 1, std::string(44, '7'), false, false, false},
      {"dígitos com letra no fim", ctDigitos, "d", 1, 20, 1, "12345678a0123", false, false, false},
      {"dígitos com letra em sete", ctDigitos, "d", 1, 20, 1, "1234x67", false, false, false},
      {"quantia de 1 casa", ctDecimal1, "v", 1, 15, 1, Currency::DeTexto("0.96"), false, false,
       false},
      {"quantia de 3 casas", ctDecimal3, "v", 1, 15, 1, Currency::DeTexto("-1234.5675"), false,
       false, false},
      {"quantia de 10 casas", ctDecimal10, "v", 1, 20, 1, Currency::DeUnidades(-1), false, false,
       false},
      {"quantia além de 32 bits", ctDecimal2, "v", 1, 20, 1,
       Currency::DeTexto("98765432109.995"), false, false, false},
      {"quantia inteira suprimida", ctDecimal4, "v", 1, 20, 1, Currency::DeTexto("-7"), true,
       false, false},
      {"hora arredondada ao minuto", ctHora, "h", 8, 8, 1,
       45443.0 + EncodeTime(10, 0, 59, 999) + 0.6 / 86400000.0, false, false, false},
      {"data e hora à meia-noite seguinte", ctDataHora, "d", 19, 19, 1,
       EncodeDate(2024, 12, 31) + 86399999.6 / 86400000.0, false, false, false},
      {"data antes de 1899", ctDataHora, "d", 19, 19, 1, -1.25, false, false, false},
      {"data além do ordinário", ctData, "d", 1, 30, 1, 2e15, false, false, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TGerador Argumentos, Preparado;
    // Both writers get the same options before anything is written. The open group gives the
    // alerts a path to quote and, when indenting, puts the field one level down.
    for (TGerador* G : {&Argumentos, &Preparado}) {
      G->Opcoes.SuprimirDecimais = C.SuprimirDecimais;
      G->Opcoes.DecimalChar = C.DecimalChar;
      G->Opcoes.IdentarXML = C.Identar;
      if (C.Prefixo) G->Prefixo = "ns1:";
      G->GravaGrupo("ide");
    }
    Argumentos.GravaCampo(C.Tipo, "X01", C.Tag, C.Min, C.Max, C.Ocorrencias, C.Valor, "Campo");
    // Type, id, tag, limits and occurrences belong to the prepared field; the value alone is given
    // at the moment of writing.
    Preparado.GravaCampo(TCampoXml(C.Tipo, "X01", C.Tag, C.Min, C.Max, C.Ocorrencias, "Campo"),
                         C.Valor);
    EXPECT_EQ(Preparado.ArquivoFormatoXML, Argumentos.ArquivoFormatoXML);
    // The alerts must match too, in text and order, since a prepared field could write the right
    // element and still miss a size or content problem.
    EXPECT_EQ(Preparado.ListaDeAlertas, Argumentos.ListaDeAlertas);
  }
  TGerador G;
  G.GravaCampo(Constante, Currency::DeTexto("1.5"));
  EXPECT_EQ(G.ArquivoFormatoXML, "<vProd>1.50</vProd>");
}

TEST(Gerador, FormasDoElementoVazioEAtributo) {
  TGerador G;
  // With the short form turned off, an empty mandatory element is written as an opening and a
  // closing tag instead of <a/>.
  G.Opcoes.TagVaziaNoFormatoResumido = false;
  G.GravaCampo(ctTexto, "X01", " a ", 0, 5, 1, "");
  // The attribute text goes into the opening tag alone, with its outer blanks reduced to the one
  // that separates it from the name. The 7 is still filled up to the minimum of 3.
  G.GravaCampo(ctInteiro, "X02", "b", 3, 3, 1, 7, "", true, " nItem=\"1\" ");
  // Ocorrencias -1 keeps the field out even though it has a value.
  G.GravaCampo(ctTexto, "X03", "c", 0, 5, -1, "nunca");
  EXPECT_EQ(G.ArquivoFormatoXML, "<a></a><b nItem=\"1\">007</b>");
}

TEST(Gerador, SomenteValidarNaoEscreve) {
  TGerador G;
  // Validation goes through the same calls and leaves the XML empty. Groups still enter the path,
  // which is why the alert names <emit>, and its parentheses are empty because no description was
  // given.
  G.Opcoes.SomenteValidar = true;
  G.GravaGrupo("emit");
  G.GravaCampo(ctTexto, "C03", "xNome", 2, 60, 1, "");
  G.GravaCampo(ctTexto, "C04", "xFant", 1, 60, 0, "Loja");
  G.GravaGrupo("/emit");
  EXPECT_EQ(G.ArquivoFormatoXML, "");
  EXPECT_EQ(G.ListaDeAlertas,
            std::vector<std::string>{"TAG:<emit> ID:C03/xNome() - Nenhum valor informado."});
}

TEST(Gerador, CnpjOuCpf) {
  // The number of digits picks the element: up to eleven make a CPF, more make a CNPJ, and zeros
  // are then added on the left if asked, so "191" becomes 00000000191. An empty mandatory document
  // becomes a CNPJ of fourteen zeros, written with an alert, and an empty optional one writes
  // nothing. Twelve digits left unfilled raise a second alert, under the two ids joined. A
  // document with wrong check digits is still written.
  const struct {
    const char* Nome;
    const char* Documento;
    bool Obrigatorio, PreencherZeros;
    const char* Xml;
    std::vector<std::string> Alertas;
  } Casos[] = {
      {"CPF formatado", "123.456.789-09", true, true, "<CPF>12345678909</CPF>", {}},
      {"CPF curto completado", "191", true, true, "<CPF>00000000191</CPF>", {}},
      {"CNPJ", "11.222.333/0001-81", true, true, "<CNPJ>11222333000181</CNPJ>", {}},
      {"13 dígitos completados",
       "1222333000181",
       true,
       true,
       "<CNPJ>01222333000181</CNPJ>",
       {"TAG: ID:A05/CNPJ(CNPJ) - Conteúdo inválido."}},
      {"12 dígitos sem completar",
       "112223330001",
       true,
       false,
       "<CNPJ>112223330001</CNPJ>",
       {"TAG: ID:A05/CNPJ(CNPJ) - Conteúdo inválido.",
        "TAG: ID:A05-A06/CNPJ-CPF(CNPJ/CPF) - Conteúdo inválido."}},
      {"CPF errado",
       "12345678900",
       true,
       true,
       "<CPF>12345678900</CPF>",
       {"TAG: ID:A06/CPF(CPF) - Conteúdo inválido."}},
      {"vazio obrigatório",
       "",
       true,
       true,
       "<CNPJ>00000000000000</CNPJ>",
       {"TAG: ID:A05/CNPJ(CNPJ) - Conteúdo inválido."}},
      {"vazio opcional", "", false, true, "", {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TGerador G;
    G.GravaCnpjCpf("A05", "A06", C.Documento, C.Obrigatorio, C.PreencherZeros);
    EXPECT_EQ(G.ArquivoFormatoXML, C.Xml);
    EXPECT_EQ(G.ListaDeAlertas, C.Alertas);
  }
}

TEST(Gerador, CnpjDeQuemEstaNoBrasil) {
  TGerador G;
  G.GravaCnpj("E02", "11.222.333/0001-81", 1058, true);
  // With this third argument an empty CNPJ is accepted: the element is written empty and no alert
  // follows, although the last argument is the same as in the call above.
  G.GravaCnpj("E02", "", 2496, true);
  EXPECT_EQ(G.ArquivoFormatoXML, "<CNPJ>11222333000181</CNPJ><CNPJ/>");
  EXPECT_TRUE(G.ListaDeAlertas.empty());

  TGerador Curto;
  // Thirteen digits aren't filled up to fourteen here, unlike in GravaCnpjCpf when zeros are asked
  // for. Two alerts result, the size first and the content after it, and the comparison depends on
  // that order.
  Curto.GravaCnpj("E02", "1122233300018", 1058, true);
  EXPECT_EQ(
      Curto.ListaDeAlertas,
      (std::vector<std::string>{
          "TAG: ID:E02/CNPJ(CNPJ(MF)) - Tamanho menor que o mínimo permitido [1122233300018].",
          "TAG: ID:E02/CNPJ(CNPJ(MF)) - Conteúdo inválido."}));
}

TEST(Gerador, CaminhoDosGruposNosAlertas) {
  TGerador G;
  // Names between bars stay out of the path, so the alerts start at <emit> and not at <NFe>. The
  // match is on the name, without the attributes that both groups carry.
  G.TagsSemNivel = "|NFe|infNFe|";
  G.GravaGrupo("NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
  G.GravaGrupo("infNFe versao=\"4.00\" Id=\"NFe1\"");
  G.GravaGrupo("emit", "C01");
  G.GravaCampo(ctTexto, "C03", "xNome", 2, 60, 1, "", "Razão Social ou Nome");
  G.GravaGrupo("/emit");
  G.GravaGrupo("det nItem=\"1\"");
  G.GravaGrupo("prod");
  G.GravaCampo(ctTexto, "I04", "xProd", 1, 120, 1, "", "Descrição do produto");
  G.GravaGrupo("/prod");
  G.GravaGrupo("/det");
  G.GravaGrupo("total");
  // A group that closes itself never enters the path. If it did, nothing would take it out again
  // and the path checked below would not be empty.
  G.GravaGrupo("CanonicalizationMethod Algorithm=\"x\"/");
  // A negative amount counts as a value even in an optional field, and it raises no alert.
  G.GravaCampo(ctDecimal2, "W16", "vNF", 1, 15, 0, -1.0, "Valor total");
  G.GravaGrupo("/total");
  EXPECT_EQ(G.ListaDeAlertas,
            (std::vector<std::string>{
                "TAG:<emit> ID:C03/xNome(Razão Social ou Nome) - Nenhum valor informado.",
                "TAG:<det nItem=\"1\"><prod> ID:I04/xProd(Descrição do produto) - Nenhum valor "
                "informado."}));
  // The path is empty although NFe and infNFe were not closed, because neither was ever put in it.
  EXPECT_EQ(G.CaminhoTags(), "");

  // A group with attributes leaves the path when it closes.
  G.GravaGrupo("consStatServ versao=\"4.00\"");
  G.GravaGrupo("/consStatServ");
  EXPECT_EQ(G.CaminhoTags(), "");
}

// Which open group a closing tag takes out of the path, wherever it stands.
TEST(Gerador, CaminhoAoFecharGrupos) {
  // The path behaves as one text of tags. A closing name takes out its exact tag first, or else
  // the first one with attributes, and what was opened later stays: closing b in a, b, c leaves
  // <a><c>. Names starting with "det" differ, cutting everything from the first "<det" on. Signs
  // inside an attribute are found like real tags, so closing ide turns <a b="<ide>"> into <a
  // b="">. A closing name that isn't in the path changes nothing.
  const struct {
    const char* Nome;
    std::vector<std::string> Grupos;
    const char* Caminho;
  } Casos[] = {
      {"fora do topo", {"NFe", "infNFe", "ide", "/infNFe"}, "<NFe><ide>"},
      {"det corta o que contém", {"det nItem=\"1\"", "prod", "imposto", "/det"}, ""},
      {"det... corta no primeiro det", {"a", "detPag", "b", "/detPag"}, "<a>"},
      {"o nome exato antes do com atributos", {"ide b=\"2\"", "ide", "/ide"}, "<ide b=\"2\">"},
      {"o primeiro de dois iguais", {"ide", "ide", "/ide"}, "<ide>"},
      {"o primeiro com atributos", {"ide b=\"1\"", "x", "ide b=\"2\"", "/ide"}, "<x><ide b=\"2\">"},
      {"autofechado e desconhecido", {"a", "x/", "/x"}, "<a>"},
      {"um prefixo de det não é det", {"a", "/de"}, "<a>"},
      {"sinal de tag num atributo", {"a b=\"<ide>\"", "/ide"}, "<a b=\"\">"},
      {"> num atributo", {"a c=\">\"", "b", "/a"}, "\"><b>"},
      {"depois de um sinal de tag", {"a b=\"<ide>\"", "/a", "c", "d", "/c"}, "\"><d>"},
      {"do meio, os de depois mantidos", {"a", "b", "c", "/b", "d", "/c"}, "<a><d>"},
      {"sem sinal depois de esvaziado", {"a<b", "/a<b", "x", "y", "/x"}, "<y>"},
      {"det depois de outros", {"a", "b", "det nItem=\"1\"", "prod", "/det", "/b"}, "<a>"},
      {"grupo sem nome", {"a", "", "/"}, "<a>"},
      {"nome longo", {"a", std::string(300, 'n'), "b", "/" + std::string(300, 'n')}, "<a><b>"},
      {"sem nome e sem '>' depois, no início", {" t /<", "/", "/"}, "< t /"},
      {"sem nome e sem '>' depois, adiante", {"a", " b<", "/", "/"}, "<a>"},
      {"nomes de oito bytes ou mais", {"abcdefgh", "abcdefghi", "abcdefgh i", "/abcdefgh"}, "<abcdefghi><abcdefgh i>"},
      {"mais de dezesseis abertos",
       {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r",
        "/c", "/r", "s"},
       "<a><b><d><e><f><g><h><i><j><k><l><m><n><o><p><q><s>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TGerador G, Preparado;
    for (const std::string& Grupo : C.Grupos) {
      G.GravaGrupo(Grupo);
      // A prepared group is made from the name without its slash; whether it opens or closes is
      // told by the method called.
      if (Grupo.starts_with('/'))
        Preparado.FechaGrupo(TGrupoXml(std::string_view(Grupo).substr(1)));
      else
        Preparado.GravaGrupo(TGrupoXml(Grupo));
    }
    // The path is compared with a literal for both writers, while the XML is only compared between
    // the two.
    EXPECT_EQ(G.CaminhoTags(), C.Caminho);
    EXPECT_EQ(Preparado.CaminhoTags(), C.Caminho);
    EXPECT_EQ(Preparado.ArquivoFormatoXML, G.ArquivoFormatoXML);
  }
}

// A group's tags of every length are written whole where the text ends,
// prepared or not, after a text of any length.
TEST(Gerador, TagsDeGrupoDeCadaTamanho) {
  // An opening tag is two bytes longer than its name and a closing one three. So 13 and 14 give
  // tags of 16 bytes, 30 and 62 opening tags of 32 and 64, and 125 and 126 tags of 128, with
  // neighbouring lengths beside them. Eleven names after five starting texts make 55 combinations.
  for (const size_t Nome : {1, 13, 14, 15, 30, 31, 62, 63, 125, 126, 200})
    for (const size_t Antes : {0, 1, 15, 16, 100}) {
      SCOPED_TRACE(std::to_string(Nome) + " depois de " + std::to_string(Antes));
      const std::string Texto(Nome, 'g'), Inicio(Antes, 'x');
      const std::string Esperado = Inicio + "<" + Texto + "></" + Texto + ">";
      TGerador G, Preparado;
      // The writer appends to whatever its XML text already holds, so filling the text by hand
      // moves the place where the tag starts.
      G.ArquivoFormatoXML = Preparado.ArquivoFormatoXML = Inicio;
      G.GravaGrupo(Texto);
      G.GravaGrupo("/" + Texto);
      // One prepared group serves both the opening and the closing tag.
      const TGrupoXml Grupo(Texto);
      Preparado.GravaGrupo(Grupo);
      EXPECT_EQ(Preparado.CaminhoTags(), "<" + Texto + ">");
      Preparado.FechaGrupo(Grupo);
      EXPECT_EQ(G.ArquivoFormatoXML, Esperado);
      EXPECT_EQ(Preparado.ArquivoFormatoXML, Esperado);
      EXPECT_EQ(Preparado.CaminhoTags(), "");
    }
}

// A prepared group writes and follows what its text does, under every
// option that changes a group.
TEST(Gerador, GrupoPreparadoComoOTexto) {
  // Preparation at compile time already splits the name, three letters here, from the attributes.
  // The closing tag is kept ready without them.
  static constexpr TGrupoXml Det("det nItem=\"1\"");
  static_assert(Det.Direto && Det.Nome == 3 && std::string_view(Det.Fechamento) == "</det>");
  const struct {
    const char* Nome;
    // Applied to both writers before the first step, so that any difference comes from the form of
    // the call and not from the options.
    std::function<void(TGerador&)> Prepara;
  } Casos[] = {
      {"sem opções", [](TGerador&) {}},
      {"prefixo", [](TGerador& G) { G.Prefixo = "ns1:"; }},
      {"fora do nível", [](TGerador& G) { G.TagsSemNivel = "|ide|det|"; }},
      {"identado", [](TGerador& G) { G.Opcoes.IdentarXML = true; }},
      {"sem identação",
       [](TGerador& G) {
         G.Opcoes.IdentarXML = true;
         G.TagsSemIdentacao = "|det|";
       }},
      {"só validar", [](TGerador& G) { G.Opcoes.SomenteValidar = true; }},
      {"layout de texto",
       [](TGerador& G) { G.LayoutArquivoTXT = {"<B01>|nItem\u00A8|cUF\u00A8", "<H01>|nItem\u00A8"}; }},
  };
  // The steps nest as in a real document and add the odd cases: a closing tag with an id, a group
  // that closes itself and a sign inside an attribute. An empty Texto isn't a group; it marks the
  // place where a field is written.
  const struct {
    std::string Texto;
    const char* Id;
  } Passos[] = {
      {"NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"", ""},
      {"infNFe versao=\"4.00\" Id=\"NFe35240512345678000195550010000000011000000013\"", ""},
      {"ide", "B01"},
      {"", "campo"},
      {"/ide", ""},
      {"det nItem=\"1\"", "H01"},
      {"prod", ""},
      {"x/", ""},
      {"/prod", ""},
      {"/det", ""},
      {"/infNFe", "W01"},
      {"g a=\"<\"", ""},
      {"/g", ""},
      {"/NFe", ""},
  };
  for (const auto& C : Casos)
    for (const bool Seguido : {false, true}) {
      SCOPED_TRACE(std::string(C.Nome) + (Seguido ? ", seguido" : ""));
      TGerador G, Preparado;
      // Each writer feeds a canonical form of its own, since the form gathers what is written and
      // sharing one would mix both documents. The writers keep just a pointer, so the forms are
      // declared here, where they last through all the steps.
      TFormaCanonica Forma("NFe", "infNFe", dgstSHA256), FormaPreparado("NFe", "infNFe", dgstSHA256);
      C.Prepara(G);
      C.Prepara(Preparado);
      if (Seguido) {
        G.FormaCanonica = &Forma;
        Preparado.FormaCanonica = &FormaPreparado;
      }
      for (const auto& P : Passos) {
        if (P.Texto.empty()) {
          // The field goes in the same way to both writers, so that the groups after it are
          // compared with content already inside ide.
          for (TGerador* Um : {&G, &Preparado})
            Um->GravaCampo(ctTexto, "B02", "xNome", 2, 60, 1, "Loja", "Nome");
          continue;
        }
        G.GravaGrupo(P.Texto, P.Id);
        if (P.Texto.starts_with('/'))
          Preparado.FechaGrupo(TGrupoXml(std::string_view(P.Texto).substr(1)), P.Id);
        else
          Preparado.GravaGrupo(TGrupoXml(P.Texto), P.Id);
        // State is compared after each step and the first difference ends the whole test, since
        // the steps after it would only repeat the same failure. The streamed text names the step.
        ASSERT_EQ(Preparado.CaminhoTags(), G.CaminhoTags()) << P.Texto;
        ASSERT_EQ(Preparado.IDNivel, G.IDNivel) << P.Texto;
        ASSERT_EQ(Preparado.Opcoes.NivelAtual, G.Opcoes.NivelAtual) << P.Texto;
      }
      EXPECT_EQ(Preparado.ArquivoFormatoXML, G.ArquivoFormatoXML);
      EXPECT_EQ(Preparado.ArquivoFormatoTXT, G.ArquivoFormatoTXT);
      EXPECT_EQ(Preparado.ListaDeAlertas, G.ListaDeAlertas);
      // Whether an element was followed must agree first. Only then are the digests compared, so a
      // run in which the form followed nothing doesn't ask for one.
      EXPECT_EQ(FormaPreparado.ElementoSeguido(), Forma.ElementoSeguido());
      if (Forma.ElementoSeguido()) {
        EXPECT_EQ(FormaPreparado.Resumo(), Forma.Resumo());
      }
    }
}

TEST(Gerador, FormatoDoAlerta) {
  TGerador G;
  // Each marker between percent signs is replaced by its part of the alert, and the rest of the
  // format is kept, here the bars. %TAGNIVEL% stands for the path of open groups.
  G.Opcoes.FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%|%TAGNIVEL%";
  G.GravaGrupo("ide");
  // The blanks around the description are trimmed before it enters the text.
  G.RegistraAlerta("B01", "cUF", "  Estado  ", "Faltou");
  // A message made of blanks registers nothing, so the list expected below has a single alert.
  G.RegistraAlerta("B02", "cNF", "Código", "   ");
  EXPECT_EQ(G.ListaDeAlertas, std::vector<std::string>{"B01|cUF|Estado|Faltou|<ide>"});
}

TEST(Gerador, IdentacaoEPrefixo) {
  TGerador G;
  G.Opcoes.IdentarXML = true;
  // The false keeps the declaration from counting as an open level: it has no closing tag, and
  // otherwise NFe would start three blanks to the right.
  G.GravaGrupo("?xml version=\"1.0\" encoding=\"UTF-8\"?", "", false);
  G.GravaGrupo("NFe");
  G.GravaGrupo("ide");
  G.GravaCampo(ctInteiro, "B02", "cUF", 2, 2, 1, 35);
  G.GravaCampo(ctTexto, "B03", "vazio", 0, 2, 1, "");
  G.GravaGrupo("/ide");
  G.GravaGrupo("/NFe");
  EXPECT_EQ(G.ArquivoFormatoXML,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<NFe>\r\n"
            "   <ide>\r\n"
            "      <cUF>35</cUF>\r\n"
            "      <vazio/>\r\n"
            "   </ide>\r\n"
            "</NFe>\r\n");
  // Back to zero, as each group opened with a level was closed; a remainder would shift whatever
  // is written next.
  EXPECT_EQ(G.Opcoes.NivelAtual, 0);

  TGerador P;
  P.Prefixo = "ns1:";
  P.GravaGrupo("ide");
  // The tag is trimmed before the prefix is joined to it, giving ns1:cUF in both the opening and
  // the closing tag.
  P.GravaCampo(ctInteiro, "B02", " cUF ", 2, 2, 1, 35);
  P.GravaGrupo("/ide");
  EXPECT_EQ(P.ArquivoFormatoXML, "<ns1:ide><ns1:cUF>35</ns1:cUF></ns1:ide>");
}

TEST(Gerador, LayoutDeTexto) {
  TGerador G;
  G.LayoutArquivoTXT = {
      "<A01>NOTA FISCAL|1|",          "<A01>A|VERSAO\u00A8|^ID^|", "<B01>B|CUF\u00A8|NATOP\u00A8|",
      "<C01>C|XNOME\u00A8|IE\u00A8|", "<C05>ENDER|XLGR\u00A8|",    "<D01>D|XFANT\u00A8|",
      "<W02>W02|VNF\u00A8|",
  };
  G.GravaGrupo("infNFe versao=\"4.00\"", "A01");
  G.GravaGrupo("ide", "B01");
  G.GravaCampo(ctInteiro, "B02", "cUF", 2, 2, 1, 35);
  // The ampersand stays as it is in the text layout, since the escaping belongs to the XML.
  G.GravaCampo(ctTexto, "B04", "natOp", 1, 60, 1, "Venda & troca");
  G.GravaGrupo("/ide");
  G.GravaGrupo("emit", "C01");
  // IE gets no field in this group, so its place ends up empty between the bars: C|Empresa||.
  G.GravaCampo(ctTexto, "C03", "xNome", 2, 60, 1, "Empresa");
  G.GravaGrupo("enderEmit", "C05");
  G.GravaCampo(ctTexto, "C06", "xLgr", 2, 60, 1, "Rua A");
  G.GravaGrupo("/enderEmit");
  G.GravaGrupo("/emit");
  // No field is written in this group, so its D01 line, whose only place was not filled, is
  // missing from the expected text.
  G.GravaGrupo("avulsa", "D01");
  G.GravaGrupo("/avulsa");
  G.GravaGrupo("ICMSTot", "W02");
  G.GravaCampo(ctDecimal2, "W16", "vNF", 1, 15, 1, 10.0);
  G.GravaGrupo("/ICMSTot");
  G.GravaGrupo("/infNFe");
  // Comes after the last write: the key that replaces ^ID^ in the A01 line is given only here, so
  // the text isn't complete before this call.
  G.FinalizaLayoutTxt("NFe35240512345678000195550010000000011000000013");
  EXPECT_EQ(G.ArquivoFormatoTXT,
            "NOTA FISCAL|1|\r\n"
            "A|4.00|NFe35240512345678000195550010000000011000000013|\r\n"
            "B|35|Venda & troca|\r\n"
            "C|Empresa||\r\n"
            "ENDEr|Rua A|\r\n"
            "W02|10.00|\r\n");
}

// A CNPJ with letters is written upper-cased, without its literals: as it is
// where the schema takes letters, with an alert where it takes digits only.
TEST(Gerador, CnpjAlfanumerico) {
  const struct {
    bool Alfanumerico;
    std::vector<std::string> Alertas;
  } Casos[] = {
      {true, {}},
      {false,
       {"TAG: ID:A05/CNPJ(CNPJ) - Conteúdo inválido.", "TAG: ID:E02/CNPJ(CNPJ(MF)) - Conteúdo inválido."}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Alfanumerico);
    TGerador G;
    G.Opcoes.CnpjAlfanumerico = C.Alfanumerico;
    // The literals and the case differ from the next call on purpose: both must end as the same
    // fourteen characters, which also make this document a CNPJ and not a CPF.
    G.GravaCnpjCpf("A05", "A06", "12.abc.345/01de-35", true, true);
    G.GravaCnpj("E02", "12ABC34501DE35", 1058, true);
    // The option changes the alerts alone; the XML is the same with or without it.
    EXPECT_EQ(G.ArquivoFormatoXML, "<CNPJ>12ABC34501DE35</CNPJ><CNPJ>12ABC34501DE35</CNPJ>");
    EXPECT_EQ(G.ListaDeAlertas, C.Alertas);
  }
}
