/*
 * Forwards calls by routine name to one of two installed functions, kept apart because the second
 * writes its answers back into the values.
 */
#include "forms/comum/Rotinas.h"

namespace {
// A static inside the function is built at its first use, so installing does not depend on the
// order in which other globals are initialised.
TAbreRotinaNomeada& Abertura() {
  static TAbreRotinaNomeada Abre;
  return Abre;
}
TAbreRotinaNomeadaValores& AberturaValores() {
  static TAbreRotinaNomeadaValores Abre;
  return Abre;
}
}  // namespace

void DefineAberturaRotinas(TAbreRotinaNomeada Abre) { Abertura() = std::move(Abre); }
void DefineAberturaRotinasValores(TAbreRotinaNomeadaValores Abre) { AberturaValores() = std::move(Abre); }

int AbreRotinaNomeada(const std::string& Rotina, TComponent* Dono, int Chave) {
  return AbreRotinaNomeada(Rotina, Dono, std::vector<TValorRotina>{Chave});
}

int AbreRotinaNomeada(const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& Valores) {
  // An opener not installed gives 0, the same answer as nothing picked.
  return Abertura() ? Abertura()(Rotina, Dono, Valores) : 0;
}

int AbreRotinaNomeadaValores(const std::string& Rotina, TComponent* Dono, std::vector<TValorRotina>& Valores) {
  return AberturaValores() ? AberturaValores()(Rotina, Dono, Valores) : 0;
}
