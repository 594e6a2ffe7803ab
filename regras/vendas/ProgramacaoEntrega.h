#pragma once
// The delivery schedule's rules: the balance an item may take of its
// planned delivery, the refusal of a larger quantity, and what a change of
// a stop's customer will do.
#include <string>

#include "platform/base/Decimal.h"

namespace RegrasProgramacaoEntrega {

// The balance the database keeps already subtracts every saved schedule
// item; an item saved on the same delivery takes back its own saved
// quantity (by its size), so it can be saved again as it was. A new item
// (EntregaGravada 0) or one moved to another delivery sees the balance as kept.
TDecimal SaldoDoItem(const TDecimal& SaldoAEntregar, int Entrega, int EntregaGravada,
                     const TDecimal& QuantidadeGravada);

// The quantity is refused when above the balance.
bool QuantidadeAceita(const TDecimal& Quantidade, const TDecimal& Saldo);
// "Quantidade superior ao saldo a entregar." with the balance on the next
// line, "." as decimal separator and no trailing zeros ("3.5", "10").
std::string MensagemSaldoExcedido(const TDecimal& Saldo);

// The lines of the question a change of the stop's customer asks (the items
// deleted, the address reloaded), joined by a carriage return; empty: no question.
std::string LinhasTrocaCliente(bool TemItens, bool TemEndereco);
inline constexpr const char* PerguntaTrocaCliente = "Esta operação irá:";

}  // namespace RegrasProgramacaoEntrega
