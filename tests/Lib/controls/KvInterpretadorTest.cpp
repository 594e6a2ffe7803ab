/*
 * Checks the formula interpreter through tables of formulas with their expected result or error
 * reason. Avalia evaluates one formula, Erro turns a failure into its reason, and Confere and
 * ConfereErros run whole tables through them. Results are text in formula notation: numbers use a
 * decimal point, logical values are true or false, and texts keep their double quotes. Names in a
 * formula are answered by a resolver callback, which the later tests replace with a map or with
 * the fields of a dataset. The remaining tests cover the token and value helpers that work without
 * evaluating a formula.
 */
#include "Lib/controls/KvInterpretador.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "platform/base/DataHora.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"

namespace {

// Uses a new interpreter for each call, so no state passes from one formula to the next. Without a
// resolver a lone name is returned as it stands.
std::string Avalia(const std::string& Formula, const TMacroMetodo& Resolve = nullptr) {
  return TKvInterpretador().AvaliaComMetodo(Formula, Resolve);
}

// The reason of a failed evaluation, after checking the prefix every failure carries.
std::string Erro(const std::string& Formula, const TMacroMetodo& Resolve = nullptr) {
  try {
    const std::string Valor = Avalia(Formula, Resolve);
    // A formula that unexpectedly succeeds comes back as text, so the failed comparison shows the
    // value it gave.
    return "sem erro: " + Valor;
  } catch (const EKvInterpretador& E) {
    const std::string Prefixo = "Interpretador - Erro em:" + Formula + "\r\n";
    const std::string Mensagem = E.what();
    // A search limited to position 0 tests whether the message starts with the prefix; without it
    // the whole message is returned and the comparison fails visibly.
    if (Mensagem.rfind(Prefixo, 0) != 0) return "sem prefixo: " + Mensagem;
    return Mensagem.substr(Prefixo.size());
  }
}

// Valor is the result for Confere, but the reason without its prefix for ConfereErros. A text
// result includes its quotes, so an empty text is written as two quote characters.
struct TCaso {
  std::string Formula;
  std::string Valor;
};

// An exception is reported as a failure of its own formula, and the table goes on with the next
// one.
void Confere(const std::vector<TCaso>& Casos, const TMacroMetodo& Resolve = nullptr) {
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Formula);
    try {
      EXPECT_EQ(Avalia(C.Formula, Resolve), C.Valor);
    } catch (const std::exception& E) {
      ADD_FAILURE() << E.what();
    }
  }
}

// Only EKvInterpretador is turned into text by Erro; an exception of another type leaves the loop
// and ends the test.
void ConfereErros(const std::vector<TCaso>& Casos, const TMacroMetodo& Resolve = nullptr) {
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Formula);
    EXPECT_EQ(Erro(C.Formula, Resolve), C.Valor);
  }
}

}  // namespace

TEST(KvInterpretador, AritmeticaEPrecedencia) {
  // Powers group from the left: 2 ^ 3 ^ 2 is 8 ^ 2 = 64, not 2 ^ 9. Results of up to 15 digits are
  // written out, as 999990000000000, while the next size becomes 1E15; small ones such as 0.000001
  // become 1E-6. A number that goes through no operation keeps its text, so 12.50 stays, but
  // adding 0 makes it 12.5. An empty or blank formula gives an empty text.
  Confere({
      {"1 + 2 * 3", "7"},
      {"(1 + 2) * 3", "9"},
      {"2 ^ 3", "8"},
      {"2 ^ 3 ^ 2", "64"},  // left to right
      {"2 * 3 ^ 2", "18"},
      {"10 / 4", "2.5"},
      {"7 - 2 - 1", "4"},
      {"8 / 2 / 2", "2"},
      {"- 5 + 2", "-3"},
      {"5 * - 2", "-10"},
      {"5 * - - 2", "10"},
      {"2 - - 3", "5"},
      {"((2 + 1))", "3"},
      {"0.1 + 0.2", "0.3"},
      {"-1 * 0", "0"},
      {"100000 * 100000 * 100000", "1E15"},
      {"99999 * 10000000000", "999990000000000"},
      {"1 / 100000 / 10", "1E-6"},
      {"3 / 2000000", "1.5E-6"},
      {"1 / 100000 / 10 * 1000000", "1"},  // the exponent forms read back
      {"12.50", "12.50"},                 // a lone number keeps its text
      {"12.50 + 0", "12.5"},
      {"", "\"\""},
      {"   ", "\"\""},
      {"abc", "abc"},  // a name with no resolver stays
  });
}

TEST(KvInterpretador, TextosEConcatenacao) {
  // Arithmetic comes before ||, so "a" || 1 + 1 joins "a" with 2. A number joined without
  // arithmetic keeps its digits, as in 2.50. A line break inside a text becomes a single blank.
  Confere({
      {"\"ab\" || \"cd\"", "\"abcd\""},
      {"\"a\" || 1 + 1", "\"a2\""},
      {"\"v\" || 2.50", "\"v2.50\""},
      {"1 || 2", "\"12\""},
      {"\"a\" \"b\"", "\"a\""},
      {"\"ab\r\ncd\"", "\"ab cd\""},
      {"\"a\" || \"b\" || (1 + 2) * 2", "\"ab6\""},
  });
}

TEST(KvInterpretador, ComparacoesELogica) {
  // Concatenation comes before comparison, and "and" before "or": true or false and false is true
  // or (false), hence true, while the parentheses in the next case turn it to false. "not" applies
  // to the whole comparison 1 > 2. Texts compare by character code, so "a" (97) is greater than
  // "B" (66).
  Confere({
      {"3 > 2", "true"},
      {"2 >= 2.0", "true"},
      {"2 <> 3", "true"},
      {"1 + 1 = 2", "true"},
      {"\"abc\" < \"abd\"", "true"},
      {"\"A\" = \"a\"", "false"},
      {"\"a\" > \"B\"", "true"},  // character codes
      {"\"x\" || \"y\" = \"xy\"", "true"},
      {"not 1 > 2 and 2 > 1", "true"},
      {"true or false and false", "true"},
      {"(true or false) and false", "false"},
      {"TRUE and True", "true"},
      {"not FALSE", "true"},
      {"TRUE = TRUE", "true"},
      {"true", "true"},
  });
}

TEST(KvInterpretador, PrimeiroIfAvaliaSoORamoEscolhido) {
  // The 1 / 0 in the branch not taken proves that it is never evaluated. A condition that is
  // itself an IF is settled first: the inner one gives true, so the outer one takes "s".
  Confere({
      {"IF(1 > 2, 1 / 0, 5)", "5"},
      {"IF(1 < 2, 7, 1 / 0)", "7"},
      {"if(1 > 2, \"s\", \"n\") || \"!\"", "\"n!\""},
      {"IF(1 > 2, 1, 2) + IF(1 < 2, 10, 20)", "12"},
      {"IF(IF(1 > 2, false, true), \"s\", \"n\")", "\"s\""},
      {"IF(TRUE, 1, 2)", "1"},
      {"IF(1, 1, 2)", "2"},  // anything but true takes the third
      {"LEFT(IF(1 = 1, \"abc\", 1 / 0), 2)", "\"ab\""},
      {"IF(1 < 2, LEFT(\"abc\", 1), RIGHT(\"abc\", 1))", "\"a\""},
  });
  // The same condition 1 behaves differently by position: in the first IF it counts as not true
  // and picks the third parameter, in a later IF it is refused as not logical.
  ConfereErros({
      {"IF(1 < 2, 1 / 0, 5)", "Divisão por zero."},
      // A second IF of a list is the built-in: both branches are evaluated.
      {"IF(1 > 2, 1, 2) + IF(1 > 2, 1 / 0, 3)", "Divisão por zero."},
      {"IF(1 > 2, 1, 2) + IF(1, 2, 3)", "Expressão lógica esperada mas recebida:1\r\n"},
      {"IF(1 > 2, 1, 2) + IF(1 > 2, 1, 2, 3)", "Parametros excedidos em If()"},
      {"IF(1 > 2, 1, 2) + IF(1 > 2, 1)", "Faltam parametros na função:If()"},
      {"IF(1 > 2, 1, 2, 3)", "Parametros excedidos em If()"},
      {"IF(1 > 2, 1)", "Faltam parametros na função:If()"},
      {"IF(1 > 2, 1, 2", "Fim de IF( não encontrado."},
      {"IF 1", "Fim de IF( não encontrado."},
  });
}

// The texts are compared to the last character, line breaks included, so rewording a message in
// the interpreter means changing this table too.
TEST(KvInterpretador, MensagensDeErro) {
  // An invalid character is reported whole, even when it takes several bytes in UTF-8: "ação"
  // passes the a and stops at ç. In - 1 ^ 0.5 the sign belongs to the base, so this is the square
  // root of -1 and fails. A parameter left blank, as in LEFT("abc", ), counts as missing.
  ConfereErros({
      {"\"abc", "Aspas iniciada e não finalizada."},
      {"{01/02/2024", "Chave de Data iniciada e não finalizada."},
      {"1 +\t2", "Caracter Inválido:\t"},
      {"1 € 2", "Caracter Inválido:€"},
      {"ação", "Caracter Inválido:ç"},
      {"a | b", "Caracter Inválido:|"},
      {"'a'", "Caracter Inválido:'"},
      {".5", "Caracter Inválido:."},
      {"a; b", "Caracter Inválido:;"},
      {"(1 + 2", "Erro no balanceamento dos parenteses."},
      {"1 + 2)", "Erro no balanceamento dos parenteses."},
      {"5 = \"5\"", "Comparação de tipos incompatíveis."},
      {"1 and true", "Expressão lógica esperada mas recebida:1\r\nand\r\ntrue\r\n"},
      {"not not true", "True/False esperado mas recebido:not"},
      {"true >", "Erro. Resultado lógico esperado mas recebido:true>"},
      {"1 2", "Erro. Resultado numerico esperado mas recebido:12"},
      {"\"a\" || \"b\" \"c\"", "|| esperado mas recebido: \"c\""},
      {"true || \"a\"", "Expressão Invalida:true"},
      {"STRTONUMERICO(\"abc\")", "Erro de Cast para numérico:\"abc\""},
      {"5 *", "Índice de lista fora dos limites (2)"},
      {"1 / 0", "Divisão por zero."},
      {"- 1 ^ 0.5", "Operação de ponto flutuante inválida."},
      {"TRIM(5)", "Não é expressão caractere: 5"},
      {"LEFT(\"abc\", \"2\")", "Parâmetro numérico esperado mas encontrado: \"2\""},
      {"PADC(\"ab\", \"5\", \"*\")", "Expressão Matemática esperada mas recebida:\"5\"\r\n"},
      {"LEFT(\"abc\")", "Faltam parametros na função:Left()"},
      {"LEFT(\"abc\", )", "Faltam parametros na função:Left()"},
      {"LEFT(\"abc\", 1, 2)", "Parametros excedidos em Left()"},
      {"ANSIUPPERCASE()", "Faltam parametros na função:Upper()"},
      {"ANSIUPPERCASE(\"a\", \"b\")", "Parametros excedidos em AnsiUpperCase()"},
      {"DTOS()", "Faltam parametros na função:DToS()"},
      {"DTOS(\"a\", \"b\")", "Parametros excedidos em DTOS()"},
      {"FORMATDATETIME(\"dd\")", "Faltam parametros na função:FormatDate()"},
      {"MESPOREXTENSO()", "Faltam parametros na função:ExecutaMesPorExtenso()"},
      {"CHR(257)", "Valor inválido para Chr()"},
      {"CHR(- 1)", "Valor inválido para Chr()"},
      {"ASC(\"\")", "Tamanho inválido em Asc()"},
      {"STR(5, 2.5, 0)", "'2.5' não é um valor inteiro válido"},
      {"MAX(2.5, 1.5)", "'1.5' não é um valor inteiro válido"},
      {"VAL(\"abc\")", "'abc' não é um valor numérico válido"},
      {"EXTENSO(- 5)", "'-5' não é um valor válido para extenso"},
      {"DIGITO7(\"5A3\")", "'A' não é um valor inteiro válido"},
      {"MOD(7, 0)", "Divisão por zero."},
      {"ARREDONDAACIMA(10, 0, 0)", "Divisão por zero."},
      {"ARREDONDAABAIXO(10, 0, 0)", "Divisão por zero."},
  });
}

// Positions count from 1, and lengths and positions count characters rather than bytes: "ação" has
// length 4 although it takes six bytes in UTF-8.
TEST(KvInterpretador, FuncoesDeTexto) {
  // Padding to a shorter width cuts: PADL keeps the right end ("bc"), PADR the left. PADC puts the
  // odd filler on the left, so three asterisks around "ab" split into two and one. In POS the ?
  // matches one character, so "b?d" is found at 2 in "abcde". Two blanks in a row enclose an empty
  // word, which makes "b" the third word of "a  b". DESCEND writes 256 minus each code in
  // hexadecimal: 65 gives 191, or BF. LINHAJUSTIFICADA stretches "aaaa bbbb" to 10 characters but
  // leaves the last line alone.
  Confere({
      {"LEFT(\"abc\", 5)", "\"abc\""},
      {"left(\"abc\", 1.9)", "\"a\""},
      {"LEFT(\"abc\", 0)", "\"\""},
      {"RIGHT(\"abc\", 2)", "\"bc\""},
      {"SUBSTR(\"abcdef\", 0, 2)", "\"ab\""},
      {"SUBSTR(\"abcdef\", 3, 99)", "\"cdef\""},
      {"SUBSTR(\"abcdef\", 3, - 1)", "\"\""},
      {"LENGTH(5)", "1"},
      {"LENGTH(\"ação\")", "4"},
      {"TRIM(\"  a b  \")", "\"a b\""},
      {"TRIMLEFT(\"  a  \")", "\"a  \""},
      {"TRIMRIGHT(\"  a  \")", "\"  a\""},
      {"TRIM(\" a\" || \"b \")", "\"ab\""},
      {"REPLICATE(\"ab\", 3)", "\"ababab\""},
      {"REPLICATE(\"ab\", 0)", "\"\""},
      {"SPACE(3)", "\"   \""},
      {"SPACE(\"\")", "\"\""},
      {"PADL(\"abc\", 2, \"*\")", "\"bc\""},
      {"PADL(7, 3, 0)", "\"007\""},
      {"PADR(\"abc\", 5, \"\")", "\"abc  \""},
      {"PADR(\"abc\", 2, \"*\")", "\"ab\""},
      {"PADC(\"ab\", 5, \"*\")", "\"**ab*\""},
      {"PADC(\"ab\", 2 + 3, \"*\")", "\"**ab*\""},
      {"PADC(\"abcdef\", 3, \"*\")", "\"abc\""},
      {"STRTRANSFORM(\"a-b-c\", \"-\", \"/\")", "\"a/b/c\""},
      {"STRTRANSFORM(\"abc\", \"\", \"*\")", "\"***\""},
      {"POS(\"b?d\", \"abcde\")", "2"},
      {"POS(\"x\", \"abc\")", "0"},
      {"POS(\"abcd\", \"abc\")", "0"},
      {"PALAVRA(\"a  b\", 3)", "\"b\""},
      {"PALAVRA(\"a b\", 0)", "\"\""},
      {"PALAVRA(\"a b\", 5)", "\"\""},
      {"TEXTTOLINE(\"a\" || CHR(13) || CHR(10) || \"b\" || CHR(10) || \"c\" || CHR(13) || \"d\")", "\"a b c d\""},
      {"RETIRAENTER(\"a\" || CHR(13) || CHR(10) || \"b\")", "\"a b\""},
      {"ALFANUMERICO(\"a,b.c-d/e\\f|g(h)[i]{j}*k\" || CHR(34) || \"'l\")", "\"abcdefghijkl\""},
      {"SONUMERICO(\"12.345-6/7x\")", "\"1234567\""},
      {"TIRAACENTO(\"ação ÀÉ ªº ñ\")", "\"acao AE ao ñ\""},
      {"ANSIUPPERCASE(\"ação\")", "\"AÇÃO\""},
      {"DESCEND(\"AB\")", "\"BFBE\""},
      {"LINHAJUSTIFICADA(\"aaaa bbbb cccc dd\", 10, 1)", "\"aaaa  bbbb\""},
      {"LINHAJUSTIFICADA(\"aaaa bbbb cccc dd\", 10, 2)", "\"cccc dd\""},
      {"LINHAJUSTIFICADA(\"aaaa bbbb cccc dd\", 10, 3)", "\"\""},
      {"LINHAJUSTIFICADA(\"aaaa bbbb\", 0, 1)", "\"\""},
      {"CHR(65) || CHR(233) || CHR(128)", "\"Aé€\""},
      {"ASC(\"AB\")", "65"},
      {"ASC(\"é\")", "233"},
      {"ASC(CHR(128))", "128"},
      {"LEFT(TRIM(\"  abc  \"), LENGTH(\"ab\"))", "\"ab\""},
  });
  // The length 3 covers quote, zero byte and quote; without it the expected string would end at
  // the zero byte.
  EXPECT_EQ(Avalia("CHR(256)"), std::string("\"\0\"", 3));  // the 8-bit code wraps
  EXPECT_EQ(Avalia("CHR(0)"), std::string("\"\0\"", 3));
}

TEST(KvInterpretador, FuncoesNumericas) {
  // STR right-aligns in the given width and fills it with # when the number does not fit: 123456
  // in 3 places gives ###. Halves round away from zero, and 1.005 to two places gives 1.01
  // although its binary value lies slightly below. INT cuts toward zero, and MOD takes the sign of
  // the dividend. The DIGITO7 results agree with weights 2, 3, 4 from the right and 11 minus the
  // remainder by 11: 533 gives 6 + 9 + 20 = 35, remainder 2, digit 9.
  Confere({
      {"STR(3.14159, 8, 2)", "\"    3.14\""},
      {"STR(123456, 3, 0)", "\"###\""},
      {"STR(2.5, 4, 0)", "\"   3\""},
      {"STRZERO(42, 5, 0)", "\"00042\""},
      {"STRPICTURE(1234.5, 10, 2)", "\"  1.234,50\""},
      {"STRPICTURE(- 1234567.891, 14, 2)", "\" -1.234.567,89\""},
      {"STRCURRENCY(1234.5)", "\"1.234,50\""},
      {"STRCURRENCY(1234567890123456)", "\"################\""},
      {"ARREDONDAACIMA(10, 3, 0)", "12"},
      {"ARREDONDAABAIXO(10, 3, 1)", "8"},
      {"MAX(2.5, 3)", "3"},
      {"MIN(2.5, 3)", "2.5"},
      {"MOD(7, 3)", "1"},
      {"MOD(- 7, 3)", "-1"},
      {"ABS(- 2.5)", "2.5"},
      {"INT(- 2.7)", "-2"},
      {"INT(- 0.5)", "0"},
      {"FRAC(- 2.5)", "-0.5"},
      {"ROUND(2.5, 0)", "3"},
      {"ROUND(- 2.5, 0)", "-3"},
      {"ROUND(1234.5678, 2)", "1234.57"},
      {"ROUND(1.005, 2)", "1.01"},
      {"VAL(\"12.5\")", "12.5"},
      {"VAL(\" 1.234,56 \")", "1234.56"},
      {"VAL(\"1E3\")", "1000"},
      {"STRTONUMERICO(\" 12.50 \")", "12.50"},
      {"STRTONUMERICO(\"\")", "0"},
      {"DIGITO7(\"533\")", "9"},
      {"DIGITO7(\" 33\")", "7"},
      {"DIGITO7(\"0\")", "11"},
      {"EXTENSO(21.01)", "\"VINTE E UM E UM CENTAVO\""},
      {"EXTENSO(1000)", "\"UM MIL\""},
      {"EXTENSO(101)", "\"CENTO E UM\""},
      {"EXTENSO(0)", "\"\""},
      {"EXTENSOMOEDA(1234567)",
       "\"UM MILHAO, DUZENTOS E TRINTA E QUATRO MIL, QUINHENTOS E SESSENTA E SETE REAIS\""},
      {"EXTENSOMOEDA(1.5)", "\"UM REAL E CINQUENTA CENTAVOS\""},
      {"EXTENSOMOEDA(2000000)", "\"DOIS MILHOES DE REAIS\""},
      {"EXTENSOMOEDA(0.5)", "\"CINQUENTA CENTAVOS\""},
  });
}

TEST(KvInterpretador, FuncoesDeData) {
  // Dates are day numbers counted from 30/12/1899, so 31/12/1899 is 1. An unreadable date counts
  // as day 0, which is why DAY("nada") gives 30 and DTOS("x") gives 18991230. 45354 is 3 March
  // 2024, a Sunday. Day and month names come padded with blanks to a fixed width. SECTOHOUR lets
  // the hours pass 24, as 360000 seconds are 100 hours, and shows #### for 10000 hours.
  Confere({
      {"DAY(\"05.03.2024\")", "05"},
      {"DAY(\"nada\")", "30"},
      {"MONTH(\"05/03/2024\")", "03"},
      {"YEAR2(\"05/03/2024\")", "24"},
      {"YEAR4(\"05/03/24\")", "2024"},
      {"DTOS(\"05/03/24\")", "\"20240305\""},
      {"DTOS(\"x\")", "\"18991230\""},
      {"FORMATDATETIME(\"dd/mm/yyyy hh:nn\", \"05.03.2024 10:20\")", "\"05/03/2024 10:20\""},
      {"FORMATDATETIME(\"dddd, d 'de' mmmm\", \"03/03/2024\")", "\"domingo, 3 de março\""},
      {"STRTODATE(\"31/12/1899\")", "1"},
      {"STRTODATE(\"05/03/2024\")", "45356"},
      {"DIASEMANAEXTENSO(45354)", "\"Domingo\""},
      {"DIASEMANAEXTENSO(45356)", "\"Terça  \""},
      {"MESPOREXTENSO(\"05/03/2024\")", "\"Marco    \""},
      {"SECTOHOUR(3661)", "\"01:01:01\""},
      {"SECTOHOUR(360000)", "\"100:00:00\""},
      {"SECTOHOUR(0)", "\"  :  :  \""},
      {"SECTOHOUR(36000000)", "\"####:00:00\""},
  });
  // Today is read before and again after the evaluation, so the test still passes if midnight
  // falls in between.
  const std::string Hoje = FormatDateTime("dd/mm/yyyy", Date());
  const std::string Data = Avalia("DATE()");
  EXPECT_TRUE(Data == Hoje || Data == FormatDateTime("dd/mm/yyyy", Date())) << Data;
  // Extra parameters are ignored rather than refused; the pattern checks just the shape, because
  // the value depends on the clock.
  EXPECT_TRUE(std::regex_match(Avalia("DATE(1, 2)"), std::regex(R"(\d\d/\d\d/\d{4})")));
  EXPECT_TRUE(std::regex_match(Avalia("TIME()"), std::regex(R"(\d\d:\d\d:\d\d)")));
}

TEST(KvInterpretador, ShowMessageMostraEEsperaOOk) {
  TRoteiroInteracao Roteiro;
  // The multiplication is done before the text is joined, and the call itself is worth an empty
  // text.
  EXPECT_EQ(Avalia("SHOWMESSAGE(\"Total: \" || 10 * 2)"), "\"\"");
  // An assertion and not an expectation, because the following lines index the first message.
  ASSERT_EQ(Roteiro.Mostradas().size(), 1u);
  EXPECT_EQ(Roteiro.Mostradas()[0].Texto, "Total: 20");
  ASSERT_EQ(Roteiro.Mostradas()[0].Botoes.size(), 1u);
  EXPECT_EQ(Roteiro.Mostradas()[0].Botoes[0].Caption, "OK");
}

TEST(KvInterpretador, ResolveCadaNomeUmaVezDaEsquerdaParaADireita) {
  std::vector<std::string> Pedidos;
  // The answers are written as formula text: a text value needs its own quotes, and a date is
  // looked up with its braces. "campo" in small letters checks that names reach the resolver as
  // they were written.
  const std::map<std::string, std::string> Valores = {
      {"Campo1", "1"}, {"TOTAL", "3"}, {"NOME", "\"Maria da Silva\""}, {"{01/02/2024}", "\"01/02/2024\""},
      {"campo", "\"minúsculo\""}, {"ATIVO", "TRUE"}};
  const TMacroMetodo Resolve = [&](const std::string& Nome) {
    Pedidos.push_back(Nome);
    const auto V = Valores.find(Nome);
    // An empty answer means that the name is unknown, which the interpreter reports as an error.
    return V == Valores.end() ? std::string() : V->second;
  };
  // 1 + 3 * 2 + 1 = 8. Campo1 is asked for at both places where it stands, since answers are not
  // kept.
  EXPECT_EQ(Avalia("Campo1 + TOTAL * 2 + Campo1", Resolve), "8");
  EXPECT_EQ(Pedidos, (std::vector<std::string>{"Campo1", "TOTAL", "Campo1"}));
  Pedidos.clear();
  Confere(
      {
          {"NOME || \"!\"", "\"Maria da Silva!\""},
          {"PALAVRA(NOME, 2)", "\"da\""},
          {"DAY({01/02/2024})", "01"},
          {"campo", "\"minúsculo\""},
          {"IF(ATIVO and TOTAL > 2, LEFT(NOME, 5), \"\")", "\"Maria\""},
      },
      Resolve);
  // Reserved words, numbers, texts and operators are never asked for.
  for (const auto& P : Pedidos) EXPECT_TRUE(Valores.count(P)) << P;
  Pedidos.clear();
  EXPECT_EQ(Erro("Campo1 + FALTA + TOTAL", Resolve), "Impossível identificar: FALTA");
  // The evaluation stops at the first name without an answer, so TOTAL is not asked for.
  EXPECT_EQ(Pedidos, (std::vector<std::string>{"Campo1", "FALTA"}));

  TKvInterpretador Interpretador;
  EXPECT_EQ(Interpretador.AvaliaComProcedimento("PRECO * 2", [](const std::string& Nome) {
    return Nome == "PRECO" ? std::string("12.5") : std::string();
  }), "25");
  // Without a callback the name stays as it is, as with AvaliaComMetodo.
  EXPECT_EQ(Interpretador.AvaliaComProcedimento("PRECO"), "PRECO");
}

TEST(KvInterpretador, IdentificadoresETokens) {
  TKvInterpretador I;
  std::vector<std::string> Lista{"ANTES"};
  // The names are appended in capitals after what the list already holds, repetitions included, so
  // a caller that wants a new list must clear it first.
  I.ListaIdentificadores("Campo1 + TOTAL * 2 + Campo1", Lista);
  EXPECT_EQ(Lista, (std::vector<std::string>{"ANTES", "CAMPO1", "TOTAL", "CAMPO1"}));
  Lista.clear();
  // Reserved words, functions and numbers are left out. What is neither a number nor reserved
  // counts as an identifier, so 1.2.3 and # are listed too.
  I.ListaIdentificadores("IF(ativo and\r\nvalor > 1.5, LEFT(nome, 2), {01/01/2024} || 1.2.3) # true", Lista);
  EXPECT_EQ(Lista, (std::vector<std::string>{"ATIVO", "VALOR", "NOME", "{01/01/2024}", "1.2.3", "#"}));

  std::vector<std::string> Perguntados;
  // Records the names in the order they are asked for, so the checks below can tell where the
  // validation stopped.
  const auto Conhece = [&](const std::string& Nome) {
    Perguntados.push_back(Nome);
    return Nome != "Falta";
  };
  EXPECT_TRUE(I.ValidaIdentificadores("Valor * 2 || LEFT(Nome, 1)", Conhece));
  EXPECT_EQ(Perguntados, (std::vector<std::string>{"Valor", "Nome"}));
  Perguntados.clear();
  // Stops at the first unknown name: Outro is never asked for. Unlike the list above, the names
  // keep their case.
  EXPECT_FALSE(I.ValidaIdentificadores("Valor + Falta + Outro", Conhece));
  EXPECT_EQ(Perguntados, (std::vector<std::string>{"Valor", "Falta"}));
  try {
    I.ValidaIdentificadores("\"aberto", Conhece);
    ADD_FAILURE();
  } catch (const EKvInterpretador& E) {
    // Outside an evaluation the message comes without the prefix that quotes the formula.
    EXPECT_STREQ(E.what(), "Aspas iniciada e não finalizada.");
  }

  // The last argument ignores case. A whole token must match, so "Tot" is not found inside
  // "Total".
  EXPECT_TRUE(I.ContemToken("TOTAL", "Total * 2", true));
  EXPECT_FALSE(I.ContemToken("TOTAL", "Total * 2", false));
  EXPECT_TRUE(I.ContemToken("Total", "1 +\r\nTotal", false));
  EXPECT_FALSE(I.ContemToken("Tot", "Total * 2", true));
}

TEST(KvInterpretador, FormasDosValores) {
  EXPECT_TRUE(TKvInterpretador::EhTextoEntreAspas("\"a\""));
  EXPECT_TRUE(TKvInterpretador::EhTextoEntreAspas("\"\""));
  // A single quote character cannot be both the opening and the closing one, so it is not a text.
  EXPECT_FALSE(TKvInterpretador::EhTextoEntreAspas("\""));
  EXPECT_FALSE(TKvInterpretador::EhTextoEntreAspas("a\""));
  EXPECT_EQ(TKvInterpretador::TiraAspas("\"a b\""), "a b");
  try {
    TKvInterpretador::TiraAspas("abc");
    ADD_FAILURE();
  } catch (const EKvInterpretador& E) {
    EXPECT_STREQ(E.what(), "Não é expressão caractere: abc");
  }
  // The two flags are the expected answers without and with blanks counted as zero. They differ
  // just for the empty and the blank token; a quoted number is refused either way.
  const struct {
    const char* Token;
    bool Numero, NumeroComBrancoZero;
  } Casos[] = {
      {"12", true, true},     {" -3.5 ", true, true}, {"1E20", true, true}, {"1.2.3", false, false},
      {"\"12\"", false, false}, {"", false, true},     {"  ", false, true},  {"true", false, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Token);
    EXPECT_EQ(TKvInterpretador::EhNumero(C.Token, false), C.Numero);
    EXPECT_EQ(TKvInterpretador::EhNumero(C.Token, true), C.NumeroComBrancoZero);
  }
  // Quotes and outer blanks are removed, but the digits stay as written, so 12.50 keeps its final
  // zero.
  EXPECT_EQ(TKvInterpretador::ConverteParaNumero("\" 12.50 \""), "12.50");
  EXPECT_EQ(TKvInterpretador::ConverteParaNumero(" "), "0");
  // A decimal comma is refused here, although VAL accepts one inside a formula.
  EXPECT_THROW(TKvInterpretador::ConverteParaNumero("1,5"), EKvInterpretador);
}

TEST(KvInterpretador, ValorCampoParaFormulaPeloTipoDoCampo) {
  TClientDataSet Dados;
  // Qtde receives no value below, so it stays null and shows what a null number gives.
  Dados.FieldDefs = {{.Name = "Qtde", .DataType = TFieldType::ftInteger},
                     {.Name = "Preco", .DataType = TFieldType::ftBCD, .Size = 2},
                     {.Name = "Nome", .DataType = TFieldType::ftString, .Size = 20},
                     {.Name = "Emissao", .DataType = TFieldType::ftDate},
                     {.Name = "Hora", .DataType = TFieldType::ftTime},
                     {.Name = "Ativo", .DataType = TFieldType::ftBoolean}};
  Dados.CreateDataSet();
  Dados.Append();
  Dados.FieldByName("Preco").SetAsFloat(12.5);
  Dados.FieldByName("Nome").SetAsString("Caneta azul");
  Dados.FieldByName("Emissao").SetAsDateTime(EncodeDate(2023, 2, 1));
  Dados.FieldByName("Hora").SetAsDateTime(EncodeTime(8, 30, 0, 0));
  Dados.FieldByName("Ativo").SetAsBoolean(true);
  Dados.Post();
  // Numbers come with a point, while texts, dates and times come in quotes, ready to be put into a
  // formula. The boolean field is found, yet Resposta keeps what it held before, so the return
  // value alone does not prove that an answer was written.
  const struct {
    const char* Nome;
    bool Achou;
    std::string Resposta;
  } Casos[] = {
      {"qtde", true, "0"},  // null number, name in any case
      {"PRECO", true, "12.5"},
      {"Nome", true, "\"Caneta azul\""},
      {"Emissao", true, "\"01/02/2023\""},
      {"Hora", true, "\"08:30:00\""},
      {"Ativo", true, "antes"},
      {"Desconto", false, "antes"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // A marker that shows whether the call wrote to Resposta or left it alone.
    std::string Resposta = "antes";
    EXPECT_EQ(ValorCampoParaFormula(C.Nome, Dados, Resposta), C.Achou);
    EXPECT_EQ(Resposta, C.Resposta);
  }
  // As a resolver: a field answers, any other name is reported.
  const TMacroMetodo Resolve = [&](const std::string& N) {
    // Starts empty, so a name that is no field of the dataset returns an empty text, which the
    // interpreter reports as impossible to identify. This is why the return value can be ignored.
    std::string R;
    ValorCampoParaFormula(N, Dados, R);
    return R;
  };
  EXPECT_EQ(Avalia("Preco * 2", Resolve), "25");
  EXPECT_EQ(Erro("Preco + Desconto", Resolve), "Impossível identificar: Desconto");
}
