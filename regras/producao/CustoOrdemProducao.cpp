/*
 * Prices an order's inputs, phase time and indirect cost in decimals rounded to the cent, and
 * converts posted times between text, dates and seconds. The functions share no state, so they can
 * be called in any order. Time travels as whole seconds: SegundosDoTexto and SegundosEntre yield
 * them, CustoDiretoFase and TextoHoras take them.
 */
#include "regras/producao/CustoOrdemProducao.h"

#include <cmath>
#include <cstdio>

#include "platform/base/Numero.h"

namespace CustoOrdemProducao {

TDecimal ValorInsumo(const TDecimal& Quantidade, const TDecimal& PrecoCusto, const std::string& EntradaSaida) {
  const TDecimal Valor = TDecimal::Produto(Quantidade, PrecoCusto, 2);
  // Only the exact text "E" turns the sign: 2 at 3.50 gives 7.00, or -7.00 for a return.
  return EntradaSaida == "E" ? -Valor : Valor;
}

TDecimal CustoDiretoFase(int64_t Segundos, const TDecimal& CustoHora) {
  // 5 400 seconds at 20.00 an hour give 30.00.
  return TDecimal::Proporcao(TDecimal(Segundos, 0), CustoHora, TDecimal(3600, 0), 2);
}

TDecimal CustoIndireto(const TDecimal& Unitario, const TDecimal& QtdeProduzida) {
  return TDecimal::Produto(Unitario, QtdeProduzida, 2);
}

TCustos& TCustos::operator+=(const TCustos& Outro) {
  Indireto += Outro.Indireto;
  Insumos += Outro.Insumos;
  DiretoFase += Outro.DiretoFase;
  MO += Outro.MO;
  OutrasDespesas += Outro.OutrasDespesas;
  return *this;
}

std::string TextoHoras(int64_t Segundos) {
  if (Segundos < 0) Segundos = 0;
  char Texto[40];
  std::snprintf(Texto, sizeof Texto, "%02lld:%02lld:%02lld", static_cast<long long>(Segundos / 3600),
                static_cast<long long>(Segundos % 3600 / 60), static_cast<long long>(Segundos % 60));
  return Texto;
}

int64_t SegundosDoTexto(const std::string& Texto) {
  int64_t Total = 0, Partes = 0;
  size_t Inicio = 0;
  while (Inicio <= Texto.size() && Partes < 3) {
    const size_t Fim = Texto.find(':', Inicio);
    const std::string Pedaco = Texto.substr(Inicio, Fim == std::string::npos ? std::string::npos : Fim - Inicio);
    const std::optional<int64_t> Valor = TentaLeInteiro64(Pedaco);
    if (!Valor) return 0;
    Total += *Valor * (Partes == 0 ? 3600 : Partes == 1 ? 60 : 1);
    ++Partes;
    if (Fim == std::string::npos) break;
    Inicio = Fim + 1;
  }
  // A lone number has no clear unit and gives 0, while "01:30" gives 3 600 + 30 * 60 = 5 400.
  return Partes >= 2 ? Total : 0;
}

std::optional<int64_t> SegundosEntre(TDateTime DataInicio, TDateTime HoraInicio, TDateTime DataTermino,
                                     TDateTime HoraTermino) {
  if (DataInicio == 0 || DataTermino == 0) return std::nullopt;
  const auto Segundos = [](TDateTime Data, TDateTime Hora) {
    // Only the fraction of Hora counts, so a date carried in it is not added to Data. Rounding
    // absorbs the binary error of day fractions, which a plain cast could cut to one second less.
    return static_cast<int64_t>(std::llround((std::trunc(Data) + (Hora - std::trunc(Hora))) * 86400.0));
  };
  return Segundos(DataTermino, HoraTermino) - Segundos(DataInicio, HoraInicio);
}

std::string HorasFuncionario(std::optional<int> SegundosInicio, std::optional<int> SegundosTermino) {
  if (!SegundosInicio || !SegundosTermino) return {};
  // From 22:00 (79 200) to 06:00 (21 600) the day's seconds are added: 108 000 - 79 200 = 28 800,
  // shown as "08:00:00". Equal times give zero, not a full day.
  const int Decorridos = *SegundosTermino >= *SegundosInicio ? *SegundosTermino - *SegundosInicio
                                                             : *SegundosTermino + 86400 - *SegundosInicio;
  return TextoHoras(Decorridos);
}

}  // namespace CustoOrdemProducao
