#pragma once
// Date and time as days since 30/12/1899 with the time of day as the
// fraction. 0 (30/12/1899) is the empty date.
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
THoraDecomposta DecodeTime(TDateTime Data);
int DayOfWeek(TDateTime Data);  // 1 Sunday .. 7 Saturday

TDateTime Now();
TDateTime Date();

// Formats with d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz
// (m right after an hour is minutes) and am/pm or a/p (which make the hours
// run from 1 to 12); text in quotes is copied; "/" and ":" are always "/" and
// ":"; day and month names are Portuguese.
std::string FormatDateTime(std::string_view Formato, TDateTime Data);
