#pragma once
// The day-by-day stock forecast of one variant without a window: the
// initial balance (stock plus what is late), the weekday and the day's mark
// (holiday or non-working day), entries, exits and the running balance of
// each day, the summary against the minimum stock and the colours by value.
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

namespace PrevisaoEstoque {

// What is late before the first day; a source not included is 0.
struct TAtrasos {
  TDecimal PedCompra, PedVenda, ProdAcabado, Insumo;
};
// Stock + late purchases − late sales + late production − late inputs.
TDecimal SaldoInicial(const TDecimal& SaldoEstoque, const TAtrasos& Atrasos);

// A holiday row: "dd/mm", its year, and whether it falls every year ("S").
struct TFeriado {
  std::string DiaMes;
  int Ano = 0;
  std::string FeriadoFixo;
};
// "Domingo" .. "Sábado".
std::string DiaSemana(TDateTime Data);
bool EhFeriado(TDateTime Data, const std::vector<TFeriado>& Feriados);
// "Feriado", else "Não Útil" on Saturday and Sunday, else empty.
std::string ObsDia(TDateTime Data, const std::vector<TFeriado>& Feriados);

// One day as the database answers it.
struct TQuantidadesDia {
  TDateTime Data = 0;
  TDecimal PedCompra, PedVenda, ProdAcabado, Insumo;
};
struct TDia {
  TDateTime Data = 0;
  std::string DiaSemana, ObsDia;
  TDecimal Entradas, Saidas, SaldoDia, Saldo;
};
// The days in the order given, the running balance starting at Inicial.
std::vector<TDia> Dias(const TDecimal& Inicial, const std::vector<TQuantidadesDia>& Quantidades,
                       const std::vector<TFeriado>& Feriados);

struct TResumo {
  TDecimal PedCompra, PedVenda, ProdAcabado, Insumo;  // the period's sums
  TDecimal Entradas, Saidas, SaldoFinal, EstoqueMinimo, DiferencaMinimo;
};
TResumo Resumo(const TDecimal& Inicial, const std::vector<TQuantidadesDia>& Quantidades,
               const TDecimal& EstoqueMinimo);

enum class TCor { Padrao, Vermelho, Oliva, Marrom };
// A summary edit: red when negative.
TCor CorValor(const TDecimal& Valor);
// The "Saldo" cell: red below 0, olive below the minimum.
TCor CorSaldo(const TDecimal& Saldo, const TDecimal& EstoqueMinimo);
// "Dia" and "Data": maroon on a marked day.
TCor CorDia(const TDia& Dia);

}  // namespace PrevisaoEstoque
