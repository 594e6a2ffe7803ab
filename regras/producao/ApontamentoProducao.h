#pragma once
// What the production posting decides without a window: an input's used
// quantity from its adjustment, the adjustment a used quantity gives and its
// date, the phase status a save and a deletion leave, when an input's lots
// or serial numbers are asked, and the save's lot and serial checks at the
// quantity decimals.
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

namespace ApontamentoProducao {

// An input's adjustment: "S" more was used than planned, "E" less (the rest
// returns); the quantity is the difference, always positive.
struct TAjusteInsumo {
  std::string EntradaSaida;
  TDecimal Quantidade;
  bool operator==(const TAjusteInsumo&) const = default;
};

// The planned quantity plus an "S" adjustment, less an "E" one.
TDecimal QuantidadeUtilizada(const TDecimal& Prevista, const std::optional<TAjusteInsumo>& Ajuste);
// The adjustment a used quantity gives (no rounding); none when it equals
// the planned quantity.
std::optional<TAjusteInsumo> AjusteDoInsumo(const TDecimal& Prevista, const TDecimal& Utilizada);
// The adjustment's date: the posting's end date, its start date when the end
// is empty (0).
TDateTime DataDoAjuste(TDateTime Inicio, TDateTime Termino);

inline constexpr int FaseEmProducao = 2;
inline constexpr int FaseFinalizada = 4;
// The phase status a posting's save writes: 4 finished, else 2.
int StatusAoGravar(bool ProducaoFinalizada);
// A posting deleted from a finished phase reopens it (2) and takes every
// adjustment of the phase; any other status stays.
struct TExclusao {
  int Status;
  bool ApagaAjustes;
  bool operator==(const TExclusao&) const = default;
};
TExclusao AoExcluir(int StatusFase);

// The raw-material stock of an input's direction: the exit stock for "S",
// the entry stock otherwise (0: not set).
int EstoqueDaDirecao(const std::string& EntradaSaida, int EstoqueSaidaMP, int EstoqueEntradaMP);
// Whether an input's lots (or serial numbers) are asked: the production
// finished, the product under lot (serial) and stock control, and the
// stock of its direction set.
bool InsumoUsaControle(bool ProducaoFinalizada, bool ControlaEstoque, bool Controla, int EstoqueDaDirecao);

inline const char* const MensagemSeriesProduzidas = "Quantidade dos Número Séries diferente da Quantidade Produzida.";
inline const char* const MensagemLotesInsumo = "Quantidade dos Lotes diferente da Quantidade do Item.";
inline const char* const MensagemSeriesInsumo = "Quantidade dos Número Séries diferente da Quantidade do Item.";
// The lots add up to the quantity: both rounded half up at the quantity
// decimals.
bool LotesConferem(const TDecimal& Quantidade, const std::vector<TDecimal>& Lotes, int Decimais);
// The serial numbers count the quantity taken as a whole number.
bool NumerosSerieConferem(size_t Series, const TDecimal& Quantidade);

}  // namespace ApontamentoProducao
