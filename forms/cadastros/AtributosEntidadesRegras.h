#pragma once
// The behaviour of TAtributosEntidades (AtributosEntidades.cpp).
class TTelaGenerica;

namespace RegrasAtributosEntidades {
// The entity's flags in edit as soon as they are read.
void Edita(TTelaGenerica& Tela);
// Saves the flags and, for a customer without one, a new customer row, in
// one server transaction, and closes; a failure leaves the flags in edit.
void Confirma(TTelaGenerica& Tela);
// Closes without saving.
void Cancela(TTelaGenerica& Tela);
}  // namespace RegrasAtributosEntidades
