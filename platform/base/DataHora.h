#pragma once
// Date and time as days since 30/12/1899 with the time of day as the
// fraction. 0 (30/12/1899) is the empty date.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

using TDateTime = double;

struct TDataDecomposta {
  int Ano = 0, Mes = 0, Dia = 0;
};
struct THoraDecomposta {
  int Hora = 0, Minuto = 0, Segundo = 0, Milissegundo = 0;
};

bool EhAnoBissexto(int Ano);
int DiasNoMes(int Ano, int Mes);
bool EhDataValida(int Ano, int Mes, int Dia);  // years 1 to 9999

TDateTime EncodeDate(int Ano, int Mes, int Dia);  // raises EConvertError when invalid
TDateTime EncodeTime(int Hora, int Minuto, int Segundo, int Milissegundo);
bool TryEncodeDate(int Ano, int Mes, int Dia, TDateTime& Data);
TDataDecomposta DecodeDate(TDateTime Data);
// The date of a day number (0 is 30/12/1899), of any number of days.
inline TDataDecomposta DataDoDia(long Dias);
THoraDecomposta DecodeTime(TDateTime Data);
// The hours, minutes, seconds and milliseconds of Milissegundos, below a day.
inline THoraDecomposta HoraDoDia(uint32_t Milissegundos);
// The milliseconds of a fraction of a day, from 0 to below 1, rounded half
// up: 86,400,000 when it rounds to a whole day.
inline long MilissegundosDaFracao(double Fracao);
// The day number of an ordinary date-time (below 1e15 days either side) and
// the milliseconds of its time of day, as DecodeDate and DecodeTime take
// them: a time of day that rounds to a whole day is the next day's midnight,
// further from day 0. False for any other value.
struct TDiaEHora {
  long Dia;
  uint32_t Milissegundos;
};
inline bool DiaEHora(TDateTime Data, TDiaEHora& Resultado);
int DayOfWeek(TDateTime Data);  // 1 Sunday .. 7 Saturday

TDateTime Now();
TDateTime Date();
// The same day Meses months later (or earlier); a day the month lacks
// becomes the month's last day: 31/01/2023 + 1 gives 28/02/2023; 0 before the empty date.
TDateTime SomaMeses(int Meses, TDateTime Data);

// Formats with d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz
// (m right after an hour is minutes) and am/pm or a/p (which make the hours
// run from 1 to 12); text in quotes is copied; "/" and ":" are always "/" and
// ":"; day and month names are Portuguese.
std::string FormatDateTime(std::string_view Formato, TDateTime Data);

// Within about 1.4 million years of year 0, in unsigned 32-bit arithmetic
// from a day 3,674 cycles of 400 years before 1 March of year 0, with the
// centuries, the years and the months each taken by one multiplication and
// shift where a division is exact; further away, first moved by whole cycles.
inline TDataDecomposta DataDoDia(long Dias) {
  constexpr long Ciclo = 146097;  // days in 400 years
  constexpr uint32_t Ciclos = 3674;
  constexpr long Recuo = Ciclo * Ciclos;
  Dias += 693899;  // from 0000-03-01
  long Eras = 0;
  if (Dias < -Recuo || Dias >= (long{1} << 30) - Recuo) {
    Eras = (Dias >= 0 ? Dias : Dias - (Ciclo - 1)) / Ciclo;
    Dias -= Eras * Ciclo;
  }
  const uint32_t N = static_cast<uint32_t>(Dias + Recuo);
  const uint32_t N1 = 4 * N + 3;
  const uint32_t Seculo = N1 / Ciclo;
  const uint32_t DiaDoSeculo = N1 % Ciclo / 4;
  const uint64_t P2 = uint64_t{2939745} * (4 * DiaDoSeculo + 3);
  const uint32_t AnoDoSeculo = static_cast<uint32_t>(P2 >> 32);
  const uint32_t DiaDoAno = static_cast<uint32_t>(P2) / 2939745 / 4;  // from 1 March
  const uint32_t N3 = 2141 * DiaDoAno + 197913;
  const uint32_t MesDeMarco = N3 >> 16;  // 3 to 14
  const int Dia = static_cast<int>((N3 & 0xFFFF) / 2141 + 1);
  const bool Janeiro = DiaDoAno >= 306;  // January or February, of the next year
  const int Mes = static_cast<int>(Janeiro ? MesDeMarco - 12 : MesDeMarco);
  const long Ano = static_cast<long>(100 * Seculo + AnoDoSeculo + Janeiro) - 400 * long{Ciclos};
  return {static_cast<int>(Ano + Eras * 400), Mes, Dia};
}

inline THoraDecomposta HoraDoDia(uint32_t Milissegundos) {
  THoraDecomposta H;
  const uint32_t Segundos = Milissegundos / 1000;
  const uint32_t Minutos = Segundos / 60;
  H.Milissegundo = static_cast<int>(Milissegundos - Segundos * 1000);
  H.Segundo = static_cast<int>(Segundos - Minutos * 60);
  H.Minuto = static_cast<int>(Minutos % 60);
  H.Hora = static_cast<int>(Minutos / 60);
  return H;
}

inline long MilissegundosDaFracao(double Fracao) {
  const double Ms = Fracao * 86400000.0;
  const long Inteiros = static_cast<long>(Ms);
  return Inteiros + (Ms - static_cast<double>(Inteiros) >= 0.5);
}

// The day by truncation, in integer arithmetic where std::trunc would be a
// library call.
inline bool DiaEHora(TDateTime Data, TDiaEHora& Resultado) {
  if (!(std::fabs(Data) < 1e15)) return false;
  const long Dias = static_cast<long>(Data);
  const long Ms = MilissegundosDaFracao(std::fabs(Data - static_cast<double>(Dias)));
  const bool DiaSeguinte = Ms >= 86400000L;
  Resultado.Dia = DiaSeguinte ? (Data < 0 ? Dias - 1 : Dias + 1) : Dias;
  Resultado.Milissegundos = DiaSeguinte ? 0 : static_cast<uint32_t>(Ms);
  return true;
}
