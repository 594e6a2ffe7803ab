#pragma once
// "Consulta de Títulos do Cliente" (ConTitulosPendentesCliente.cpp): a
// customer's open receivable installments with their settlements, marked and
// received through the settlement dialog.
#include <string>

#include "platform/base/Currency.h"

class TComponent;

// With a customer (0 none) the query opens already searched; with a title
// (0 none) only its installments start marked and a receipt closes it.
// Answers the total received while it was open.
Currency AbreConTitulosPendentesCliente(TComponent* Dono, const std::string& DescricaoCaixa, int PkLoteMovimento,
                                        int PkCliente, bool SomentePendentes, int PkTitulo);
