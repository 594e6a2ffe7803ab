/*
 * Checks the exact bytes that TVEZuTXTClass and its lines, field cursors and number masks write,
 * from a single field to the file on disk. Some tests compare with literal texts; others write the
 * same values by two routes and require equal results, so a fast path cannot drift from the plain
 * one. Fields go into a line, AdicionaLinha puts the line in the buffer, and GravaBuffer or a full
 * buffer takes it to the file. A writer is first given the settings of ConfiguraComoComponente,
 * and a test changes them only after that call.
 */
#include "fiscal/sped/TXTClass.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "fiscal/sped/MascaraNumero.h"
#include "platform/base/Codificacao.h"
#include "tests/fiscal/sped/AuxiliarSPED.h"

namespace {

// The process id keeps test runs side by side out of each other's files. A leftover file is
// removed because GravaBuffer appends: old bytes would come before the expected ones. Loops that
// ask for the same name again rely on this too.
std::string ArquivoTemporario(const std::string& Nome) {
  const std::string Caminho = testing::TempDir() + "sped_" + std::to_string(getpid()) + "_" + Nome;
  std::remove(Caminho.c_str());
  return Caminho;
}

// Amounts come from text so that a tie such as 1.235 reaches the mask as exactly that value and
// not as the nearest double.
Currency Valor(const char* Texto) { return Currency::DeTexto(Texto); }

}  // namespace

// An expected text has the delimiter before the field and none after it, since the closing one is
// added with the line. Widths count characters, not bytes: "ação!" at 3 gives "açã", which takes
// five bytes.
TEST(TXTClass, TipoDeCampoDaOTextoExato) {
  const struct {
    const char* Nome;
    // Takes the writer by non-const reference because some cases change a setting before they
    // write their field.
    std::function<std::string(TVEZuTXTClass&)> Campo;
    const char* Texto;
  } Casos[] = {
      {"text 2 de 1", [](auto& T) { return T.CampoTexto("1", 2); }, "|01"},
      {"text 2 de 123", [](auto& T) { return T.CampoTexto("123", 2); }, "|12"},
      {"text 2 vazio", [](auto& T) { return T.CampoTexto("", 2); }, "|00"},
      {"text 2 or empty vazio", [](auto& T) { return T.CampoTexto("", 2, '0', true); }, "|"},
      {"text 3 conta caracteres", [](auto& T) { return T.CampoTexto("ação!", 3); }, "|açã"},
      {"text 3 de um caractere de dois bytes", [](auto& T) { return T.CampoTexto("é", 3); }, "|00é"},
      {"text 1 de três bytes", [](auto& T) { return T.CampoTexto("aé", 1); }, "|a"},
      {"text 2 aparado antes", [](auto& T) { return T.CampoTexto("1 ", 2); }, "|01"},
      {"ReplaceDelimitador ligado",
       [](auto& T) {
         // With the setting on, a bar inside the value is dropped; with it off, as in the next
         // case, "A|B" reads back as two fields.
         T.ReplaceDelimitador = true;
         return T.CampoTexto("A|B");
       },
       "|AB"},
      {"ReplaceDelimitador desligado", [](auto& T) { return T.CampoTexto("A|B"); }, "|A|B"},
      {"TrimString ligado", [](auto& T) { return T.CampoTexto(" ABC "); }, "|ABC"},
      {"TrimString tira controles", [](auto& T) { return T.CampoTexto("\tABC\r\n"); }, "|ABC"},
      {"TrimString só no fim", [](auto& T) { return T.CampoTexto("A B "); }, "|A B"},
      {"TrimString desligado",
       [](auto& T) {
         // Without trimming, the blanks at both ends belong to the field.
         T.TrimString = false;
         return T.CampoTexto(" ABC ");
       },
       "| ABC "},
      {"int 7", [](auto& T) { return T.CampoInteiro(3550308, 7); }, "|3550308"},
      {"int 7 preenche", [](auto& T) { return T.CampoInteiro(42, 7); }, "|0000042"},
      {"int de 0", [](auto& T) { return T.CampoInteiro(0); }, "|0"},
      {"int negativo", [](auto& T) { return T.CampoInteiro(-5); }, "|-5"},
      {"int or empty de 0", [](auto& T) { return T.CampoInteiro(0, 0, true); }, "|"},
      {"date", [](auto& T) { return T.CampoData(EncodeDate(2019, 1, 1)); }, "|01012019"},
      {"date sem data", [](auto& T) { return T.CampoData(0); }, "|"},
      {"date do dia zero", [](auto& T) { return T.CampoData(0, "ddmmyyyy", false); }, "|30121899"},
      {"date com hora", [](auto& T) { return T.CampoData(EncodeDate(2024, 2, 29) + 0.75); }, "|29022024"},
      {"date que arredonda para o dia seguinte",
       [](auto& T) { return T.CampoData(EncodeDate(2023, 12, 31) + 0.9999999999); }, "|01012024"},
      {"date do último dia de 9999", [](auto& T) { return T.CampoData(EncodeDate(9999, 12, 31)); }, "|31129999"},
      {"date antes de 1899", [](auto& T) { return T.CampoData(EncodeDate(1850, 7, 4)); }, "|04071850"},
      {"date com outra máscara", [](auto& T) { return T.CampoData(EncodeDate(2019, 1, 2), "yyyy-mm-dd"); },
       "|2019-01-02"},
      {"amount #0.00", [](auto& T) { return T.CampoValor(Valor("1234.5")); }, "|1234,50"},
      {"amount de 0", [](auto& T) { return T.CampoValor(Valor("0")); }, "|0,00"},
      {"amount negativo", [](auto& T) { return T.CampoValor(Valor("-3.1")); }, "|-3,10"},
      {"amount or empty de 0", [](auto& T) { return T.CampoValor(Valor("0"), 0, 2, true); }, "|"},
      {"amount com CurMascara #",
       [](auto& T) {
         // The mask "#" means digits with implied decimals here: 12.5 at 2 decimals is written as
         // 1250, with no comma.
         T.CurMascara = "#";
         return T.CampoValor(Valor("12.5"), 0, 2);
       },
       "|1250"},
      {"amount sem máscara, size 8",
       [](auto& T) {
         // An empty mask also implies the decimals: 12.5 at 3 decimals is 12500, then filled with
         // zeros on the left up to 8 digits.
         T.CurMascara = "";
         return T.CampoValor(Valor("12.5"), 8, 3);
       },
       "|00012500"},
      {"amount sem máscara negativo abaixo de 1",
       [](auto& T) {
         // -0.05 at 2 decimals is -5, but the digits are filled up to one more than the decimals,
         // so that a units digit remains: -005. The sign goes before the zeros.
         T.CurMascara = "";
         return T.CampoValor(Valor("-0.05"), 0, 2);
       },
       "|-005"},
      {"amount sem máscara, 6 decimais",
       [](auto& T) {
         // An amount holds four decimals, so -1.23456 is already -1.2346 when it is written; the
         // two further decimals can only be zeros.
         T.CurMascara = "";
         return T.CampoValor(Valor("-1.23456"), 0, 6);
       },
       "|-1234600"},
      {"amount sem máscara, 0 decimais",
       [](auto& T) {
         // With no decimals 2.5 rounds away from zero to 3, and the size of 4 fills it to 0003.
         T.CurMascara = "";
         return T.CampoValor(Valor("2.5"), 4, 0);
       },
       "|0003"},
      {"amount sem máscara or empty negativo",
       [](auto& T) {
         // The same amount as the earlier case that gave -005: with the empty-when-zero argument
         // on, the digits are not filled, and -5 is expected.
         T.CurMascara = "";
         return T.CampoValor(Valor("-0.05"), 0, 2, true);
       },
       "|-5"},
      {"amount sem máscara or empty arredonda a zero",
       [](auto& T) {
         // Zero is judged after rounding: 0.004 is not zero, but at 2 decimals it becomes 0 and
         // the field is left empty.
         T.CurMascara = "#";
         return T.CampoValor(Valor("0.004"), 0, 2, true);
       },
       "|"},
      {"amount #0.000", [](auto& T) { return T.CampoValor(Valor("1.5"), 0, 2, false, '0', "#0.000"); }, "|1,500"},
      {"amount #0.0000", [](auto& T) { return T.CampoValor(Valor("0.1234"), 0, 2, false, '0', "#0.0000"); }, "|0,1234"},
      {"amount #0.00000", [](auto& T) { return T.CampoValor(Valor("1.2345"), 0, 2, false, '0', "#0.00000"); },
       "|1,23450"},
      {"amount 0.0000", [](auto& T) { return T.CampoValor(Valor("7"), 0, 2, false, '0', "0.0000"); }, "|7,0000"},
      {"amount 0.000000", [](auto& T) { return T.CampoValor(Valor("1.5"), 0, 2, false, '0', "0.000000"); },
       "|1,500000"},
      {"amount #0.00####", [](auto& T) { return T.CampoValor(Valor("1.2346"), 0, 2, false, '0', "#0.00####"); },
       "|1,2346"},
      {"amount #0.00#### de 0", [](auto& T) { return T.CampoValor(Valor("0"), 0, 2, false, '0', "#0.00####"); },
       "|0,00"},
      {"meio arredonda para longe do zero", [](auto& T) { return T.CampoValor(Valor("1.235")); }, "|1,24"},
      {"meio negativo", [](auto& T) { return T.CampoValor(Valor("-1.235")); }, "|-1,24"},
      {"abaixo do meio", [](auto& T) { return T.CampoValor(Valor("1.2349")); }, "|1,23"},
      {"negativo que arredonda a zero", [](auto& T) { return T.CampoValor(Valor("-0.004")); }, "|0,00"},
      {"máscara com milhar", [](auto& T) { return T.CampoValor(Valor("1234567.891"), 0, 2, false, '0', "#,##0.00"); },
       "|1.234.567,89"},
      {"máscara com seção negativa",
       [](auto& T) { return T.CampoValor(Valor("-5"), 0, 2, false, '0', "#0.00;(#0.00)"); }, "|(5,00)"},
      {"máscara com seção zero",
       [](auto& T) { return T.CampoValor(Valor("0.001"), 0, 2, false, '0', "#0.00;-#0.00;zero"); }, "|zero"},
      {"máscara com literal entre aspas",
       [](auto& T) { return T.CampoValor(Valor("5"), 0, 2, false, '0', "\"R$ \"#0.00"); }, "|R$ 5,00"},
      {"máscara sem inteiros obrigatórios",
       [](auto& T) { return T.CampoValor(Valor("0.05"), 0, 2, false, '0', "#.00"); }, "|,05"},
      {"máscara de inteiros com zeros, negativo",
       [](auto& T) { return T.CampoValor(Valor("-42.5"), 0, 2, false, '0', "000000"); }, "|-000043"},
      {"máscara sem decimais obrigatórios", [](auto& T) { return T.CampoValor(Valor("5"), 0, 2, false, '0', "0.##"); },
       "|5"},
      {"dec 3", [](auto& T) { return T.CampoDecimal(Exato("1.5"), 3); }, "|1,500"},
      {"dec 6", [](auto& T) { return T.CampoDecimal(Exato("-0.25"), 6); }, "|-0,250000"},
      {"dec 0 arredonda", [](auto& T) { return T.CampoDecimal(Exato("2.5"), 0); }, "|3"},
      {"dec or empty de 0", [](auto& T) { return T.CampoDecimal({}, 2, true); }, "|"},
      {"opt dec sem valor", [](auto& T) { return T.CampoDecimalOpcional({}, 2); }, "|"},
      {"opt dec de 0", [](auto& T) { return T.CampoDecimalOpcional(TDecimal(), 2); }, "|0,00"},
      {"opt amount sem valor", [](auto& T) { return T.CampoValorOpcional({}); }, "|"},
      {"opt amount de 0", [](auto& T) { return T.CampoValorOpcional(TDecimal()); }, "|0,00"},
      {"opt amount de 18", [](auto& T) { return T.CampoValorOpcional(Exato("18")); }, "|18,00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // A new writer for each case, so that a setting changed by one row cannot reach the next.
    TVEZuTXTClass T;
    ConfiguraComoComponente(T);
    EXPECT_EQ(C.Campo(T), C.Texto);
  }
}

// Dates written one after another by one writer, whose days share its
// places of the days already written (32 days apart), come back to a day
// written before, or carry hours: each is the day FormatDateTime gives. The
// same dates, and empty and out-of-range ones, written in a row through the
// fields' cursor, on writers of any delimiter, are the fields of the line.
TEST(TXTClass, DatasSeguidasNoMesmoEscritor) {
  // The last day that takes four digits for the year bounds the dates: later in the test, days
  // past it stand for the out-of-range ones.
  const TDateTime Inicio = EncodeDate(2023, 1, 1), Ultimo = EncodeDate(9999, 12, 31);
  std::vector<TDateTime> Datas = {Inicio, Inicio + 32, Inicio, Inicio + 64.5, Inicio + 64,
                                  1, 33, 1, Ultimo, Ultimo - 32, Ultimo, Ultimo - 64,
                                  Inicio - 32, EncodeDate(1850, 7, 4), Inicio + 0.25};
  // Mixes near days with jumps of 32. Dia 99 gives 99 % 97 + 32 * (99 % 5) = 2 + 128 = 130 days
  // after Inicio, which shares its place with day 2, since both leave 2 when divided by 32.
  for (int Dia = 0; Dia < 800; Dia += 3) Datas.push_back(Inicio + Dia % 97 + 32 * (Dia % 5));
  {
    // The writer stays the same for all the dates of the loop. One made per date would start with
    // nothing written and never come back to an earlier day.
    TVEZuTXTClass T;
    ConfiguraComoComponente(T);
    for (const TDateTime D : Datas) {
      SCOPED_TRACE(D);
      EXPECT_EQ(T.CampoData(D), "|" + FormatDateTime("ddmmyyyy", D));
    }
  }
  // Added only after the comparison with FormatDateTime, because the two differ on an empty date:
  // CampoData(0) writes an empty field, where formatting day zero gives 30121899.
  for (const TDateTime D : {0.0, -0.0, Ultimo + 1, Ultimo + 0.5, -1.5}) Datas.push_back(D);
  for (const char* Delimitador : {"|", ";", "||", ""}) {
    SCOPED_TRACE(Delimitador);
    TVEZuTXTClass T;
    ConfiguraComoComponente(T);
    T.Delimitador = Delimitador;
    // The expected line is put together from CampoData, field by field, so this part compares the
    // cursor with the single fields and not with FormatDateTime again.
    std::string Esperada = T.CampoRegistro("C100");
    for (const TDateTime D : Datas) Esperada += T.CampoData(D);
    for (const bool NoBuffer : {true, false}) {
      // The overload decides where the line lives: on a non-const writer Linha writes in the
      // buffer, on a const one in a line of its own. Both must give the same text.
      TLinhaTXT L = NoBuffer ? T.Linha("C100") : std::as_const(T).Linha("C100");
      EscreveCampos(L, [&](auto& C) {
        for (const TDateTime D : Datas) C.Data(D);
      });
      EXPECT_EQ(L.Fim(), Esperada);
    }
  }
}

// Many values, signs, roundings and sizes for the masks.
std::vector<Currency> ValoresDasMascaras() {
  // Amounts are given in units of one ten-thousandth, so 4321 units are 0.4321. The limits listed
  // below are therefore amounts times 10000.
  std::vector<Currency> Valores;
  // Covers -25 to 25 on both sides of zero. The step shares no factor with 10000, so the four
  // decimals keep changing instead of repeating a few endings.
  for (int64_t U = -250000; U <= 250000; U += 997) Valores.push_back(Currency::DeUnidades(U));
  // Every integer part of up to four digits.
  for (int64_t I = 0; I <= 10000; I += I < 1100 ? 1 : 97)
    Valores.push_back(Currency::DeUnidades(I * 10000 + 4321));
  // Ties and their neighbours at two decimals: 49, 50 and 51 units are 0.0049, 0.0050 and 0.0051,
  // which round to 0,00, 0,01 and 0,01. 99995 units are 9.9995, where the carry runs through all
  // the digits and adds one.
  for (int64_t U : {0LL, 1LL, 5LL, 49LL, 50LL, 51LL, 99995LL, 12345678901234LL, -5LL, -50LL,
                    922337203685477LL, -922337203685477LL,
                    // Where the amounts stop fitting 32 bits.
                    4294962295LL, 4294962296LL, 4294967245LL, 4294967246LL, 4294967295LL,
                    4294967296LL, -4294967245LL, -4294967246LL, -4294967296LL,
                    // Where the amounts reach a fourth, then a fifth integer
                    // digit once rounded.
                    9999499LL, 9999500LL, 9999949LL, 9999950LL, 9999994LL, 9999995LL,
                    99999499LL, 99999500LL, 99999949LL, 99999950LL, 99999994LL, 99999995LL,
                    99999999LL, 100000000LL, -99999999LL,
                    // Where they reach a seventh.
                    9999999499LL, 9999999500LL, 9999999949LL, 9999999950LL, 9999999994LL,
                    9999999995LL, 10000000000LL, -9999999950LL})
    Valores.push_back(Currency::DeUnidades(U));
  // Powers of 7 reach many lengths of integer part with few values. Times 10000 they become whole
  // amounts, and 4999 or 5000 more units put them just below or exactly at a half for masks
  // without decimals. The bound keeps the products inside 64 bits.
  for (int64_t Base = 1; Base < 100000000000000LL; Base *= 7)
    for (int64_t U : {Base, Base * 10000 + 4999, Base * 10000 + 5000, -Base * 10000 - 1})
      Valores.push_back(Currency::DeUnidades(U));
  // INT64_MIN has no positive counterpart in 64 bits, so code that just negates a negative amount
  // would overflow on it.
  for (int64_t U : {INT64_MAX, INT64_MIN + 1, INT64_MIN}) Valores.push_back(Currency::DeUnidades(U));
  return Valores;
}

// A plain mask writes what the same mask followed by a literal writes before
// it: the plain masks' straight digits against the pieces walked in order.
TEST(TXTClass, MascaraSimplesComoAsPecasDaMascara) {
  // Chosen to differ in what is optional: "0.##" may drop its decimals, "#.00" its integer part,
  // "000000" has a least number of digits, and "#" and "0" have no decimals at all.
  const char* const Mascaras[] = {"#0.00", "#0.0000", "#0.00000", "#0.000",  "0.000000",
                                  "#0.00####", "0.##", "#.00", "000000", "#", "00.0", "0"};
  const std::vector<Currency> Valores = ValoresDasMascaras();
  for (const char* M : Mascaras) {
    SCOPED_TRACE(M);
    // The quoted x keeps the mask from being a plain one without changing how its number is
    // written, so adding "x" to the plain result must give the same text.
    const std::string ComLiteral = std::string(M) + "\"x\"";
    for (const Currency V : Valores)
      EXPECT_EQ(FormataMascara(V, M) + "x", FormataMascara(V, ComLiteral)) << V.Unidades();
  }
}

// The mask chosen where it is written writes what the mask read from its
// text writes, within its width, and after the byte before it when given one.
TEST(TXTClass, MascaraFixaComoAMascaraLida) {
  const std::vector<Currency> Valores = ValoresDasMascaras();
  // The number of decimals is a template argument of the mask, so the lambda is a template too and
  // builds the matching text mask from it: 3 gives "#0.000".
  const auto Compara = [&]<int Decimais>() {
    const std::string Texto = "#0." + std::string(Decimais, '0');
    SCOPED_TRACE(Texto);
    for (const Currency V : Valores) {
      const std::string Esperado = FormataMascara(V, Texto);
      // Largura bounds the text of the mask alone; the one byte more is for the delimiter that the
      // second call puts before it.
      char Escrito[1 + TMascaraFixa<Decimais>::Largura];
      // Escreve returns the end of what it wrote and the size comes from that pointer. No
      // terminator is assumed, and the comparison goes by length.
      const size_t Tamanho =
          static_cast<size_t>(TMascaraFixa<Decimais>::Escreve(V, Escrito) - Escrito);
      EXPECT_EQ(std::string_view(Escrito, Tamanho), Esperado) << V.Unidades();
      // Writes over the same array, so the first text has to be compared before this call.
      const size_t ComAntes =
          static_cast<size_t>(TMascaraFixa<Decimais>::Escreve(V, Escrito, '|') - Escrito);
      EXPECT_EQ(std::string_view(Escrito, ComAntes), "|" + Esperado) << V.Unidades();
    }
  };
  // The sequence runs from 0 to 11 and N + 1 makes it 1 to 12 decimals. The fold over the comma
  // calls Compara once for each, in that order.
  [&]<int... N>(std::integer_sequence<int, N...>) {
    (Compara.template operator()<N + 1>(), ...);
  }(std::make_integer_sequence<int, 12>());
}

// One writer with masks of the same size, and of sizes past eight and
// sixteen, used in turn: each value through its own mask.
TEST(TXTClass, MascarasDoMesmoTamanhoEmAlternancia) {
  // One writer for all the masks on purpose: if it took a mask for an earlier one of the same
  // size, the earlier mask's text would come out.
  TVEZuTXTClass T;
  ConfiguraComoComponente(T);
  // Neighbours have the same length but different texts: "#0.00" and "00.00" give 7,50 and 07,50.
  // The two masks of 19 characters differ in their last character alone, so comparing just their
  // beginnings would confuse them.
  const struct {
    const char* Mascara;
    const char* Texto;
  } Casos[] = {
      {"#0.00", "|7,50"},
      {"00.00", "|07,50"},
      {"#0.0", "|7,5"},
      {"0.0#", "|7,5"},
      {"#0.00000", "|7,50000"},
      {"00.00000", "|07,50000"},
      {"#,##0.000000000", "|7,500000000"},
      {"#,##0.0000000000000", "|7,5000000000000"},
      {"#,##0.0000000000001", "|7,5000000000001"},  // the last 1 a literal
      {"#0.00", "|7,50"},
  };
  // The second round meets masks that the writer has already used, after others have come between.
  for (int Volta = 0; Volta < 2; ++Volta)
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Mascara);
      EXPECT_EQ(T.CampoValor(Valor("7.5"), 0, 2, false, '0', C.Mascara), C.Texto);
    }
}

// Zero, written from the text each mask keeps, as the mask writes it.
TEST(TXTClass, ZeroPelasMascaras) {
  TVEZuTXTClass T;
  ConfiguraComoComponente(T);
  // Zero shows which digits a mask demands: "0.##" leaves just 0, "#.00" has no integer digit, and
  // a third section replaces the number altogether. The two-section mask uses its first section,
  // as zero is not negative.
  const struct {
    const char* Mascara;
    const char* Texto;
  } Casos[] = {
      {"#0.00", "|0,00"},          {"#0.00000", "|0,00000"},      {"#.00", "|,00"},
      {"0.##", "|0"},              {"000000", "|000000"},         {"#,##0.00", "|0,00"},
      {"\"R$ \"#0.00", "|R$ 0,00"}, {"#0.00;(#0.00)", "|0,00"}, {"#0.00;-#0.00;zero", "|zero"},
      {"0.000000", "|0,000000"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mascara);
    // The empty-when-zero argument is false, otherwise these fields would be left empty and the
    // masks not tried.
    EXPECT_EQ(T.CampoValor(Currency(), 0, 2, false, '0', C.Mascara), C.Texto);
  }
}

// A line written in place, past the room it starts with and with
// delimiters of any size, holds the same bytes as its fields one by one.
TEST(TXTClass, LinhaIgualAosCamposUmAUm) {
  // One byte, none and three: the room a field needs depends on the delimiter's length, so a fixed
  // allowance of one byte would fail on the last.
  for (const char* Delimitador : {"|", "", "<->"}) {
    SCOPED_TRACE(Delimitador);
    TVEZuTXTClass T;
    ConfiguraComoComponente(T);
    T.Delimitador = Delimitador;
    // The line stays open while the same writer produces the expected fields below, so those calls
    // must not disturb it.
    TLinhaTXT L = T.Linha("C170");
    std::string Esperado = T.CampoRegistro("C170");
    for (int I = 0; I < 40; ++I) {
      // Runs from -200.0000 up to 281.4823 and changes sign on the way: I = 16 gives -2.4688 and I
      // = 17 gives 9.8769.
      const Currency V = Currency::DeUnidades(I * 123457 - 2000000);
      // Blanks at both ends and two-byte letters make trimming and the count of characters matter
      // in each text field.
      const std::string Texto = " item ação " + std::to_string(I) + " ";
      // I % 7 takes the width from 0 to 6, so the text is also cut inside "item" and right after
      // it.
      L.Texto(Texto).Texto(Texto, I % 7).Valor(V).Valor(V, 0, 2, true, '0', "#0.0000");
      L.Valor(V, 6, 3, false, '0', "#").Inteiro(I, 4).Data(EncodeDate(2023, 1, 1 + I % 28));
      L.Decimal(TDecimal(I * 125, 3), 3)
          .ValorOpcional(I % 2 ? TNumeroOpcional{} : TNumeroOpcional{TDecimal(I * 15, 1)});
      Esperado += T.CampoTexto(Texto) + T.CampoTexto(Texto, I % 7) + T.CampoValor(V) +
                  T.CampoValor(V, 0, 2, true, '0', "#0.0000") + T.CampoValor(V, 6, 3, false, '0', "#") +
                  T.CampoInteiro(I, 4) + T.CampoData(EncodeDate(2023, 1, 1 + I % 28)) +
                  T.CampoDecimal(TDecimal(I * 125, 3), 3) +
                  T.CampoValorOpcional(I % 2 ? TNumeroOpcional{} : TNumeroOpcional{TDecimal(I * 15, 1)});
    }
    // Fim gives the text without the closing delimiter, which is why it can equal the plain sum of
    // the fields.
    EXPECT_EQ(L.Fim(), Esperado);
  }
}

TEST(TXTClass, ValorOpcionalQueNaoENumeroLevantaErro) {
  TVEZuTXTClass T;
  ConfiguraComoComponente(T);
  // The optional value can hold a text as well as a number. A text is refused even when it reads
  // as a number, as this one does.
  const TNumeroOpcional Texto = std::string("18");
  try {
    T.CampoValorOpcional(Texto);
    // FAIL leaves the test by returning and not by throwing, so the catch below cannot swallow it.
    FAIL() << "sem exceção";
  } catch (const EVEZuTXTClassErro& E) {
    EXPECT_STREQ(E.what(), "Parâmetro \"Value\" não possui um valor numérico.");
  }
  EXPECT_THROW(T.CampoDecimalOpcional(Texto, 2), EVEZuTXTClassErro);
}

// AdicionaLinha returns the line's index in the buffer, or -1 when nothing is left after trimming.
TEST(TXTClass, AdicionaLinhaFechaComDelimitadorEDescartaVazia) {
  TVEZuTXTClass T;
  ConfiguraComoComponente(T);
  EXPECT_EQ(T.AdicionaLinha(T.CampoTexto("0990") + T.CampoInteiro(5)), 0);
  EXPECT_EQ(T.AdicionaLinha("  "), -1);
  // Index 1 shows that the discarded line took no place. The blanks go before the closing
  // delimiter is added, so " |X " becomes "|X|" and not "|X |".
  EXPECT_EQ(T.AdicionaLinha(" |X "), 1);
  EXPECT_EQ(T.Linhas(), (std::vector<std::string>{"|0990|5|", "|X|"}));
}

// The writer's mask of amounts follows CurMascara from one line to the next,
// also between masks of the same size and first and last bytes.
TEST(TXTClass, MascaraPadraoSegueCurMascara) {
  // The two long masks have 23 bytes each and differ in the tenth alone. A check of the length and
  // of a few bytes at each end would keep the old mask and write X where Y is expected.
  const struct {
    const char* Mascara;
    const char* Linha;
  } Casos[] = {
      {"#0.00", "|X|1,50"},
      {"0.000", "|X|1,500"},
      {"#.000", "|X|1,500"},
      {"#", "|X|150"},
      {"", "|X|150"},
      {"\"abcdefghXijklmno\"#0.00", "|X|abcdefghXijklmno1,50"},
      {"\"abcdefghYijklmno\"#0.00", "|X|abcdefghYijklmno1,50"},
      {"#0.00", "|X|1,50"},
  };
  // The writer lives through all the cases, as the point is the change of CurMascara between two
  // lines. The first mask comes back at the end to show that it is taken up again.
  TVEZuTXTClass T;
  ConfiguraComoComponente(T);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mascara);
    T.CurMascara = C.Mascara;
    // The line is read through Fim and never added, so the next turn starts with an empty buffer.
    EXPECT_EQ(T.Linha("X").Valor(Valor("1.5")).Fim(), C.Linha);
  }
}

// A line of Linha is written in the buffer itself; other lines added while
// it is being written, and a line left unfinished, leave the buffer as if
// each line had been built on its own.
TEST(TXTClass, LinhaNoBufferEntreOutrasLinhas) {
  const std::string Longo(40, 'x');
  // The order in Linhas is the order in which lines are added, not the order in which they are
  // started.
  const struct {
    const char* Nome;
    std::function<void(TVEZuTXTClass&)> Escreve;
    std::vector<std::string> Linhas;
  } Casos[] = {
      {"adicionada", [](auto& T) { T.AdicionaLinha(T.Linha("A").Texto("1").Pronta()); },
       {"|A|1|"}},
      {"inacabada",
       [](auto& T) {
         { TLinhaTXT L = T.Linha("X"); L.Texto("perdida"); }
         // The inner block has ended the unfinished line before this one is added, and nothing of
         // X or its text may remain in front of B.
         T.AdicionaLinha("|B");
       },
       {"|B|"}},
      {"outra adicionada no meio",
       [](auto& T) {
         // Starts first and ends up second: B enters the buffer while this line is open, so the
         // line must keep its field "1" through that and still take "2".
         TLinhaTXT L = T.Linha("A");
         L.Texto("1");
         T.AdicionaLinha("|B");
         T.AdicionaLinha(L.Texto("2").Pronta());
       },
       {"|B|", "|A|1|2|"}},
      {"outra linha no meio",
       [](auto& T) {
         // Two open lines of one writer cannot share the same stretch of the buffer, yet each must
         // keep its own fields.
         TLinhaTXT A = T.Linha("A");
         TLinhaTXT B = T.Linha("B");
         A.Texto("1");
         T.AdicionaLinha(B.Texto("2").Pronta());
         // With false the line is stored without a closing delimiter, hence "|A|1".
         T.AdicionaLinha(A.Pronta(), false);
       },
       {"|B|2|", "|A|1"}},
      {"uma linha para várias",
       [](auto& T) {
         // This line has no register yet; Recomeca gives it one and empties it before each use.
         // The last turn writes an empty text, which still counts as a field: "|A||".
         TLinhaTXT L(T);
         for (const char* Valor : {"1", "22", ""}) {
           T.Recomeca(L, "A");
           T.AdicionaLinha(L.Texto(Valor));
         }
       },
       {"|A|1|", "|A|22|", "|A||"}},
      {"recomeçada com outra no buffer",
       [](auto& T) {
         // L exists before B but has nothing written when B starts, so B is already open when L is
         // started for the first time.
         TLinhaTXT L(T);
         TLinhaTXT B = T.Linha("B");
         T.Recomeca(L, "A");
         T.AdicionaLinha(L.Texto("1"));
         T.AdicionaLinha(B.Texto("2"));
         T.Recomeca(L, "A");
         // Starting again drops what was begun: the A of the line above has not been added and
         // must not appear before C.
         T.Recomeca(L, "C");
         T.AdicionaLinha(L.Texto("3"));
       },
       {"|A|1|", "|B|2|", "|C|3|"}},
      {"recomeçada com outro delimitador",
       [](auto& T) {
         TLinhaTXT L(T);
         T.Recomeca(L, "A");
         T.AdicionaLinha(L.Texto("1"));
         // The same register is started again with another delimiter. A beginning remembered from
         // the first "|A" would be wrong now; ";;A" is expected.
         T.Delimitador = ";;";
         T.Recomeca(L, "A");
         T.AdicionaLinha(L.Texto("1"));
       },
       {"|A|1|", ";;A;;1;;"}},
      {"texto da linha", [](auto& T) { T.AdicionaLinha(T.Linha("A").Texto("1").Fim() + "x"); },
       {"|A|1x|"}},
      {"aparada e vazia",
       [](auto& T) {
         // With no delimiter a line can be blank although it has a register: "  " trims to nothing
         // and is refused. The next line loses its outer blanks and becomes "Ab".
         T.Delimitador = "";
         EXPECT_EQ(T.AdicionaLinha(T.Linha("  ").Pronta()), -1);
         T.AdicionaLinha(T.Linha(" A").Texto("b ").Pronta());
       },
       {"Ab"}},
      {"maior que o espaço",
       [&](auto& T) {
         // A line already in the buffer has to survive when the long one after it makes the buffer
         // grow.
         T.AdicionaLinha("|B");
         TLinhaTXT L = T.Linha("C");
         // 200 fields of 41 bytes, delimiter included, are 8200 bytes in a single line.
         for (int I = 0; I < 200; ++I) L.Texto(Longo);
         T.AdicionaLinha(L.Pronta());
       },
       {"|B|", "|C" + [&] {
          std::string Campos;
          for (int I = 0; I < 200; ++I) Campos += "|" + Longo;
          return Campos;
        }() + "|"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TVEZuTXTClass T;
    ConfiguraComoComponente(T);
    C.Escreve(T);
    EXPECT_EQ(T.Linhas(), C.Linhas);
  }
}

TEST(TXTClass, LinhasBufferGravaAsLinhasAoAtingirOLimite) {
  TVEZuTXTClass T;
  ConfiguraComoComponente(T);
  // The limit writes to the file by itself, so the name is set before any line is added.
  T.AtribuiNomeArquivo(ArquivoTemporario("buffer.txt"));
  // A negative limit is taken as 0, with which lines are not written until GravaBuffer is called.
  T.AtribuiLinhasBuffer(-3);
  EXPECT_EQ(T.LinhasBuffer(), 0);
  T.AtribuiLinhasBuffer(2);

  T.AdicionaLinha("|A");
  // With a limit of 2, one line is still held in memory and the file has nothing.
  EXPECT_EQ(LeBytes(T.NomeArquivo()), "");
  T.AdicionaLinha("|B");
  // The second line reaches the limit: both go out, each with CR LF, and the buffer is emptied so
  // that they are not written again.
  EXPECT_EQ(LeBytes(T.NomeArquivo()), "|A|\r\n|B|\r\n");
  EXPECT_TRUE(T.Linhas().empty());
  T.AdicionaLinha("|C");
  EXPECT_EQ(LeBytes(T.NomeArquivo()), "|A|\r\n|B|\r\n");
  EXPECT_EQ(T.Linhas(), std::vector<std::string>{"|C|"});

  // What stays below the limit reaches the file only through this call; without it, line C would
  // be missing.
  T.GravaBuffer();
  EXPECT_EQ(LeBytes(T.NomeArquivo()), "|A|\r\n|B|\r\n|C|\r\n");
  std::remove(T.NomeArquivo().c_str());
}

// Buffers of any LinhasBuffer, also one far above the lines written, take
// lines that grow longer than their first ones, written in the buffer or
// given as texts: the file has each of them once, in order.
TEST(TXTClass, BufferDeQualquerTamanhoRecebeLinhasQueCrescem) {
  // With 0 all 2500 lines wait for the last GravaBuffer. With 3 the limit is reached 833 times and
  // one line is left over, and with 10 none is left, so the last call must add nothing. The
  // largest int shows that the limit cannot be used as an amount of memory to set aside.
  for (const int LinhasBuffer : {0, 3, 10, 1000, 2147483647}) {
    SCOPED_TRACE(LinhasBuffer);
    TVEZuTXTClass T;
    ConfiguraComoComponente(T);
    T.AtribuiNomeArquivo(ArquivoTemporario("cresce.txt"));
    T.AtribuiLinhasBuffer(LinhasBuffer);
    std::string Esperado;
    for (int I = 0; I < 2500; ++I) {
      // The text grows from 0 to 249 characters, so room judged by the first lines is too small
      // for the later ones.
      const std::string Texto(static_cast<size_t>(I / 10), 'x');
      // Odd lines are written in the buffer and even ones come as ready texts, so the two ways
      // alternate within the same buffer.
      if (I % 2)
        T.AdicionaLinha(T.Linha("X").Texto(Texto).Inteiro(I).Pronta());
      else
        T.AdicionaLinha("|Y|" + Texto + "|" + std::to_string(I));
      Esperado += (I % 2 ? "|X|" : "|Y|") + Texto + "|" + std::to_string(I) + "|\r\n";
    }
    // Writes the lines still held. With a limit of 0 this is the only writing there is.
    T.GravaBuffer();
    EXPECT_EQ(LeBytes(T.NomeArquivo()), Esperado);
    std::remove(T.NomeArquivo().c_str());
  }
}

// A list's lines chained in one line (Encadeia), on writers of any
// delimiter, trimming and LinhasBuffer, with lines that grow the buffer or
// end with a blank, are the lines added one by one and started again.
TEST(TXTClass, LinhasEncadeadasComoAdicionadasUmaAUma) {
  // The length rises by 7 and falls back at 300: I = 42 gives 294 characters and I = 43 gives 1.
  // Both routes call this same lambda, so they can differ only in how one line is joined to the
  // next.
  const auto Campos = [](TLinhaTXT& L, int I) {
    L.Texto(std::string(static_cast<size_t>(I * 7 % 300), 'x')).Inteiro(I);
    if (I % 5 == 0) L.Texto(" ");
  };
  for (const char* Delimitador : {"|", " ", ";;", ""})
    for (const bool Aparar : {true, false})
      for (const int LinhasBuffer : {0, 1, 3, 1000}) {
        SCOPED_TRACE(std::string("'") + Delimitador + "' " + (Aparar ? "aparando " : "") +
                     std::to_string(LinhasBuffer));
        // Index 0 holds the result of the lines added one by one and index 1 that of the chained
        // ones, as the bool of the loop is the index.
        std::string Arquivos[2];
        std::vector<std::string> Linhas[2];
        for (const bool Encadeadas : {false, true}) {
          TVEZuTXTClass T;
          ConfiguraComoComponente(T);
          T.Delimitador = Delimitador;
          T.TrimString = Aparar;
          T.AtribuiNomeArquivo(ArquivoTemporario("encadeadas.txt"));
          T.AtribuiLinhasBuffer(LinhasBuffer);
          TLinhaTXT L(T);
          T.Recomeca(L, "C170", false);
          for (int I = 0; I < 400; ++I) {
            Campos(L, I);
            // The last line is not followed by another, so it leaves the loop open and is added
            // below, in both routes alike.
            if (I == 399) break;
            if (Encadeadas) {
              // Ends the line held in L and starts the next one in a single call, in place of
              // AdicionaLinha followed by Recomeca.
              T.Encadeia(L, "C170");
            } else {
              T.AdicionaLinha(L);
              T.Recomeca(L, "C170", false);
            }
          }
          T.AdicionaLinha(L);
          // Copied before GravaBuffer, which empties a buffer that has a limit. With a limit of 3,
          // the 400 lines leave one here.
          Linhas[Encadeadas] = T.Linhas();
          T.GravaBuffer();
          // The file is closed before its bytes are read and before it is removed for the next
          // turn.
          T.FechaArquivo();
          Arquivos[Encadeadas] = LeBytes(T.NomeArquivo());
          std::remove(T.NomeArquivo().c_str());
        }
        EXPECT_EQ(Linhas[1], Linhas[0]);
        EXPECT_EQ(Arquivos[1], Arquivos[0]);
        // Two empty files would also be equal, so this makes sure that something was compared.
        EXPECT_FALSE(Arquivos[0].empty());
      }
}

// Long buffers reach the file in blocks; no character may be cut between two.
TEST(TXTClass, GravaBufferConverteTextoLongoSemCortarCaracteres) {
  // With CR LF a line takes 33, 37 or 39 bytes. The change of length moves the accented letters to
  // other places, so that a block's end falls on different bytes of them.
  for (const size_t Prefixo : {0u, 4u, 6u}) {
    SCOPED_TRACE(Prefixo);
    TVEZuTXTClass T;
    ConfiguraComoComponente(T);
    T.AtribuiNomeArquivo(ArquivoTemporario("longo.txt"));
    std::string Esperado;
    std::vector<std::string> Linhas;
    for (int I = 0; I < 3000; ++I) {
      const std::string Linha = "|" + std::string(Prefixo, 'x') + "Ação São João Peças Ltda|";
      // The line already ends with its delimiter, so false keeps a second one from being added.
      T.AdicionaLinha(Linha, false);
      Linhas.push_back(Linha);
      // Each line is converted on its own, which cannot cut a character. The file has one byte for
      // each letter: "Ação" takes 6 bytes in the buffer and 4 in the file.
      Esperado += Utf8ParaWindows1252(Linha) + "\r\n";
    }
    // The lines in the buffer are still the UTF-8 texts as given; the conversion belongs to the
    // writing.
    EXPECT_EQ(T.Linhas(), Linhas);
    T.GravaBuffer();
    EXPECT_EQ(LeBytes(T.NomeArquivo()), Esperado);
    std::remove(T.NomeArquivo().c_str());
  }
}

// A block of ASCII lines is written as it is; one character past ASCII,
// wherever it lies in the block's words or in its last bytes, has the
// block converted.
TEST(TXTClass, GravaBufferAchaCaracterForaDeAsciiEmQualquerPosicao) {
  // Lines of 52 bytes with CR LF: line and column of the one "ã".
  const struct {
    // Covers the first character, the last one and places in between: {1260, 0} lies at byte 1260
    // * 52 = 65520. Line -1 matches none, so that case is ASCII throughout.
    int Linha, Coluna;
  } Casos[] = {{0, 0}, {0, 31}, {4, 48}, {9, 44}, {600, 10}, {1259, 40}, {1260, 0},
               {1999, 49}, {-1, 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Linha) + ":" + std::to_string(C.Coluna));
    TVEZuTXTClass T;
    ConfiguraComoComponente(T);
    T.AtribuiNomeArquivo(ArquivoTemporario("ascii.txt"));
    std::string Esperado;
    for (int I = 0; I < 2000; ++I) {
      std::string Linha(50, static_cast<char>('a' + I % 26));
      // One byte is replaced by the two of "ã", so this line has 51 bytes and all that follow
      // begin one byte later.
      if (I == C.Linha) Linha.replace(static_cast<size_t>(C.Coluna), 1, "ã");
      T.AdicionaLinha(Linha, false);
      // For the ASCII lines the conversion changes nothing, so the same expression serves both
      // kinds of line.
      Esperado += Utf8ParaWindows1252(Linha) + "\r\n";
    }
    T.GravaBuffer();
    EXPECT_EQ(LeBytes(T.NomeArquivo()), Esperado);
    std::remove(T.NomeArquivo().c_str());
  }
}

TEST(TXTClass, GravaBufferAcrescentaEApagaArquivoRecomeca) {
  TVEZuTXTClass T;
  ConfiguraComoComponente(T);
  // Added before there is a file name. The refused GravaBuffer must keep this line, because the
  // later calls are expected to write it.
  T.AdicionaLinha("|A");
  try {
    T.GravaBuffer();
    FAIL() << "sem exceção";
  } catch (const EVEZuTXTClassErro& E) {
    EXPECT_STREQ(E.what(), "\"NomeArquivo\" não especificado");
  }

  T.AtribuiNomeArquivo(ArquivoTemporario("acrescenta.txt"));
  T.GravaBuffer();
  T.GravaBuffer();  // with LinhasBuffer 0 the lines stay in the buffer
  // The same line appears twice because the second call appends to the file and does not replace
  // it.
  EXPECT_EQ(LeBytes(T.NomeArquivo()), "|A|\r\n|A|\r\n");
  EXPECT_EQ(T.Linhas().size(), 1u);

  // Clears the lines in memory together with the file, so that what was already written cannot
  // come back with the next GravaBuffer.
  T.ApagaArquivo();
  EXPECT_TRUE(T.Linhas().empty());
  EXPECT_NE(access(T.NomeArquivo().c_str(), F_OK), 0);
  T.ApagaArquivo();  // no file: nothing to do

  // The folder does not exist, so the file cannot be opened. The buffer is empty by now, and the
  // error is expected all the same.
  T.AtribuiNomeArquivo(testing::TempDir() + "sem/pasta/arquivo.txt");
  EXPECT_THROW(T.GravaBuffer(), std::system_error);
}

TEST(TXTClass, ConfereInformaOnErrorSemInterromper) {
  TVEZuTXTClass T;
  ConfiguraComoComponente(T);
  // Without OnError a failed check has nobody to tell: it neither throws nor is kept for later, as
  // the messages below show.
  T.Confere(false, "perdida");
  T.ConfereFmt(false, "perdida %s", {"também"});
  T.AdicionaLinha(T.CampoTexto("0000"));
  EXPECT_EQ(T.Linhas(), std::vector<std::string>{"|0000|"});

  std::vector<std::string> Mensagens;
  T.OnError = [&](const std::string& M) { Mensagens.push_back(M); };
  // A condition that holds sends no message, so the list starts with the next one.
  T.Confere(true, "não vai");
  T.Confere(false, "vai");
  T.ConfereFmt(false, "(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!", {"P1", "Nome", "123"});
  // A marker without an argument stays in the message as it is, here the second %s.
  T.ConfereFmt(false, "%s e %s", {"só um"});
  EXPECT_EQ(Mensagens, (std::vector<std::string>{
                           "vai", "(0-0150) P1-Nome, o CNPJ \"123\" digitado é inválido!",
                           "só um e %s"}));
}

// Decimals of the model written at the field's decimals, rounded once half
// up from the exact value: what a double's formatting writes one cent short.
TEST(TXTClass, DecimaisDoModeloArredondadosUmaVez) {
  // The nearest double to 1.005 is slightly below it and would round to 1,00. As an exact decimal
  // it is a tie and gives 1,01. Negative ties go away from zero in the same way.
  const struct {
    const char* Nome;
    std::function<std::string(TVEZuTXTClass&)> Campo;
    const char* Texto;
  } Casos[] = {
      {"1.005 at 2", [](auto& T) { return T.CampoDecimal(Exato("1.005"), 2); }, "|1,01"},
      {"2.675 at 2", [](auto& T) { return T.CampoDecimal(Exato("2.675"), 2); }, "|2,68"},
      {"7 x 0.145 = 1.015 at 2",
       [](auto& T) { return T.CampoDecimal(TDecimal::Produto(TDecimal(7, 0), Exato("0.145"), 3), 2); }, "|1,02"},
      {"-1.005 at 2", [](auto& T) { return T.CampoDecimal(Exato("-1.005"), 2); }, "|-1,01"},
      {"1.0049999 at 2", [](auto& T) { return T.CampoDecimal(Exato("1.0049999"), 2); }, "|1,00"},
      {"optional 0.145 at 2", [](auto& T) { return T.CampoDecimalOpcional(Exato("0.145"), 2); }, "|0,15"},
      {"optional amount 1.005", [](auto& T) { return T.CampoValorOpcional(Exato("1.005")); }, "|1,01"},
      // Through four decimals first it would be 1.0050 and then 1.01.
      {"optional amount 1.004999", [](auto& T) { return T.CampoValorOpcional(Exato("1.004999")); }, "|1,00"},
      {"optional quantity 1.0005 through \"#0.000\"",
       [](auto& T) { return T.CampoValorOpcional(Exato("1.0005"), 0, "#0.000"); }, "|1,001"},
      {"optional amount 1.00449 through \"#0.00\"",
       [](auto& T) { return T.CampoValorOpcional(Exato("1.00449"), 0, "#0.00"); }, "|1,00"},
      {"optional amount without a mask",
       [](auto& T) {
         // With implied decimals 1.0049999 at 3 rounds to 1.005 and is written as 1005.
         T.CurMascara = "";
         return T.CampoValorOpcional(Exato("1.0049999"), 0, "", '0', 3);
       },
       "|1005"},
      {"large at 5", [](auto& T) { return T.CampoDecimal(TDecimal(-920000000000000, 0), 5); },
       "|-920000000000000,00000"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TVEZuTXTClass T;
    ConfiguraComoComponente(T);
    EXPECT_EQ(C.Campo(T), C.Texto);
  }
  // Quantities of five decimals keep the fifth.
  const struct {
    const char* Quantidade;
    const char* Texto;
  } Quantidades[] = {{"1.23456", "|A|1,23456"},
                     {"1.000049", "|A|1,00005"},
                     {"2.5", "|A|2,50000"},
                     {"0.000004", "|A|"},
                     {"-0.145", "|A|-0,14500"}};
  for (const auto& Q : Quantidades) {
    SCOPED_TRACE(Q.Quantidade);
    TVEZuTXTClass T;
    ConfiguraComoComponente(T);
    TLinhaTXT L = T.Linha("A");
    // The last argument leaves the field empty when the value is zero at five decimals, as
    // 0.000004 is; -0.145 is written in full.
    EscreveCampos(L, [&](auto& C) { C.Quantidade(Exato(Q.Quantidade), TMascaraFixa<5>(), true); });
    EXPECT_EQ(L.Fim(), Q.Texto);
  }
}

// What a line of the components' fields measures covers what its fields
// write, at the widest values of each.
TEST(TXTClass, MedidaDaLinhaCobreSeusCampos) {
  // The ends of the 64-bit range have the most digits an amount can have, and the lower one has a
  // sign besides: -922337203685477.5808.
  const Currency Menor = Currency::DeUnidades(INT64_MIN), Maior = Currency::DeUnidades(INT64_MAX);
  const TMascaraNumero Cinco("#0.00000");
  // A measure of the bytes needed and a cursor that writes are different types, so the same fields
  // are kept once for each.
  struct TCaso {
    const char* Nome;
    std::function<void(TMedidaCampos&)> Medida;
    std::function<void(TCamposDe<true>&)> Cursor;
  };
  // One generic lambda fills both members, so what is measured and what is written are the same
  // calls with the same values.
  const auto Caso = [](const char* Nome, auto Escreve) { return TCaso{Nome, Escreve, Escreve}; };
  const TCaso Casos[] = {
      Caso("valor", [&](auto& C) { C.Valor(Menor).Valor(Maior); }),
      Caso("valor inteiro", [](auto& C) { C.Valor(Currency(-922337203)).Valor(Currency()); }),
      Caso("valores", [&](auto& C) { C.Valores(Menor, Maior).Valores(Currency(), Currency()); }),
      Caso("máscara", [&](auto& C) { C.Valor(Menor, Cinco).Valor(Maior, Cinco); }),
      Caso("máscara fixa", [&](auto& C) { C.Valor(Menor, TMascaraFixa<12>()).Valor(Maior, TMascaraFixa<3>()); }),
      Caso("quantidade", [](auto& C) { C.Quantidade(TDecimal(-920000000000000, 0), TMascaraFixa<5>()); }),
      Caso("quantidades nulas",
           [](auto& C) {
             // A quantity of fifteen digits with its sign comes first, then one without a sign and
             // with more decimals.
             C.QuantidadesNulas(TDecimal(-920000000000000, 0), TMascaraFixa<3>(), TDecimal(920000000000000, 0),
                                TMascaraFixa<5>());
           }),
      Caso("textos",
           [](auto& C) { C.Texto("12345678", 8).Texto("1", 8, ' ').Texto("x y z").Caractere('~').Caractere(' '); }),
      Caso("inteiro e data", [](auto& C) { C.Inteiro(7).Data(EncodeDate(9999, 12, 31)); }),
  };
  TVEZuTXTClass T;
  ConfiguraComoComponente(T);
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TMedidaCampos Medida;
    C.Medida(Medida);
    // The line is never added, so the next case starts from an empty line again.
    TLinhaTXT L = T.Linha("A");
    EscreveCampos(L, [&](auto& Campos) {
      // EscreveCampos calls the lambda with a cursor type of its own choice, and a std::function
      // accepts just one of them. The choice has to be made while compiling, as the other call
      // would not compile for that type.
      if constexpr (std::is_same_v<std::remove_reference_t<decltype(Campos)>, TMedidaCampos>)
        C.Medida(Campos);
      else if constexpr (std::is_same_v<std::remove_reference_t<decltype(Campos)>, TCamposDe<true>>)
        C.Cursor(Campos);
    });
    // The line's text after "|A".
    EXPECT_LE(L.Fim().size() - 2, Medida.Bytes());
  }
}

// A short text in a string's storage of more than its own buffer.
std::string CurtaEmBufferLongo(std::string_view Texto) {
  std::string S;
  // Has to come before the assignment: the short text then goes into the larger storage already
  // held, and the string's size no longer tells where its bytes are.
  S.reserve(100);
  S = Texto;
  return S;
}

// A short text in a string's own buffer, after accented bytes left there.
std::string CurtaAposAcentos(std::string_view Texto) {
  std::string S = "çççççç";
  // Assigning one character writes it and the terminator and leaves the older bytes behind them.
  // Code that reads a whole word from the buffer and looks for accents in it must leave out what
  // lies past the size.
  S = Texto;
  return S;
}

// The field cursors write what the line's calls of the same name write, on
// writers of every setting (the components' one through the cursor of their
// settings), in the buffer and in a line of its own, past the room the line
// starts with.
TEST(TXTClass, CursorDeCamposComoAsChamadasDaLinha) {
  // Long enough that the line of all the fields together, which has it twice, outgrows a small
  // starting room.
  const std::string Longo(300, 'y');
  const TMascaraNumero Quatro("#0.0000");
  const TMascaraNumero Cinco("#0.00000");
  const TMascaraNumero Milhar("#,##0.00");
  // Linha is the reference, and the others do the same work through the general cursor, the cursor
  // of the component's settings and the measure. Each of these types needs a std::function of its
  // own.
  struct TCampo {
    const char* Nome;
    std::function<void(TLinhaTXT&)> Linha;
    std::function<void(TCamposTXT&)> Cursor;
    std::function<void(TCamposDe<true>&)> CursorComum;
    std::function<void(TMedidaCampos&)> Medida;
  };
  // The same call on the line and on the cursors.
  const auto Ambos = [](const char* Nome, auto Escreve) {
    // The lambda is generic, so one copy for each member compiles to the calls of that member's
    // type.
    return TCampo{Nome, Escreve, Escreve, Escreve, Escreve};
  };
  // For fields whose call on the line is spelled differently, such as a fixed mask on the cursor
  // against a mask read from text on the line. The expected bytes are still the same.
  const auto Cursores = [](const char* Nome, std::function<void(TLinhaTXT&)> Linha, auto Cursor) {
    return TCampo{Nome, std::move(Linha), Cursor, Cursor, Cursor};
  };
  const TCampo Campos[] = {
      Ambos("texto", [](auto& X) { X.Texto("abc"); }),
      Ambos("texto vazio", [](auto& X) { X.Texto(""); }),
      Ambos("texto com brancos", [](auto& X) { X.Texto(" a b "); }),
      Ambos("texto com o delimitador", [](auto& X) { X.Texto("a|b"); }),
      Ambos("texto acentuado", [](auto& X) { X.Texto("ação"); }),
      Ambos("texto longo", [&](auto& X) { X.Texto(Longo); }),
      Ambos("código", [](auto& X) { X.Texto("12", 3); }),
      Ambos("código cheio", [](auto& X) { X.Texto("1234", 4); }),
      Ambos("código longo", [](auto& X) { X.Texto("12345", 4); }),
      Ambos("código de oito", [](auto& X) { X.Texto("7", 8, ' '); }),
      Ambos("código de nove", [](auto& X) { X.Texto("7", 9); }),
      Ambos("código de quarenta", [&](auto& X) { X.Texto(Longo, 40, ' '); }),
      Ambos("texto de quarenta", [](auto& X) { X.Texto("7", 40, ' '); }),
      Ambos("código com brancos", [](auto& X) { X.Texto(" 1 ", 3); }),
      Ambos("código acentuado", [](auto& X) { X.Texto("çã", 3); }),
      Ambos("código com o delimitador", [](auto& X) { X.Texto("1|", 3); }),
      Ambos("código nulo vazio", [](auto& X) { X.Texto("", 2, '0', true); }),
      Ambos("código nulo branco", [](auto& X) { X.Texto(" ", 2, '0', true); }),
      Ambos("código de largura zero", [](auto& X) { X.Texto(" 5", 0); }),
      Cursores(
          "uma letra", [](TLinhaTXT& L) { L.Texto("0"); }, [](auto& C) { C.Caractere('0'); }),
      Cursores(
          "uma letra branca", [](TLinhaTXT& L) { L.Texto(" "); }, [](auto& C) { C.Caractere(' '); }),
      Cursores(
          "uma letra que é o delimitador", [](TLinhaTXT& L) { L.Texto("|"); }, [](auto& C) { C.Caractere('|'); }),
      Cursores(
          "uma letra de controle", [](TLinhaTXT& L) { L.Texto("\x7f"); }, [](auto& C) { C.Caractere('\x7f'); }),
      Ambos("texto de uma string", [](auto& X) { X.Texto(std::string("ITEM0")); }),
      Ambos("texto vazio de uma string", [](auto& X) { X.Texto(std::string()); }),
      Ambos("texto de quinze de uma string", [](auto& X) { X.Texto(std::string(15, 'q')); }),
      Ambos("texto de dezesseis de uma string", [](auto& X) { X.Texto(std::string(16, 'q')); }),
      Ambos("texto com brancos de uma string", [](auto& X) { X.Texto(std::string(" a ")); }),
      Ambos("texto curto de uma string longa", [](auto& X) { X.Texto(CurtaEmBufferLongo("ab")); }),
      Ambos("código de uma string", [](auto& X) { X.Texto(std::string("12"), 3); }),
      Ambos("código de oito de uma string", [](auto& X) { X.Texto(std::string("12345678"), 8); }),
      Ambos("código longo de uma string", [](auto& X) { X.Texto(std::string("12345"), 4); }),
      Ambos("código de uma letra de uma string", [](auto& X) { X.Texto(std::string("7"), 8, ' '); }),
      Ambos("código vazio de uma string", [](auto& X) { X.Texto(std::string(), 2); }),
      Ambos("código nulo vazio de uma string", [](auto& X) { X.Texto(std::string(), 2, '0', true); }),
      Ambos("código com brancos de uma string", [](auto& X) { X.Texto(std::string("1 "), 3); }),
      Ambos("código acentuado de uma string", [](auto& X) { X.Texto(std::string("ç"), 3); }),
      Ambos("código após acentos na string", [](auto& X) { X.Texto(CurtaAposAcentos("1"), 3); }),
      Ambos("código de largura negativa de uma string", [](auto& X) { X.Texto(std::string("1"), -1); }),
      Ambos("valor", [](auto& X) { X.Valor(Valor("1234.565")); }),
      Ambos("valor grande", [](auto& X) { X.Valor(Valor("-922337203685477.5807")); }),
      Ambos("valor negativo que arredonda a zero", [](auto& X) { X.Valor(Valor("-0.004")); }),
      Ambos("valor zero", [](auto& X) { X.Valor(Currency()); }),
      Ambos("valores curtos", [](auto& X) { X.Valor(Valor("999.9949")).Valor(Valor("0.0001")); }),
      Ambos("valor que arredonda a mil", [](auto& X) { X.Valor(Valor("999.995")); }),
      Cursores(
          "valor nulo que arredonda a zero", [](TLinhaTXT& L) { L.Valor(Valor("0.0001"), 0, 2, true); },
          [](auto& C) { C.Valor(Valor("0.0001"), true); }),
      Cursores(
          "valores curtos da máscara fixa",
          [&](TLinhaTXT& L) { L.Valor(Valor("999.9999"), Cinco).Valor(Valor("0.0001"), Cinco, true); },
          [&](auto& C) {
            // A short integer part with five decimals: 999.9999 is 999,99990 and not rounded up to
            // 1000. 0.0001 is not zero, so it is written although the last argument allows an
            // empty field.
            C.Valor(Valor("999.9999"), TMascaraFixa<5>()).Valor(Valor("0.0001"), TMascaraFixa<5>(), true);
          }),
      Cursores(
          "valor zero nulo", [](TLinhaTXT& L) { L.Valor(Currency(), 0, 2, true); },
          [](auto& C) { C.Valor(Currency(), true); }),
      Cursores(
          "valor nulo não zero", [](TLinhaTXT& L) { L.Valor(Valor("-0.05"), 0, 2, true); },
          [](auto& C) { C.Valor(Valor("-0.05"), true); }),
      Cursores(
          "valores zero",
          [](TLinhaTXT& L) {
            L.Valores({Currency(), Currency(), Currency()});
          },
          [](auto& C) { C.Valores(Currency(), Currency(), Currency()); }),
      Cursores(
          "valores zero e um não",
          [](TLinhaTXT& L) {
            // A single value other than zero, in the middle: a shortcut for zeros that looked at
            // just the first or the last value would lose the -0,01.
            L.Valores({Currency(), Valor("-0.01"), Currency()});
          },
          [](auto& C) { C.Valores(Currency(), Valor("-0.01"), Currency()); }),
      Cursores(
          "um valor zero", [](TLinhaTXT& L) { L.Valores({Currency()}); }, [](auto& C) { C.Valores(Currency()); }),
      Ambos("valor da máscara", [&](auto& X) { X.Valor(Valor("1.65"), Quatro); }),
      Ambos("valor da máscara com milhar", [&](auto& X) { X.Valor(Valor("1234567.5"), Milhar); }),
      Ambos("valor zero nulo da máscara", [&](auto& X) { X.Valor(Currency(), Quatro, true); }),
      Cursores(
          "valor da máscara fixa", [&](TLinhaTXT& L) { L.Valor(Valor("-2.00005"), Cinco); },
          [&](auto& C) { C.Valor(Valor("-2.00005"), TMascaraFixa<5>()); }),
      Cursores(
          "valor zero da máscara fixa", [&](TLinhaTXT& L) { L.Valor(Currency(), Cinco); },
          [&](auto& C) { C.Valor(Currency(), TMascaraFixa<5>()); }),
      Cursores(
          "valor zero nulo da máscara fixa", [&](TLinhaTXT& L) { L.Valor(Currency(), Cinco, true); },
          [&](auto& C) { C.Valor(Currency(), TMascaraFixa<5>(), true); }),
      Cursores(
          "quantidade da máscara fixa", [&](TLinhaTXT& L) { L.Valor(Valor("2.5"), Cinco); },
          [&](auto& C) { C.Quantidade(Exato("2.5"), TMascaraFixa<5>()); }),
      Cursores(
          "quantidade", [&](TLinhaTXT& L) { L.Valor(Currency::DeDuplo(2.5), Quatro); },
          [&](auto& C) { C.Quantidade(Exato("2.5"), Quatro); }),
      Cursores(
          "quantidade que não é de unidades inteiras", [&](TLinhaTXT& L) { L.Valor(Currency::DeReal(0.1), Quatro); },
          [&](auto& C) { C.Quantidade(Exato("0.1"), Quatro); }),
      Cursores(
          "quantidade zero nula", [&](TLinhaTXT& L) { L.Valor(Currency(), Quatro, true); },
          [&](auto& C) { C.Quantidade(TDecimal(), Quatro, true); }),
      Cursores(
          "quantidades nulas zero",
          [&](TLinhaTXT& L) { L.Valor(Currency(), Quatro, true).Valor(Currency(), Cinco, true); },
          [&](auto& C) { C.QuantidadesNulas(TDecimal(), Quatro, -TDecimal(), TMascaraFixa<5>()); }),
      Cursores(
          "quantidades nulas, uma não",
          [&](TLinhaTXT& L) { L.Valor(Currency(), Quatro, true).Valor(Valor("2.5"), Cinco); },
          [&](auto& C) { C.QuantidadesNulas(TDecimal(), Quatro, Exato("2.5"), TMascaraFixa<5>()); }),
      Cursores(
          "quantidades nulas que arredondam a zero",
          [&](TLinhaTXT& L) { L.Valor(Currency(), Quatro, true).Valor(Currency(), Cinco, true); },
          [&](auto& C) { C.QuantidadesNulas(TDecimal(1, 9), Quatro, TDecimal(-1, 9), TMascaraFixa<5>()); }),
      Ambos("inteiro", [](auto& X) { X.Inteiro(7); }),
      Ambos("inteiro de dois dígitos", [](auto& X) { X.Inteiro(10); }),
      Ambos("inteiro negativo", [](auto& X) { X.Inteiro(-3); }),
      Ambos("data", [](auto& X) { X.Data(EncodeDate(2023, 1, 31)); }),
      Ambos("data vazia", [](auto& X) { X.Data(0); }),
  };
  // Each writer changes one setting of the component's, except the first, which changes nothing
  // and is the one expected to get the cursor of those settings.
  const struct {
    const char* Nome;
    std::function<void(TVEZuTXTClass&)> Configura;
  } Escritores[] = {
      {"componente", [](auto&) {}},
      {"sem aparar", [](auto& T) { T.TrimString = false; }},
      {"tirando o delimitador", [](auto& T) { T.ReplaceDelimitador = true; }},
      {"delimitador de dois", [](auto& T) { T.Delimitador = "||"; }},
      {"outro delimitador", [](auto& T) { T.Delimitador = ";"; }},
      {"sem delimitador", [](auto& T) { T.Delimitador = ""; }},
      {"máscara com milhar", [](auto& T) { T.CurMascara = "#,##0.00"; }},
      {"decimais implícitos", [](auto& T) { T.CurMascara = ""; }},
      {"máscara de quatro", [](auto& T) { T.CurMascara = "0.0000"; }},
  };
  for (const auto& E : Escritores)
    for (const bool NoBuffer : {true, false}) {
      // Remembers which cursor was handed out. Equal bytes alone would not show that the
      // component's writer had fallen back to the general one.
      bool Comum = false;
      SCOPED_TRACE(std::string(E.Nome) + (NoBuffer ? " no buffer" : " em linha própria"));
      TVEZuTXTClass T;
      ConfiguraComoComponente(T);
      E.Configura(T);
      // Calling Linha through a const reference chooses the overload whose line is outside the
      // buffer.
      const TVEZuTXTClass& Constante = T;
      // The fields through the cursor, then through the line, each line added.
      const auto Compara = [&](const std::vector<const TCampo*>& Escreve) {
        {
          TLinhaTXT L = NoBuffer ? T.Linha("A") : Constante.Linha("A");
          EscreveCampos(L, [&](auto& C) {
            using TCursor = std::remove_reference_t<decltype(C)>;
            // The lambda may also be called with the measure, which says nothing about the writing
            // cursor, so that call must leave Comum alone.
            if constexpr (!std::is_same_v<TCursor, TMedidaCampos>)
              Comum = std::is_same_v<TCursor, TCamposDe<true>>;
            for (const TCampo* F : Escreve) {
              if constexpr (std::is_same_v<TCursor, TCamposDe<true>>)
                F->CursorComum(C);
              else if constexpr (std::is_same_v<TCursor, TMedidaCampos>)
                F->Medida(C);
              else
                F->Cursor(C);
            }
          });
          // Added inside the block, so that this line is gone before the one it is compared with
          // is started.
          T.AdicionaLinha(L.Pronta());
        }
        // The reference line stays out of the buffer in both modes, so the comparison always has
        // one side written by the plain calls.
        TLinhaTXT L = Constante.Linha("A");
        for (const TCampo* F : Escreve) F->Linha(L);
        T.AdicionaLinha(L.Pronta());
        // A copy, still usable after the buffer is cleared below.
        const std::vector<std::string> Linhas = T.Linhas();
        ASSERT_EQ(Linhas.size(), 2u);
        EXPECT_EQ(Linhas[0], Linhas[1]);
        // Clears the buffer so that the next call again finds exactly two lines and compares the
        // right ones.
        T.LimpaLinhas();
      };
      std::vector<const TCampo*> Todos;
      for (const TCampo& C : Campos) {
        SCOPED_TRACE(C.Nome);
        // Alone, a field that differs is named by the trace. Afterwards they are all written in
        // one line, where a field also has to start right where another ended.
        Compara({&C});
        Todos.push_back(&C);
      }
      Compara(Todos);
      // Comum has the answer of the last comparison, the line of all the fields. The general
      // cursor for the component, or its cursor for any other writer, fails here.
      EXPECT_EQ(Comum, std::string_view(E.Nome) == "componente");
    }
}
