#pragma once
// The cost centre's behaviour.

class TTelaGenerica;

namespace RegrasCentroCusto {

// Whether the company apportions by cost centre: only then is a cost centre
// tied to a customer.
bool UtilizaRateioCentroCusto();
// On leaving the customer: another cost centre of the company scope with
// the same customer refuses it, the focus kept.
void ConfereCliente(TTelaGenerica& Tela);
// The same check before the save, which it stops.
void ConfereClienteAoGravar(TTelaGenerica& Tela);

}  // namespace RegrasCentroCusto
