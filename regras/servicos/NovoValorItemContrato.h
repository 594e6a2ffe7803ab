#pragma once
// The date from which a contract item's new value holds, checked against
// the item's latest history date, the contract's term and the item's
// cancellation, as the batch change of item values checks it.
#include <string>

#include "platform/base/DataHora.h"

namespace RegrasNotaServico {

// What the check reads of the item; an empty date (0) is no bound.
struct TItemNovoValor {
  TDateTime UltimoHistorico = 0, Inicio = 0, Termino = 0, Cancelamento = 0;
  int CodigoContrato = 0;
  std::string DescricaoContrato, DescricaoItem, Cliente;
};

// The refusal of Data, the first that fails of: before the latest history
// date, before the start, after the end, after the cancellation; each
// "Data:" with the date, the bound's line, then the contract, item and
// customer lines, dates "dd/mm/yy", lines joined by "\n". Empty when the
// date passes, a date equal to a bound included.
std::string RecusaDataNovoValor(TDateTime Data, const TItemNovoValor& Item);

}  // namespace RegrasNotaServico
