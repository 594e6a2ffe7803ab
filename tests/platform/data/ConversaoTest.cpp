/*
 * Checks how values turn into text and back: decimals and their scales, typed text converted by
 * field type, display formats, and the alphabetical order of texts. Most tests are tables run
 * through free functions with no shared state; one goes through the fields of a dataset with an
 * appended row, where the same rules apply on assignment and reading. Decimals in their own text
 * use a point, while fields and formatted numbers use the Brazilian comma.
 */
#include "platform/data/Conversao.h"

#include <gtest/gtest.h>

#include "platform/base/Erros.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"

TEST(Decimal, TextoEscalaEComparacao) {
  // Halves round away from zero: 2.675 at scale 2 gives 2.68 and -2.5 at scale 0 gives -3. A
  // larger scale only adds zeros.
  const struct {
    const char* Texto;
    int Escala;
    const char* Saida;  // at that scale
  } Casos[] = {
      {"123456789012.345678", 6, "123456789012.345678"},
      {"-0.0000005", 6, "-0.000001"},
      {"0.0000004", 6, "0.000000"},
      {"2.675", 2, "2.68"},
      {"-2.5", 0, "-3"},
      {"7", 4, "7.0000"},
      {".5", 1, "0.5"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(TDecimal::DeTexto(C.Texto).ComEscala(C.Escala).ParaTexto(), C.Saida);
  }
  EXPECT_TRUE(TDecimal::DeTexto("1.50") == TDecimal::DeTexto("1.5"));
  EXPECT_TRUE(TDecimal::DeTexto("-0.000001") < TDecimal(0, 0));
  // The second is about 9.22. Bringing the first to scale 18 would not fit 64 bits, so the
  // comparison must not depend on that.
  EXPECT_TRUE(TDecimal(INT64_MAX, 0) > TDecimal(INT64_MAX, 18));
  EXPECT_EQ(TDecimal::DeReal(0.1, 6).ParaTexto(), "0.100000");
  for (const char* Ruim : {"", "-", "1,5", "1.2.3", "a", "1.0000000000000000001"}) {
    SCOPED_TRACE(Ruim);
    EXPECT_THROW(TDecimal::DeTexto(Ruim), EConvertError);
  }
  // One above INT64_MAX. Well-formed text that does not fit is an overflow, not a conversion
  // error; the next line overflows by multiplying by ten.
  EXPECT_THROW(TDecimal::DeTexto("9223372036854775808"), EOverflow);
  EXPECT_THROW(TDecimal(INT64_MAX, 0).ComEscala(1), EOverflow);
}

TEST(Conversao, TextoDigitadoParaCadaTipo) {
  // With a comma present the points separate thousands; a lone point is the decimal mark. Blank
  // text becomes null for numbers and dates but stays an empty text in a string field. Size counts
  // decimals for ftBCD and characters, not bytes, for ftString: "ação" is four characters in six
  // bytes.
  const struct {
    const char* Texto;
    TFieldType Tipo;
    int Size;
    const char* Resultado;  // ValorParaTexto of the value; "<null>" for null
  } Casos[] = {
      {"1.234,56", TFieldType::ftBCD, 2, "1234,56"},
      {"1234.5", TFieldType::ftBCD, 2, "1234,5"},
      {"0,0000005", TFieldType::ftBCD, 6, "0,000001"},
      {" 12 ", TFieldType::ftInteger, 0, "12"},
      {"", TFieldType::ftInteger, 0, "<null>"},
      {"   ", TFieldType::ftDate, 0, "<null>"},
      {"-1,5", TFieldType::ftFloat, 0, "-1,5"},
      {"1,23456", TFieldType::ftCurrency, 0, "1,2346"},
      {"5/3/1850", TFieldType::ftDate, 0, "05/03/1850"},
      {"31/12/2024 23:59", TFieldType::ftDate, 0, "31/12/2024"},
      {"31/12/2024 23:59:58", TFieldType::ftDateTime, 0, "31/12/2024 23:59:58"},
      {"08:30", TFieldType::ftTime, 0, "08:30:00"},
      {"true", TFieldType::ftBoolean, 0, "True"},
      {"ação é bom", TFieldType::ftString, 4, "ação"},
      {"", TFieldType::ftString, 4, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    const TValor V = ConverteValor(TValor::Texto(C.Texto), C.Tipo, C.Size);
    EXPECT_EQ(V.EhNulo() ? "<null>" : ValorParaTexto(V), C.Resultado);
  }
  // A fraction is not rounded into an integer field, and dates are taken only as day, month, year.
  const struct {
    const char* Texto;
    TFieldType Tipo;
  } Ruins[] = {{"1.5", TFieldType::ftInteger},     {"abc", TFieldType::ftFloat},
               {"31/02/2024", TFieldType::ftDate}, {"25:00", TFieldType::ftTime},
               {"sim", TFieldType::ftBoolean},     {"2024-01-01", TFieldType::ftDate}};
  for (const auto& R : Ruins) {
    SCOPED_TRACE(R.Texto);
    EXPECT_ANY_THROW(ConverteValor(TValor::Texto(R.Texto), R.Tipo, 0));
  }
  // 40000 is above 32767, and is refused instead of wrapping to a negative number.
  EXPECT_THROW(ConverteValor(TValor::Inteiro64(40000), TFieldType::ftSmallint, 0), EDatabaseError);
  EXPECT_THROW(ConverteValor(TValor::Booleano(true), TFieldType::ftInteger, 0), EDatabaseError);
}

TEST(Conversao, FormatoDeExibicao) {
  // A value that rounds to zero loses its minus sign. The real 2.675 is stored slightly below
  // itself and gives 2,67, whereas a decimal holds the half exactly and rounds it up. A # before
  // the mark drops a lone zero, so 0.25 shows as ",25".
  const struct {
    const char* Formato;
    TValor Valor;
    const char* Texto;
  } Casos[] = {
      {"#,##0.00", TValor::Decimal(TDecimal::DeTexto("1234567.891")), "1.234.567,89"},
      {"#,##0.00", TValor::Decimal(TDecimal::DeTexto("-0.004")), "0,00"},
      {"#,##0.00", TValor::Decimal(TDecimal::DeTexto("-1234.005")), "-1.234,01"},
      {"#,##0.00", TValor::Real(2.675), "2,67"},
      {"#,##0.00", TValor::Inteiro32(-1000), "-1.000,00"},
      {"#0.000", TValor::Real(0.0005), "0,001"},
      {"#0", TValor::Decimal(TDecimal::DeTexto("99.5")), "100"},
      {"0.##", TValor::Real(1.5), "1,5"},
      {"#.##", TValor::Real(0.25), ",25"},
      {"R$ #,##0.00", TValor::Decimal(TDecimal(123456, 2)), "R$ 1.234,56"},
      {"#0.00 \"kg\"", TValor::Real(3), "3,00 kg"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Formato);
    EXPECT_EQ(FormataNumero(C.Formato, C.Valor), C.Texto);
  }
}

TEST(Conversao, CamposMostramEmNotacaoBrasileira) {
  TClientDataSet D;
  D.FieldDefs = {{"VALOR", TFieldType::ftBCD, 2},   {"PRECO", TFieldType::ftFloat},
                 {"QTDE", TFieldType::ftInteger},   {"DATA", TFieldType::ftDate},
                 {"NOME", TFieldType::ftString, 5}, {"GRANDE", TFieldType::ftLargeint},
                 {"ATIVO", TFieldType::ftBoolean}};
  D.CreateDataSet();
  D.Append();
  TField &Valor = D.FieldByName("VALOR"), &Preco = D.FieldByName("PRECO"), &Qtde = D.FieldByName("QTDE"),
         &Data = D.FieldByName("DATA"), &Nome = D.FieldByName("NOME");
  // 1234.125 is exact in binary, so this is a true half: it is rounded to the column's two
  // decimals on assignment, and every later reading sees 1234.13.
  Valor.SetAsFloat(1234.125);
  Preco.SetAsCurrency(Currency::DeTexto("0.1"));
  Qtde.SetAsString("7");
  Data.SetAsDateTime(EncodeDate(2024, 5, 17) + EncodeTime(10, 0, 0, 0));
  Nome.SetText("José Carlos");
  Valor.DisplayFormat = Preco.DisplayFormat = "#,##0.00";
  Data.DisplayFormat = "dd/mm/yyyy";
  // DisplayFormat affects DisplayText only; AsString keeps the plain form without thousands.
  EXPECT_EQ(Valor.AsString(), "1234,13");
  EXPECT_EQ(Valor.DisplayText(), "1.234,13");
  EXPECT_EQ(Valor.AsCurrency().ParaTexto(), "1234.1300");
  EXPECT_EQ(Preco.AsFloat(), 0.1);
  EXPECT_EQ(Preco.DisplayText(), "0,10");
  EXPECT_EQ(Qtde.AsFloat(), 7.0);
  EXPECT_EQ(Qtde.Text(), "7");
  EXPECT_EQ(Data.AsString(), "17/05/2024");
  EXPECT_EQ(Data.AsDateTime(), EncodeDate(2024, 5, 17)) << "a date field keeps the day only";
  // Cut at five characters, the space included.
  EXPECT_EQ(Nome.AsString(), "José ");
  Nome.Clear();
  EXPECT_TRUE(Nome.IsNull());
  EXPECT_EQ(Nome.DisplayText(), "");
  EXPECT_EQ(Qtde.AsBCD().ParaTexto(), "7");
  // The real is turned into its short decimal form, not the long expansion of its binary value.
  EXPECT_EQ(Preco.AsBCD().ParaTexto(), "0.1");
  EXPECT_THROW(Data.AsInteger(), EDatabaseError);
  TField &Grande = D.FieldByName("GRANDE"), &Ativo = D.FieldByName("ATIVO");
  // Nothing was assigned to these two yet: a null reads as zero or false.
  EXPECT_EQ(Grande.AsLargeInt(), 0);
  EXPECT_FALSE(Ativo.AsBoolean());
  Grande.SetAsLargeInt(INT64_MAX);
  Ativo.SetAsBoolean(true);
  EXPECT_EQ(Grande.AsString(), "9223372036854775807");
  EXPECT_THROW(Grande.AsInteger(), EDatabaseError);
  EXPECT_TRUE(Ativo.AsBoolean());
  EXPECT_EQ(Ativo.DisplayText(), "True");
}

TEST(Conversao, OrdemAlfabeticaSemCaixaNemAcentos) {
  // Accents and case count only between texts otherwise equal: capital first, then plain, then
  // accented. A comparison by bytes would put "álvaro" after "zé".
  const char* const Ordem[] = {"", "ação", "Aline", "Alvaro", "alvaro", "álvaro", "Amanda", "Bruno", "zé"};
  for (size_t I = 0; I + 1 < std::size(Ordem); ++I) {
    SCOPED_TRACE(Ordem[I]);
    EXPECT_LT(ComparaTextoOrdem(Ordem[I], Ordem[I + 1]), 0) << Ordem[I + 1];
    EXPECT_GT(ComparaTextoOrdem(Ordem[I + 1], Ordem[I]), 0);
  }
  EXPECT_EQ(ComparaTextoOrdem("Ação", "Ação"), 0);
}
