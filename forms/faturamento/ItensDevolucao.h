#pragma once
// The items of a return selection (both directions): "CalcMarcado" ("X" or
// blank), "CalcQtdeDevolver" and the returnable "QUANTIDADEITEM" of the
// current record.
#include <cstdint>

#include "Lib/core/KvClientDataSet.h"
#include "platform/ui/Classes.h"

namespace ItensDevolucao {

bool Marcado(const TKvClientDataSet& Itens);
// Marked: "X" and the whole returnable quantity; unmarked: blank and 0.
void Marca(TKvClientDataSet& Itens, bool Marcar);
void MarcaTodos(TKvClientDataSet& Itens, bool Marcar);
// The quantity of a marked item asked through "AbreAlteraValor" at the
// decimals given, at most its returnable quantity.
void AlteraQuantidade(TComponent* Dono, TKvClientDataSet& Itens, int Decimais);
// Space toggles, keypad + and - mark or unmark all, Enter changes the
// quantity, each only when Ativo; the key is consumed when it is one of them.
void Tecla(TComponent* Dono, TKvClientDataSet& Itens, int Decimais, bool Ativo, uint16_t& Key);

}  // namespace ItensDevolucao
