/*
 * Checks the date and time helpers: XML text with its UTC offset, Easter and Carnival, the limits
 * of summer time, the offset of each state and the configuration that chooses where an offset
 * comes from. Most tests are tables of inputs and expected texts, run in a loop with a trace
 * naming the failing case. The detection mode and the TZ variable belong to the whole process, so
 * two guard classes set them for a scope and their destructors put them back. A guard must
 * therefore be a named local, made before the calls that depend on it.
 */
#include "fiscal/core/Auxiliar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/base/Erros.h"

namespace {

// The day count and the time as a fraction of a day are summed, so adding 1 to the result gives
// the same time on the next day.
TDateTime Momento(int Ano, int Mes, int Dia, int Hora = 0, int Minuto = 0, int Segundo = 0) {
  return EncodeDate(Ano, Mes, Dia) + EncodeTime(Hora, Minuto, Segundo, 0);
}

// A zero value means "no such date" and is shown as "0", so a table can expect it without
// confusing it with a formatted day.
std::string Data(TDateTime Valor) { return Valor == 0 ? "0" : FormatDateTime("dd/mm/yyyy", Valor); }

// The process-wide setting in a mode for one test, back to the default after it.
class ModoFuso {
public:
  explicit ModoFuso(TTimeZoneModoDeteccao Modo) {
    ObtemConfFusoHorario().AtribuiModoDeteccao(Modo);
  }
  // Goes to tzSistema, not to the mode found on entry: of two guards alive at once, the inner
  // one's end would also undo the outer one's mode.
  ~ModoFuso() { ObtemConfFusoHorario().AtribuiModoDeteccao(tzSistema); }
};

// The computer's time zone for one test, by a POSIX TZ text.
class FusoDoComputador {
public:
  explicit FusoDoComputador(const char* Tz) {
    // The text is copied before setenv, which may invalidate the pointer getenv gave. When TZ was
    // not set, FAnterior stays empty and the destructor removes the variable, since an empty TZ is
    // not the same as none.
    if (const char* Atual = std::getenv("TZ")) FAnterior = Atual;
    setenv("TZ", Tz, 1);
    // Makes the C library read TZ again; not every conversion function does so by itself.
    tzset();
  }
  ~FusoDoComputador() {
    if (FAnterior)
      setenv("TZ", FAnterior->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

private:
  std::optional<std::string> FAnterior;
};

// Catches the exception by hand so that its exact message can be compared; an exception of another
// type leaves the function and fails the test.
void EsperaErro(TTimeZoneConf& Conf, const char* Valor, const char* Mensagem) {
  SCOPED_TRACE(Valor);
  try {
    Conf.AtribuiTimeZoneStr(Valor);
    ADD_FAILURE() << "no error";
  } catch (const EVEZuException& E) {
    EXPECT_STREQ(E.what(), Mensagem);
  }
}

}  // namespace

TEST(AuxiliarDataHora, FormatosXml) {
  const TDateTime Valor = Momento(2024, 5, 31, 14, 5, 9);
  EXPECT_EQ(FormataDataHoraXml(Valor), "2024-05-31T14:05:09");
  EXPECT_EQ(FormataDataHoraComFuso("-03:00", Valor), "2024-05-31T14:05:09-03:00");

  // The offsets above were passed in; from here on they come from the state and the date, whatever
  // the computer's zone.
  ModoFuso Pcn(tzPCN);
  const TDateTime Verao = Momento(2018, 1, 15, 10, 0, 0);
  // 15/01/2018 is inside the season begun on 15/10/2017, so SP gains an hour, from -03:00 to
  // -02:00; code 13 has no summer time and stays at -04:00.
  EXPECT_EQ(FormataDataHoraUtcPorUf("SP", Verao), "2018-01-15T10:00:00-02:00");
  EXPECT_EQ(FormataDataHoraUtcPorCodigoUf(35, Verao), "2018-01-15T10:00:00-02:00");
  EXPECT_EQ(FormataDataHoraUtcPorCodigoUf(13, Verao), "2018-01-15T10:00:00-04:00");
  std::string Fuso;
  EXPECT_EQ(ObtemDataHoraEFuso("AC", Fuso, Verao), Verao);
  EXPECT_EQ(Fuso, "-05:00");
  EXPECT_EQ(AjustaDataHoraPorUf("SP", Verao), Verao);
  EXPECT_EQ(AjustaDataHoraPorCodigoUf(35, Verao), Verao);
}

// The offset read goes back out with the value read, never with another.
TEST(AuxiliarDataHora, FusoLido) {
  ModoFuso Pcn(tzPCN);
  const TDateTime Valor = Momento(2024, 5, 31, 14, 5, 9);
  // Texto is what was read, giving Valor; Escrito is the value written. With Valor + 1 the read
  // -04:00 no longer applies and the state's -03:00 is used. The same happens when the text has no
  // offset, a "Z" or a malformed one such as "-4:000", which has the right length but the wrong
  // shape.
  const struct {
    const char* Texto;
    TDateTime Escrito;
    const char* Esperado;
  } Casos[] = {
      {"2024-05-31T14:05:09-04:00", Valor, "2024-05-31T14:05:09-04:00"},
      {" 2024-05-31T14:05:09+05:30 ", Valor, "2024-05-31T14:05:09+05:30"},
      {"2024-05-31T14:05:09-04:00", Valor + 1, "2024-06-01T14:05:09-03:00"},
      {"2024-05-31T14:05:09", Valor, "2024-05-31T14:05:09-03:00"},
      {"2024-05-31T14:05:09Z", Valor, "2024-05-31T14:05:09-03:00"},
      {"2024-05-31T14:05:09-4:000", Valor, "2024-05-31T14:05:09-03:00"},
      {"", Valor, "2024-05-31T14:05:09-03:00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(FormataDataHoraUtcPorCodigoUf(35, C.Escrito, LeFusoLido(C.Texto, Valor)),
              C.Esperado);
  }
}

// In each row Carnival is 47 days before Easter, leap year or not: 31/03/2024 gives 13/02/2024.
TEST(AuxiliarDataHora, PascoaPeloCalendarioGregoriano) {
  const struct {
    int Ano;
    const char* Pascoa;
    const char* Carnaval;
  } Casos[] = {
      {1954, "18/04/1954", "02/03/1954"},  // years where the short rule is a week late
      {1981, "19/04/1981", "03/03/1981"},
      {2049, "18/04/2049", "02/03/2049"},
      {2076, "19/04/2076", "03/03/2076"},
      {2000, "23/04/2000", "07/03/2000"},
      {2008, "23/03/2008", "05/02/2008"},
      {2012, "08/04/2012", "21/02/2012"},
      {2018, "01/04/2018", "13/02/2018"},
      {2024, "31/03/2024", "13/02/2024"},
      {2025, "20/04/2025", "04/03/2025"},
      {1818, "22/03/1818", "03/02/1818"},  // earliest possible
      {2038, "25/04/2038", "09/03/2038"},  // latest possible
      {2200, "06/04/2200", "18/02/2200"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Ano);
    EXPECT_EQ(Data(CalculaDataPascoa(C.Ano)), C.Pascoa);
    EXPECT_EQ(Data(CalculaDataCarnaval(C.Ano)), C.Carnaval);
  }
}

TEST(AuxiliarDataHora, InicioEFimDoHorarioDeVerao) {
  EXPECT_EQ(Data(ObtemPrimeiroDomingo(2018, 11)), "04/11/2018");
  EXPECT_EQ(Data(ObtemPrimeiroDomingo(2017, 10)), "01/10/2017");
  EXPECT_EQ(Data(ObtemTerceiroDomingo(2017, 10)), "15/10/2017");
  EXPECT_EQ(Data(ObtemTerceiroDomingo(2020, 3)), "15/03/2020");  // the 1st is a Sunday

  // The argument is the year in which the season starts, or ends in the calls further down. That
  // is why 2019 has an end, of the season begun in 2018, but no start. An end on the third Sunday
  // of February moves one week when that is Carnival Sunday: 19/02/2012 becomes 26/02/2012.
  EXPECT_EQ(Data(CalculaInicioHorarioVerao(2011)), "16/10/2011");
  EXPECT_EQ(Data(CalculaInicioHorarioVerao(2017)), "15/10/2017");
  EXPECT_EQ(Data(CalculaInicioHorarioVerao(2018)), "04/11/2018");
  EXPECT_EQ(Data(CalculaInicioHorarioVerao(2019)), "0");
  EXPECT_EQ(Data(CalculaFimHorarioVerao(2018)), "18/02/2018");
  EXPECT_EQ(Data(CalculaFimHorarioVerao(2019)), "17/02/2019");
  EXPECT_EQ(Data(CalculaFimHorarioVerao(2012)), "26/02/2012");  // Carnival Sunday 19/02
  EXPECT_EQ(Data(CalculaFimHorarioVerao(2015)), "22/02/2015");  // Carnival Sunday 15/02
  EXPECT_EQ(Data(CalculaFimHorarioVerao(2020)), "0");
}

// A season crosses the new year, so January is judged by the end date of its own year and December
// by the start date. Rows one second apart fix both limits. Unknown siglas, "sp" in lower case
// among them, get -03:00 even within the season, unlike the empty one.
TEST(AuxiliarDataHora, FusoHorarioPorEstado) {
  const struct {
    const char* Uf;
    TDateTime DataHora;
    const char* Fuso;
  } Casos[] = {
      {"SP", Momento(2018, 1, 15, 10), "-02:00"},         // inside the 2017 season
      {"SP", Momento(2017, 7, 15, 10), "-03:00"},         // outside
      {"SP", Momento(2017, 10, 14, 23, 59, 59), "-03:00"},
      {"SP", Momento(2017, 10, 15), "-02:00"},            // the first day
      {"SP", Momento(2018, 2, 17, 23, 59, 59), "-02:00"},
      {"SP", Momento(2018, 2, 18), "-02:00"},             // the last day counts at midnight
      {"SP", Momento(2018, 2, 18, 0, 0, 1), "-03:00"},
      {"SP", Momento(2012, 2, 20, 12), "-02:00"},         // end moved by Carnival
      {"SP", Momento(2012, 2, 27, 12), "-03:00"},
      {"SP", Momento(2018, 10, 21, 12), "-03:00"},        // 2018 starts in November
      {"SP", Momento(2018, 11, 3, 23, 59, 59), "-03:00"},
      {"SP", Momento(2018, 11, 4, 12), "-02:00"},
      {"SP", Momento(2019, 1, 10, 12), "-02:00"},
      {"SP", Momento(2019, 2, 17), "-02:00"},
      {"SP", Momento(2019, 2, 18, 12), "-03:00"},
      {"SP", Momento(2019, 12, 15, 12), "-03:00"},        // no season from 2019 on
      {"SP", Momento(2020, 1, 15, 10), "-03:00"},
      {"SP", Momento(2024, 1, 15, 10), "-03:00"},
      {"BA", Momento(2018, 1, 15, 10), "-03:00"},         // no summer time
      {"PE", Momento(2018, 1, 15, 10), "-03:00"},
      {"AM", Momento(2018, 1, 15, 10), "-04:00"},
      {"MT", Momento(2017, 1, 15, 10), "-03:00"},
      {"MT", Momento(2017, 7, 15, 10), "-04:00"},
      {"MS", Momento(2020, 1, 15, 10), "-04:00"},
      {"AC", Momento(2018, 1, 15, 10), "-05:00"},
      {"AC", Momento(2018, 7, 15, 10), "-05:00"},
      {"DF", Momento(2018, 1, 15, 10), "-02:00"},
      {"", Momento(2018, 1, 15, 10), "-02:00"},           // taken as DF
      {"90", Momento(2018, 1, 15, 10), "-02:00"},
      {"91", Momento(2018, 1, 15, 10), "-02:00"},
      {"EX", Momento(2018, 1, 15, 10), "-03:00"},
      {"sp", Momento(2018, 1, 15, 10), "-03:00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Uf) + " " + FormataDataHoraXml(C.DataHora));
    EXPECT_EQ(CalculaFusoHorarioPorUf(C.Uf, C.DataHora), C.Fuso);
  }
  EXPECT_TRUE(VerificaHorarioDeVerao("RS", Momento(2016, 12, 25)));
  EXPECT_FALSE(VerificaHorarioDeVerao("AM", Momento(2016, 12, 25)));
  EXPECT_FALSE(VerificaHorarioDeVerao("DF", Momento(2016, 6, 25)));
}

TEST(AuxiliarDataHora, FusoPeloModoDeDeteccao) {
  const TDateTime Verao = Momento(2018, 1, 15, 10);
  // In a POSIX TZ the sign is reversed: -5:30 is east of Greenwich, hence +05:30. No state has
  // this offset, so a result of +05:30 can only come from the computer.
  FusoDoComputador Tz("<+0530>-5:30");
  EXPECT_EQ(ObtemConfFusoHorario().ModoDeteccao(), tzSistema);
  EXPECT_EQ(ObtemFusoHorario("SP", Verao), "+05:30");
  {
    // The inner block ends this guard before the manual one is made; otherwise its destructor
    // would run later.
    ModoFuso Pcn(tzPCN);
    EXPECT_EQ(ObtemFusoHorario("SP", Verao), "-02:00");
  }
  ModoFuso Manual(tzManual);
  // The mode has to be manual already, because the text is ignored in the other modes.
  ObtemConfFusoHorario().AtribuiTimeZoneStr("-04:00");
  EXPECT_EQ(ObtemFusoHorario("SP", Verao), "-04:00");
}

TEST(AuxiliarDataHora, FusoDoComputador) {
  // Zones without a daylight part, so the result does not depend on the day the test runs. The
  // sign covers the minutes too, and zero is written with a plus.
  const struct {
    const char* Tz;
    const char* Fuso;
  } Casos[] = {{"<-03>3", "-03:00"}, {"UTC0", "+00:00"}, {"<+0530>-5:30", "+05:30"},
               {"<-0930>9:30", "-09:30"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tz);
    // Made anew in each turn, so TZ is restored before the next case saves it.
    FusoDoComputador Tz(C.Tz);
    EXPECT_EQ(ObtemFusoHorarioDoSistema(), C.Fuso);
  }
}

TEST(AuxiliarDataHora, TimeZoneConf) {
  // Fixes the computer's offset, which the manual mode takes as its starting value below.
  FusoDoComputador Tz("<-03>3");
  TTimeZoneConf Conf;
  EXPECT_EQ(Conf.ModoDeteccao(), tzSistema);
  EXPECT_EQ(Conf.TimeZoneStr(), "");
  Conf.AtribuiTimeZoneStr("-05:00");  // kept only in tzManual
  EXPECT_EQ(Conf.TimeZoneStr(), "");

  Conf.AtribuiModoDeteccao(tzManual);
  EXPECT_EQ(Conf.TimeZoneStr(), "-03:00");  // the computer's
  Conf.AtribuiTimeZoneStr("+03:00");
  EXPECT_EQ(Conf.TimeZoneStr(), "+03:00");
  Conf.AtribuiTimeZoneStr("+14:59");
  EXPECT_EQ(Conf.TimeZoneStr(), "+14:59");
  // Length is checked first, then sign, colon, hour and minute. Each text passes the checks before
  // the one it is meant to fail: "03:00 " has six characters and stops at the sign. Letters in
  // place of digits give the range message, not a conversion error.
  EsperaErro(Conf, "-3:00", "Tamanho de TimeZone deve ser 6. Ex: -03:00");
  EsperaErro(Conf, "-03:000", "Tamanho de TimeZone deve ser 6. Ex: -03:00");
  EsperaErro(Conf, "03:00 ", "Primeiro caractere deve ser \"+,-\". Ex: -03:00");
  EsperaErro(Conf, "-03-00", "Quarto caractere deve ser \":\". Ex: -03:00");
  EsperaErro(Conf, "-15:00", "Hora deve estar entre -11 a +14. Ex: -03:00");
  EsperaErro(Conf, "-ab:00", "Hora deve estar entre -11 a +14. Ex: -03:00");
  EsperaErro(Conf, "-03:60", "Minuto deve estar entre 0 a 59. Ex: -03:00");
  EsperaErro(Conf, "-03:xx", "Minuto deve estar entre 0 a 59. Ex: -03:00");
  EXPECT_EQ(Conf.TimeZoneStr(), "+14:59");  // the former value stays
  // A blank text is not an error: it brings back the computer's offset in place of +14:59.
  Conf.AtribuiTimeZoneStr("  ");
  EXPECT_EQ(Conf.TimeZoneStr(), "-03:00");

  TTimeZoneConf Copia;
  Copia.Copia(Conf);
  EXPECT_EQ(Copia.ModoDeteccao(), tzManual);
  EXPECT_EQ(Copia.TimeZoneStr(), "-03:00");

  // Leaving the manual mode clears the text, and a later assignment is ignored without an error.
  Conf.AtribuiModoDeteccao(tzPCN);
  EXPECT_EQ(Conf.TimeZoneStr(), "");
  Conf.AtribuiTimeZoneStr("-03:00");
  EXPECT_EQ(Conf.TimeZoneStr(), "");
}
