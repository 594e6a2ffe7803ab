/*
 * Finds the time zone of a state and uses GLib to read its clock at an instant, or its offset at a
 * given local time. Both ways open the zone through AbreZona, which throws rather than return
 * none, and end in TextoDoFuso. InstanteDoRelogioDoComputador stands apart: it goes through the C
 * library and the zone of the running process. The GLib objects are held by unique_ptr, so an
 * exception releases them too.
 */
#include "fiscal/core/FusoDosEstados.h"

#include <glib.h>

#include <cstdio>
#include <ctime>
#include <memory>

#include "platform/base/Erros.h"

namespace {

struct TFimZona {
  void operator()(GTimeZone* Z) const { g_time_zone_unref(Z); }
};
struct TFimDataHora {
  void operator()(GDateTime* D) const { g_date_time_unref(D); }
};
using TZona = std::unique_ptr<GTimeZone, TFimZona>;
using TDataHoraG = std::unique_ptr<GDateTime, TFimDataHora>;

TZona AbreZona(std::string_view Uf) {
  const std::string Nome(ZonaHorariaDaUf(Uf));
  if (Nome.empty()) throw EVEZuException("UF sem fuso horário: " + std::string(Uf));
  // This constructor returns null for a zone it cannot load, where g_time_zone_new would fall back
  // to UTC and pass a wrong hour off as local.
  TZona Zona(g_time_zone_new_identifier(Nome.c_str()));
  if (!Zona) throw EVEZuException("Fuso horário " + Nome + " ausente da base de fusos do sistema.");
  return Zona;
}

// "-03:00" of an offset in microseconds.
std::string TextoDoFuso(GTimeSpan Deslocamento) {
  // Whole minutes, any seconds dropped: -10800000000 microseconds are -180 minutes, written
  // "-03:00". The sign is taken apart first, as the remainder of a negative number would be
  // negative too.
  const int64_t Minutos = Deslocamento / G_TIME_SPAN_MINUTE;
  const int64_t Absoluto = Minutos < 0 ? -Minutos : Minutos;
  char Texto[16];
  std::snprintf(Texto, sizeof Texto, "%c%02d:%02d", Minutos < 0 ? '-' : '+', static_cast<int>(Absoluto / 60),
                static_cast<int>(Absoluto % 60));
  return Texto;
}

}  // namespace

// The match is exact, so "sp" finds nothing. The view returned points to static text and stays
// valid.
std::string_view ZonaHorariaDaUf(std::string_view Uf) {
  static constexpr struct {
    std::string_view Uf, Zona;
  } Zonas[] = {
      {"AC", "America/Rio_Branco"}, {"AL", "America/Maceio"},    {"AM", "America/Manaus"},
      {"AP", "America/Belem"},      {"BA", "America/Bahia"},     {"CE", "America/Fortaleza"},
      {"DF", "America/Sao_Paulo"},  {"ES", "America/Sao_Paulo"}, {"GO", "America/Sao_Paulo"},
      {"MA", "America/Fortaleza"},  {"MG", "America/Sao_Paulo"}, {"MS", "America/Campo_Grande"},
      {"MT", "America/Cuiaba"},     {"PA", "America/Belem"},     {"PB", "America/Fortaleza"},
      {"PE", "America/Recife"},     {"PI", "America/Fortaleza"}, {"PR", "America/Sao_Paulo"},
      {"RJ", "America/Sao_Paulo"},  {"RN", "America/Fortaleza"}, {"RO", "America/Porto_Velho"},
      {"RR", "America/Boa_Vista"},  {"RS", "America/Sao_Paulo"}, {"SC", "America/Sao_Paulo"},
      {"SE", "America/Maceio"},     {"SP", "America/Sao_Paulo"}, {"TO", "America/Araguaina"},
  };
  for (const auto& Z : Zonas)
    if (Z.Uf == Uf) return Z.Zona;
  return {};
}

TFusoLido HoraLocalDaUf(std::string_view Uf, int64_t SegundosUnix) {
  const TZona Zona = AbreZona(Uf);
  const TDataHoraG Utc(g_date_time_new_from_unix_utc(SegundosUnix));
  const TDataHoraG Local(g_date_time_to_timezone(Utc.get(), Zona.get()));
  GDateTime* L = Local.get();
  // The fields are read from the converted time, so the result is the state's wall clock with no
  // zone in it; only the offset beside it ties it to an instant. For 1700000000, "SP" gives
  // 14/11/2023 19:13:20 and "-03:00", "AC" 17:13:20 and "-05:00".
  const TDateTime DataHora =
      EncodeDate(g_date_time_get_year(L), g_date_time_get_month(L), g_date_time_get_day_of_month(L)) +
      EncodeTime(g_date_time_get_hour(L), g_date_time_get_minute(L), g_date_time_get_second(L), 0);
  return {DataHora, TextoDoFuso(g_date_time_get_utc_offset(L))};
}

std::string FusoDaHoraLocalDaUf(std::string_view Uf, TDateTime HoraLocal) {
  const TZona Zona = AbreZona(Uf);
  const TDataDecomposta D = DecodeDate(HoraLocal);
  const THoraDecomposta H = DecodeTime(HoraLocal);
  // The date matters as well as the state: in years with summer time the same hour has another
  // offset. Null comes back for fields outside GLib's range.
  const TDataHoraG Local(g_date_time_new(Zona.get(), D.Ano, D.Mes, D.Dia, H.Hora, H.Minuto, H.Segundo));
  if (!Local) throw EVEZuException("Data e hora inválidas para o fuso da UF " + std::string(Uf) + ".");
  return TextoDoFuso(g_date_time_get_utc_offset(Local.get()));
}

int64_t InstanteDoRelogioDoComputador(TDateTime HoraLocal) {
  const TDataDecomposta D = DecodeDate(HoraLocal);
  const THoraDecomposta H = DecodeTime(HoraLocal);
  // The tm structure counts years from 1900 and months from 0.
  std::tm Local{};
  Local.tm_year = D.Ano - 1900;
  Local.tm_mon = D.Mes - 1;
  Local.tm_mday = D.Dia;
  Local.tm_hour = H.Hora;
  Local.tm_min = H.Minuto;
  Local.tm_sec = H.Segundo;
  // Makes mktime find out whether summer time was in force; the 0 left by the initialization would
  // declare standard time and could shift the instant by an hour.
  Local.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&Local));
}
