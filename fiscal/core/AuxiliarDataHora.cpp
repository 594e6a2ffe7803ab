/*
 * Turns date-times into XML text with a UTC offset and works out that offset. The clock value is
 * never shifted: a state or its code only selects the offset text appended to it. That choice runs
 * through ObtemFusoHorario, which reads the one process-wide TTimeZoneConf and so takes the
 * computer's offset, the fixed text or the states' rules. The states' rules depend on summer time,
 * whose end depends on Carnival and therefore on Easter.
 */
#include "fiscal/core/Auxiliar.h"

#include <cstdio>
#include <ctime>
#include <initializer_list>

#include "platform/base/Erros.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"

namespace {

bool Pertence(std::string_view Uf, std::initializer_list<std::string_view> Ufs) {
  for (const auto U : Ufs)
    if (U == Uf) return true;
  return false;
}

}  // namespace

std::string FormataDataHoraXml(TDateTime DataHora) {
  // In this format mm is the month and nn the minutes; the quoted T is copied literally.
  return FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", DataHora);
}

std::string FormataDataHoraComFuso(std::string_view Fuso, TDateTime DataHora) {
  return FormataDataHoraXml(DataHora) + std::string(Fuso);
}

std::string FormataDataHoraUtcPorUf(std::string_view Uf, TDateTime DataHora) {
  std::string Fuso;
  const TDateTime Ajustada = ObtemDataHoraEFuso(Uf, Fuso, DataHora);
  return FormataDataHoraComFuso(Fuso, Ajustada);
}

std::string FormataDataHoraUtcPorCodigoUf(int CodigoUf, TDateTime DataHora) {
  return FormataDataHoraUtcPorUf(ObtemSiglaDaUf(CodigoUf), DataHora);
}

TFusoLido LeFusoLido(std::string_view Texto, TDateTime DataHora) {
  const std::string Lido = Utf8::Apara(Texto);
  // 25 is 19 characters of date and time plus 6 of offset, so "2024-05-31T14:05:09" alone yields
  // no offset.
  if (Lido.size() < 25) return {DataHora, ""};
  const std::string Fuso = Lido.substr(Lido.size() - 6);
  const auto Digito = [&](size_t I) { return Fuso[I] >= '0' && Fuso[I] <= '9'; };
  if ((Fuso[0] != '+' && Fuso[0] != '-') || !Digito(1) || !Digito(2) || Fuso[3] != ':' ||
      !Digito(4) || !Digito(5))
    return {DataHora, ""};
  return {DataHora, Fuso};
}

std::string FormataDataHoraUtcPorCodigoUf(int CodigoUf, TDateTime DataHora,
                                          const TFusoLido& Lido) {
  // The offset read holds only for the very value it came with; once the date-time is changed, the
  // offset is chosen anew.
  if (Lido.Fuso.empty() || Lido.DataHora != DataHora)
    return FormataDataHoraUtcPorCodigoUf(CodigoUf, DataHora);
  return FormataDataHoraComFuso(Lido.Fuso, DataHora);
}

TDateTime ObtemDataHoraEFuso(std::string_view Uf, std::string& Fuso, TDateTime DataHora) {
  Fuso = ObtemFusoHorario(Uf, DataHora);
  return DataHora;
}

TDateTime AjustaDataHoraPorUf(std::string_view Uf, TDateTime DataHora) {
  std::string Fuso;
  return ObtemDataHoraEFuso(Uf, Fuso, DataHora);
}

TDateTime AjustaDataHoraPorCodigoUf(int CodigoUf, TDateTime DataHora) {
  return AjustaDataHoraPorUf(ObtemSiglaDaUf(CodigoUf), DataHora);
}

std::string ObtemFusoHorario(std::string_view Uf, TDateTime DataHora) {
  const TTimeZoneConf& Conf = ObtemConfFusoHorario();
  switch (Conf.ModoDeteccao()) {
    case tzPCN: return CalculaFusoHorarioPorUf(Uf, DataHora);
    case tzManual: return Conf.TimeZoneStr();
    case tzSistema: break;
  }
  return ObtemFusoHorarioDoSistema();
}

std::string CalculaFusoHorarioPorUf(std::string_view Uf, TDateTime DataHora) {
  // An unknown state code arrives here as an empty abbreviation and is treated as "DF".
  if (Uf == "90" || Uf == "91" || Uf.empty()) Uf = "DF";
  const bool Verao = VerificaHorarioDeVerao(Uf, DataHora);
  // Verao is already false for states without summer time, so in this group only MT and MS can get
  // "-03:00".
  if (Pertence(Uf, {"AM", "RR", "RO", "MT", "MS"})) return Verao ? "-03:00" : "-04:00";
  if (Pertence(Uf, {"AP", "PA", "MA", "PI", "TO", "GO", "CE", "RN", "PB", "PE", "AL",
                    "SE", "BA", "MG", "ES", "RJ", "SP", "PR", "SC", "RS", "DF"}))
    return Verao ? "-02:00" : "-03:00";
  if (Uf == "AC") return "-05:00";
  // "EX" and unknown abbreviations end here.
  return "-03:00";
}

std::string ObtemFusoHorarioDoSistema() {
  const std::time_t Agora = std::time(nullptr);
  std::tm Local{};
  localtime_r(&Agora, &Local);
  // tm_gmtoff is in seconds east of UTC. The sign is printed apart from the magnitude: -12600
  // gives -210 minutes, then 210 / 60 and 210 % 60, "-03:30".
  const int Minutos = static_cast<int>(Local.tm_gmtoff / 60);
  const int Absoluto = Minutos < 0 ? -Minutos : Minutos;
  char Texto[32];
  std::snprintf(Texto, sizeof Texto, "%c%02d:%02d", Minutos < 0 ? '-' : '+', Absoluto / 60,
                Absoluto % 60);
  return Texto;
}

bool VerificaHorarioDeVerao(std::string_view Uf, TDateTime DataHora) {
  const TDataDecomposta Data = DecodeDate(DataHora);
  // A season is named by the year it starts in, so January to September look back a year: 10
  // January 2018 belongs to season 2017, from 15 October 2017 to 18 February 2018. From season
  // 2019 on both limits are 0, which no later date satisfies.
  const int Temporada = Data.Mes < 10 ? Data.Ano - 1 : Data.Ano;
  return DataHora >= CalculaInicioHorarioVerao(Temporada) &&
         DataHora <= CalculaFimHorarioVerao(Temporada + 1) &&
         Pertence(Uf, {"MT", "MS", "GO", "MG", "ES", "RJ", "SP", "PR", "SC", "RS", "DF"});
}

TDateTime CalculaInicioHorarioVerao(int Ano) {
  if (Ano <= 2017) return ObtemTerceiroDomingo(Ano, 10);
  if (Ano == 2018) return ObtemPrimeiroDomingo(Ano, 11);
  return 0;
}

TDateTime CalculaFimHorarioVerao(int Ano) {
  if (Ano >= 2020) return 0;
  const TDateTime Fim = ObtemTerceiroDomingo(Ano, 2);
  const TDateTime DomingoCarnaval = CalculaDataCarnaval(Ano) - 2;
  // In 2015 the third Sunday, 15 February, was Carnival Sunday, so the end moved to the 22nd.
  return Fim == DomingoCarnaval ? Fim + 7 : Fim;
}

TDateTime ObtemPrimeiroDomingo(int Ano, int Mes) {
  TDateTime Dia = EncodeDate(Ano, Mes, 1);
  while (DayOfWeek(Dia) != 1) Dia += 1;
  return Dia;
}

TDateTime ObtemTerceiroDomingo(int Ano, int Mes) { return ObtemPrimeiroDomingo(Ano, Mes) + 14; }

TDateTime CalculaDataCarnaval(int Ano) { return CalculaDataPascoa(Ano) - 47; }

// The Gregorian computus (anonymous algorithm), valid for every Gregorian year.
TDateTime CalculaDataPascoa(int Ano) {
  const int A = Ano % 19, B = Ano / 100, C = Ano % 100;
  const int D = B / 4, E = B % 4, F = (B + 8) / 25, G = (B - F + 1) / 3;
  const int H = (19 * A + B - D - G + 15) % 30;
  const int I = C / 4, K = C % 4;
  const int L = (32 + 2 * E + 2 * I - H - K) % 7;
  const int M = (A + 11 * H + 22 * L) / 451;
  // N holds month and day together: for 2024, H = 4, L = 5 and M = 0 give 123, so month 123 / 31 =
  // 3 and day 123 % 31 + 1 = 31.
  const int N = H + L - 7 * M + 114;
  return EncodeDate(Ano, N / 31, N % 31 + 1);
}

void TTimeZoneConf::AtribuiModoDeteccao(TTimeZoneModoDeteccao Valor) {
  if (Valor == FModoDeteccao) return;
  FModoDeteccao = Valor;
  if (Valor != tzManual)
    FTimeZoneStr.clear();
  else if (FTimeZoneStr.empty())
    FTimeZoneStr = ObtemFusoHorarioDoSistema();
}

void TTimeZoneConf::AtribuiTimeZoneStr(std::string_view Valor) {
  if (Valor == FTimeZoneStr) return;
  // The mode must be tzManual before a text is assigned; in the other modes the value is dropped
  // without an error.
  if (FModoDeteccao != tzManual) {
    FTimeZoneStr.clear();
    return;
  }
  if (Utf8::Apara(Valor).empty()) {
    FTimeZoneStr = ObtemFusoHorarioDoSistema();
    return;
  }
  // The size is checked first because the checks below read fixed positions.
  if (Utf8::Tamanho(Valor) != 6) throw EVEZuException("Tamanho de TimeZone deve ser 6. Ex: -03:00");
  if (Valor[0] != '+' && Valor[0] != '-')
    throw EVEZuException("Primeiro caractere deve ser \"+,-\". Ex: -03:00");
  if (Valor[3] != ':') throw EVEZuException("Quarto caractere deve ser \":\". Ex: -03:00");
  // Text that is not a number becomes -99 and fails the range check.
  const int64_t Hora = TentaLeInteiro64(Valor.substr(1, 2)).value_or(-99);
  if (Hora < 0 || Hora > 14) throw EVEZuException("Hora deve estar entre -11 a +14. Ex: -03:00");
  const int64_t Minuto = TentaLeInteiro64(Valor.substr(4, 2)).value_or(-99);
  if (Minuto < 0 || Minuto > 59) throw EVEZuException("Minuto deve estar entre 0 a 59. Ex: -03:00");
  // Stored only after every check, so a raise leaves the previous text in place.
  FTimeZoneStr = Valor;
}

void TTimeZoneConf::Copia(const TTimeZoneConf& Outro) {
  FModoDeteccao = Outro.FModoDeteccao;
  FTimeZoneStr = Outro.FTimeZoneStr;
}

TTimeZoneConf& ObtemConfFusoHorario() {
  static TTimeZoneConf Conf;
  return Conf;
}
