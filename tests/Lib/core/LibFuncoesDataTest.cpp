/*
 * Checks date and time helpers with tables of cases: month arithmetic, reading and writing dates,
 * names in Portuguese, and durations. A TDateTime counts days, with the time as a fraction, and
 * the empty date is day zero, 30/12/1899. Failed reads return that zero instead of throwing, with
 * HoraEmSegundos as an exception among the cases. Results are compared as text or whole seconds,
 * which keeps fractions of a day from upsetting equality.
 */
#include "Lib/core/LibFuncoesData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Erros.h"

namespace {

std::string DataHoraTexto(TDateTime Data) { return FormatDateTime("dd/mm/yyyy hh:nn:ss", Data); }

TDateTime D(int Ano, int Mes, int Dia) { return EncodeDate(Ano, Mes, Dia); }

// A day has 86400 seconds. Rounding is needed because most times are not exact as a binary
// fraction; 10:30:15 must give 37815 and not 37814.
int64_t Segundos(TDateTime Hora) { return std::llround(Hora * 86400); }

}  // namespace

TEST(SomaMeses, FimDeMesEAnosBissextos) {
  // The day is kept if the target month has it and otherwise falls to that month's last day:
  // 31/01/2024 plus 13 months gives 28/02/2025. Going back is therefore no exact inverse. The time
  // of day is dropped, as the row with + 0.5 shows, and a result before day zero becomes the empty
  // date.
  const struct {
    int Meses;
    TDateTime Data, Esperado;
  } Casos[] = {
      {1, D(2023, 1, 31), D(2023, 2, 28)},
      {1, D(2024, 1, 31), D(2024, 2, 29)},
      {-1, D(2024, 3, 31), D(2024, 2, 29)},
      {-1, D(2024, 1, 15), D(2023, 12, 15)},
      {13, D(2024, 1, 31), D(2025, 2, 28)},
      {-13, D(2024, 1, 31), D(2022, 12, 31)},
      {12, D(2024, 2, 29), D(2025, 2, 28)},
      {-12, D(2024, 2, 29), D(2023, 2, 28)},
      {48, D(2024, 2, 29), D(2028, 2, 29)},
      {11, D(2024, 1, 31), D(2024, 12, 31)},
      {-11, D(2024, 12, 31), D(2024, 1, 31)},
      {3, D(2024, 11, 30), D(2025, 2, 28)},
      {1, D(1900, 1, 31), D(1900, 2, 28)},  // 1900 was not a leap year
      {1, D(2000, 1, 31), D(2000, 2, 29)},  // 2000 was
      {0, D(2024, 5, 31) + 0.5, D(2024, 5, 31)},
      {-1, D(1899, 12, 31), DataNula()},  // 30/11/1899 is before the empty date
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(DataHoraTexto(C.Data) + " + " + std::to_string(C.Meses));
    EXPECT_EQ(DataHoraTexto(SomaMeses(C.Meses, C.Data)), DataHoraTexto(C.Esperado));
  }
}

TEST(DatasDoMes, PrimeiroEUltimoDia) {
  // The time is dropped here too: 18:00 on the 10th gives midnight on the 1st and on the 29th.
  // 2100 is not a leap year, so its February ends on the 28th.
  const struct {
    TDateTime Data, Primeiro, Ultimo;
  } Casos[] = {
      {D(2024, 2, 10) + 0.75, D(2024, 2, 1), D(2024, 2, 29)},
      {D(2023, 2, 28), D(2023, 2, 1), D(2023, 2, 28)},
      {D(2100, 2, 3), D(2100, 2, 1), D(2100, 2, 28)},
      {D(2024, 12, 31), D(2024, 12, 1), D(2024, 12, 31)},
      {D(2024, 4, 1), D(2024, 4, 1), D(2024, 4, 30)},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(DataHoraTexto(C.Data));
    EXPECT_EQ(DataHoraTexto(PrimeiroDiaMes(C.Data)), DataHoraTexto(C.Primeiro));
    EXPECT_EQ(DataHoraTexto(UltimoDiaMes(C.Data)), DataHoraTexto(C.Ultimo));
  }
}

TEST(TextoParaData, LeDiaMesAnoComBarraOuPonto) {
  // Text without a year, such as "05/03", is read in the current year.
  const int AnoAtual = AnoDaData(Date());
  // 0 is the answer for text that cannot be read. It is also the answer for 01/01/1899, which
  // EhDataValida accepts, so the zero alone does not prove the text invalid. 31/12/1899 is 1, the
  // day after day zero. Two-digit years go to either century: 24 is 2024 and 99 is 1999. Text with
  // a time is read by TextoParaDataHora alone, and an hour of 24 is refused.
  const struct {
    const char* Texto;
    TDateTime Data;        // TextoParaData
    TDateTime DataHora;    // TextoParaDataHora
    bool Valida;           // EhDataValida ("." is not read there)
  } Casos[] = {
      {"31.12.2024", D(2024, 12, 31), D(2024, 12, 31), false},
      {"31/12/2024", D(2024, 12, 31), D(2024, 12, 31), true},
      {"31/02/2024", 0, 0, false},
      {"29/02/2023", 0, 0, false},
      {"29/02/2024", D(2024, 2, 29), D(2024, 2, 29), true},
      {" 5/ 3/24 ", D(2024, 3, 5), D(2024, 3, 5), true},
      {"01/01/99", D(1999, 1, 1), D(1999, 1, 1), true},
      {"05/03", D(AnoAtual, 3, 5), D(AnoAtual, 3, 5), true},
      {"05/03/2024 10:20:30", 0, D(2024, 3, 5) + EncodeTime(10, 20, 30, 0), false},
      {"05.03.2024 10:20", 0, D(2024, 3, 5) + EncodeTime(10, 20, 0, 0), false},
      {"05/03/2024 24:00", 0, 0, false},
      {"31/12/1899", 1, 1, true},
      {"01/01/1899", 0, 0, true},  // a real date, before the empty one
      {"  /  /  ", 0, 0, false},
      {"05/03/", 0, 0, false},
      {"05/03/20245", 0, 0, false},
      {"abc", 0, 0, false},
      {"", 0, 0, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(DataHoraTexto(TextoParaData(C.Texto)), DataHoraTexto(C.Data));
    EXPECT_EQ(DataHoraTexto(TextoParaDataHora(C.Texto)), DataHoraTexto(C.DataHora));
    EXPECT_EQ(EhDataValida(C.Texto), C.Valida);
  }
}

TEST(DataParaTexto, FormasFixasEBrancosParaDataVazia) {
  const TDateTime Data = D(2024, 3, 5) + 0.5;
  EXPECT_EQ(DataParaTexto(true, Data), "05/03/2024");
  EXPECT_EQ(DataParaTexto(false, Data), "05/03/24");
  // The blank form keeps the width of a written date, 10 characters for the long form and 8 for
  // the short one.
  EXPECT_EQ(DataParaTexto(true, DataNula()), "  /  /    ");
  // Negative dates count as empty as well.
  EXPECT_EQ(DataParaTexto(false, -10), "  /  /  ");
  EXPECT_EQ(FormataDataCampoCurto("5/3/2024"), "05/03/24");
  EXPECT_EQ(FormataDataCampoLongo("05/03/24"), "05/03/2024");
  // 31 February cannot be read, so it becomes blanks and not a neighbouring date.
  EXPECT_EQ(FormataDataCampoLongo("31/02/24"), "  /  /    ");
  EXPECT_EQ(DataAAAAMMDD(Data), "20240305");
  EXPECT_TRUE(DataVazia(DataNula()));
  EXPECT_TRUE(DataVazia(-1));
  // Noon on day zero has a time, so it is not empty.
  EXPECT_FALSE(DataVazia(0.5));
}

TEST(DataPorExtenso, PartesENomes) {
  const TDateTime Data = D(2024, 3, 5);
  // The year carries a thousands point, and the month is written without its cedilla.
  EXPECT_EQ(DataPorExtenso(Data), "05 de Marco de 2.024");
  EXPECT_EQ(DiaDaData(Data), 5);
  EXPECT_EQ(MesDaData(Data), 3);
  EXPECT_EQ(AnoDaData(Data), 2024);
  // A number, so 2007 gives 7 with no leading zero.
  EXPECT_EQ(AnoDoisDigitos(D(2007, 1, 1)), 7);
  // Weekday names are padded to 7 characters, the length of "Domingo"; month names further down
  // are padded to 9. Callers that compare them must count the trailing spaces.
  const char* const Semana[] = {"Domingo", "Segunda", "Terça  ", "Quarta ", "Quinta ", "Sexta  ", "Sábado "};
  for (int I = 0; I < 7; ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(DiaSemanaExtenso(D(2024, 3, 3) + I), Semana[I]);  // 03/03/2024 was a Sunday
  }
  EXPECT_EQ(MesPorExtenso(1), "Janeiro  ");
  EXPECT_EQ(MesPorExtenso(3), "Marco    ");
  EXPECT_EQ(MesPorExtenso(9), "Setembro ");
  EXPECT_EQ(MesPorExtenso(12), "Dezembro ");
  // Months outside 1 to 12 give empty text with no padding.
  EXPECT_EQ(MesPorExtenso(0), "");
  EXPECT_EQ(MesPorExtenso(13), "");
}

TEST(Horas, ValidaELe) {
  // AteVinteETres decides whether 24:00:00 is valid; either way it is read as 0 seconds. Blank
  // times are valid, while a space inside a part, as in "12: 5:00", is refused.
  const struct {
    const char* Texto;
    bool AteVinteETres;
    bool Valida;
    int64_t Segundos;  // TextoParaHora
  } Casos[] = {
      {"10:30:15", true, true, 37815},
      {"10:30", true, true, 37800},
      {"24:00:00", true, false, 0},
      {"24:00:00", false, true, 0},
      {"12:60:00", false, false, 0},
      {"12:00:60", false, false, 0},
      {"12: 5:00", false, false, 0},
      {"ab:00:00", false, false, 0},
      {"  :  :  ", true, true, 0},
      {"", true, true, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Texto) + (C.AteVinteETres ? " até 23" : ""));
    EXPECT_EQ(EhHoraValida(C.Texto, C.AteVinteETres), C.Valida);
    EXPECT_EQ(Segundos(TextoParaHora(C.Texto)), C.Segundos);
  }
  EXPECT_TRUE(HoraVazia(" : : "));
  // A single digit is enough to make a time not empty, even a zero.
  EXPECT_FALSE(HoraVazia("0 : : "));
  EXPECT_EQ(HoraParaTexto(EncodeTime(8, 5, 9, 0)), "08:05:09");
}

TEST(Horas, SegundosETextos) {
  EXPECT_EQ(HoraEmSegundos("01:01:01"), 3661);
  // Durations may pass 24 hours: 100 times 3600 is 360000.
  EXPECT_EQ(HoraEmSegundos("100:00:00"), 360000);
  EXPECT_EQ(HoraEmSegundos("05:30"), 330);  // minutes and seconds
  EXPECT_EQ(HoraEmSegundos("  :  :  "), 0);
  EXPECT_THROW(HoraEmSegundos("aa:00:00"), EConvertError);
  EXPECT_DOUBLE_EQ(HoraEmHorasDecimais("01:30:00"), 1.5);
  // Hours take at least two digits and grow up to 9999. 36000000 seconds are 10000 hours, which no
  // longer fit and show as ####. Zero gives the blank form, not 00:00:00.
  const struct {
    int64_t Segundos;
    const char* Texto;
  } Casos[] = {
      {3661, "01:01:01"},     {59, "00:00:59"},         {360000, "100:00:00"},
      {3600000, "1000:00:00"}, {35999999, "9999:59:59"}, {36000000, "####:00:00"},
      {0, "  :  :  "},        {-3661, "-01:01:01"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Segundos);
    EXPECT_EQ(SecToHour(C.Segundos), C.Texto);
  }
}

TEST(Horas, DiferencaCruzandoMeiaNoite) {
  // An end earlier than the start is taken to be on the next day: 23:00 to 01:00 is 1 - 23 + 24 =
  // 2 hours. Equal times give 0, not a full day.
  const struct {
    const char* Inicio;
    const char* Fim;
    int64_t Segundos;
  } Casos[] = {
      {"23:00:00", "01:00:00", 2 * 3600},
      {"22:00", "02:00", 4 * 3600},
      {"08:00:00", "17:30:00", 9 * 3600 + 1800},
      {"10:00:00", "10:00:00", 0},
      {"00:00:01", "00:00:00", 86399},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Inicio) + " - " + C.Fim);
    EXPECT_EQ(Segundos(DiferencaHoras(C.Inicio, C.Fim)), C.Segundos);
  }
}
