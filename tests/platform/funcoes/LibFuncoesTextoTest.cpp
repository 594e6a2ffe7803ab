/*
 * Pins down, mostly through tables of calls and expected results, what a library of text functions
 * returns for ordinary, accented and out-of-range input. Most string results go through one shared
 * checker, while results of other types and calls that change their argument loop over tables of
 * their own. Lengths and positions count characters of UTF-8 text, not bytes, so accented words
 * stand beside plain ones to expose byte counting. Where a function can show a message, a scripted
 * interaction object is created before the call and read after it. The tests share no state and
 * can run in any order.
 */
#include "platform/funcoes/LibFuncoesTexto.h"

#include <gtest/gtest.h>

#include "platform/base/Erros.h"
#include "platform/interacao/Interacao.h"

namespace {

// A row: the call as text, what it answered and what it should answer.
struct TCaso {
  // Only a label for the failure trace; nothing parses it, so it has to be kept in step with the
  // real call by hand.
  const char* Chamada;
  // Computed while the table is being built, before Confere starts, so a call that throws ends the
  // test with no row compared and no label shown.
  std::string Obtido;
  std::string Esperado;
};

// EXPECT_EQ lets the loop go on after a mismatch, so one run reports the failing rows together,
// with SCOPED_TRACE naming the call behind each.
void Confere(std::initializer_list<TCaso> Casos) {
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Chamada);
    EXPECT_EQ(C.Obtido, C.Esperado);
  }
}

}  // namespace

// Positions start at 1 and "ação" has 4 characters in 6 bytes, so Left of 2 gives "aç", which is 3
// bytes. Lengths past the end stop at the end, and a start below 1 acts as 1: SubStr from -3 for 2
// gives "ab". In SubStr a length of -1 gives nothing, but -9999 means up to the end, so negative
// lengths are not all alike.
TEST(LibFuncoesTexto, CortaContandoCaracteresEAparaAoTexto) {
  Confere({
      {"Left(ação, 2)", Left("ação", 2), "aç"},
      {"Left(abc, -1)", Left("abc", -1), ""},
      {"Right(abc, 5)", Right("abc", 5), "abc"},
      {"Right(ação, 2)", Right("ação", 2), "ão"},
      {"Right(abc, 0)", Right("abc", 0), ""},
      {"SubStr(abcdef, 3, -9999)", SubStr("abcdef", 3, -9999), "cdef"},
      {"SubStr(ação, 2, 2)", SubStr("ação", 2, 2), "çã"},
      {"SubStr(abc, -3, 2)", SubStr("abc", -3, 2), "ab"},
      {"SubStr(abc, 2, 99)", SubStr("abc", 2, 99), "bc"},
      {"SubStr(abc, 5, 2)", SubStr("abc", 5, 2), ""},
      {"SubStr(abc, 2, -1)", SubStr("abc", 2, -1), ""},
      {"CopiaAteFim(ação, 3)", CopiaAteFim("ação", 3), "ão"},
      {"CopiaAteFim(abc, 0)", CopiaAteFim("abc", 0), "abc"},
      {"RetiraFinal(ação, 1)", RetiraFinal("ação", 1), "açã"},
      {"RetiraFinal(abc, 5)", RetiraFinal("abc", 5), ""},
      {"RetiraFinal(abc, -1)", RetiraFinal("abc", -1), "abc"},
  });
}

// The width is both a minimum and a maximum. A text too long keeps its right end in PadL ("345")
// and its left end in PadR and PadC ("123", "abcd"). PadC puts the odd fill character on the left:
// "ab" in 5 lacks 3, so 2 go before and 1 after. SobrepoeTexto lets the second text show through
// the blanks of the first and past its end: "a c " over "xyzwv" takes y, w and v.
TEST(LibFuncoesTexto, PreencheECortaNaLargura) {
  Confere({
      {"PadL(ação, 6, *)", PadL("ação", 6, '*'), "**ação"},
      {"PadL(12345, 3, 0)", PadL("12345", 3, '0'), "345"},
      {"PadL(ação, 2, 0)", PadL("ação", 2, '0'), "ão"},
      {"PadL(, 3, 0)", PadL("", 3, '0'), "000"},
      {"PadL(abc, 0, 0)", PadL("abc", 0, '0'), ""},
      {"PadR(12345, 3, ' ')", PadR("12345", 3, ' '), "123"},
      {"PadR(ação, 6, ç)", PadR("ação", 6, U'ç'), "açãoçç"},
      {"PadR(ação, 3, .)", PadR("ação", 3, '.'), "açã"},
      {"PadC(ab, 5, *)", PadC("ab", 5, '*'), "**ab*"},
      {"PadC(ab, 4, *)", PadC("ab", 4, '*'), "*ab*"},
      {"PadC(ção, 6, -)", PadC("ção", 6, '-'), "--ção-"},
      {"PadC(abcdef, 4, *)", PadC("abcdef", 4, '*'), "abcd"},
      {"PadC(abcd, 4, *)", PadC("abcd", 4, '*'), "abcd"},
      {"Replicate(ã, 3)", Replicate("ã", 3), "ããã"},
      {"Replicate(ab, -2)", Replicate("ab", -2), ""},
      {"Space(3)", Space(3), "   "},
      {"Space(-1)", Space(-1), ""},
      {"SobrepoeTexto(a c , xyzwv)", SobrepoeTexto("a c ", "xyzwv"), "aycwv"},
      {"SobrepoeTexto(ç, ab)", SobrepoeTexto("ç", "ab"), "çb"},
      {"SobrepoeTexto( ã, ab)", SobrepoeTexto(" ã", "ab"), "aã"},
  });
}

// The fourth argument is the first occurrence to replace, and the rows without the last two
// arguments behave as 1, 0. Counting sees overlaps: in "aaaa" the second "aa" starts at character
// 2, so replacing from there gives "aXa". An empty search matches at each character, hence four
// dashes for "ação". With 2 as the fifth argument replacing starts one occurrence later: 1, 2
// changes the second and third dots, and 2, 2 only the third.
TEST(LibFuncoesTexto, StrTransformComPrimeiraOcorrenciaELimite) {
  Confere({
      {"a.b.c 1 0", StrTransform("a.b.c", ".", ",", 1, 0), "a,b,c"},
      {"a.b.c 2 0", StrTransform("a.b.c", ".", ",", 2, 0), "a.b,c"},
      {"a.b.c 3 0", StrTransform("a.b.c", ".", ",", 3, 0), "a.b.c"},
      {"a.b.c.d 1 2", StrTransform("a.b.c.d", ".", ",", 1, 2), "a.b,c,d"},
      {"a.b.c.d 2 2", StrTransform("a.b.c.d", ".", ",", 2, 2), "a.b.c,d"},
      {"aaaa aa 1 0", StrTransform("aaaa", "aa", "X"), "XX"},
      {"aaaa aa 2 0 (overlap seen)", StrTransform("aaaa", "aa", "X", 2, 0), "aXa"},
      {"aaa aa", StrTransform("aaa", "aa", "b"), "ba"},
      {"ação ç", StrTransform("ação", "ç", "c"), "acão"},
      {"ação empty search", StrTransform("ação", "", "-"), "----"},
      {"ação empty search 3 0", StrTransform("ação", "", "-", 3, 0), "aç--"},
      {"empty text", StrTransform("", "a", "b"), ""},
  });
}

// The result is searched again until the sought text is gone, so matches formed by a replacement
// are replaced too: "aaaab" becomes "aaab", "aab", "ab" and then "b". A single pass over five dots
// would leave three. An empty search returns the text unchanged.
TEST(LibFuncoesTexto, SubstituiTodosAteNaoRestarOcorrencia) {
  TRoteiroInteracao Roteiro;
  Confere({
      {"aaaab ab b", SubstituiTodos("aaaab", "ab", "b"), "b"},
      {"a.....b .. .", SubstituiTodos("a.....b", "..", "."), "a.b"},
      {"abc empty search", SubstituiTodos("abc", "", "x"), "abc"},
  });
  // These calls end normally, an empty search included, so no message may have been shown.
  EXPECT_TRUE(Roteiro.Mostradas().empty());
}

// Replacing "a" by "ba" puts back an "a" each time, so repeating until none is left would not end.
// The call therefore returns the text untouched and shows one message.
TEST(LibFuncoesTexto, SubstituiTodosRecusaBuscaContidaNaSubstituicao) {
  // Has to exist before the call, because the message shown during it is read back from
  // Mostradas().
  TRoteiroInteracao Roteiro;
  EXPECT_EQ(SubstituiTodos("aaa", "a", "ba"), "aaa");
  // ASSERT rather than EXPECT: it leaves the test when the count is wrong, before index 0 is read
  // from a list that may be empty.
  ASSERT_EQ(Roteiro.Mostradas().size(), 1u);
  EXPECT_EQ(Roteiro.Mostradas()[0].Texto, "Erro...\nsFind está contido em sReplace...");
  EXPECT_EQ(Roteiro.Mostradas()[0].Titulo, TituloAplicacao());
}

// In SubstituiTrecho a start of 0 acts as 1, a length of 0 inserts without removing, and a start
// past the end appends. RetiraEnter takes CR LF as one break but LF CR as two, hence "a||b". The
// second argument of RetiraCaracteres is a set of characters, not a sequence: "ç-" removes both
// wherever they stand.
TEST(LibFuncoesTexto, TrechosQuebrasDeLinhaECaracteres) {
  Confere({
      {"SubstituiTrecho(abcdef, 2, 3, X)", SubstituiTrecho("abcdef", 2, 3, "X"), "aXef"},
      {"SubstituiTrecho(ação, 2, 1, c)", SubstituiTrecho("ação", 2, 1, "c"), "acão"},
      {"SubstituiTrecho(abc, 0, 1, X)", SubstituiTrecho("abc", 0, 1, "X"), "Xbc"},
      {"SubstituiTrecho(abc, 2, 0, X)", SubstituiTrecho("abc", 2, 0, "X"), "aXbc"},
      {"SubstituiTrecho(abc, 9, 2, X)", SubstituiTrecho("abc", 9, 2, "X"), "abcX"},
      {"RetiraEnter(CR LF, CR, LF)", RetiraEnter("a\r\nb\rc\nd", "|"), "a|b|c|d"},
      {"RetiraEnter(LF CR)", RetiraEnter("a\n\rb", "|"), "a||b"},
      {"TextToLine", TextToLine("um\r\ndois"), "um dois"},
      {"RetiraCaracteres", RetiraCaracteres("ação-x", "ç-"), "aãox"},
  });
}

// Positions start at 1, and 0 stands for not found or for an empty search. The wildcard counts
// only in the first argument, so "ab" does not match the text "a?". PosicaoTexto looks inside the
// text, finding "1?3" at 2 in "0123", while ComparaComCuringa has to cover it whole and so refuses
// "1234".
TEST(LibFuncoesTexto, PosicoesECuringa) {
  const struct {
    const char* Chamada;
    // ComparaComCuringa shares this table: its bool becomes 1 or 0 and is compared as a number.
    int Obtido, Esperado;
  } Casos[] = {
      {"UltimaPosicao(ab, abcabc)", UltimaPosicao("ab", "abcabc"), 4},
      {"UltimaPosicao(ç, açaç)", UltimaPosicao("ç", "açaç"), 4},
      {"UltimaPosicao(x, abc)", UltimaPosicao("x", "abc"), 0},
      {"UltimaPosicao(, abc)", UltimaPosicao("", "abc"), 0},
      {"PosicaoTexto(1?3, 0123)", PosicaoTexto("1?3", "0123", '?'), 2},
      {"PosicaoTexto(?ç, aaçb)", PosicaoTexto("?ç", "aaçb", '?'), 2},
      {"PosicaoTexto(ç*, ação, *)", PosicaoTexto("ç*", "ação", '*'), 2},
      {"PosicaoTexto(12345, 123)", PosicaoTexto("12345", "123", '?'), 0},
      {"PosicaoTexto(x?, abc)", PosicaoTexto("x?", "abc", '?'), 0},
      {"PosicaoTexto(, abc)", PosicaoTexto("", "abc", '?'), 0},
      {"ComparaComCuringa(1?3, 123)", ComparaComCuringa("1?3", "123", '?'), true},
      {"ComparaComCuringa(a?, aç)", ComparaComCuringa("a?", "aç", '?'), true},
      {"ComparaComCuringa(1?3, 1234)", ComparaComCuringa("1?3", "1234", '?'), false},
      {"ComparaComCuringa(ab, aç)", ComparaComCuringa("ab", "aç", '?'), false},
      {"ComparaComCuringa(ab, a?)", ComparaComCuringa("ab", "a?", '?'), false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Chamada);
    EXPECT_EQ(C.Obtido, C.Esperado);
  }
}

// The tag is matched whatever its case, accented letters included, and up to its ">", so "dest"
// passes over "<destino>". Content runs to the first closing tag after the opening one and keeps
// its own case. A missing or cut tag gives an empty result, the same as a tag with no content. The
// row with accented text ahead checks that the content is still cut at the right place.
TEST(LibFuncoesTexto, ConteudoTagIgnoraCaixaDaTag) {
  Confere({
      {"xNome", ConteudoTag("xNome", "<a><XNOME>Ação</xnome></a>"), "Ação"},
      {"Razão", ConteudoTag("Razão", "<RAZÃO>Loja</razão>"), "Loja"},
      {"first closing", ConteudoTag("b", "<b>1</b><b>2</b>"), "1"},
      {"empty content", ConteudoTag("b", "<b></b>"), ""},
      {"empty tag", ConteudoTag("", "<>x</>"), ""},
      {"no closing", ConteudoTag("b", "<b>1"), ""},
      {"no opening", ConteudoTag("b", "1</b>"), ""},
      {"longer tag first", ConteudoTag("dest", "<destino>x</destino><dest>y</dest>"), "y"},
      {"after accented text", ConteudoTag("natOp", "<ação>é</ação><natOp>Venda à vista</NATOP>"), "Venda à vista"},
      {"opening cut at the end", ConteudoTag("dest", "<des"), ""},
      {"closing of another case", ConteudoTag("b", "<B>1</b>"), "1"},
  });
}

// Separators are not merged: the two blanks in "um  dois" enclose an empty second word and make
// "dois" the third. Numbers start at 1, and one out of range gives an empty text, which looks the
// same as an empty word.
TEST(LibFuncoesTexto, PalavrasETokens) {
  Confere({
      {"Palavra(um  dois, 1)", Palavra("um  dois", 1), "um"},
      {"Palavra(um  dois, 2)", Palavra("um  dois", 2), ""},
      {"Palavra(um  dois, 3)", Palavra("um  dois", 3), "dois"},
      {"Palavra(um  dois, 4)", Palavra("um  dois", 4), ""},
      {"Palavra(um, 0)", Palavra("um", 0), ""},
      {"ExtraiTokenN(a|b|c, 2)", ExtraiTokenN("a|b|c", 2, '|'), "b"},
      {"ExtraiTokenN(a|b|c, 3)", ExtraiTokenN("a|b|c", 3, '|'), "c"},
      {"ExtraiTokenN(a|b|c, 4)", ExtraiTokenN("a|b|c", 4, '|'), ""},
  });
}

// The token is returned, and both it and its separator are removed from the argument. Without a
// separator the whole text is the token. "abc" and "x;" both leave an empty rest, so the rest
// alone does not tell a caller whether a separator ended the token.
TEST(LibFuncoesTexto, ExtraiTokenDeixaORestoNoTexto) {
  const struct {
    const char* Texto;
    char32_t Separador;
    const char* Token;
    const char* Resto;
  } Casos[] = {
      {"a;b;c", ';', "a", "b;c"},
      {"abc", ';', "abc", ""},
      {";x", ';', "", "x"},
      {"x;", ';', "x", ""},
      {"açãob", U'ã', "aç", "ob"},
      {"", ';', "", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    // A fresh string per row, because the call shortens it in place; the rest can be checked only
    // after the token has been taken.
    std::string Texto = C.Texto;
    EXPECT_EQ(ExtraiToken(Texto, C.Separador), C.Token);
    EXPECT_EQ(Texto, C.Resto);
  }
}

TEST(LibFuncoesTexto, ListasEArrays) {
  // Starts with an element to show that SeparaEmLista appends instead of clearing. The empty piece
  // between separators is kept, while the final ";" adds none.
  std::vector<std::string> Lista{"x"};
  SeparaEmLista("a;;b;", Lista, ';');
  EXPECT_EQ(Lista, (std::vector<std::string>{"x", "a", "", "b"}));

  // Neither of the expected results, so the checks prove that the call writes the index both when
  // it finds the text and when it does not.
  int Indice = 99;
  // Case and surrounding blanks are ignored on both sides, accented letters included; the index
  // starts at 0.
  EXPECT_TRUE(ProcuraTextoLista({"Um", " Ação "}, "AÇÃO ", Indice));
  EXPECT_EQ(Indice, 1);
  EXPECT_FALSE(ProcuraTextoLista({"Um"}, "três", Indice));
  EXPECT_EQ(Indice, -1);

  const std::vector<std::string> Array{"a", "B", "b"};
  // The last argument ignores case: with false only "b" at 2 matches, with true the earlier "B" at
  // 1 is found first.
  EXPECT_EQ(IndiceNoArray("b", Array, false), 2);
  EXPECT_EQ(IndiceNoArray("b", Array, true), 1);
  EXPECT_EQ(IndiceNoArray("z", Array, true), -1);
}

// Only unaccented letters count as letters, so "ç" fails in each column. The flag passed to the
// functions decides whether the dot or the underscore is accepted as well.
TEST(LibFuncoesTexto, ClassesDeCaracteres) {
  const struct {
    char32_t C;
    bool Digito, DigitoOuPonto, Letra, LetraOuSublinhado, Alfanumerico;
  } Casos[] = {
      {'0', true, true, false, false, true},   {'9', true, true, false, false, true},
      {'.', false, true, false, false, false}, {'_', false, false, false, true, false},
      {'a', false, false, true, true, true},   {'Z', false, false, true, true, true},
      {U'ç', false, false, false, false, false}, {' ', false, false, false, false, false},
  };
  for (const auto& C : Casos) {
    // Shown as a number because C++20 character streams do not accept a char32_t.
    SCOPED_TRACE(static_cast<unsigned>(C.C));
    EXPECT_EQ(EhDigito(C.C), C.Digito);
    EXPECT_EQ(EhDigitoOuPonto(C.C, true), C.DigitoOuPonto);
    EXPECT_EQ(EhDigitoOuPonto(C.C, false), C.Digito);
    EXPECT_EQ(EhLetra(C.C, false), C.Letra);
    EXPECT_EQ(EhLetra(C.C, true), C.LetraOuSublinhado);
    EXPECT_EQ(EhAlfanumerico(C.C, false), C.Alfanumerico);
  }
  EXPECT_TRUE(EhAlfanumerico('_', true));
}

// SoNumerico may keep the dots but drops the comma, so "1.234,5" becomes "1.2345" and its value
// changes. FiltraCaracteres drops accented letters rather than replacing them ("ação 1" gives
// "ao1"), while TiraAcento turns them into plain ones, the ordinal signs included.
TEST(LibFuncoesTexto, FiltrosDeCaracteres) {
  Confere({
      {"SoDigitos", SoDigitos("(11) 9ç8-7"), "11987"},
      {"SoNumerico com pontos", SoNumerico("1.234,5", true), "1.2345"},
      {"SoNumerico sem pontos", SoNumerico("1.234,5", false), "12345"},
      {"FiltraCaracteres(a-b_c, false)", FiltraCaracteres("a-b_c", false), "abc"},
      {"FiltraCaracteres(a-b_c, true)", FiltraCaracteres("a-b_c", true), "ab_c"},
      {"FiltraCaracteres(ação 1, false)", FiltraCaracteres("ação 1", false), "ao1"},
      {"TiraAcento", TiraAcento("Ação ªº"), "Acao ao"},
  });
  // An empty text passes as being only digits, so a caller that needs a number has to test for
  // emptiness separately.
  for (const char* T : {"", "0123456789"}) {
    SCOPED_TRACE(T);
    EXPECT_TRUE(SoNumeros(T));
    EXPECT_TRUE(SoContemDigitos(T));
  }
  // The last item is a full-width digit one: a digit in Unicode, but not one of 0 to 9.
  for (const char* T : {"12a", "1.2", " 1", "１"}) {
    SCOPED_TRACE(T);
    EXPECT_FALSE(SoNumeros(T));
    EXPECT_FALSE(SoContemDigitos(T));
  }
  EXPECT_TRUE(TextoVazio(""));
  EXPECT_TRUE(TextoVazio(" \t "));
  EXPECT_FALSE(TextoVazio(" a "));
}

// Dots are joined after the forbidden characters are gone: "a./.b" becomes "a..b" and then "a.b".
// In the same way "../../etc/passwd" first leaves four dots, which shrink to one. A leading dot
// stays but a final one is dropped, so a name of dots alone ends up empty and callers have to
// expect that.
TEST(LibFuncoesTexto, LimpaNomeArquivo) {
  Confere({
      {"forbidden characters", LimpaNomeArquivo("a\\b/c:d*e?f\"g<h>i|j"), "abcdefghij"},
      {"semicolon", LimpaNomeArquivo("NF;123"), "NF,123"},
      {"dot chain", LimpaNomeArquivo("Nota....xml"), "Nota.xml"},
      {"parent folders", LimpaNomeArquivo("../../etc/passwd"), ".etcpasswd"},
      {"final dot", LimpaNomeArquivo("Config. Ação.."), "Config. Ação"},
      {"only dots", LimpaNomeArquivo("..."), ""},
      {"dots around removed characters", LimpaNomeArquivo("a./.b"), "a.b"},
  });
}

TEST(LibFuncoesTexto, HexadecimalIdaEVolta) {
  std::u32string Todos;
  // Goes from 0 to 255, so the NUL character and the codes that take two bytes in UTF-8 are
  // covered.
  for (char32_t C = 0; C <= 255; ++C) Todos += C;
  const std::string Texto = Utf8::DeUtf32(Todos);
  const std::string Hexa = TextoParaHexa(Texto);
  // 256 characters at two digits each; counting UTF-8 bytes would give more.
  EXPECT_EQ(Hexa.size(), 512u);
  EXPECT_EQ(HexaParaTexto(Hexa), Texto);

  Confere({
      {"TextoParaHexa(Aç)", TextoParaHexa("Aç"), "41E7"},
      {"TextoParaHexa(\\n)", TextoParaHexa("\n"), "0A"},
      {"TextoParaHexa(€)", TextoParaHexa("€"), "20AC"},
      {"HexaParaTexto(e7E3)", HexaParaTexto("e7E3"), "çã"},
      {"HexaParaTexto(41 4) last digit alone", HexaParaTexto("414"), "A\x04"},
      {"HexaParaTexto()", HexaParaTexto(""), ""},
  });
  // A letter past F, an accented letter, a blank and a sign raise the error instead of being
  // skipped.
  for (const char* T : {"4G", "ç0", "41 2", "-1"}) {
    SCOPED_TRACE(T);
    EXPECT_THROW(HexaParaTexto(T), EConvertError);
  }
}

// Up to code 255 the result is 256 minus the code, as two hexadecimal digits: "A" is 65, 256 - 65
// = 191, which is BF. Sorting the results upwards thus sorts the texts downwards.
TEST(LibFuncoesTexto, DescendInverteAOrdem) {
  Confere({
      {"Descend(A)", Descend("A"), "BF"},
      {"Descend(ç)", Descend("ç"), "19"},
      {"Descend(ÿ)", Descend("ÿ"), "01"},
      {"Descend()", Descend(""), ""},
  });
  // Past code 255 only the order is checked, not the digits; the pairs cross the borders from 255
  // to 256 and up to characters of four UTF-8 bytes.
  const struct {
    const char *Menor, *Maior;
  } Pares[] = {{"abc", "abd"}, {"a", "b"}, {"Z", "a"}, {"a", "ç"}, {"ç", "€"}, {"ÿ", "Ā"}, {"€", "😀"}};
  for (const auto& P : Pares) {
    SCOPED_TRACE(std::string(P.Menor) + " < " + P.Maior);
    EXPECT_GT(Descend(P.Menor), Descend(P.Maior));
  }
}

// CNPJ, CPF and telephone give an empty text when the digit count is wrong, whereas a short CEP is
// still formatted, as "0131-". An 11-digit telephone has no blank after the parenthesis and a
// 10-digit one has. The access key's 44 digits become 11 groups of four.
TEST(LibFuncoesTexto, FormataNumerosBrasileiros) {
  Confere({
      {"FormataCnpj", FormataCnpj("11222333000181"), "11.222.333/0001-81"},
      {"FormataCnpj 13", FormataCnpj("1122233300018"), ""},
      {"FormataCpf", FormataCpf("12345678909"), "123.456.789-09"},
      {"FormataCpf 12", FormataCpf("123456789091"), ""},
      {"FormataTelefone 11", FormataTelefone("11987654321"), "(11)98765-4321"},
      {"FormataTelefone 10", FormataTelefone("1133334444"), "(11) 3333-4444"},
      {"FormataTelefone 9", FormataTelefone("113333444"), ""},
      {"FormataCep", FormataCep("01310100"), "01310-100"},
      {"FormataCep short", FormataCep("0131"), "0131-"},
      {"FormataCep empty", FormataCep(""), ""},
      {"FormataNcm", FormataNcm("84713012"), "8471.30.12"},
      {"FormataNcm empty", FormataNcm(""), ""},
      {"FormataCest", FormataCest("0100100"), "01.001.00"},
      {"FormataCest empty", FormataCest(""), ""},
      {"FormataChaveAcesso", FormataChaveAcesso("35200114200166000187550010000000046271239906"),
       "3520.0114.2001.6600.0187.5500.1000.0000.0462.7123.9906"},
  });
}

// The second argument is the answer for true and the third for false; in the last check the chosen
// value is itself false, so returning the condition would fail.
TEST(LibFuncoesTexto, EscolhasPorCondicao) {
  EXPECT_EQ(IIfTexto(true, "S", "N"), "S");
  EXPECT_EQ(IIfTexto(false, "S", "N"), "N");
  EXPECT_EQ(IIfCaractere(false, 'S', U'Ñ'), U'Ñ');
  EXPECT_EQ(IIfInteiro(true, 1, 2), 1);
  EXPECT_EQ(IIfReal(false, 1.5, 2.5), 2.5);
  EXPECT_FALSE(IIfLogico(true, false, true));
}

// Addresses are separated by ";". One final separator is accepted, but an empty address between
// two is not. The domain needs at least 5 characters, so "b.cde" passes and "b.co" fails. Its
// first dot may not be in the last two places: in "empresa.c" it is the 8th of 9 characters.
TEST(LibFuncoesTexto, ValidaEmailRecusaComUmaMensagem) {
  const struct {
    const char* Lista;
    bool Valida;
  } Casos[] = {
      {"", true},
      {"fulano@empresa.com.br", true},
      {"a@b.cde", true},
      {"Fulano_Silva-2@empresa.com;c@d.com.br", true},
      {"a@b.com;", true},
      {"fulano.empresa.com", false},           // no "@"
      {"fulano@empresa.com.", false},          // ends with "."
      {"fulano@empresa.com-", false},          // ends with "-"
      {"fulano@empresa.com_", false},          // ends with "_"
      {"fulano@", false},                      // ends with "@"
      {"fulano..silva@empresa.com", false},    // ".."
      {"@empresa.com", false},                 // nothing before "@"
      {"a@b.co", false},                       // domain shorter than 5
      {"a@empresacom", false},                 // no "." in the domain
      {"a@empresa.c", false},                  // first "." among the domain's last two
      {"a@bc.d.com", true},                    // only the first "." counts
      {"josé@empresa.com", false},             // accented letter
      {"a+b@empresa.com", false},              // "+" not allowed
      {"a@b@empresa.com", true},               // a second "@" passes every rule
      {"a@b.com; c@d.com", false},             // blank after ";"
      {"a@b.com;;c@d.com", false},             // empty address
      {"a@b.com;c@dcom;e@f.com", false},       // second refused
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Lista);
    // Created anew for each row, so the message count below belongs to this list alone.
    TRoteiroInteracao Roteiro;
    EXPECT_EQ(ValidaEmail(C.Lista), C.Valida);
    if (C.Valida) {
      EXPECT_TRUE(Roteiro.Mostradas().empty());
      continue;
    }
    // A wrong count ends the whole test, not just this row. A refused list shows one message,
    // however many addresses it holds.
    ASSERT_EQ(Roteiro.Mostradas().size(), 1u);
    EXPECT_EQ(Roteiro.Mostradas()[0].Texto, "Email inválido.");
    EXPECT_EQ(Roteiro.Mostradas()[0].Titulo, "Erro");
  }
}

// Looks only at the character set, not at the form, so a string that is no address passes, and so
// does an empty one. The ";" is refused, so a list has to be split first.
TEST(LibFuncoesTexto, EhEmailCaracteresValidos) {
  EXPECT_TRUE(EhEmailCaracteresValidos("AZaz09-._@"));
  EXPECT_TRUE(EhEmailCaracteresValidos(""));
  for (const char* T : {"ç", "a+b", "a b", "a;b"}) {
    SCOPED_TRACE(T);
    EXPECT_FALSE(EhEmailCaracteresValidos(T));
  }
}
