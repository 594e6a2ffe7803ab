/*
 * Checks the conversions between calendar parts and a floating-point day count whose day 0 is 30
 * December 1899. Serials worked out by hand anchor the count, then a walk over ten thousand years
 * tests encoding and decoding against each other. DiaEHora, which splits a value in one go, is
 * measured against DecodeDate and DecodeTime, so a failure in their own tests should be looked at
 * first. Formatting is compared with literal texts. The tests share no state and run in any order.
 */
#include "platform/base/DataHora.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "platform/base/Erros.h"

TEST(DataHora, DiasDesde30DeDezembroDe1899) {
  // 1900 is no leap year: 1 January is 2, and 31 + 28 days later 1 March is 61.
  const struct {
    int Ano, Mes, Dia;
    double Serial;
  } Casos[] = {
      {1899, 12, 30, 0}, {1899, 12, 31, 1}, {1900, 1, 1, 2}, {1900, 3, 1, 61},
      {2000, 2, 29, 36585}, {2024, 12, 31, 45657}, {1800, 1, 1, -36522}, {9999, 12, 31, 2958465},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Serial);
    EXPECT_EQ(EncodeDate(C.Ano, C.Mes, C.Dia), C.Serial);
    // 18:00 of that day; before 1899 the fraction still counts forwards.
    const TDataDecomposta D = DecodeDate(C.Serial < 0 ? C.Serial - 0.75 : C.Serial + 0.75);
    EXPECT_EQ(D.Ano, C.Ano);
    EXPECT_EQ(D.Mes, C.Mes);
    EXPECT_EQ(D.Dia, C.Dia);
  }
}

// Every day from year 1 to 9999 reads back as the date it was made of, the
// next day one later; far outside them the count goes on by the same rules.
TEST(DataHora, TodosOsDiasDoAno1Ao9999) {
  // The day before the walk starts, so that 1 January of year 1 passes as a change of year.
  TDataDecomposta Antes{0, 12, 31};
  // Whole numbers of this size are exact in a double, so adding 1 millions of times does not
  // drift.
  for (TDateTime Dia = EncodeDate(1, 1, 1); Dia <= EncodeDate(9999, 12, 31); Dia += 1) {
    const TDataDecomposta D = DecodeDate(Dia);
    const bool Seguinte =
        D.Ano == Antes.Ano ? (D.Mes == Antes.Mes ? D.Dia == Antes.Dia + 1
                                                 : D.Mes == Antes.Mes + 1 && D.Dia == 1 &&
                                                       Antes.Dia == DiasNoMes(Antes.Ano, Antes.Mes))
                           : D.Ano == Antes.Ano + 1 && D.Mes == 1 && D.Dia == 1 && Antes.Mes == 12 &&
                                 Antes.Dia == 31;
    // Stops at the first bad day, as one error in the count could otherwise report every day after
    // it.
    if (!Seguinte || EncodeDate(D.Ano, D.Mes, D.Dia) != Dia) {
      ADD_FAILURE() << Dia << ": " << D.Ano << "-" << D.Mes << "-" << D.Dia;
      break;
    }
    Antes = D;
  }
  const struct {
    double Serial;
    int Ano, Mes, Dia;
  } Casos[] = {
      {-693594, 0, 12, 31},       {2958466, 10000, 1, 1},
      {6e8, 1644644, 3, 14},      {-6e8, -1640845, 10, 17},
      // Less than half a millisecond before midnight is the next day.
      {45657 + 86399999.6 / 86400000, 2025, 1, 1},
      {45657 + 86399999.4 / 86400000, 2024, 12, 31},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Serial);
    const TDataDecomposta D = DecodeDate(C.Serial);
    EXPECT_EQ(D.Ano, C.Ano);
    EXPECT_EQ(D.Mes, C.Mes);
    EXPECT_EQ(D.Dia, C.Dia);
  }
}

TEST(DataHora, DatasInvalidas) {
  // Only the first element names std::tuple; the list's type is deduced from it and the bare
  // braces convert to it. Year 0 is refused here although DecodeDate does return it for -693594.
  for (auto [A, M, D] : {std::tuple{2023, 2, 29}, {1900, 2, 29}, {2024, 13, 1}, {2024, 4, 31}, {0, 1, 1}}) {
    SCOPED_TRACE(std::to_string(A) + "-" + std::to_string(M) + "-" + std::to_string(D));
    TDateTime X;
    EXPECT_FALSE(TryEncodeDate(A, M, D, X));
    EXPECT_THROW(EncodeDate(A, M, D), EConvertError);
  }
  EXPECT_TRUE(EhDataValida(2000, 2, 29));
}

TEST(DataHora, HoraDoDia) {
  // The sum is only near the exact millisecond: at this size doubles lie about 7e-12 of a day
  // apart. DecodeTime must round, as cutting off could give 998.
  const TDateTime T = EncodeDate(2026, 12, 16) + EncodeTime(23, 59, 59, 999);
  const THoraDecomposta H = DecodeTime(T);
  EXPECT_EQ(H.Hora, 23);
  EXPECT_EQ(H.Minuto, 59);
  EXPECT_EQ(H.Segundo, 59);
  EXPECT_EQ(H.Milissegundo, 999);
  // Negative values keep the time of day as a forward fraction.
  EXPECT_EQ(DecodeTime(-1.25).Hora, 6);
  // -1.25 is day -1, 29 December 1899, plus a quarter of a day: 06:00.
  EXPECT_EQ(DecodeDate(-1.25).Dia, 29);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  // Each part at its ends, and rounding to the nearest millisecond.
  const struct {
    TDateTime Data;
    int Hora, Minuto, Segundo, Milissegundo;
  } Casos[] = {
      {45443.0, 0, 0, 0, 0},
      {45443.0 + 1 / 86400000.0, 0, 0, 0, 1},
      {45443.0 + 0.4 / 86400000.0, 0, 0, 0, 0},
      {45443.0 + 0.6 / 86400000.0, 0, 0, 0, 1},
      {EncodeTime(0, 0, 59, 999), 0, 0, 59, 999},
      {EncodeTime(0, 59, 59, 999), 0, 59, 59, 999},
      {EncodeTime(1, 0, 0, 0), 1, 0, 0, 0},
      {EncodeTime(12, 30, 30, 500), 12, 30, 30, 500},
      {45443.0 + 86399999.6 / 86400000.0, 0, 0, 0, 0},  // rounded to the next midnight
      {-45443.0 - EncodeTime(23, 59, 59, 999), 23, 59, 59, 999},
      {1e300, 0, 0, 0, 0},
  };
  // A bare EncodeTime is a time on day 0. 1e300 has no fraction, as no double that large does, so
  // it reads as midnight.
  for (const auto& C : Casos) {
    const THoraDecomposta H = DecodeTime(C.Data);
    EXPECT_EQ(H.Hora, C.Hora) << C.Data;
    EXPECT_EQ(H.Minuto, C.Minuto) << C.Data;
    EXPECT_EQ(H.Segundo, C.Segundo) << C.Data;
    EXPECT_EQ(H.Milissegundo, C.Milissegundo) << C.Data;
  }
}

// An ordinary value's day and time of day read at once are those DecodeDate
// and DecodeTime give, across midnight either side of day 0; any other
// value is left to them.
TEST(DataHora, DiaEHoraComoDecodeDateEDecodeTime) {
  // 0.4 ms short of midnight: it rounds to a full 86400000 ms, which has to become 0 ms of another
  // day.
  const double Quase = 86399999.6 / 86400000.0;
  const struct {
    TDateTime Data;
    bool Ordinario;
  } Casos[] = {
      {0, true},
      {45443.0, true},
      {45443.0 + Quase, true},
      {45443.0 + 86399999.4 / 86400000.0, true},
      {45443.0 + EncodeTime(10, 0, 59, 999) + 0.6 / 86400000.0, true},
      {-1.25, true},
      {-45443.0 - Quase, true},
      {-0.0000001, true},
      {std::nextafter(1.0, 0.0), true},
      {9.99e14 + 0.5, true},
      {-9.99e14 - 0.5, true},
      {1e15, false},
      {-1e300, false},
      {std::numeric_limits<double>::infinity(), false},
      {std::numeric_limits<double>::quiet_NaN(), false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Data);
    TDiaEHora R{};
    ASSERT_EQ(DiaEHora(C.Data, R), C.Ordinario);
    // A refused value promises nothing about R, so only the refusal itself is checked. The largest
    // accepted cases, around 9.99e14, still hold their half day, doubles there being 0.125 apart.
    if (!C.Ordinario) continue;
    const TDataDecomposta D = DataDoDia(R.Dia), Esperada = DecodeDate(C.Data);
    const THoraDecomposta H = HoraDoDia(R.Milissegundos), Hora = DecodeTime(C.Data);
    EXPECT_EQ(std::tuple(D.Ano, D.Mes, D.Dia), std::tuple(Esperada.Ano, Esperada.Mes, Esperada.Dia));
    EXPECT_EQ(std::tuple(H.Hora, H.Minuto, H.Segundo, H.Milissegundo),
              std::tuple(Hora.Hora, Hora.Minuto, Hora.Segundo, Hora.Milissegundo));
  }
  TDiaEHora R{};
  ASSERT_TRUE(DiaEHora(45443.0 + Quase, R));
  EXPECT_EQ(R.Dia, 45444);
  EXPECT_EQ(R.Milissegundos, 0u);
  // Below zero the carry goes away from zero: -45443.999999995 rounded to the millisecond is
  // -45444, not -45442.
  ASSERT_TRUE(DiaEHora(-45443.0 - Quase, R));
  EXPECT_EQ(R.Dia, -45444);
}

TEST(DataHora, Formatos) {
  // Month 3 and minute 5 differ so that a mix-up shows: mm is the month in dd/mm/yyyy but the
  // minutes after hh. The one-digit parts show which codes pad with zeros.
  const TDateTime T = EncodeDate(2026, 3, 7) + EncodeTime(8, 5, 9, 45);
  const struct {
    const char* Formato;
    const char* Texto;
  } Casos[] = {
      {"dd/mm/yyyy", "07/03/2026"},
      {"d/m/yy", "7/3/26"},
      {"hh:nn:ss.zzz", "08:05:09.045"},
      {"hh:mm", "08:05"},
      {"yyyymmdd_hhnnss", "20260307_080509"},
      {"dddd, d 'de' mmmm", "sábado, 7 de março"},
      {"ddd mmm", "sáb mar"},
      {"\"dia\" dd", "dia 07"},
      {"h:nn am/pm", "8:05 am"},
      {"hh AM/PM", "08 AM"},
      {"h a/p", "8 a"},
      {"ddmmyyyy", "07032026"},
      {"ddmmyy", "070326"},
      {"DDMMYYYY", "07032026"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Formato);
    EXPECT_EQ(FormatDateTime(C.Formato, T), C.Texto);
  }
  // With a 12-hour mark, hour 0 is written 12 and hour 13 is 01; the mark keeps the case of the
  // format, and inside quotes it is plain text.
  EXPECT_EQ(FormatDateTime("h:nn AM/PM", EncodeTime(0, 30, 0, 0)), "12:30 AM");
  EXPECT_EQ(FormatDateTime("hh:nn am/pm", EncodeTime(13, 5, 0, 0)), "01:05 pm");
  EXPECT_EQ(FormatDateTime("h A/P \"am/pm\"", EncodeTime(12, 0, 0, 0)), "12 P am/pm");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy", 0), "30/12/1899");
  // yyyy does not pad: year 812 takes three digits, giving 04 05 812.
  EXPECT_EQ(FormatDateTime("ddmmyyyy", EncodeDate(812, 5, 4)), "0405812");
  EXPECT_EQ(FormatDateTime("ddmmyy", EncodeDate(2003, 11, 30)), "301103");
  // Days count from Sunday as 1.
  EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 16)), 4);  // Wednesday
}
