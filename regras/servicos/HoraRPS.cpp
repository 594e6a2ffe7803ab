#include "regras/servicos/HoraRPS.h"

#include <algorithm>
#include <cctype>

namespace RegrasNotaServico {

namespace {

// The two digits from Inicio; none when either is not a digit.
std::optional<int> DoisDigitosRPS(const std::string& Texto, size_t Inicio) {
  if (Inicio + 2 > Texto.size()) return std::nullopt;
  const char A = Texto[Inicio], B = Texto[Inicio + 1];
  if (!std::isdigit(static_cast<unsigned char>(A)) || !std::isdigit(static_cast<unsigned char>(B)))
    return std::nullopt;
  return (A - '0') * 10 + (B - '0');
}

// Times compared to the second, as the column keeps them.
long SegundosRPS(TDateTime Hora) {
  const THoraDecomposta H = DecodeTime(Hora);
  return H.Hora * 3600L + H.Minuto * 60L + H.Segundo;
}

}  // namespace

std::optional<TDateTime> HoraRPS(const std::string& Texto) {
  std::string T = Texto;
  std::replace(T.begin(), T.end(), ' ', '0');
  if (T.size() < 8) return std::nullopt;
  const std::optional<int> Hora = DoisDigitosRPS(T, 0), Minuto = DoisDigitosRPS(T, 3),
                           Segundo = DoisDigitosRPS(T, T.size() - 2);
  if (!Hora || !Minuto || !Segundo || *Hora >= 24 || *Minuto >= 60 || *Segundo > 59) return std::nullopt;
  return EncodeTime(*Hora, *Minuto, *Segundo, 0);
}

std::string RecusaHoraRPS(TDateTime Hora, TDateTime Anterior, TDateTime Posterior) {
  const long Segundos = SegundosRPS(Hora), Antes = SegundosRPS(Anterior), Depois = SegundosRPS(Posterior);
  if (Antes != 0 && Antes > Segundos) return "Horário deve ser superior à:" + FormatDateTime("hh:nn:ss", Anterior);
  if (Depois != 0 && Depois < Segundos) return "Horário deve ser inferior à:" + FormatDateTime("hh:nn:ss", Posterior);
  return {};
}

}  // namespace RegrasNotaServico
