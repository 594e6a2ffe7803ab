#pragma once
// The cost query of production orders without a window: an input line's
// value, a phase's direct cost by its posted time, an order's indirect cost
// by its produced quantity, each to the cent, and the hour texts of the
// postings ("30:00:00" for 30 hours).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

namespace CustoOrdemProducao {

// The quantity times the cost price, negative for a return ("E"), to the cent.
TDecimal ValorInsumo(const TDecimal& Quantidade, const TDecimal& PrecoCusto, const std::string& EntradaSaida);
// The posted seconds times the hourly cost over 3 600, to the cent.
TDecimal CustoDiretoFase(int64_t Segundos, const TDecimal& CustoHora);
// The product's unit indirect cost times the order's produced quantity, to the cent.
TDecimal CustoIndireto(const TDecimal& Unitario, const TDecimal& QtdeProduzida);

// A phase's or an order's costs; the total their sum.
struct TCustos {
  TDecimal Indireto, Insumos, DiretoFase, MO, OutrasDespesas;
  TDecimal Total() const { return Indireto + Insumos + DiretoFase + MO + OutrasDespesas; }
  TCustos& operator+=(const TCustos& Outro);
};

// "hh:nn:ss" with at least two digits of hours; negative spans read 0.
std::string TextoHoras(int64_t Segundos);
// The seconds of "hh:nn:ss" or "hh:nn"; an empty or unreadable text is 0.
int64_t SegundosDoTexto(const std::string& Texto);
// From start to end, in whole seconds; none without both dates.
std::optional<int64_t> SegundosEntre(TDateTime DataInicio, TDateTime HoraInicio, TDateTime DataTermino,
                                     TDateTime HoraTermino);
// An employee's time of a day, from the start to the end time, across
// midnight when the end is before the start; empty when either is missing.
std::string HorasFuncionario(std::optional<int> SegundosInicio, std::optional<int> SegundosTermino);

}  // namespace CustoOrdemProducao
