#pragma once
// The rental items on shipment and return invoices: what each item has left
// to ship and to bring back, the quantity proposed when it is marked, the
// question of a quantity over that balance and the check before the invoice
// is built.
#include <string>
#include <vector>

#include "platform/base/Decimal.h"

namespace RegrasLocacaoNota {

// "REMESSA" ships the goods; any other kind brings them back.
bool EhRemessa(const std::string& Tipo);

// A rental item's quantity and what saved invoices moved of it.
struct TMovimentoItemLocacao {
  TDecimal Quantidade;
  TDecimal Remessa;
  TDecimal RetornoPropria;
  TDecimal RetornoCliente;
};

// Brought back on the company's and on the customer's invoices.
TDecimal QtdTotalRetorno(const TMovimentoItemLocacao& M);
// Still to ship, and still to come back.
TDecimal SaldoRemessa(const TMovimentoItemLocacao& M);
TDecimal SaldoRetorno(const TMovimentoItemLocacao& M);
// The balance of the kind, and the quantity a marked item proposes (the
// balance, 0 when none is left).
TDecimal SaldoDoTipo(const TMovimentoItemLocacao& M, const std::string& Tipo);
TDecimal QuantidadeProposta(const TMovimentoItemLocacao& M, const std::string& Tipo);

// The question before a quantity over the balance is taken, both numbers
// rounded to the quantity's decimals in a width of 10 with a point, trimmed.
std::string PerguntaSaldoExcedido(const TDecimal& Valor, const TDecimal& Saldo, int Decimais);

// The customer refused for the kind: blocked (a block above 1) for a
// shipment, inactive (a situation above 1) unless reactivated
// automatically; empty when accepted.
std::string RecusaCliente(int TipoBloqueio, int Situacao, const std::string& Tipo, bool ReativaInativo);

// A marked item the invoice cannot carry: no quantity or no unit value.
bool ItemIncompleto(const TDecimal& Quantidade, const TDecimal& ValorUnitario);

struct TItemMarcadoLocacao {
  TDecimal Quantidade;
  TDecimal ValorUnitario;
};
// The refusal of the marked items of the marked rentals, in order: the
// first incomplete one, or none marked; empty when they may go.
std::string ConfereItensMarcados(const std::vector<TItemMarcadoLocacao>& Itens);

}  // namespace RegrasLocacaoNota
