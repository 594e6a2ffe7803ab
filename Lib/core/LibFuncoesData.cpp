#include "Lib/core/LibFuncoesData.h"

#include <cmath>
#include <optional>
#include <vector>

#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/base/Texto.h"

namespace {

TDateTime DataSemHora(int Ano, int Mes, int Dia) {
  TDateTime Data = 0;
  return TryEncodeDate(Ano, Mes, Dia, Data) ? Data : DataNula();
}

std::string DoisDigitos(int64_t N) { return (N < 10 ? "0" : "") + std::to_string(N); }

}  // namespace

TDateTime DataNula() { return 0; }

bool DataVazia(TDateTime Data) { return Data <= DataNula(); }

int DiaDaData(TDateTime Data) { return DecodeDate(Data).Dia; }
int MesDaData(TDateTime Data) { return DecodeDate(Data).Mes; }
int AnoDaData(TDateTime Data) { return DecodeDate(Data).Ano; }
int AnoDoisDigitos(TDateTime Data) { return AnoDaData(Data) % 100; }

std::string DiaSemanaExtenso(TDateTime Data) {
  return SubStr("DomingoSegundaTerça  Quarta Quinta Sexta  Sábado ", (DayOfWeek(Data) - 1) * 7 + 1, 7);
}

std::string MesPorExtenso(int Mes) {
  if (Mes < 1 || Mes > 12) return {};
  return SubStr("Janeiro  FevereiroMarco    Abril    Maio     Junho    Julho    Agosto   "
                "Setembro Outubro  Novembro Dezembro ",
                (Mes - 1) * 9 + 1, 9);
}

std::string DataPorExtenso(TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  const std::string Ano = StrZero(4, 0, D.Ano);
  return DoisDigitos(D.Dia) + " de " + Utf8::Apara(MesPorExtenso(D.Mes)) + " de " + Ano.substr(0, 1) + "." +
         Ano.substr(1);
}

TDateTime PrimeiroDiaMes(TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  return DataSemHora(D.Ano, D.Mes, 1);
}

TDateTime UltimoDiaMes(TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  return DataSemHora(D.Ano, D.Mes, DiasNoMes(D.Ano, D.Mes));
}


std::string DataParaTexto(bool AnoQuatroDigitos, TDateTime Data) {
  if (DataVazia(Data)) return AnoQuatroDigitos ? "  /  /    " : "  /  /  ";
  return FormatDateTime(AnoQuatroDigitos ? "dd/mm/yyyy" : "dd/mm/yy", Data);
}

std::string FormataDataCampoCurto(std::string_view Texto) {
  return DataParaTexto(false, LeDataDigitada(Texto, false).value_or(DataNula()));
}

std::string FormataDataCampoLongo(std::string_view Texto) {
  return DataParaTexto(true, LeDataDigitada(Texto, false).value_or(DataNula()));
}

std::string DataAAAAMMDD(TDateTime Data) { return FormatDateTime("yyyymmdd", Data); }

bool HoraVazia(std::string_view Texto) { return Texto.find_first_not_of(": ") == std::string_view::npos; }

namespace {

// Hours, minutes and seconds of a valid "h[:m[:s]]" text; missing parts are 0.
std::optional<THoraDecomposta> PartesDaHora(std::string_view Texto, bool AteVinteETres) {
  const std::string Aparado = Utf8::Apara(Texto);
  if (Aparado.find(' ') != std::string::npos) return std::nullopt;
  std::vector<std::string> Partes;
  SeparaEmLista(Aparado, Partes, U':');
  if (Partes.size() > 3) return std::nullopt;
  int Valores[3] = {0, 0, 0};
  for (size_t I = 0; I < Partes.size(); ++I) {
    if (!SoNumeros(Partes[I]) || Partes[I].size() > 9) return std::nullopt;
    Valores[I] = Partes[I].empty() ? 0 : std::stoi(Partes[I]);
  }
  if (Valores[1] > 59 || Valores[2] > 59 || (AteVinteETres && Valores[0] > 23)) return std::nullopt;
  THoraDecomposta H;
  H.Hora = Valores[0], H.Minuto = Valores[1], H.Segundo = Valores[2];
  return H;
}

}  // namespace

bool EhHoraValida(std::string_view Texto, bool AteVinteETres) {
  return HoraVazia(Texto) || PartesDaHora(Texto, AteVinteETres).has_value();
}

TDateTime TextoParaHora(std::string_view Texto) {
  if (HoraVazia(Texto)) return 0;
  const auto H = PartesDaHora(Texto, true);
  return H ? EncodeTime(H->Hora, H->Minuto, H->Segundo, 0) : 0;
}

std::string HoraParaTexto(TDateTime Hora) { return FormatDateTime("hh:nn:ss", Hora); }

int64_t HoraEmSegundos(std::string_view Texto) {
  const std::string T(Texto);
  const int64_t Segundos = StrToInteiro(Right(T, 2));
  const size_t Ultimo = T.rfind(':');
  if (Ultimo == std::string::npos) return Segundos;
  const size_t InicioMinutos = Ultimo >= 2 ? Ultimo - 2 : 0;
  const int64_t Minutos = StrToInteiro(T.substr(InicioMinutos, Ultimo - InicioMinutos));
  const int64_t Horas = InicioMinutos >= 1 ? StrToInteiro(T.substr(0, InicioMinutos - 1)) : 0;
  return Horas * 3600 + Minutos * 60 + Segundos;
}

double HoraEmHorasDecimais(std::string_view Texto) {
  return static_cast<double>(HoraEmSegundos(Texto)) / 60 / 60;
}

std::string SecToHour(int64_t Segundos) {
  if (Segundos == 0) return "  :  :  ";
  if (Segundos < 0) return "-" + SecToHour(-Segundos);
  const int64_t Horas = Segundos / 3600;
  const std::string TextoHoras = Horas >= 10000 ? "####" : DoisDigitos(Horas);
  return TextoHoras + ":" + DoisDigitos(Segundos % 3600 / 60) + ":" + DoisDigitos(Segundos % 60);
}

TDateTime DiferencaHoras(std::string_view Inicio, std::string_view Fim) {
  const TDateTime I = TextoParaHora(Inicio), F = TextoParaHora(Fim);
  if (I <= F) return F - I;
  return F + (TextoParaHora("23:59:59") - I) + TextoParaHora("00:00:01");
}
