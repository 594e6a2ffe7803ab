/*
 * Turns calendar dates and times into a day count with a fraction and back, and writes them as
 * text. Encoding checks the fields, counts days from 1970 and shifts them so that day 0 is
 * 30/12/1899. Decoding rounds the time of day to whole milliseconds in one helper that DecodeDate
 * and DecodeTime both call, so a time that rounds up to midnight moves the date and clears the
 * hour together. Formatting, weekday and month arithmetic start from the decoded fields.
 */
#include "platform/base/DataHora.h"

#include <cctype>
#include <cmath>
#include <ctime>
#include <sys/time.h>

#include "platform/base/Erros.h"

namespace {

constexpr double MilissegundosPorDia = 86400000.0;

// Days from 1970-01-01 of a proleptic Gregorian date.
constexpr long DiasDesdeEpoca(int Ano, int Mes, int Dia) {
  // The year is counted from March, so January and February belong to the year before and the leap
  // day falls at the end.
  Ano -= Mes <= 2;
  // Taking 399 off a negative year makes the truncating division round down: year -1 is in era -1,
  // not 0.
  const long Era = (Ano >= 0 ? Ano : Ano - 399) / 400;
  const long AnoDaEra = Ano - Era * 400;
  // Month starts from March by one formula: April at (153 + 2) / 5 = 31, May at (306 + 2) / 5 =
  // 61.
  const long DiaDoAno = (153 * (Mes + (Mes > 2 ? -3 : 9)) + 2) / 5 + Dia - 1;
  const long DiaDaEra = AnoDaEra * 365 + AnoDaEra / 4 - AnoDaEra / 100 + DiaDoAno;
  return Era * 146097 + DiaDaEra - 719468;
}

// Works out to -25569, so 01/01/1970 encodes as 25569.
constexpr long DiasAte1899 = DiasDesdeEpoca(1899, 12, 30);

// Milliseconds of the time of day; the fraction of a negative value counts forwards too.
// Rounded half away from zero as lround does: below a day, the fraction of
// the milliseconds is exact.
long MilissegundosDoDia(TDateTime Data) {
  // -1.25 gives 0.25, so it reads as day -1 at 06:00.
  const double Fracao = std::fabs(Data - std::trunc(Data));
  // An infinity gives NaN here too, and converting a NaN to long, as MilissegundosDaFracao would,
  // is undefined.
  if (std::isnan(Fracao)) return std::lround(Fracao * MilissegundosPorDia);
  return MilissegundosDaFracao(Fracao);
}

}  // namespace

bool EhAnoBissexto(int Ano) { return (Ano % 4 == 0 && Ano % 100 != 0) || Ano % 400 == 0; }

int DiasNoMes(int Ano, int Mes) {
  static const int Dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (Mes < 1 || Mes > 12) return 0;
  return Mes == 2 && EhAnoBissexto(Ano) ? 29 : Dias[Mes - 1];
}

bool EhDataValida(int Ano, int Mes, int Dia) {
  return Ano >= 1 && Ano <= 9999 && Mes >= 1 && Mes <= 12 && Dia >= 1 && Dia <= DiasNoMes(Ano, Mes);
}

// Data stays untouched when the date is refused. 31/12/1899 gives 1 and 01/01/0001 gives -693593.
bool TryEncodeDate(int Ano, int Mes, int Dia, TDateTime& Data) {
  if (!EhDataValida(Ano, Mes, Dia)) return false;
  Data = static_cast<double>(DiasDesdeEpoca(Ano, Mes, Dia) - DiasAte1899);
  return true;
}

TDateTime EncodeDate(int Ano, int Mes, int Dia) {
  TDateTime Data;
  if (!TryEncodeDate(Ano, Mes, Dia, Data))
    throw EConvertError("Data inválida: " + std::to_string(Dia) + "/" + std::to_string(Mes) + "/" +
                        std::to_string(Ano));
  return Data;
}

TDateTime EncodeTime(int Hora, int Minuto, int Segundo, int Milissegundo) {
  if (Hora < 0 || Hora > 23 || Minuto < 0 || Minuto > 59 || Segundo < 0 || Segundo > 59 ||
      Milissegundo < 0 || Milissegundo > 999)
    throw EConvertError("Hora inválida.");
  return ((Hora * 60.0 + Minuto) * 60.0 + Segundo) * 1000.0 / MilissegundosPorDia +
         Milissegundo / MilissegundosPorDia;
}

TDataDecomposta DecodeDate(TDateTime Data) {
  // 1.999999999 has 86399999.91 ms, which round to a whole day, so it decodes as day 2; a negative
  // value moves away from zero instead, from -1 to -2.
  long Dias = static_cast<long>(std::trunc(Data));
  // A whole day has no time of day to round into the next.
  if (Data != static_cast<double>(Dias) && MilissegundosDoDia(Data) >= 86400000L)
    Dias += Data < 0 ? -1 : 1;
  return DataDoDia(Dias);
}

// The remainder turns a time rounded up to 86400000 into 00:00:00.000 of the day that DecodeDate
// has moved to.
THoraDecomposta DecodeTime(TDateTime Data) {
  // Below a day (a NaN too), so in 32 bits.
  return HoraDoDia(static_cast<uint32_t>(MilissegundosDoDia(Data) % 86400000L));
}

int DayOfWeek(TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  const long Dias = DiasDesdeEpoca(D.Ano, D.Mes, D.Dia);  // 1970-01-01 was a Thursday
  // Adding 4 makes Sunday 0; the second remainder keeps days before 1970 positive: for 30/12/1899,
  // -25565 % 7 is -1, then 6, and the result is 7, Saturday.
  return static_cast<int>(((Dias + 4) % 7 + 7) % 7) + 1;
}

TDateTime Now() {
  timeval Tv{};
  // One reading supplies both the seconds and the microseconds, so they belong to the same
  // instant.
  gettimeofday(&Tv, nullptr);
  std::tm Local{};
  localtime_r(&Tv.tv_sec, &Local);
  return EncodeDate(Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday) +
         EncodeTime(Local.tm_hour, Local.tm_min, Local.tm_sec, static_cast<int>(Tv.tv_usec / 1000));
}

TDateTime Date() { return std::trunc(Now()); }

std::string FormatDateTime(std::string_view Formato, TDateTime Data) {
  // The all-digit dates of fixed-width files, without reading the format.
  if (Formato == "ddmmyyyy" || Formato == "ddmmyy") {
    const TDataDecomposta D = DecodeDate(Data);
    // Other years take the general path, where "yyyy" writes the year without padding, so the text
    // may not have eight characters.
    if (D.Ano >= 1000 && D.Ano <= 9999) {
      char Texto[8];
      const auto Dois = [](char* Destino, int N) {
        Destino[0] = static_cast<char>('0' + N / 10);
        Destino[1] = static_cast<char>('0' + N % 10);
      };
      Dois(Texto, D.Dia);
      Dois(Texto + 2, D.Mes);
      if (Formato.size() == 8) Dois(Texto + 4, D.Ano / 100);
      // Counted from the end, so the last two year digits land at 6 in "05032024" and at 4 in
      // "050324".
      Dois(Texto + Formato.size() - 2, D.Ano % 100);
      return std::string(Texto, Formato.size());
    }
  }
  static const char* const Meses[] = {"janeiro", "fevereiro", "março",    "abril",
                                      "maio",    "junho",     "julho",    "agosto",
                                      "setembro", "outubro",  "novembro", "dezembro"};
  static const char* const MesesCurtos[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                            "jul", "ago", "set", "out", "nov", "dez"};
  static const char* const DiasSemana[] = {"domingo", "segunda-feira", "terça-feira", "quarta-feira",
                                           "quinta-feira", "sexta-feira", "sábado"};
  static const char* const DiasCurtos[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
  const TDataDecomposta D = DecodeDate(Data);
  const THoraDecomposta H = DecodeTime(Data);
  const auto DoisDigitos = [](int N) { return (N < 10 ? "0" : "") + std::to_string(N); };
  // Only the format is lowered for the comparison, so Token must be given in lower case.
  const auto Inicia = [&](size_t I, std::string_view Token) {
    if (I + Token.size() > Formato.size()) return false;
    for (size_t K = 0; K < Token.size(); ++K)
      if (std::tolower(static_cast<unsigned char>(Formato[I + K])) != Token[K]) return false;
    return true;
  };
  // With "am/pm" or "a/p" anywhere in the format the hours run from 1 to 12.
  bool Doze = false;
  // Runs before any output because the marker usually follows the hour it changes. Quoted text is
  // skipped, and an unclosed quote ends the search, as it runs to the end of the format.
  for (size_t I = 0; I < Formato.size(); ++I) {
    if (Formato[I] == '"' || Formato[I] == '\'') {
      const size_t Fim = Formato.find(Formato[I], I + 1);
      if (Fim == std::string_view::npos) break;
      I = Fim;
    } else if (Inicia(I, "am/pm") || Inicia(I, "a/p")) {
      Doze = true;
    }
  }
  const int Hora = Doze ? (H.Hora % 12 == 0 ? 12 : H.Hora % 12) : H.Hora;
  std::string R;
  // Separators and quoted text leave this flag alone, so "hh:mm" gives minutes; the next token
  // clears it, so in "hh:nn dd/mm" the "mm" is the month.
  bool DepoisDeHora = false;
  for (size_t I = 0; I < Formato.size();) {
    const char C = Formato[I];
    if (C == '"' || C == '\'') {
      const size_t Fim = Formato.find(C, I + 1);
      const size_t Ate = Fim == std::string_view::npos ? Formato.size() : Fim;
      R += Formato.substr(I + 1, Ate - I - 1);
      I = Ate + 1;
      continue;
    }
    // Longer tokens are tested before their own prefixes; with "d" first, "dddd" would give the
    // day number four times. Unquoted words are read too: the "d" of "de" becomes the day.
    std::string_view Token;
    std::string Valor;
    // The marker keeps the letter case the format gives it; built as a string and moved, since GCC 12
    // at -O3 sees an uninitialised read in the assignment of a string_view.
    if (Inicia(I, "am/pm")) Token = "am/pm", Valor = std::string(Formato.substr(H.Hora < 12 ? I : I + 3, 2));
    else if (Inicia(I, "a/p")) Token = "a/p", Valor = std::string(Formato.substr(H.Hora < 12 ? I : I + 2, 1));
    else if (Inicia(I, "yyyy")) Token = "yyyy", Valor = std::to_string(D.Ano);
    else if (Inicia(I, "yy")) Token = "yy", Valor = DoisDigitos(D.Ano % 100);
    else if (Inicia(I, "mmmm")) Token = "mmmm", Valor = Meses[D.Mes - 1];
    else if (Inicia(I, "mmm")) Token = "mmm", Valor = MesesCurtos[D.Mes - 1];
    else if (Inicia(I, "mm")) Token = "mm", Valor = DepoisDeHora ? DoisDigitos(H.Minuto) : DoisDigitos(D.Mes);
    else if (Inicia(I, "m")) Token = "m", Valor = std::to_string(DepoisDeHora ? H.Minuto : D.Mes);
    else if (Inicia(I, "dddd")) Token = "dddd", Valor = DiasSemana[DayOfWeek(Data) - 1];
    else if (Inicia(I, "ddd")) Token = "ddd", Valor = DiasCurtos[DayOfWeek(Data) - 1];
    else if (Inicia(I, "dd")) Token = "dd", Valor = DoisDigitos(D.Dia);
    else if (Inicia(I, "d")) Token = "d", Valor = std::to_string(D.Dia);
    else if (Inicia(I, "hh")) Token = "hh", Valor = DoisDigitos(Hora);
    else if (Inicia(I, "h")) Token = "h", Valor = std::to_string(Hora);
    else if (Inicia(I, "nn")) Token = "nn", Valor = DoisDigitos(H.Minuto);
    else if (Inicia(I, "n")) Token = "n", Valor = std::to_string(H.Minuto);
    else if (Inicia(I, "ss")) Token = "ss", Valor = DoisDigitos(H.Segundo);
    else if (Inicia(I, "s")) Token = "s", Valor = std::to_string(H.Segundo);
    else if (Inicia(I, "zzz")) Token = "zzz", Valor = (H.Milissegundo < 100 ? "0" : "") + DoisDigitos(H.Milissegundo);
    else if (Inicia(I, "z")) Token = "z", Valor = std::to_string(H.Milissegundo);
    if (Token.empty()) {
      R += C;
      ++I;
      continue;
    }
    DepoisDeHora = Token[0] == 'h';
    R += Valor;
    I += Token.size();
  }
  return R;
}

// The time of day is dropped, since the result is encoded from the date alone.
TDateTime SomaMeses(int Meses, TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  // Quotient and remainder keep the sign of Meses, so the month is off by less than a year and one
  // correction is enough: 15/01/2024 less 2 gives month -1, then 11 of 2023.
  int Ano = D.Ano + Meses / 12;
  int Mes = D.Mes + Meses % 12;
  if (Mes > 12) ++Ano, Mes -= 12;
  if (Mes < 1) --Ano, Mes += 12;
  // Walks back to a day the month has. When the year is out of range or the whole month lies
  // before 30/12/1899, no day passes and the empty date is returned.
  for (int Dia = D.Dia; Dia > 0; --Dia) {
    TDateTime Nova = 0;
    if (TryEncodeDate(Ano, Mes, Dia, Nova) && Nova >= 0) return Nova;
  }
  return 0;
}
