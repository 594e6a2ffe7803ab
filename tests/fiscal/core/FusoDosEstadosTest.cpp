// Each state's clock from the time-zone database, worked out from the legal
// time of the states: the offsets of 2024 (no summer time), of the summer
// of 2018 and of Bahia's only summer (2011-2012).
#include "fiscal/core/FusoDosEstados.h"

#include <gtest/gtest.h>

#include <tuple>

#include "platform/base/Erros.h"

namespace {

constexpr int64_t Dia = 86400;
// 2024-03-05 12:30 UTC and 2018-01-10 12:30 UTC, in seconds since 1970.
constexpr int64_t Marco2024 = 19787 * Dia + 12 * 3600 + 30 * 60;
constexpr int64_t Janeiro2018 = 17541 * Dia + 12 * 3600 + 30 * 60;

}  // namespace

TEST(FusoDosEstados, HoraDeCadaEstado) {
  // A row whose two offsets differ is a state that kept summer time in January 2018, as MS does,
  // going from -04:00 to -03:00.
  const struct {
    const char* Uf;
    const char *Em2024, *Em2018;  // the offset then; the clock reads 12:30 plus it
  } Estados[] = {
      {"AC", "-05:00", "-05:00"}, {"AL", "-03:00", "-03:00"}, {"AM", "-04:00", "-04:00"}, {"AP", "-03:00", "-03:00"},
      {"BA", "-03:00", "-03:00"}, {"CE", "-03:00", "-03:00"}, {"DF", "-03:00", "-02:00"}, {"ES", "-03:00", "-02:00"},
      {"GO", "-03:00", "-02:00"}, {"MA", "-03:00", "-03:00"}, {"MG", "-03:00", "-02:00"}, {"MS", "-04:00", "-03:00"},
      {"MT", "-04:00", "-03:00"}, {"PA", "-03:00", "-03:00"}, {"PB", "-03:00", "-03:00"}, {"PE", "-03:00", "-03:00"},
      {"PI", "-03:00", "-03:00"}, {"PR", "-03:00", "-02:00"}, {"RJ", "-03:00", "-02:00"}, {"RN", "-03:00", "-03:00"},
      {"RO", "-04:00", "-04:00"}, {"RR", "-04:00", "-04:00"}, {"RS", "-03:00", "-02:00"}, {"SC", "-03:00", "-02:00"},
      {"SE", "-03:00", "-03:00"}, {"SP", "-03:00", "-02:00"}, {"TO", "-03:00", "-03:00"},
  };
  for (const auto& E : Estados) {
    SCOPED_TRACE(E.Uf);
    // Both instants are 12:30 UTC, so even the five hours of AC leave the local date equal to the
    // UTC date written here.
    for (const auto& [Instante, Fuso, Data] : {std::tuple{Marco2024, E.Em2024, EncodeDate(2024, 3, 5)},
                                               std::tuple{Janeiro2018, E.Em2018, EncodeDate(2018, 1, 10)}}) {
      const TFusoLido Lido = HoraLocalDaUf(E.Uf, Instante);
      EXPECT_EQ(Lido.Fuso, Fuso);
      // Reads the two hour digits after the sign, 3 for "-03:00", so that 12:30 UTC must read
      // 09:30. This holds for offsets of whole hours west of Greenwich, as all those in the table
      // are.
      const int Horas = (Fuso[1] - '0') * 10 + (Fuso[2] - '0');
      EXPECT_DOUBLE_EQ(Lido.DataHora, Data + EncodeTime(12 - Horas, 30, 0, 0));
      // The way back: the local time just read must lead to the same offset. Neither instant is
      // near a clock change, where a local time can be repeated or skipped.
      EXPECT_EQ(FusoDaHoraLocalDaUf(E.Uf, Lido.DataHora), Fuso);
    }
  }
}

TEST(FusoDosEstados, HorasDoRelogioDoEstado) {
  // Here the offset is found from the state's own clock. The year counts as well as the season: SP
  // on 10 January has -02:00 in 2018, in the table above, and -03:00 in 2020.
  const struct {
    const char* Caso;
    const char* Uf;
    TDateTime HoraLocal;
    const char* Fuso;
  } Casos[] = {
      {"Bahia no seu verão", "BA", EncodeDate(2012, 1, 10) + EncodeTime(10, 0, 0, 0), "-02:00"},
      {"Bahia depois dele", "BA", EncodeDate(2013, 1, 10) + EncodeTime(10, 0, 0, 0), "-03:00"},
      {"SP na véspera do verão de 2018", "SP", EncodeDate(2018, 11, 3) + EncodeTime(23, 0, 0, 0), "-03:00"},
      {"SP no primeiro dia dele", "SP", EncodeDate(2018, 11, 4) + EncodeTime(12, 0, 0, 0), "-02:00"},
      {"SP sem verão em 2020", "SP", EncodeDate(2020, 1, 10) + EncodeTime(12, 0, 0, 0), "-03:00"},
      {"Acre em 2010 (-04:00 até 2013)", "AC", EncodeDate(2010, 6, 1) + EncodeTime(12, 0, 0, 0), "-04:00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(FusoDaHoraLocalDaUf(C.Uf, C.HoraLocal), C.Fuso);
  }
}

TEST(FusoDosEstados, EstadoDesconhecidoRecusado) {
  // Looking up the zone of an unknown state gives an empty name, while the two functions that work
  // out a time or an offset throw, for an empty state too.
  EXPECT_EQ(ZonaHorariaDaUf("PE"), "America/Recife");
  EXPECT_TRUE(ZonaHorariaDaUf("XX").empty());
  EXPECT_THROW(HoraLocalDaUf("XX", Marco2024), EVEZuException);
  EXPECT_THROW(FusoDaHoraLocalDaUf("", EncodeDate(2024, 3, 5)), EVEZuException);
}
